#pragma once

#include "LanguageChangeSteps.h"

#include <functional>

class LanguageChoice;

// At the start, before any file is read: a change of language the last run left part way is
// finished, or undone when it cannot be, so that every file is in one code page and the
// program starts in the language of that page.
namespace InterruptedLanguageChange
{
struct Resumed
{
    enum class How
    {
        None,                 // there was none, or it was whole but for its record
        Finished,             // finished now
        FinishedUnrecorded,   // finished from the files' own bytes, its journal unreadable (error)
        Undone,               // undone: every file back in the old code page but the foreign ones
        NotUndone,            // files could not be written (unwritten); tried again at the next start
        Unreadable,           // neither its journal nor its plan can be read (error); kept for the next start
        CutShort              // cut short before any file changed
    };
    How how = How::None;
    int language = 0;   // the language to start in
    int chosen = 0;     // the language the change was to; 0 when not known
    QStringList foreign;
    QList<StoredTextConversion::FileError> unwritten;
    RuntimeError error;
};

// The files of a change as its plan names their places, in the code page they were in.
using FileList = std::function<QList<StoredTextConversion::TextFile>(const LanguageChangeJournal::Plan &plan)>;

Resumed Resume(const QString &dataPath, LanguageChoice &choice, const FileList &files);
}
