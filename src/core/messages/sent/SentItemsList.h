#pragma once

#include "StoredOutboxLine.h"

#include <QList>
#include <QString>

class cOutBox;

// The sent items as the main window lists them: one entry per line of the index that is not
// empty, newest message file first (by file name, letter case ignored) and the distress
// alerts ("-") last. Each entry gives the fields of its line; the window formats and shows
// them. The entries read the text the list holds, so a list is moved, never copied.
class SentItemsList
{
public:
    SentItemsList() = default;
    SentItemsList(SentItemsList &&) = default;
    SentItemsList &operator=(SentItemsList &&) = default;
    SentItemsList(const SentItemsList &) = delete;
    SentItemsList &operator=(const SentItemsList &) = delete;

    qsizetype Count() const { return m_entries.size(); }
    const StoredOutboxLine &At(qsizetype entry) const { return m_entries.at(entry); }

private:
    friend SentItemsList LoadSentItems(cOutBox &outbox);

    QString m_text;
    QList<StoredOutboxLine> m_entries;
};

// Reads the index; a missing one is created empty, and a folder that went missing again.
SentItemsList LoadSentItems(cOutBox &outbox);
