/*
 * Keeps the ranked list of used commands in memory and moves it to and from its file. Load fills
 * the list, add either appends a command or raises its count and lets it climb, and Save or Close
 * writes the list back. The order of m_items is itself the ranking and is never sorted by count.
 * Forms are looked up through m_forms, so the path and the menu interface must be set before Load.
 */
#include "cHotList.h"

#include "HotListFile.h"

#include "l10n/HotListCaption.h"

#include <QFile>
#include <QSaveFile>

namespace
{
constexpr int MaxHits = 255;
}

cHotList::cHotList(const Localisation &texts) : m_texts(texts) {}

void cHotList::SetMenuInterface(const IMainForm *forms)
{
    // m_forms is never null, so the other methods call it without a check. The object given is not
    // owned and must outlive its use here.
    m_forms = forms ? forms : &m_noForms;
}

void cHotList::Load()
{
    // Set even if the file turns out to be missing or unreadable, so that Close writes the list of
    // a first run.
    m_loaded = true;
    m_items.clear();
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const std::optional<QList<HotListFile::Entry>> entries = HotListFile::Read(file.readAll());
    if (!entries)
        return;
    for (const HotListFile::Entry &entry : *entries) {
        HotListItem item;
        bool number = false;
        // A MenuId that is not a whole number is taken to be a form's file name.
        item.MenuId = entry.menuId.toInt(&number);
        if (number) {
            item.ParentMenuId = entry.parentMenuId.toInt();
        } else {
            // A form is stored by its file name: its place in the Forms menu may have changed.
            item.MenuId = m_forms->GetMnuFomsIndex(entry.menuId);
            if (item.MenuId < 0)
                continue;
            item.ParentMenuId = 0;
        }
        // The caption is not stored in the file but looked up anew, so it follows the current
        // language and menu.
        item.Caption = CaptionOf(item.MenuId, item.ParentMenuId);
        if (item.Caption.isEmpty())
            continue;
        bool hitsRead = false;
        const uint hits = entry.hits.toUInt(&hitsRead);
        // Counts that are missing, negative or above 255 become 0, while the entry keeps its
        // place: "255" is kept, "256" gives 0.
        item.Hits = hitsRead && hits <= MaxHits ? quint8(hits) : 0;
        m_items.append(item);
    }
}

void cHotList::add(qint32 menuId, qint32 parentMenuId)
{
    const qsizetype index = FindItem(menuId, parentMenuId);
    if (index >= 0)
        IncrementHits(index);
    else
        AddItem(menuId, parentMenuId);
}

bool cHotList::Reset()
{
    m_items.clear();
    // Marks the list as this run's own, so Close writes it again even if the save here fails.
    m_loaded = true;
    return Save();
}

bool cHotList::Enable(qint32 menuId, bool enabled)
{
    bool found = false;
    // The loop does not stop at the first match, because entries of different submenus can share a
    // MenuId.
    for (HotListItem &item : m_items) {
        if (item.MenuId == menuId) {
            item.Enabled = enabled;
            found = true;
        }
    }
    return found;
}

const HotListItem *cHotList::Find(qint32 menuId, qint32 parentMenuId) const
{
    const qsizetype index = FindItem(menuId, parentMenuId);
    // The pointer leads into the list and must not be kept across a call that changes it.
    return index >= 0 ? &m_items[index] : nullptr;
}

bool cHotList::Save() const
{
    QList<HotListFile::Entry> entries;
    for (const HotListItem &item : m_items) {
        // A form's index holds only for the present menu, so its file name is written instead.
        const QString menuId = IsForm(item.MenuId) ? m_forms->GetMnuFomsFileName(item.MenuId) : QString::number(item.MenuId);
        entries.append({menuId, QString::number(item.ParentMenuId), QString::number(item.Hits)});
    }
    // QSaveFile writes to a temporary file and replaces the real one in commit, so a failed write
    // leaves the former file intact.
    QSaveFile file(m_filePath);
    if (m_filePath.isEmpty() || !file.open(QIODevice::WriteOnly))
        return false;
    file.write(HotListFile::Write(entries));
    return file.commit();
}

void cHotList::Close() const
{
    if (m_loaded)
        Save();
}

qsizetype cHotList::FindItem(qint32 menuId, qint32 parentMenuId) const
{
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (m_items[i].MenuId == menuId && m_items[i].ParentMenuId == parentMenuId)
            return i;
    }
    return -1;
}

void cHotList::IncrementHits(qsizetype index)
{
    HotListItem &item = m_items[index];
    // The limit keeps the 8-bit count from wrapping round to 0.
    if (item.Hits < MaxHits)
        ++item.Hits;
    // Only a strictly higher count passes the neighbour. With counts 5, 5, 5 a use of the third
    // gives 5, 6, 5: it climbs one place although it now also exceeds the first.
    if (index > 0 && m_items[index - 1].Hits < item.Hits) {
        m_items.swapItemsAt(index - 1, index);
        --index;
    }
    // The index has followed the entry through the swap, whereas the reference "item" would now
    // show its neighbour.
    if (m_items[index].Hits == MaxHits)
        RenumberHits();
}

void cHotList::AddItem(qint32 menuId, qint32 parentMenuId)
{
    const QString caption = CaptionOf(menuId, parentMenuId);
    if (caption.isEmpty())
        return;
    m_items.append({menuId, parentMenuId, caption, 0, true});
}

void cHotList::RenumberHits()
{
    // The list never holds more entries than the commands and forms of the main window,
    // far fewer than 255.
    int rank = int(m_items.size());
    // Three entries get 3, 2, 1 from the top, so the order survives while the distances between
    // counts are lost.
    for (HotListItem &item : m_items)
        item.Hits = quint8(std::min(rank--, MaxHits));
}

QString cHotList::CaptionOf(qint32 menuId, qint32 parentMenuId) const
{
    // Ids below FormIds are menu positions, not string ids, so they must not reach the caption
    // lookup.
    if (IsForm(menuId))
        return m_forms->GetMnuFomsName(menuId);
    return HotListCaption(m_texts, menuId, parentMenuId);
}
