#pragma once

#include "logs/RuntimeError.h"

#include <QList>
#include <QString>
#include <optional>

class IUserPrompt;
class Localisation;

struct LesEntry
{
    QString Id;     // the three-digit station code
    QString Name;   // the station's name
};

// The per-ocean lists of land earth stations in the data folder: one station a line, its
// code, "|" and its name, CR LF line ends. Missing lists are created from the built-in ones.
namespace LesListFiles
{
// The built-in list of an ocean region 0..3; nothing for any other region.
std::optional<QList<LesEntry>> GetDefaultLesList(quint8 ocean);

// Writes a list file whole, replacing the old one; false when it could not be written.
bool SaveLesList(const QString &path, const QList<LesEntry> &list);

// Reads the list of an ocean region from the data folder: the first three characters of a
// line are the code, its second "|" field the name; an empty line gives an empty entry.
// A file that cannot be read, or a region above 3, is shown at once and gives nothing.
std::optional<QList<LesEntry>> ReadDefaultLesFile(const QString &dataPath, quint8 ocean, IUserPrompt *prompt,
                                                  const Localisation &texts);
}
