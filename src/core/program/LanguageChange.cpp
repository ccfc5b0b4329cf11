#include "LanguageChange.h"

#include "addressbook/AddressBook.h"
#include "sent/OutboxIndex.h"

#include "files/DataFolders.h"
#include "files/FileSync.h"
#include "files/InstanceLock.h"
#include "l10n/LanguageChangeSteps.h"
#include "l10n/LanguageChoice.h"
#include "l10n/Localisation.h"
#include "logs/ErrorReport.h"
#include "logs/cErrorLog.h"
#include "logs/cErrorQueue.h"
#include "settings/SettingsTable.h"
#include "system/FileWorkThreads.h"
#include "text/FormatMsg.h"
#include "text/TextHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

namespace
{
using namespace StoredTextConversion;
using InterruptedLanguageChange::Resumed;
using LanguageChangeJournal::Direction;

enum TextId
{
    NotChangedLetters = 4910,
    PlaceLine = 4916,
    MorePlaces = 4917,
    ChooseAgain = 4918,
    NotChangedFile = 4919,
    NotPutBack = 4920,
    UndoneAtStart = 4908,
    ChangedSince = 4909,
    NotWritten = 4990,
    NotUndoneAtStart = 4991,
    FinishedUnrecorded = 4992,
    UnreadableAtStart = 4993,
    CutShortAtStart = 4994,
    CutShortUnknown = 4995,
    LogsSetAside = 5400,
    LogSetAside = 5401,
    MayHoldEither = 5402,
    MoreFiles = 5403,
    ListInErrorLog = 5404,
    NothingToMend = 5405,
    NotSynced = 5406,
    NotFinishedAtStart = 5407,
    FilesToCheck = 5408,
    JournalKept = 5409,
    JournalAndPlanKept = 5410,
    PlanKept = 5411
};

// A long list is cut, the whole of it kept in the error log: the crew needs to see what
// happened and what to do first, not every message.
constexpr qsizetype PlacesShown = 12;
// The progress is told at most this many times, however many files there are.
constexpr qsizetype ProgressSteps = 100;
// Rounds away from the windows' thread while the program keeps writing the files; past them,
// what moved is read again on the windows' thread, where nothing else writes meanwhile.
constexpr int MostRounds = 6;

QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}
}

LanguageChange::LanguageChange(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)),
      m_runner([](std::function<void()> work) { return QtConcurrent::run(&FileWorkThreads(), std::move(work)); })
{
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &LanguageChange::WorkDone);
}

LanguageChange::~LanguageChange()
{
    if (!m_running)
        return;
    Cancel();
    m_watcher.waitForFinished();
    if (!m_commit || !m_commit->journalWritten)
        LanguageChangeJournal::Remove(m_services.dataPath);
}

void LanguageChange::TakeStartLanguage()
{
    LanguageChoice choice(m_services.user);
    // A program already working on the folder may be changing its language this moment: its
    // record is its own, and this start goes no further than the check of the lock.
    if (InstanceLock::HeldByAnother(m_services.dataPath)) {
        m_services.texts.SetLanguage(choice.StoredLanguage());
        return;
    }
    const Resumed resumed = InterruptedLanguageChange::Resume(m_services.dataPath, choice,
                                                              [this](const LanguageChangeJournal::Plan &plan) { return Files(plan); });
    m_services.texts.SetLanguage(resumed.language);
    if (resumed.how == Resumed::How::Unreadable)
        m_unreadable = resumed.error;
    else if (const QString notice = StartNotice(resumed); !notice.isEmpty())
        m_services.messages.PostMessageBox(notice);
}

