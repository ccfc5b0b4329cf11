#pragma once

#include "StoredTextConversion.h"

#include <QList>
#include <QString>
#include <optional>

class LanguageChoice;

// A change of language that converts the stored files is written down whole, in the data
// folder, before the first file changes; then the files are written, the language is stored
// for the next start and the journal removed. A run that ends part way (a crash, a power cut,
// a full disk) is finished at the next start, before any file is read: so no file is ever
// read in one code page while others are in the other.
namespace LanguageChangeJournal
{
inline const QString FileName = QStringLiteral("LanguageChange.journal");

QString Path(const QString &dataPath);

// The journal written whole; nothing else has changed when it fails.
std::optional<RuntimeError> Begin(const QString &dataPath, int lcid, const QList<StoredTextConversion::ConvertedFile> &files);

struct Completion
{
    QList<StoredTextConversion::FileError> unwritten;
    bool languageStored = false;
    bool Whole() const { return unwritten.isEmpty() && languageStored; }
};
// Writes each file that still holds the bytes it had when the journal was begun (one written
// since is in the new code page already), stores the language, and removes the journal only
// when all of it went through, so that what failed is done again at the next start.
Completion Complete(const QString &dataPath, int lcid, const QList<StoredTextConversion::ConvertedFile> &files,
                    LanguageChoice &choice);

struct Finished
{
    int language;
    Completion completion;
};
// At the start: a change left part way by the last run is completed. Nothing when there was
// none, or its journal cannot be read.
std::optional<Finished> FinishInterrupted(const QString &dataPath, LanguageChoice &choice);
}
