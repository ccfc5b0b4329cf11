/*
 * Builds an AddressBook with its services on a temporary data folder, so a test can write the
 * book's file, let the book read it and compare the bytes it writes back. Members are constructed
 * in declaration order, so the book stays last: its constructor takes the services and session
 * declared above it.
 */
#pragma once

#include "addressbook/AddressBook.h"

#include "session/CSession.h"

#include "files/DataFolders.h"
#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "settings/CConfiguration.h"
#include "settings/SettingsTable.h"

#include "support/FileBytes.h"
#include "support/RecordingPrompt.h"
#include "support/TempDataFolder.h"

#include <QDir>

// An address book on a temporary data folder, its file in the folder "contacts".
struct AddressBookRig
{
    explicit AddressBookRig(WholeFile::Saver save = WholeFile::Save) : book(Services(), session, std::move(save))
    {
        // The book is already constructed when the folder is made, so a test writes the file and
        // calls ReadAddressBookFile itself.
        QDir(data.Path()).mkdir(QStringLiteral("contacts"));
    }

    // Called from the constructor's initialiser list, so it may use just the members declared
    // before book.
    AddressBook::Services Services()
    {
        configuration.SetDataPath(data.Path());
        folders.AddressBookDir = data.File(QStringLiteral("contacts"));
        return {settings, folders, configuration, texts, messages, &prompt};
    }

    QString BookFile() const { return data.File(QStringLiteral("contacts/address.dat")); }
    bool WriteBook(const QByteArray &bytes) const { return WriteFileBytes(BookFile(), bytes); }
    QByteArray BookBytes() const { return FileBytes(BookFile()); }

    TempDataFolder data;
    RecordingPrompt prompt;
    cErrorQueue messages;
    Localisation texts{Localisation::BuiltInTables()};
    SettingsTable settings{data.Path(), &prompt, messages, texts};
    CConfiguration configuration;
    DataFolders folders;
    CSession session;
    AddressBook book;
};