void LanguageChange::TellUnreadableChange()
{
    if (!m_unreadable)
        return;
    const RuntimeError error = *std::exchange(m_unreadable, std::nullopt);
    const Localisation &texts = m_services.texts;
    const InterruptedLanguageChange::Unreadable found =
        InterruptedLanguageChange::NameUnreadable(m_services.dataPath, Files(Plan(texts.Language())));
    const QString told = FormatMsg(texts.LoadResString(UnreadableAtStart),
                                   {ErrorReport::Reason(texts, error), LanguageChoice::NativeLanguageName(texts.Language())});
    // Not kept aside, the journal is read again at the next start and told again.
    const LanguageChangeJournal::Kept &aside = found.kept;
    QStringList kept;
    if (!aside.journal.isEmpty() && !aside.plan.isEmpty())
        kept.append(FormatMsg(texts.LoadResString(JournalAndPlanKept), {Native(aside.journal), Native(aside.plan)}));
    else if (!aside.journal.isEmpty())
        kept.append(FormatMsg(texts.LoadResString(JournalKept), {Native(aside.journal)}));
    else if (!aside.plan.isEmpty())
        kept.append(FormatMsg(texts.LoadResString(PlanKept), {Native(aside.plan)}));
    if (found.files.isEmpty()) {
        m_services.messages.PostMessageBox((QStringList{told, texts.LoadResString(NothingToMend)} + kept).join(TextHelpers::CrLf));
        return;
    }
    const QString heading = texts.LoadResString(FilesToCheck);
    QStringList paths;
    for (const QString &path : found.files)
        paths.append(Native(path));
    // Told once: the whole list is kept where the crew finds it again once the notice is gone.
    m_services.errorLog.AddLine((QStringList{told, heading} + paths + kept).join(TextHelpers::CrLf));
    const QStringList lines = QStringList{told, heading} + FirstOf(paths, MoreFiles) + QStringList{texts.LoadResString(ListInErrorLog)} + kept;
    m_services.messages.PostMessageBox(lines.join(TextHelpers::CrLf));
}

LanguageChangeJournal::Plan LanguageChange::Plan(int lcid) const
{
    return {lcid,
            m_services.texts.TextCodePage(),
            Localisation::CodePageOf(lcid),
            m_services.settings.FilePath(),
            m_services.book.FilePath(),
            m_services.folders.OutboxDir};
}

LanguageChangeFiles LanguageChange::FilesOf(const LanguageChangeJournal::Plan &plan) const
{
    return {m_services.dataPath, plan.settingsPath, plan.addressBookPath, plan.outboxFolder};
}

QList<TextFile> LanguageChange::Files(const LanguageChangeJournal::Plan &plan) const
{
    return FilesOf(plan).List(m_services.texts, plan.from);
}

void LanguageChange::Run(std::function<void()> work, std::function<void()> then)
{
    m_then = std::move(then);
    m_watcher.setFuture(m_runner(std::move(work)));
}

void LanguageChange::WorkDone()
{
    if (std::function<void()> then = std::exchange(m_then, {}))
        then();
}

void LanguageChange::Change(int lcid)
{
    if (m_running)
        return;
    Localisation &texts = m_services.texts;
    m_lcid = lcid;
    m_from = texts.TextCodePage();
    m_to = Localisation::CodePageOf(lcid);
    if (m_from == m_to) {
        texts.SetLanguage(lcid, Localisation::LanguageName(lcid));
        LanguageChoice(m_services.user).Store(lcid, false);
        emit Finished(true, {});
        return;
    }
    // The settings as they stand in memory are what is converted, and what the program writes
    // at its end.
    SettingsTable &settings = m_services.settings;
    if (!settings.WriteIniFileUnlessWritten() && settings.LastWriteError()) {
        emit Finished(false, NotConverted({settings.FilePath(), *settings.LastWriteError()}));
        return;
    }
    const LanguageChangeJournal::Plan plan = Plan(lcid);
    if (const auto error = LanguageChangeJournal::WritePlan(m_services.dataPath, plan)) {
        emit Finished(false, NotConverted({LanguageChangeJournal::PlanPath(m_services.dataPath), *error}));
        return;
    }
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    m_commit.reset();
    m_rounds = 0;
    m_running = true;
    const PreparedConversion::Progress progress = [this, told = std::make_shared<qsizetype>(-1)](qsizetype done, qsizetype total) {
        const qsizetype step = done * ProgressSteps / std::max<qsizetype>(total, 1);
        if (step == *told)
            return;
        *told = step;
        QMetaObject::invokeMethod(this, [this, done, total] { emit Progress(done, total); }, Qt::QueuedConnection);
    };
    // The files are listed and read, and the change's record made of them, away from the
    // windows' thread: thousands of them.
    const QString index = m_services.folders.OutboxDir.isEmpty() ? QString() : OutboxIndex::PathIn(m_services.folders.OutboxDir);
    auto prepared = std::make_shared<PreparedConversion::Preparation>();
    auto commit = std::make_shared<LanguageChangeCommit::State>();
    Run([prepared, commit, files = FilesOf(plan), places = LanguageChangeFiles::PlacesIn(texts), dataPath = m_services.dataPath,
         index, lcid, from = m_from, to = m_to, progress, cancel = m_cancel] {
        *prepared = PreparedConversion::Prepare(files.List(places, from), from, to, progress, *cancel);
        if (prepared->Ready())
            *commit = LanguageChangeCommit::Begin(dataPath, index, lcid, from, to, *prepared);
    },
        [this, prepared, commit] { Prepared(*prepared, commit); });
}

