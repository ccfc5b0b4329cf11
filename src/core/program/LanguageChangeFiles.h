#pragma once

#include "l10n/StoredTextConversion.h"

#include <memory>

class Localisation;

// The files a change of language converts, each with what names a place in it for the crew:
// the settings with the signature, the address book, the function-key messages, the sent
// items' index and the message files it lists, and the logs. The texts of the places are
// taken from the string tables first, so that the files can be listed and read away from the
// windows' thread. The message files are rewritten ahead of the others.
struct LanguageChangeFiles
{
    QString dataPath;
    QString settingsPath;
    QString addressBookPath;
    QString outboxFolder;   // empty when none is known

    // The texts that name places, in the language of the moment.
    struct Places;
    static std::shared_ptr<const Places> PlacesIn(const Localisation &texts);

    // In page, the code page the files are in now. On any thread.
    QList<StoredTextConversion::TextFile> List(const std::shared_ptr<const Places> &places, CodePage page) const;
    QList<StoredTextConversion::TextFile> List(const Localisation &texts, CodePage page) const { return List(PlacesIn(texts), page); }
};
