/*
 * Answers the unit's EGC set-up commands from the settings held in the object. Answer picks a
 * handler by the verb and the number of words: "se" alone lists the options, with an option it can
 * show one value, with a further word it goes through Set, and "fx" replaces the fixed positions.
 * No result means the command was not answered here, whereas an empty list means it was carried
 * out with nothing to print.
 */
#include "EgcReceiver.h"

#include "SimText.h"

namespace {
using SimText::Flag;

// "." stands for an empty list.
QByteArray Letters(const QByteArray &letters)
{
    return letters.isEmpty() ? "." : letters;
}
}

std::optional<QList<QByteArray>> EgcReceiver::Answer(const QList<QByteArray> &words)
{
    // The list must hold at least the verb, since front() on an empty one is undefined.
    const QByteArray &verb = words.front();
    if (verb == "fx")
        return FixedPositionLines(words);
    if (verb != "se")
        return std::nullopt;
    if (words.size() == 1)
        return Options();
    const QByteArray &option = words.at(1);
    // Only these three options can be shown singly; "se -a" falls through to no result, though "se
    // -a 1" sets it.
    if (words.size() == 2) {
        if (option == "-e")
            return QList<QByteArray>{" -e  EGC receiver only, value is " + Flag(egcOnly)};
        if (option == "-x")
            return QList<QByteArray>{" -x  Coastal warning areas, value is " + Letters(coastalAreas)};
        if (option == "-sn")
            return SpareNavareaLines();
    }
    if (words.size() == 3)
        return Set(option, words.at(2));
    return std::nullopt;
}

QList<QByteArray> EgcReceiver::Options() const
{
    return {"EGC receiver settings:",
            " -a  System messages, value is " + Flag(systemMessages),
            " -e  EGC receiver only, value is " + Flag(egcOnly),
            " -n  Additional NAVAREAs, value is " + Flag(additionalNavareas),
            " -w  SafetyNET, value is " + Flag(safetyNet),
            " -x  Coastal warning areas, value is " + Letters(coastalAreas),
            " -y  Service types, value is " + Letters(serviceTypes)};
}

QList<QByteArray> EgcReceiver::SpareNavareaLines() const
{
    if (!hasSpareNavareas)
        return SimText::Refused();
    QList<QByteArray> lines{"Spare Navareas: " + QByteArray::number(spareNavareas[0])};
    for (std::size_t i = 1; i < spareNavareas.size(); ++i)
        lines.append(QByteArray::number(spareNavareas[i]));
    return lines;
}

QList<QByteArray> EgcReceiver::FixedPositionLines(const QList<QByteArray> &words)
{
    if (!hasFixedPositions)
        return {"ERROR 120: Unknown command"};
    // The words after the verb replace the whole list, so a bare "fx" empties it and reports 0.
    fixedPositions = words.mid(1);
    QList<QByteArray> lines{"Fixed positions: " + QByteArray::number(fixedPositions.size())};
    lines.append(fixedPositions);
    return lines;
}

QList<QByteArray> EgcReceiver::Set(const QByteArray &option, const QByteArray &value)
{
    const auto flag = [&value](bool &setting) {
        if (value != "0" && value != "1")
            return SimText::Refused();
        setting = value == "1";
        return QList<QByteArray>{};
    };
    if (option == "-e")
        return flag(egcOnly);
    if (option == "-a")
        return flag(systemMessages);
    if (option == "-w")
        return flag(safetyNet);
    if (option == "-n")
        return flag(additionalNavareas);
    // A lone point stores an empty list, the reverse of Letters, so a shown value can be sent
    // back.
    if (option == "-x" || option == "-y") {
        (option == "-x" ? coastalAreas : serviceTypes) = value == "." ? QByteArray() : value;
        return {};
    }
    if (option == "-sn" && hasSpareNavareas) {
        // Missing or non-numeric entries become 0 and those past the fourth are dropped: "5,7"
        // stores 5, 7, 0, 0.
        const QList<QByteArray> numbers = value.split(',');
        for (std::size_t i = 0; i < spareNavareas.size(); ++i)
            spareNavareas[i] = numbers.value(qsizetype(i)).toInt();
        return {};
    }
    return SimText::Refused();
}