void LanguageChange::Cancel()
{
    if (m_cancel)
        m_cancel->store(true);
}

void LanguageChange::Prepared(const PreparedConversion::Preparation &prepared, std::shared_ptr<LanguageChangeCommit::State> commit)
{
    if (prepared.cancelled) {
        NotChanged({});
    } else if (prepared.error) {
        NotChanged(NotConverted(*prepared.error));
    } else if (prepared.Refused()) {
        NotChanged(Refusal(ByPlace(prepared.missing)));
    } else {
        m_commit = std::move(commit);
        StartRound();
    }
}

// Away from the windows' thread: what the program wrote since it was read is read again, the
// journal written and forced onto the disk, the sent messages rewritten ahead.
void LanguageChange::StartRound()
{
    ++m_rounds;
    Run([state = m_commit, files = FilesOf(Plan(m_lcid)), places = LanguageChangeFiles::PlacesIn(m_services.texts), from = m_from] {
        LanguageChangeCommit::Round(*state, [files, places, from] { return files.List(places, from); }, true);
    },
        [this] { RoundDone(); });
}

// On the windows' thread, where nothing else writes while it runs: a file the program wrote
// since the round read it takes another round, or, once rounds have run long, is read again
// here; with none, the change goes over to the new code page. Only the few files the program
// writes are looked at here, not the sent messages.
void LanguageChange::RoundDone()
{
    LanguageChangeCommit::State &state = *m_commit;
    if (state.Ready() && (state.AheadLeft() || !LanguageChangeCommit::Moved(state).isEmpty())) {
        if (m_rounds < MostRounds) {
            StartRound();
            return;
        }
        const LanguageChangeFiles files = FilesOf(Plan(m_lcid));
        const auto places = LanguageChangeFiles::PlacesIn(m_services.texts);
        LanguageChangeCommit::Round(state, [&] { return files.List(places, m_from); }, false);
    }
    if (!state.Ready()) {
        Abandon(state.error ? NotConverted(*state.error) : Refusal(ByPlace(state.missing)));
        return;
    }
    SwitchOver();
}

void LanguageChange::SwitchOver()
{
    const LanguageChangeCommit::State &state = *m_commit;
    if (const std::optional<FileError> failure = LanguageChangeCommit::Switch(state)) {
        PutBackAfter(*failure);
        return;
    }
    m_services.settings.SetFilePage(m_to);
    m_services.book.SetFilePage(m_to);
    m_services.texts.SetLanguage(m_lcid, Localisation::LanguageName(m_lcid));
    // The sync and the storing of the language wait for the disk, the more so when other
    // programs wrote much just before. Nothing changes the state meanwhile.
    auto outcome = std::make_shared<std::pair<bool, bool>>(false, false);
    Run([outcome, commit = m_commit, choice = LanguageChoice(m_services.user), lcid = m_lcid, dataPath = m_services.dataPath] {
        commit->ForgetBytes();
        LanguageChangeSteps::RemoveReplacements(commit->Switched());
        outcome->first = SyncWrittenFiles(commit->Touched());
        outcome->second = outcome->first && choice.StoreApart(lcid, false);
        if (outcome->second)
            LanguageChangeJournal::Remove(dataPath);
    },
        [this, outcome] { Synced(outcome->first, outcome->second); });
}

