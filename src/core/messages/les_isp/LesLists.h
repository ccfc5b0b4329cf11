#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class CConfiguration;
class IUserPrompt;
struct LesEntry;
class Localisation;

// The stations each ocean region offers for selection: the ids of the region's list file, as
// the start-up stores them and the transceiver's "st -n" replies renew them for its region,
// shown with the names the crew gave them in the list files.
class LesLists
{
public:
    // prompt shows at once a list file that cannot be read.
    LesLists(CConfiguration &configuration, IUserPrompt *prompt, const Localisation &texts);

    // Fills the available ids of the four regions from their list files, in file order;
    // false when a file could not be read, which leaves it and the regions after it as they were.
    bool UpdateAvailableLesLists();

    // The name of each id in the region's list file (the first line of that id), or an empty
    // text where the file has none.
    QStringList GetLesNames(const QStringList &ids, quint8 ocean);

    // What a station picker lists for a region: each available id that can be a station, as
    // the id, ", " and its name, in the order of the available list.
    QStringList StationItems(quint8 ocean);
    // Every line of the region's list file as a picker item, in file order.
    QStringList FileItems(quint8 ocean);

    // The id and the name of a picker item: its first and second "," field, trimmed of blanks.
    static QString ItemId(const QString &item);
    static QString ItemName(const QString &item);

private:
    // The region's list file; nothing when it cannot be read.
    QList<LesEntry> ReadList(quint8 ocean);

    CConfiguration &m_configuration;
    IUserPrompt *m_prompt;
    const Localisation &m_texts;
};
