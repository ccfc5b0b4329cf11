/*
 * Joins two sources into picker items: the available ids come from the configuration, their names
 * from the region's list file. The file is read again on each request, so a changed name shows up
 * the next time items are built. The last two methods take an item apart again.
 */
#include "LesLists.h"

#include "files/LesListFiles.h"
#include "settings/CConfiguration.h"
#include "text/Conversions.h"
#include "text/LesHelpers.h"
#include "text/TextHelpers.h"

#include <algorithm>

namespace
{
QString Item(const QString &id, const QString &name)
{
    return id + QStringLiteral(", ") + name;
}
}

LesLists::LesLists(CConfiguration &configuration, IUserPrompt *prompt, const Localisation &texts)
    : m_configuration(configuration), m_prompt(prompt), m_texts(texts)
{
}

bool LesLists::UpdateAvailableLesLists()
{
    for (quint8 ocean = 0; ocean < CConfiguration::NoOcean; ++ocean) {
        const auto list = LesListFiles::ReadDefaultLesFile(m_configuration.DataPath(), ocean, m_prompt, m_texts);
        if (!list)
            return false;
        QStringList ids;
        for (const LesEntry &entry : *list)
            ids.append(entry.Id);
        // The ids are stored as one text joined by commas, such as "112,212", which StationItems
        // splits again.
        if (!m_configuration.SetavailableLESs(ocean, ids.join(u',')))
            return false;
    }
    return true;
}

QList<LesEntry> LesLists::ReadList(quint8 ocean)
{
    // A file that cannot be read gives the same empty list as one without stations.
    return LesListFiles::ReadDefaultLesFile(m_configuration.DataPath(), ocean, m_prompt, m_texts).value_or(QList<LesEntry>());
}

QStringList LesLists::GetLesNames(const QStringList &ids, quint8 ocean)
{
    if (ids.isEmpty())
        return {};
    const QList<LesEntry> list = ReadList(ocean);
    QStringList names;
    for (const QString &id : ids) {
        const auto entry = std::find_if(list.cbegin(), list.cend(), [&id](const LesEntry &e) { return e.Id == id; });
        // An id without a line still adds an empty name, which keeps names and ids at the same
        // index for StationItems.
        names.append(entry == list.cend() ? QString() : entry->Name);
    }
    return names;
}

QStringList LesLists::StationItems(quint8 ocean)
{
    const QString available = m_configuration.AvailableLESs(ocean);
    // Splitting an empty text would give one empty id instead of none.
    if (available.isEmpty())
        return {};
    const QStringList ids = available.split(u',');
    const QStringList names = GetLesNames(ids, ocean);
    QStringList items;
    for (qsizetype n = 0; n < ids.size(); ++n)
        if (LesHelpers::IsValidLesCode(Conversions::LeadingInteger(ids[n])))
            items.append(Item(ids[n], names.value(n)));
    return items;
}

QStringList LesLists::FileItems(quint8 ocean)
{
    QStringList items;
    for (const LesEntry &entry : ReadList(ocean))
        items.append(Item(entry.Id, entry.Name));
    return items;
}

QString LesLists::ItemId(const QString &item)
{
    // For "112, Name" the first field is "112" and the second " Name", whose blank is trimmed.
    return TextHelpers::TrimBlanks(TextHelpers::GetField(1, QStringLiteral(","), item));
}

QString LesLists::ItemName(const QString &item)
{
    return TextHelpers::TrimBlanks(TextHelpers::GetField(2, QStringLiteral(","), item));
}