// A file of the switch could not be written: the files rewritten there go back at once, before
// the program writes them again in the old code page, and those rewritten ahead after, away
// from the windows' thread.
void LanguageChange::PutBackAfter(const FileError &failure)
{
    const LanguageChangeCommit::State &state = *m_commit;
    if (LanguageChangeJournal::MarkState(m_services.dataPath, Direction::Back))
        LanguageChangeJournal::Write(m_services.dataPath, state.Journal(Direction::Back), false);
    auto back = std::make_shared<LanguageChangeSteps::Outcome>(LanguageChangeSteps::PutBack(state.Part(Direction::Back, false), false));
    Run([back, journal = state.Part(Direction::Back, true), touched = state.Touched(), switched = state.Switched()] {
        LanguageChangeSteps::RemoveReplacements(switched);
        const LanguageChangeSteps::Outcome ahead = LanguageChangeSteps::PutBack(journal, false);
        back->unwritten.append(ahead.unwritten);
        if (back->unwritten.isEmpty() && !SyncWrittenFiles(touched))
            back->unwritten.append({touched.value(0), RuntimeError::FromNumber(RuntimeError::DeviceIoError)});
    },
        [this, back, failure] {
            if (back->unwritten.isEmpty()) {
                NotChanged(NotConverted(failure));
                return;
            }
            m_running = false;
            emit Finished(false, FileLines(NotPutBack, back->unwritten));
        });
}

// Every file is on the disk in the new code page, and the language stored, which tells a later
// start that the change is whole: the record is gone. Not stored, or not synced, the record
// stays and the next start stores the language, after it has looked at every file again; a
// store that failed is tried once more here, where it tells the crew why.
void LanguageChange::Synced(bool synced, bool stored)
{
    if (synced && !stored && LanguageChoice(m_services.user).Store(m_lcid, false))
        LanguageChangeJournal::Remove(m_services.dataPath);
    m_running = false;
    emit Finished(true, ChangedNotice(synced));
}

// The change cannot go on: a file rewritten ahead goes back from its own bytes, and the new
// bytes made ready beside the others go, away from the windows' thread; the journal in the
// state Ahead tells a start to do the same.
void LanguageChange::Abandon(const QString &text)
{
    const LanguageChangeCommit::State &state = *m_commit;
    auto back = std::make_shared<LanguageChangeSteps::Outcome>();
    Run([back, journal = state.Journal(Direction::Ahead), ahead = state.RewroteAhead(), switched = state.Switched()] {
        if (ahead)
            *back = LanguageChangeSteps::UndoAhead(journal);
        LanguageChangeSteps::RemoveReplacements(switched);
    },
        [this, back, text] {
            if (back->unwritten.isEmpty()) {
                NotChanged(text);
                return;
            }
            m_running = false;
            emit Finished(false, FileLines(NotPutBack, back->unwritten));
        });
}

// Nothing changed: the journal, if written, and the plan go.
void LanguageChange::NotChanged(const QString &text)
{
    LanguageChangeJournal::Remove(m_services.dataPath);
    m_running = false;
    emit Finished(false, text);
}

QString LanguageChange::Refusal(const QList<Unholdable> &unholdable) const
{
    const Localisation &texts = m_services.texts;
    QStringList places;
    for (const Unholdable &at : unholdable)
        places.append(FormatMsg(texts.LoadResString(PlaceLine), {at.place, at.letters}));
    QStringList lines = ListLines(texts.LoadResString(NotChangedLetters), places, MorePlaces);
    lines.append(QString());
    QStringList advice;
    for (const Unholdable &at : unholdable)
        if (!advice.contains(at.advice))
            advice.append(at.advice);
    lines.append(advice);
    lines.append(texts.LoadResString(ChooseAgain));
    return lines.join(TextHelpers::CrLf);
}

QString LanguageChange::NotConverted(const FileError &failure) const
{
    const Localisation &texts = m_services.texts;
    return FormatMsg(texts.LoadResString(NotChangedFile), {Native(failure.path), ErrorReport::Reason(texts, failure.error)});
}

