#pragma once

#include "LanguageChangeJournal.h"
#include "PreparedConversion.h"

#include <QList>
#include <functional>
#include <optional>

// The end of a change of language, once every file was read and converted, while the rest of
// the program goes on and may write the files in the old code page: a report moves a sent
// item on, a message is sent, a log takes a line. The program writes a file only whole (a
// new file put in its place) or at its end, and only from the windows' thread.
//
// In rounds away from the windows' thread, every file whose stamp is no longer the one read is
// read again, the journal of the steps is written and forced onto the disk, the new bytes of
// each file the program writes go onto the disk beside it, and the sent messages, which the
// program never writes again once made, are rewritten ahead, each only while it is still the
// file read. A round ends with the windows' thread: when no file the program writes moved
// since the round read it, each takes its new bytes there by a rename, at once, and the program
// goes on in the new code page from there (Switch); otherwise another round reads what moved.
// The windows' thread thus does the same few steps however many files and bytes there are. A
// write is never lost nor mixed: the file it went into is read again before it is rewritten,
// and a write after the switch is in the new code page.
namespace LanguageChangeCommit
{
using StoredTextConversion::FileCheck;
using StoredTextConversion::FileError;
using StoredTextConversion::Missing;
using StoredTextConversion::Step;
using StoredTextConversion::TextFile;

// The files of the change as they stand, listed again when the sent items' index changed;
// callable away from the windows' thread.
using Lister = std::function<QList<TextFile>()>;

struct File
{
    TextFile file;
    FileCheck check;                       // as last read
    std::optional<FileStamp> expected;     // the stamp it is to have now; none: no file
    bool read = false;                     // check and expected are known
    bool rewrittenAhead = false;           // it holds its new bytes, or did
    bool replaced = false;                 // its new bytes wait on the disk in its replacement
};

struct State
{
    QString dataPath;
    QString index;   // the sent items' index, whose lines list the sent messages; may be empty
    int lcid = 0;
    CodePage from = CodePage::Windows1252;
    CodePage to = CodePage::Windows1252;
    QList<File> files;
    QList<Step> journaled;   // the steps of the journal on the disk
    bool journalWritten = false;
    QList<Missing> missing;
    std::optional<FileError> error;

    bool Ready() const { return missing.isEmpty() && !error; }
    bool RewroteAhead() const;
    // A file to rewrite ahead is not yet in its new bytes: something else wrote it meanwhile.
    bool AheadLeft() const;
    QList<Step> Steps() const;
    LanguageChangeJournal::Journal Journal(LanguageChangeJournal::Direction direction) const;
    // The journal of the steps of the files rewritten ahead, or of the others.
    LanguageChangeJournal::Journal Part(LanguageChangeJournal::Direction direction, bool ahead) const;
    // Every path the change wrote, or may have: for the sync.
    QStringList Touched() const;
    // The files the program writes while it runs, which the switch puts in place.
    QStringList Switched() const;
    // Lets go of the files' bytes, of no more use once every file is in place: a ship's worth
    // of them, freed away from the windows' thread.
    void ForgetBytes();
};

// From what the preparation read.
State Begin(const QString &dataPath, const QString &index, int lcid, CodePage from, CodePage to,
            const PreparedConversion::Preparation &prepared);

// Of the files the program writes while it runs (all but those rewritten ahead, which it never
// writes again once made), the paths of those no longer as the state knows them: changed,
// gone, or not read yet. A few, one after the other, on the windows' thread.
QStringList Moved(const State &state);

// One round: the files that moved read again (the list too, when the index moved), the
// journal written in the state Ahead when its steps changed and the files to rewrite ahead
// rewritten. Away from the windows' thread (durable), the journal is forced onto the disk and
// each file the switch puts in place gets its replacement; on it, where the program writes
// nothing meanwhile, a file read again is rewritten in place at the switch instead. Ends early,
// with missing letters or an error in the state, when a file cannot be converted, read or
// written.
void Round(State &state, const Lister &list, bool durable);

// With nothing moved since the last round and nothing else writing: the journal goes to the
// state Forward, the logs the new code page cannot hold are set aside, the files not rewritten
// ahead take their replacements, and the journal and the plan go to the state Rewritten.
// Nothing is forced onto the disk. The first file that could not be written, or the journal.
std::optional<FileError> Switch(const State &state);
}
