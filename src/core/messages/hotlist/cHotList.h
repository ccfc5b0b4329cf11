#pragma once

#include "HotListItem.h"

#include "system/IMainForm.h"

#include <QList>
#include <QString>

class Localisation;

// The commands of the main window ranked by use, most used first, kept in "Hotlist.xml"
// from one run to the next. A command is known by its item and its submenu together: the
// Login and the Set-preferred-ocean items of one ocean share a caption id and are two
// commands. Each use moves an entry at most one place up; when a count reaches 255 every
// entry gets its rank counted from the bottom, so the counts stay below 256 and the order
// holds.
class cHotList
{
public:
    static constexpr int FormIds = 64;   // ids 0 to 63 are the electronic forms of the Forms menu

    explicit cHotList(const Localisation &texts);

    void SetFilePath(const QString &path) { m_filePath = path; }
    QString FilePath() const { return m_filePath; }
    // How form entries are named and found; until given, no form is known.
    void SetMenuInterface(const IMainForm *forms);

    // Reads the file; a missing, unreadable or older file gives an empty list. Entries whose
    // command has no caption, or whose form is no longer in the Forms menu, are dropped.
    void Load();
    // Counts one use of a command. Its first use adds it at the bottom with no hits; a
    // command without a caption (or a hidden form) is not added.
    void add(qint32 menuId, qint32 parentMenuId);
    // Empties the list and writes the file at once; false when the file could not be written.
    bool Reset();
    // Sets whether the commands with that caption id can be used now (in memory only); false
    // when the list holds none.
    bool Enable(qint32 menuId, bool enabled);
    // A copy of the list, disabled entries included.
    QList<HotListItem> GetItems() const { return m_items; }
    // The entry of a command, if the list holds it.
    const HotListItem *Find(qint32 menuId, qint32 parentMenuId) const;

    // Writes the file; false when it could not be written (the list stays as it is).
    bool Save() const;
    // At the close: writes the file when this run read it, so a run that never started
    // does not replace the counts of the last one.
    void Close() const;

private:
    qsizetype FindItem(qint32 menuId, qint32 parentMenuId) const;
    void IncrementHits(qsizetype index);
    void AddItem(qint32 menuId, qint32 parentMenuId);
    void RenumberHits();
    QString CaptionOf(qint32 menuId, qint32 parentMenuId) const;
    static bool IsForm(qint32 menuId) { return menuId >= 0 && menuId < FormIds; }

    const Localisation &m_texts;
    const IMainForm m_noForms;
    const IMainForm *m_forms = &m_noForms;
    QString m_filePath;
    QList<HotListItem> m_items;
    bool m_loaded = false;
};
