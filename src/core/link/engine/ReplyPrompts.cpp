/*
 * Searches text for the prompts in one fixed list, either at its end or from a given position on;
 * the control unit's prompt is not in that list.
 */
#include "ReplyPrompts.h"

#include "ShellPrompts.h"

#include <array>

namespace
{
const std::array<QString, 6> Completing = {ShellPrompts[0], ShellPrompts[1],         ShellPrompts[2],
                                           ReplyPrompts::Menu, QStringLiteral("> "), QStringLiteral(" >")};
}

QString ReplyPrompts::EndingOf(QStringView text)
{
    for (const QString &prompt : Completing)
        if (text.endsWith(prompt))
            return prompt;
    return {};
}

qsizetype ReplyPrompts::FirstEndFrom(QStringView text, qsizetype from)
{
    qsizetype first = -1;
    qsizetype end = -1;
    // The earliest start wins, not the earliest end: in "a > b", " >" at 1 beats "> " at 2, so the
    // result is 3.
    for (const QString &prompt : Completing) {
        const qsizetype at = text.indexOf(prompt, from);
        // Of two prompts found at one place the longer is the prompt ("\r\n: " before ": ").
        if (at >= 0 && (first < 0 || at < first || (at == first && at + prompt.size() > end))) {
            first = at;
            end = at + prompt.size();
        }
    }
    return end;
}

bool ReplyPrompts::EndsAt(QStringView text, qsizetype at)
{
    return !EndingOf(text.left(at)).isEmpty();
}
