/*
 * Classifies a terminal line by comparing its start with a fixed table, whose positions are the
 * kind numbers callers pass and receive.
 */
#include "TerminalPrompts.h"

#include <array>

namespace
{
// In the order they are tested; the kind is the position counted from 1.
const std::array<QString, 11> Prompts{QStringLiteral("can0:/$ "),
                                      QStringLiteral("can1:/$ "),
                                      QStringLiteral("can2:/$ "),
                                      QStringLiteral("qx6490:/$ "),
                                      QStringLiteral("> "),
                                      QStringLiteral(" > "),
                                      QStringLiteral("Enter password: "),
                                      QStringLiteral("Enter new password: "),
                                      QStringLiteral("Confirm new password: "),
                                      QStringLiteral("Enter filenumber > "),
                                      QStringLiteral(": ")};
// These two bound the password prompts by their place in Prompts, so a prompt inserted before or
// among them shifts both.
constexpr int FirstPasswordKind = 7;
constexpr int LastPasswordKind = 9;
}

namespace TerminalPrompts
{
int PromptKind(const QString &line)
{
    // "Enter password: abc" matches at index 6 and gives kind 7.
    for (std::size_t i = 0; i < Prompts.size(); ++i)
        if (line.startsWith(Prompts[i]))
            return int(i) + 1;
    return 0;
}

bool IsBarePrompt(const QString &line, int firstKind, int lastKind)
{
    const int kind = PromptKind(line);
    // The range test comes first because kind 0 would index Prompts at -1, so firstKind must be at
    // least 1. "can0:/$ " has 8 characters and is bare; "can0:/$ st" has 10 and is not.
    return kind >= firstKind && kind <= lastKind && line.size() == Prompts[kind - 1].size();
}

bool IsPasswordLine(const QString &line)
{
    for (int kind = FirstPasswordKind; kind <= LastPasswordKind; ++kind)
        if (line.startsWith(Prompts[kind - 1]))
            return true;
    return false;
}
}
