#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class Localisation;

// The ten land-mobile natures of distress in their fixed list order. A window's list holds
// them in this order in the current language, so a row is known by its position whatever
// the language; the transceiver reports a nature by words, the land-mobile one or the
// maritime one with the same letter.
namespace LandMobileNatureCodes
{
struct Row
{
    int stringId;
    const char *english;
    char letter;
    std::array<const char *, 2> words;
};

constexpr int Count = 10;
const std::array<Row, Count> &Rows();

// The list of a window, in the current language.
QStringList Texts(const Localisation &texts);

// The row the reported nature names: every row is tested and the last one that matches
// wins; the words are matched exactly.
std::optional<int> RowOfReportedNature(const QString &nature);

QChar Letter(int row);
}
