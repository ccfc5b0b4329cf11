#pragma once

#include "EgcFileListEntry.h"

#include <QString>

class SettingsTable;

// The last EGC stored on the PC, kept in the settings as "[LastEgcNumber]" (the number of its
// transceiver file) and "[LastEgcDate]" ("yyyy-mm-dd hh:mm"), so that a listing is fetched
// only from there on, also in the next run.
class EgcHighWaterMark
{
public:
    explicit EgcHighWaterMark(SettingsTable &settings) : m_settings(settings) {}

    // Whether a listed file comes after the mark: listed later, or at the same time with a
    // higher number. Without a usable mark (empty, or "Unknown" for an EGC known neither from
    // the log nor the listing) every file does.
    bool IsNewer(const EgcFileListEntry &entry) const;

    // Nothing is marked any more: every listed file is new (not saved to the file at once).
    void Clear();
    // The EGC numbered fileNumber, received at date and time, was stored; the settings file
    // is saved.
    void Move(const QString &fileNumber, const QString &date, const QString &time);

private:
    SettingsTable &m_settings;
};