QString LanguageChange::FileLines(int heading, const QList<FileError> &files) const
{
    const Localisation &texts = m_services.texts;
    QStringList failures;
    for (const FileError &failure : files)
        failures.append(FormatMsg(texts.LoadResString(PlaceLine), {Native(failure.path), ErrorReport::Reason(texts, failure.error)}));
    return ListLines(texts.LoadResString(heading), failures, MoreFiles).join(TextHelpers::CrLf);
}

QString LanguageChange::PathLines(int heading, const QStringList &paths) const
{
    QStringList natives;
    for (const QString &path : paths)
        natives.append(Native(path));
    return ListLines(m_services.texts.LoadResString(heading), natives, MoreFiles).join(TextHelpers::CrLf);
}

QStringList LanguageChange::FirstOf(const QStringList &items, int more) const
{
    QStringList lines = items.mid(0, PlacesShown);
    if (items.size() > PlacesShown)
        lines.append(FormatMsg(m_services.texts.LoadResString(more), {QString::number(items.size() - PlacesShown)}));
    return lines;
}

QStringList LanguageChange::ListLines(const QString &heading, const QStringList &items, int more) const
{
    QStringList lines = QStringList{heading} + FirstOf(items, more);
    if (items.size() > PlacesShown) {
        m_services.errorLog.AddLine((QStringList{heading} + items).join(TextHelpers::CrLf));
        lines.append(m_services.texts.LoadResString(ListInErrorLog));
    }
    return lines;
}

// What the crew should know of a change made: the logs set aside, and a sync the disk refused.
QString LanguageChange::ChangedNotice(bool synced) const
{
    const Localisation &texts = m_services.texts;
    QStringList lines;
    for (const LanguageChangeCommit::File &file : m_commit->files)
        if (const std::optional<Step> &step = file.check.step; step && step->kind == Step::Kind::SetAside)
            lines.append(FormatMsg(texts.LoadResString(LogSetAside),
                                   {QFileInfo(step->path).fileName(), QFileInfo(step->asidePath).fileName()}));
    if (!lines.isEmpty())
        lines.prepend(FormatMsg(texts.LoadResString(LogsSetAside), {Native(m_services.dataPath)}));
    if (!synced)
        lines.append(texts.LoadResString(NotSynced));
    return lines.join(TextHelpers::CrLf);
}

QString LanguageChange::StartNotice(const Resumed &resumed) const
{
    const Localisation &texts = m_services.texts;
    const QString chosen = LanguageChoice::NativeLanguageName(resumed.chosen);
    const QString language = LanguageChoice::NativeLanguageName(resumed.language);
    QStringList lines;
    switch (resumed.how) {
    case Resumed::How::None:
    case Resumed::How::Unreadable:
        return {};
    case Resumed::How::Finished:
        break;
    case Resumed::How::FinishedUnrecorded:
        lines.append(FormatMsg(texts.LoadResString(FinishedUnrecorded),
                               {chosen, Native(LanguageChangeJournal::Path(m_services.dataPath)), ErrorReport::Reason(texts, resumed.error)}));
        break;
    case Resumed::How::CutShort:
        return resumed.chosen ? FormatMsg(texts.LoadResString(CutShortAtStart), {chosen, language})
                              : FormatMsg(texts.LoadResString(CutShortUnknown), {language});
    case Resumed::How::NotUndone:
        return FormatMsg(texts.LoadResString(NotUndoneAtStart), {chosen}) + TextHelpers::CrLf
            + FileLines(NotWritten, resumed.unwritten);
    case Resumed::How::NotFinished:
        lines.append(FormatMsg(texts.LoadResString(NotFinishedAtStart), {chosen}));
        break;
    case Resumed::How::Undone:
        lines.append(FormatMsg(texts.LoadResString(UndoneAtStart), {chosen, language}));
        break;
    }
    if (!resumed.foreign.isEmpty())
        lines.append(PathLines(resumed.changedSince ? ChangedSince : MayHoldEither, resumed.foreign));
    if (!resumed.unwritten.isEmpty())
        lines.append(FileLines(NotWritten, resumed.unwritten));
    return lines.join(TextHelpers::CrLf);
}
