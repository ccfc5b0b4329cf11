#include "InterruptedLanguageChange.h"

#include "LanguageChoice.h"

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
    resumed.language = stored;
    resumed.chosen = journal.lcid;
    resumed.how = back.unwritten.isEmpty() ? Resumed::How::Undone : Resumed::How::NotUndone;
    if (back.unwritten.isEmpty())
        LanguageChangeJournal::Remove(dataPath);
    return resumed;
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
    if (!read.present) {
        if (!plan.present)
            return resumed;
        // The language is stored once every file is in place: only the plan was left.
        if (plan.plan && plan.plan->lcid == stored) {
            LanguageChangeJournal::Remove(dataPath);
            return resumed;
        }
        LanguageChangeJournal::Remove(dataPath);
        resumed.how = Resumed::How::CutShort;
        resumed.chosen = plan.plan ? plan.plan->lcid : 0;
        return resumed;
    }
    if (!read.journal) {
        resumed.error = read.error;
        if (!plan.plan) {
            resumed.how = Resumed::How::Unreadable;
            return resumed;
        }
        resumed.chosen = plan.plan->lcid;
        Add(resumed, LanguageChangeSteps::FinishWithoutJournal(files(*plan.plan), plan.plan->from, plan.plan->to));
        if (!resumed.unwritten.isEmpty()) {
            resumed.how = Resumed::How::NotUndone;
            return resumed;
        }
        resumed.how = Resumed::How::FinishedUnrecorded;
        resumed.language = plan.plan->lcid;
        if (choice.Store(plan.plan->lcid, false))
            LanguageChangeJournal::Remove(dataPath);
        return resumed;
    }
    const Journal &journal = *read.journal;
    if (journal.direction == Direction::Forward && journal.lcid == stored) {
        LanguageChangeJournal::Remove(dataPath);
        return resumed;
    }
    if (journal.direction == Direction::Back)
        return PutBack(dataPath, journal, stored, resumed);
    const LanguageChangeSteps::Outcome forward = LanguageChangeSteps::Finish(journal);
    if (!forward.Whole()) {
        Add(resumed, forward);
        return PutBack(dataPath, journal, stored, resumed);
    }
    resumed.how = Resumed::How::Finished;
    resumed.language = journal.lcid;
    resumed.chosen = journal.lcid;
    // Stored, the language tells the next start that the change is whole; not stored, the
    // journal stays and the next start stores it.
    if (choice.Store(journal.lcid, false))
        LanguageChangeJournal::Remove(dataPath);
    return resumed;
}
}
