#include "LanguageChange.h"

#include "addressbook/AddressBook.h"
#include "sent/OutboxIndex.h"

#include "files/DataFolders.h"
#include "files/FileStamp.h"
#include "files/InstanceLock.h"
#include "l10n/LanguageChangeSteps.h"
#include "l10n/LanguageChoice.h"
#include "l10n/Localisation.h"
#include "logs/cErrorLog.h"
#include "logs/cErrorQueue.h"
#include "settings/SettingsTable.h"
#include "text/FormatMsg.h"
#include "text/TextHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>

namespace
{
using namespace StoredTextConversion;
using InterruptedLanguageChange::Resumed;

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
    NotFinishedAtStart = 5407,
    FilesToCheck = 5408
};

// A long list is cut: the crew needs to see what to put right first, not every message.
constexpr qsizetype PlacesShown = 12;
// The progress is told at most this many times, however many files there are.
constexpr qsizetype ProgressSteps = 100;

QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}
}

LanguageChange::LanguageChange(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)),
      m_runner([](std::function<PreparedConversion::Preparation()> work) { return QtConcurrent::run(std::move(work)); })
{
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &LanguageChange::Prepared);
}

LanguageChange::~LanguageChange()
{
    if (!m_running)
        return;
    Cancel();
    m_watcher.waitForFinished();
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
                                   {Native(found.kept), error.description, LanguageChoice::NativeLanguageName(texts.Language())});
    if (found.files.isEmpty()) {
        m_services.messages.PostMessageBox(told + TextHelpers::CrLf + texts.LoadResString(NothingToMend));
        return;
    }
    const QString heading = told + u' ' + texts.LoadResString(FilesToCheck);
    QStringList lines{heading};
    for (const QString &path : found.files)
        lines.append(Native(path));
    // Kept where the crew finds it again once the notice is gone.
    m_services.errorLog.AddLine(lines.join(TextHelpers::CrLf));
    lines = QStringList{heading};
    for (qsizetype i = 0; i < std::min(found.files.size(), PlacesShown); ++i)
        lines.append(Native(found.files[i]));
    if (found.files.size() > PlacesShown)
        lines.append(FormatMsg(texts.LoadResString(MoreFiles), {QString::number(found.files.size() - PlacesShown)}));
    lines.append(texts.LoadResString(ListInErrorLog));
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

QList<TextFile> LanguageChange::Files(const LanguageChangeJournal::Plan &plan) const
{
    return LanguageChangeFiles{m_services.dataPath, plan.settingsPath, plan.addressBookPath, plan.outboxFolder}.List(m_services.texts,
                                                                                                                       plan.from);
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
        emit Finished(true, {});
        return;
    }
    // The settings as they stand in memory are what is converted, and what the program writes
    // at its end.
    SettingsTable &settings = m_services.settings;
    if (!settings.WriteIniFile() && settings.LastWriteError()) {
        emit Finished(false, NotConverted({settings.FilePath(), *settings.LastWriteError()}));
        return;
    }
    const LanguageChangeJournal::Plan plan = Plan(lcid);
    if (const auto error = LanguageChangeJournal::WritePlan(m_services.dataPath, plan)) {
        emit Finished(false, NotConverted({LanguageChangeJournal::PlanPath(m_services.dataPath), *error}));
        return;
    }
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    m_running = true;
    const PreparedConversion::Progress progress = [this, told = std::make_shared<qsizetype>(-1)](qsizetype done, qsizetype total) {
        const qsizetype step = done * ProgressSteps / std::max<qsizetype>(total, 1);
        if (step == *told)
            return;
        *told = step;
        QMetaObject::invokeMethod(this, [this, done, total] { emit Progress(done, total); }, Qt::QueuedConnection);
    };
    m_watcher.setFuture(m_runner([files = Files(plan), from = m_from, to = m_to, progress, cancel = m_cancel] {
        return PreparedConversion::Prepare(files, from, to, progress, *cancel);
    }));
}

void LanguageChange::Cancel()
{
    if (m_cancel)
        m_cancel->store(true);
}

void LanguageChange::Prepared()
{
    if (!m_running)
        return;
    m_running = false;
    const PreparedConversion::Preparation prepared = m_watcher.result();
    if (prepared.cancelled)
        NotChanged({});
    else if (prepared.error)
        NotChanged(NotConverted(*prepared.error));
    else if (prepared.Refused())
        NotChanged(Refusal(ByPlace(prepared.missing)));
    else
        Commit(prepared);
}

