#include "InterruptedLanguageChange.h"

#include "LanguageChoice.h"

#include "files/WholeFile.h"
#include "text/TextCodec.h"

#include <QFileInfo>

namespace
{
using Resumed = InterruptedLanguageChange::Resumed;
using LanguageChangeJournal::Direction;
using LanguageChangeJournal::Journal;

void Add(Resumed &resumed, const LanguageChangeSteps::Outcome &outcome)
{
    for (const QString &path : outcome.foreign)
        if (!resumed.foreign.contains(path))
            resumed.foreign.append(path);
    resumed.unwritten.append(outcome.unwritten);
}

// Every file back in the old code page. The journal stays while a file could not be written,
// so the next start goes on putting back; a file changed by something else is only named,
// and no later start could do more for it.
Resumed PutBack(const QString &dataPath, Journal journal, int stored, Resumed resumed)
{
    if (journal.direction != Direction::Back) {
        journal.direction = Direction::Back;
        LanguageChangeJournal::Write(dataPath, journal);
    }
    const LanguageChangeSteps::Outcome back = LanguageChangeSteps::PutBack(journal);
    Add(resumed, back);
    resumed.changedSince = true;
    resumed.language = stored;
    resumed.chosen = journal.lcid;
    resumed.how = back.unwritten.isEmpty() ? Resumed::How::Undone : Resumed::How::NotUndone;
    if (back.unwritten.isEmpty())
        LanguageChangeJournal::Remove(dataPath);
    return resumed;
}

// The change stands: the language is stored, which tells the next start that it is whole;
// not stored, the record stays and the next start stores it.
void Finished(const QString &dataPath, LanguageChoice &choice, int lcid, Resumed &resumed)
{
    resumed.language = lcid;
    resumed.chosen = lcid;
    if (choice.Store(lcid, false))
        LanguageChangeJournal::Remove(dataPath);
}

// Cut short before the files rewritten ahead were all in the new page, the others untouched by
// the change: those go back from their own bytes.
Resumed UndoAhead(const QString &dataPath, const Journal &journal, Resumed resumed)
{
    const LanguageChangeSteps::Outcome back = LanguageChangeSteps::UndoAhead(journal);
    Add(resumed, back);
    resumed.chosen = journal.lcid;
    resumed.how = !back.unwritten.isEmpty() ? Resumed::How::NotUndone
        : back.rewrote || !back.foreign.isEmpty() ? Resumed::How::Undone
                                                   : Resumed::How::CutShort;
    if (back.unwritten.isEmpty())
        LanguageChangeJournal::Remove(dataPath);
    return resumed;
}

// Every file was rewritten and the program went on in the new code page: only what a power cut
// lost is made again.
Resumed FinishRewritten(const QString &dataPath, LanguageChoice &choice, const Journal &journal, Resumed resumed)
{
    const LanguageChangeSteps::Outcome forward = LanguageChangeSteps::FinishRewritten(journal);
    Add(resumed, forward);
    resumed.chosen = journal.lcid;
    resumed.language = journal.lcid;
    if (!forward.unwritten.isEmpty()) {
        resumed.how = Resumed::How::NotFinished;
        return resumed;
    }
    resumed.how = Resumed::How::Finished;
    Finished(dataPath, choice, journal.lcid, resumed);
    return resumed;
}

// No journal to go by, or none that can be read: the plan names the files, and their bytes
// tell how far the change came.
Resumed FromPlan(const QString &dataPath, LanguageChoice &choice, const LanguageChangeJournal::Plan &plan,
                 const InterruptedLanguageChange::FileList &files, Resumed resumed)
{
    const bool rewritten = plan.state == LanguageChangeJournal::Plan::State::Rewritten;
    const LanguageChangeSteps::FromFiles found = LanguageChangeSteps::FinishOrUndoFromFiles(files(plan), plan.from, plan.to, rewritten);
    Add(resumed, found.outcome);
    resumed.chosen = plan.lcid;
    if (!found.changed) {
        LanguageChangeJournal::Remove(dataPath);
        resumed.how = Resumed::How::CutShort;
        return resumed;
    }
    if (!resumed.unwritten.isEmpty()) {
        resumed.how = found.finished ? Resumed::How::NotFinished : Resumed::How::NotUndone;
        if (found.finished)
            resumed.language = plan.lcid;
        return resumed;
    }
    if (!found.finished) {
        resumed.how = Resumed::How::Undone;
        LanguageChangeJournal::Remove(dataPath);
        return resumed;
    }
    resumed.how = Resumed::How::FinishedUnrecorded;
    Finished(dataPath, choice, plan.lcid, resumed);
    return resumed;
}

// The paths of the files that may have a replacement beside them.
QStringList Switched(const QList<StoredTextConversion::TextFile> &files)
{
    QStringList paths;
    for (const StoredTextConversion::TextFile &file : files)
        if (!file.ahead)
            paths.append(file.path);
    return paths;
}

// The new bytes a change cut off before its switch left beside the files it names, by its
// plan or else its journal: a start goes by the files themselves.
void RemoveReplacements(const LanguageChangeJournal::JournalRead &read, const LanguageChangeJournal::PlanRead &plan,
                        const InterruptedLanguageChange::FileList &files)
{
    QStringList paths;
    if (plan.plan)
        paths = Switched(files(*plan.plan));
    else if (read.journal)
        for (const StoredTextConversion::Step &step : read.journal->steps)
            paths.append(step.path);
    LanguageChangeSteps::RemoveReplacements(paths);
}

// A byte of the file reads as one letter in Windows Cyrillic and as another in Windows-1252.
bool ReadsOtherwiseInTheOtherPage(const QByteArray &bytes)
{
    return TextCodec::Decode(bytes, CodePage::Windows1251) != TextCodec::Decode(bytes, CodePage::Windows1252);
}
}

