#pragma once

#include <QString>
#include <optional>

// The LES a record of the transceiver names: the word after "LES ", up to the next blank or
// line end.
namespace RecordLes
{
// The word as it stands; empty when the record names no LES.
QString Word(const QString &record);
// The word as a number; nothing when the record names no LES or the word is not all digits.
std::optional<qint64> Number(const QString &record);
}