// One step on the windows' thread, so nothing else writes the files meanwhile: a file
// written since it was read (a report that moved a sent item on, a line of a log) or one new
// since (a message sent) is read and converted again, then the journal is written and every
// file rewritten.
void LanguageChange::Commit(const PreparedConversion::Preparation &prepared)
{
    QList<Step> steps;
    QHash<QString, LanguageChangeSteps::Rewrite> rewrites;
    QList<Missing> missing;
    std::optional<FileError> error;
    // The files are those the sent items' index lists: read again only when it changed.
    const QString index = m_services.folders.OutboxDir.isEmpty() ? QString() : OutboxIndex::PathIn(m_services.folders.OutboxDir);
    const bool sameIndex = index.isEmpty() || FileStamps::Of(index) == prepared.checks.value(index).stamp;
    const QList<TextFile> files = sameIndex ? prepared.files : Files(Plan(m_lcid));
    const QList<std::optional<FileStamp>> stamps =
        QtConcurrent::blockingMapped(files, [](const TextFile &file) { return FileStamps::Of(file.path); });
    for (qsizetype i = 0; i < files.size(); ++i) {
        const TextFile &file = files[i];
        const auto known = prepared.checks.constFind(file.path);
        const FileCheck check = known != prepared.checks.cend() && stamps[i] == known->stamp ? *known : CheckFile(file, m_from, m_to);
        missing.append(check.missing);
        if (check.error && !error)
            error = check.error;
        if (!check.step)
            continue;
        steps.append(*check.step);
        if (check.step->kind == Step::Kind::Convert)
            rewrites.insert(file.path, {check.oldBytes, check.newBytes});
    }
    if (error || !missing.isEmpty()) {
        NotChanged(error ? NotConverted(*error) : Refusal(ByPlace(missing)));
        return;
    }
    LanguageChangeJournal::Journal journal{m_lcid, m_from, m_to, LanguageChangeJournal::Direction::Forward, steps};
    if (const auto written = LanguageChangeJournal::Write(m_services.dataPath, journal)) {
        NotChanged(NotConverted({LanguageChangeJournal::Path(m_services.dataPath), *written}));
        return;
    }

    if (const std::optional<FileError> failure = LanguageChangeSteps::PutInPlace(steps, rewrites)) {
        journal.direction = LanguageChangeJournal::Direction::Back;
        LanguageChangeJournal::Write(m_services.dataPath, journal);
        const LanguageChangeSteps::Outcome back = LanguageChangeSteps::PutBack(journal);
        if (back.unwritten.isEmpty())
            NotChanged(NotConverted(*failure));
        else
            emit Finished(false, FileLines(NotPutBack, back.unwritten));
        return;
    }
    // Stored, the language tells a later start that the change is whole; not stored, the
    // journal stays and the next start stores it.
    const bool stored = LanguageChoice(m_services.user).Store(m_lcid, false);
    m_services.settings.SetFilePage(m_to);
    m_services.book.SetFilePage(m_to);
    m_services.texts.SetLanguage(m_lcid, Localisation::LanguageName(m_lcid));
    if (stored)
        LanguageChangeJournal::Remove(m_services.dataPath);
    emit Finished(true, ChangedNotice(steps));
}

// Nothing changed: the journal, if written, and the plan go.
void LanguageChange::NotChanged(const QString &text)
{
    LanguageChangeJournal::Remove(m_services.dataPath);
    emit Finished(false, text);
}

QString LanguageChange::Refusal(const QList<Unholdable> &unholdable) const
{
    const Localisation &texts = m_services.texts;
    QStringList lines{texts.LoadResString(NotChangedLetters)};
    for (qsizetype i = 0; i < std::min(unholdable.size(), PlacesShown); ++i)
        lines.append(FormatMsg(texts.LoadResString(PlaceLine), {unholdable[i].place, unholdable[i].letters}));
    if (unholdable.size() > PlacesShown)
        lines.append(FormatMsg(texts.LoadResString(MorePlaces), {QString::number(unholdable.size() - PlacesShown)}));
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
    return FormatMsg(m_services.texts.LoadResString(NotChangedFile), {Native(failure.path), failure.error.description});
}

QString LanguageChange::FileLines(int heading, const QList<FileError> &files) const
{
    QStringList lines{m_services.texts.LoadResString(heading)};
    for (const FileError &failure : files)
        lines.append(FormatMsg(m_services.texts.LoadResString(PlaceLine), {Native(failure.path), failure.error.description}));
    return lines.join(TextHelpers::CrLf);
}

QString LanguageChange::PathLines(int heading, const QStringList &paths) const
{
    QStringList lines{m_services.texts.LoadResString(heading)};
    for (const QString &path : paths)
        lines.append(Native(path));
    return lines.join(TextHelpers::CrLf);
}

// What the crew should know of a change made: the logs set aside, each with its new name.
QString LanguageChange::ChangedNotice(const QList<Step> &steps) const
{
    const Localisation &texts = m_services.texts;
    QStringList lines;
    for (const Step &step : steps)
        if (step.kind == Step::Kind::SetAside)
            lines.append(FormatMsg(texts.LoadResString(LogSetAside), {QFileInfo(step.path).fileName(), QFileInfo(step.asidePath).fileName()}));
    if (!lines.isEmpty())
        lines.prepend(FormatMsg(texts.LoadResString(LogsSetAside), {Native(m_services.dataPath)}));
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
                               {chosen, Native(LanguageChangeJournal::Path(m_services.dataPath)), resumed.error.description}));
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