namespace InterruptedLanguageChange
{
Resumed Resume(const QString &dataPath, LanguageChoice &choice, const FileList &files)
{
    const int stored = choice.StoredLanguage();
    Resumed resumed;
    resumed.language = stored;
    const LanguageChangeJournal::JournalRead read = LanguageChangeJournal::ReadJournal(dataPath);
    const LanguageChangeJournal::PlanRead plan = LanguageChangeJournal::ReadPlan(dataPath);
    if (!read.present && !plan.present)
        return resumed;
    RemoveReplacements(read, plan, files);
    if (!read.journal) {
        // The language is stored once every file is in place: only the plan was left.
        if (!read.present && plan.plan && plan.plan->lcid == stored) {
            LanguageChangeJournal::Remove(dataPath);
            return resumed;
        }
        resumed.error = read.present ? read.error : RuntimeError::FromNumber(RuntimeError::FileNotFound);
        if (!plan.plan) {
            if (!read.present)
                resumed.error = RuntimeError::FromNumber(RuntimeError::InputPastEndOfFile);
            resumed.how = Resumed::How::Unreadable;
            return resumed;
        }
        return FromPlan(dataPath, choice, *plan.plan, files, resumed);
    }
    const Journal &journal = *read.journal;
    switch (journal.direction) {
    case Direction::Back:
        return PutBack(dataPath, journal, stored, resumed);
    case Direction::Ahead:
        return UndoAhead(dataPath, journal, resumed);
    case Direction::Rewritten:
        return FinishRewritten(dataPath, choice, journal, resumed);
    case Direction::Forward:
        break;
    }
    if (journal.lcid == stored) {
        LanguageChangeJournal::Remove(dataPath);
        return resumed;
    }
    const LanguageChangeSteps::Outcome forward = LanguageChangeSteps::Finish(journal);
    if (!forward.Whole()) {
        Add(resumed, forward);
        return PutBack(dataPath, journal, stored, resumed);
    }
    resumed.how = Resumed::How::Finished;
    Finished(dataPath, choice, journal.lcid, resumed);
    return resumed;
}

Unreadable NameUnreadable(const QString &dataPath, const QList<StoredTextConversion::TextFile> &files)
{
    LanguageChangeSteps::RemoveReplacements(Switched(files));
    Unreadable unreadable;
    for (const StoredTextConversion::TextFile &file : files) {
        if (!QFileInfo(file.path).isFile())
            continue;
        const WholeFile::ReadResult read = WholeFile::Load(file.path);
        if (read.error || ReadsOtherwiseInTheOtherPage(read.contents))
            unreadable.files.append(file.path);
    }
    unreadable.kept = LanguageChangeJournal::KeepUnreadable(dataPath);
    return unreadable;
}
}
