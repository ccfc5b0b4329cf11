#pragma once

#include "IAddressBook.h"

#include "files/WholeFile.h"
#include "logs/cLog.h"
#include "text/TextCodec.h"

#include <optional>

class IClock;
class Localisation;

// Adds the entries that a remote-configuration packet brings straight to "address.dat"; the
// table in memory sees them at its next reading of the file. Created for one command.
class cAddressBook final : public IAddressBook
{
public:
    // addressBookFolder holds "address.dat", in the code page of the interface's language; the
    // log goes to dataFolder.
    cAddressBook(QString addressBookFolder, QString dataFolder, const Localisation &texts, const IClock &clock,
                 WholeFile::Saver save = WholeFile::Save);

    // Until a log file is set nothing is logged.
    void SetLogFile(const QString &fileName) override;
    // A name is the same in any case. A blank name, and a name, address or member number that
    // holds ":", a control character or a letter the code page has no byte for, are refused:
    // the file keeps one entry per line, its fields in place and its letters whole. The new
    // file is written as "address.bck" beside the old one and then takes its place in one
    // rename, so a failure leaves the old book as it was.
    bool AddAddress(const QString &name, int networkType, int presentation, const QString &address,
                    const QString &memberOrPrefix, bool overwrite) override;

private:
    void Log(const QString &text);

    QString m_addressBookFolder;
    QString m_dataFolder;
    const Localisation &m_texts;
    const IClock &m_clock;
    WholeFile::Saver m_save;
    std::optional<cLog> m_log;
};
