/*
 * Builds a command line by appending checked words to the text, each after a blank. Word, Field
 * and List all pass through Check, and a failure is kept by Refuse instead of being thrown, so
 * calls can be chained and the outcome asked once at the end. SendTo and Text both look at that
 * stored refusal. Script stands apart: it joins whole lines and keeps no state.
 */
#include "CommandLine.h"

#include "ICommandSender.h"

#include "l10n/Localisation.h"
#include "text/FormatMsg.h"

#include <algorithm>

namespace
{
enum TextId
{
    ValueMissing = 4014,
    ValueHoldsBlank = 4015,
    ValueHoldsControl = 4016,
    ValueBeginsWithDash = 4017
};

bool IsControl(QChar c)
{
    // The category also takes in U+0080 to U+009F, which the two comparisons miss.
    return c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control;
}

bool HasControl(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), IsControl);
}
}

CommandLine &CommandLine::Word(const QString &value)
{
    if (const Refusal refusal = Check(value); refusal != Refusal::None)
        Refuse(refusal, value);
    else
        m_text += u' ' + value;
    return *this;
}

CommandLine &CommandLine::Field(const QString &value)
{
    if (value.isEmpty()) {
        m_text += u' ';
        return *this;
    }
    return Word(value);
}

CommandLine &CommandLine::List(const QStringList &values, QChar separator)
{
    // An empty item only leaves two separators side by side; the list as a whole is the word.
    for (const QString &value : values) {
        // An empty item or a leading "-" passes here: "044", "", "000" joined by a comma give
        // "044,,000".
        if (const Refusal refusal = Check(value); refusal == Refusal::Blank || refusal == Refusal::ControlCharacter) {
            Refuse(refusal, value);
            return *this;
        }
    }
    // Checking the joined text catches an empty list, and a "-" where it matters, at the start of
    // the word.
    return Word(values.join(separator));
}

CommandLine &CommandLine::Options(const QString &options)
{
    // Not checked, since blanks and dashes belong here; never pass a value from outside.
    m_text += u' ' + options;
    return *this;
}

QString CommandLine::RefusalText(const Localisation &texts) const
{
    QString shown = m_refused;
    // A control character in the refused value would upset the message, so it shows as "?".
    std::replace_if(shown.begin(), shown.end(), IsControl, u'?');
    switch (m_refusal) {
    case Refusal::None: return {};
    case Refusal::Empty: return texts.LoadResString(ValueMissing);
    case Refusal::Blank: return FormatMsg(texts.LoadResString(ValueHoldsBlank), {shown});
    case Refusal::ControlCharacter: return FormatMsg(texts.LoadResString(ValueHoldsControl), {shown});
    case Refusal::LeadingDash: return FormatMsg(texts.LoadResString(ValueBeginsWithDash), {shown});
    }
    return {};
}

bool CommandLine::SendTo(ICommandSender &commands, bool allowDuplicate, bool urgent) const
{
    // A refused line stops before the sender is called.
    return !IsRefused() && commands.SendCommand(m_text, allowDuplicate, urgent);
}

CommandLine::Refusal CommandLine::Check(const QString &word)
{
    if (word.isEmpty())
        return Refusal::Empty;
    // Tested before blanks because a tab or line break is both, and is reported as a control
    // character.
    if (HasControl(word))
        return Refusal::ControlCharacter;
    if (std::any_of(word.cbegin(), word.cend(), [](QChar c) { return c.isSpace(); }))
        return Refusal::Blank;
    if (word.startsWith(u'-'))
        return Refusal::LeadingDash;
    return Refusal::None;
}

std::optional<QString> CommandLine::Script(const QStringList &lines, const QString &lineEnd)
{
    if (std::any_of(lines.cbegin(), lines.cend(), HasControl))
        return std::nullopt;
    // The line end goes between lines only: "a" and an empty line give "a" plus one line end. An
    // empty list gives an empty text, not a refusal.
    return lines.join(lineEnd);
}

void CommandLine::Refuse(Refusal refusal, const QString &value)
{
    // The first refusal stands, so the reason and the value named to the user belong together.
    if (IsRefused())
        return;
    m_refusal = refusal;
    m_refused = value;
}
