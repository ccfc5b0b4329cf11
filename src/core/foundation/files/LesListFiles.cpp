/*
 * Moves a station list between the tables built in here, the entries in memory and the text file
 * in the data folder. GetDefaultLesList gives entries in the form SaveLesList takes, and
 * ReadDefaultLesFile cuts such a file back into the same form. A failed save comes back only as
 * false, while a failed read is reported to the user here.
 */
#include "LesListFiles.h"

#include "FileLookup.h"
#include "WholeFile.h"

#include "logs/ErrorReport.h"
#include "text/LesHelpers.h"
#include "text/TextCodec.h"
#include "text/TextHelpers.h"

namespace
{
// Both texts are taken as Latin-1, so a name added to the tables must stay within it.
QList<LesEntry> Stations(std::initializer_list<std::pair<const char *, const char *>> stations)
{
    QList<LesEntry> list;
    for (const auto &[id, name] : stations)
        list.append({QString::fromLatin1(id), QString::fromLatin1(name)});
    return list;
}
}

namespace LesListFiles
{
std::optional<QList<LesEntry>> GetDefaultLesList(quint8 ocean)
{
    // The first digit of a code is its region, as in 001 for region 0 and 301 for region 3. A name
    // may stand twice in one list (Burum is 002 and 012), so only the code tells entries apart.
    switch (ocean) {
    case 0:
        return Stations({{"001", "Southbury"}, {"002", "Burum"}, {"003", "Yamaguchi"}, {"004", "Eik"},
                         {"012", "Burum"}, {"021", "Aussaguel"}});
    case 1:
        return Stations({{"101", "Southbury"}, {"102", "Burum"}, {"103", "Yamaguchi"}, {"104", "Eik"},
                         {"105", "Fucino"}, {"112", "Burum"}, {"117", "Nudol"}, {"120", "Thermopylae"},
                         {"121", "Aussaguel"}});
    case 2:
        return Stations({{"201", "Southbury"}, {"202", "Burum"}, {"203", "Yamaguchi"}, {"204", "Eik"},
                         {"210", "Sentosa"}, {"211", "Beijing"}, {"212", "Burum"}, {"217", "Nudol"},
                         {"221", "Aussaguel"}});
    case 3:
        return Stations({{"301", "Southbury"}, {"302", "Burum"}, {"303", "Yamaguchi"}, {"304", "Eik"},
                         {"305", "Thermopylae"}, {"306", "Arvi"}, {"311", "Beijing"}, {"312", "Burum"},
                         {"317", "Nudol"}, {"321", "Aussaguel"}, {"328", "Sentosa"}, {"330", "Haiphong"},
                         {"335", "Fucino"}});
    default:
        return std::nullopt;
    }
}

bool SaveLesList(const QString &path, const QList<LesEntry> &list)
{
    QString text;
    // The last line gets its line end too: 001 and Southbury become "001|Southbury" and CR LF.
    for (const LesEntry &entry : list)
        text += entry.Id + u'|' + entry.Name + QStringLiteral("\r\n");
    return !WholeFile::Save(path, TextCodec::Encode(text)).has_value();
}

std::optional<QList<LesEntry>> ReadDefaultLesFile(const QString &dataPath, quint8 ocean, IUserPrompt *prompt,
                                                  const Localisation &texts)
{
    const QString fileName = LesHelpers::LesListFileName(ocean);
    const QString path = fileName.isEmpty() ? QString() : FileLookup::ResolveIgnoringCase(dataPath, fileName);
    // A region without a file name never reaches the disk: it is given an error of its own, so
    // both kinds of failure run through the one report below.
    const auto read = path.isEmpty() ? WholeFile::ReadResult{{}, RuntimeError::FromNumber(RuntimeError::SubscriptOutOfRange)}
                                     : WholeFile::Load(path);
    if (read.error) {
        const QString report = ErrorReport::Plain(QStringLiteral("ReadDefaultLesFile"), *read.error);
        ErrorReport::ShowErrorNow(prompt, ErrorReport::WithFileExplanation(texts, report, read.error->number, path),
                                  read.error->number);
        return std::nullopt;
    }
    QStringList lines = TextHelpers::FileLines(TextCodec::Decode(read.contents));
    if (lines.isEmpty())
        lines.append(QString());   // an empty list file still reads as one empty station
    QList<LesEntry> list;
    // The code is cut by position and not at "|", so "001|Southbury" gives "001" and "Southbury".
    for (const QString &line : std::as_const(lines))
        list.append({line.left(3), TextHelpers::GetField(2, QStringLiteral("|"), line)});
    return list;
}
}
