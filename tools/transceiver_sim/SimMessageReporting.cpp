/*
 * Answers the "rs" command from the settings it keeps. Alone, the command lists them; with
 * options, Set() stores the values pair by pair, and the next listing shows most of them. The
 * result tells three cases apart: nullopt for a command that is not "rs", an empty list for
 * accepted options, and lines of text for anything to print.
 */
#include "SimMessageReporting.h"

#include "SimText.h"

namespace {
using SimText::Flag;

// Every value follows its 19-character label and stands before the words that name it.
QByteArray Row(const char *option, const char *kind, const QByteArray &value, const char *name)
{
    // The label is 19 characters only while option has two and kind three: "-f (num)  value is ".
    return QByteArray(option) + " (" + kind + ")  value is " + value + ' ' + name;
}
}

std::optional<QList<QByteArray>> SimMessageReporting::Answer(const QList<QByteArray> &words)
{
    // The list must hold at least one word, since front() needs an element.
    if (words.front() != "rs")
        return std::nullopt;
    if (!supported)
        return QList<QByteArray>{"INFO 999: Message reporting not available"};
    if (words.size() == 1)
        return Settings();
    return Set(words.mid(1));
}

QList<QByteArray> SimMessageReporting::Settings() const
{
    return {SimText::IllegalArgument,
            "Usage: rs [-option value]...",
            QByteArray("Operation ") + Flag(on) + "   : " + (on ? "enabled" : "disabled"),
            Row("-f", "num", QByteArray::number(format), "Format"),
            Row("-m", "str", months, "Month"),
            Row("-d", "str", monthDays, "Month day"),
            Row("-w", "str", weekDays, "Day of week"),
            Row("-h", "str", hours, "Hour of day"),
            Row("-u", "str", minutes, "Minute of day"),
            Row("-n", "num", Flag(print), "Print upon send"),
            Row("-v", "num", Flag(confirmation), "Confirmation request"),
            Row("-s", "num", "0", "Service"),
            Row("-t", "num", QByteArray::number(serviceType), "Destination type"),
            Row("-e", "str", extension, "Message Extension"),
            Row("-p", "str", pin, "PIN code"),
            Row("-a", "str", address, "Destination Address")};
}

QList<QByteArray> SimMessageReporting::Set(const QList<QByteArray> &words)
{
    // Options and values alternate, hence the step of two. Values are stored as they are read, so
    // a refusal further on leaves the earlier ones changed.
    for (qsizetype i = 0; i < words.size(); i += 2) {
        const QByteArray &option = words.at(i);
        // A PIN left empty ends its line with the option alone: the unit then has none.
        if (i + 1 >= words.size() && option == "-p") {
            pin.clear();
            break;
        }
        if (i + 1 >= words.size())
            return SimText::Refused();
        const QByteArray &value = words.at(i + 1);
        // "-f" has two uses: 0 or 1 switches reporting off or on, any other value is the format.
        if (option == "-f" && (value == "0" || value == "1")) {
            on = value == "1";
            // Switching on takes up to four following words as stations, whatever they are, so all
            // four must stand before the next option. For "-f 1 102 202 302 2 -m 5", i goes from 0
            // to 4 here and the loop's step brings it to 6, the "-m". Switching off empties the
            // list and skips nothing.
            oceanLes = on ? words.mid(i + 2, 4) : QList<QByteArray>{};
            i += oceanLes.size();
        } else if (option == "-f") {
            // Text that is no number becomes 0 and is not refused.
            format = value.toInt();
        } else if (option == "-m") {
            months = value;
        } else if (option == "-d") {
            monthDays = value;
        } else if (option == "-w") {
            weekDays = value;
        } else if (option == "-h") {
            hours = value;
        } else if (option == "-u") {
            minutes = value;
        } else if (option == "-n") {
            // Any value other than "1" counts as off, here and for "-v".
            print = value == "1";
        } else if (option == "-v") {
            confirmation = value == "1";
        } else if (option == "-p") {
            pin = value;
        } else if (option == "-a") {
            address = value;
        } else if (option == "-e") {
            extension = value;
        } else if (option == "-t") {
            serviceType = value.toInt();
        } else if (option == "-l") {
            // Stored here, but Settings() prints no row for it.
            presentation = value.toInt();
        } else {
            return SimText::Refused();
        }
    }
    // An empty list means the options were accepted and there is nothing to print.
    return {};
}
