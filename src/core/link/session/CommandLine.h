#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class ICommandSender;
class Localisation;

// One command line for the transceiver, built from its command and its values. A value that
// stands for one word (a file name, an address, a number, a setting, a reference) must be one:
// a blank would give the command another argument, a control character would end the line
// and start another command, and a leading "-" would turn it into an option. Such a value is
// refused, and a line with a refused value is never queued.
class CommandLine
{
public:
    enum class Refusal
    {
        None,
        Empty,
        Blank,
        ControlCharacter,
        LeadingDash
    };

    // command: the command and whatever options the program itself writes ("ty", "se -u").
    explicit CommandLine(QString command) : m_text(std::move(command)) {}

    // One value as the next word, after a blank.
    CommandLine &Word(const QString &value);
    // A value the operator typed into a field that the transceiver takes as typed, after a
    // blank: as Word, but an empty field goes too and leaves the blank alone.
    CommandLine &Field(const QString &value);
    // Values joined by separator as the next word ("044,000,000"): no value may hold a blank
    // or a control character, and the list may not be empty or begin with "-".
    CommandLine &List(const QStringList &values, QChar separator);
    // Options the program writes itself, after a blank ("-b -k").
    CommandLine &Options(const QString &options);

    bool IsRefused() const { return m_refusal != Refusal::None; }
    Refusal Why() const { return m_refusal; }
    // The first value refused, as it came.
    const QString &RefusedValue() const { return m_refused; }
    // The line without its line ending; empty when a value was refused.
    QString Text() const { return IsRefused() ? QString() : m_text; }
    // Why the line was not sent, in the user's words, naming the value.
    QString RefusalText(const Localisation &texts) const;

    // Queues the line; false, with nothing queued, when a value was refused or the queue
    // refused the line.
    bool SendTo(ICommandSender &commands, bool allowDuplicate, bool urgent) const;

    static Refusal Check(const QString &word);

    // Lines that go out as one entry of the queue, with nothing between them: commands and the
    // answers to the questions the transceiver asks after them. Each line is taken as the
    // program built it but none may hold a control character (a line break among them); an
    // empty line is an answer of its own (Enter). Nothing when a line is refused.
    static std::optional<QString> Script(const QStringList &lines, const QString &lineEnd);

private:
    void Refuse(Refusal refusal, const QString &value);

    QString m_text;
    Refusal m_refusal = Refusal::None;
    QString m_refused;
};
