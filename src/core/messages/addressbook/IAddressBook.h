#pragma once

#include <QString>

// What remote configuration may do to the address book: add one entry to its file.
class IAddressBook
{
public:
    virtual ~IAddressBook() = default;
    // The log file in the data folder that every step is reported to.
    virtual void SetLogFile(const QString &fileName) = 0;
    // presentation is the number as the file holds it (5, 7 or 8). An entry of that name
    // already there is replaced with overwrite and kept without. False when nothing could be
    // stored, or the entry was refused.
    virtual bool AddAddress(const QString &name, int networkType, int presentation, const QString &address,
                            const QString &memberOrPrefix, bool overwrite) = 0;
};
