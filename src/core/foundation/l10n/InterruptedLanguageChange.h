#pragma once

#include "LanguageChangeJournal.h"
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
        FinishedUnrecorded,   // finished from the files' own bytes, its journal unreadable or gone (error)
        Undone,               // undone: every file back in the old code page but the foreign ones
        NotUndone,            // files could not be written (unwritten); tried again at the next start
        NotFinished,          // finished but for files that could not be written (unwritten); the
                              // language is the one chosen, and the next start tries again
        Unreadable,           // neither its journal nor its plan can be read (error): the files are
                              // named once the start knows where they are (NameUnreadable)
        CutShort              // cut short before any file changed
    };
    How how = How::None;
    int language = 0;   // the language to start in
    int chosen = 0;     // the language the change was to; 0 when not known
    QStringList foreign;
    bool changedSince = false;   // the foreign files were changed since the change read them;
                                 // otherwise their bytes may be of either page
    QList<StoredTextConversion::FileError> unwritten;
    RuntimeError error;
};

// The files of a change as its plan names their places, in the code page they were in.
using FileList = std::function<QList<StoredTextConversion::TextFile>(const LanguageChangeJournal::Plan &plan)>;

Resumed Resume(const QString &dataPath, LanguageChoice &choice, const FileList &files);

// After a start that found the journal unreadable and no plan: the files that may hold text
// in either code page (a byte of theirs reads as another letter in the other page), and the
// journal and the plan kept aside so that no later start reads them again. The replacements
// beside the files go.
struct Unreadable
{
    QStringList files;
    LanguageChangeJournal::Kept kept;
};
Unreadable NameUnreadable(const QString &dataPath, const QList<StoredTextConversion::TextFile> &files);
}
