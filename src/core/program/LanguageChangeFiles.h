#pragma once

#include "l10n/StoredTextConversion.h"

class Localisation;

// The files a change of language converts, each with what names a place in it for the crew:
// the settings with the signature, the address book, the function-key messages, the sent
// items' index and the message files it lists, and the logs. The texts of the places are
// taken from the string tables here, so that the files can be read away from the windows'
// thread.
struct LanguageChangeFiles
{
    QString dataPath;
    QString settingsPath;
    QString addressBookPath;
    QString outboxFolder;   // empty when none is known

    // In page, the code page the files are in now.
    QList<StoredTextConversion::TextFile> List(const Localisation &texts, CodePage page) const;
};
