#pragma once

#include "l10n/StoredTextConversion.h"

#include <QString>
#include <optional>

class AddressBook;
class Localisation;
class SettingsTable;
class UserSettings;
class cErrorQueue;
struct DataFolders;

// Setup > Language: the language of the next start. The files that hold what the crew typed
// (the settings with the signature, the address book, the function-key messages, the sent
// items and their message files) are in the code page of the interface's language, so a
// change to a language of another code page converts them all at once, and is refused, with
// nothing converted, when the new code page cannot hold a letter of them. Received messages
// and EGCs stay as the transceiver delivered them: they are its bytes, not the interface's
// text, and so are the drafts and files the crew saved where they chose.
class LanguageChange
{
public:
    struct Services
    {
        QString dataPath;
        SettingsTable &settings;
        AddressBook &book;
        const DataFolders &folders;
        Localisation &texts;
        UserSettings &user;
        cErrorQueue &messages;
    };

    explicit LanguageChange(Services services);

    // The language of this start: the one stored, or that of a change the last run left part
    // way, which is finished first. The crew is told of a file that still could not be written.
    void TakeStartLanguage();

    // Makes lcid the language, now and for the next start, with the files converted. When the
    // change is refused, the language and every file stay as they were and the text says why.
    std::optional<QString> Change(int lcid);

private:
    QList<StoredTextConversion::TextFile> TextFiles(CodePage page) const;
    QString Refusal(const QList<StoredTextConversion::Unholdable> &unholdable) const;
    QString NotConverted(const StoredTextConversion::FileError &failure) const;
    QString Unfinished(const QList<StoredTextConversion::FileError> &unwritten) const;

    Services m_services;
};
