#pragma once

#include "LanguageChangeFiles.h"

#include "l10n/InterruptedLanguageChange.h"
#include "l10n/LanguageChangeCommit.h"
#include "l10n/PreparedConversion.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

class AddressBook;
class Localisation;
class SettingsTable;
class UserSettings;
class cErrorLog;
class cErrorQueue;
struct DataFolders;

// Setup > Language: the language of the next start. The files that hold what the crew typed
// (the settings with the signature, the address book, the function-key messages, the sent
// items and their message files) are in the code page of the interface's language, so a
// change to a language of another code page converts them all, or none, and is refused when
// the new code page cannot hold a letter of them; the logs go along, or are set aside whole.
// Received messages and EGCs stay as the transceiver delivered them: they are its bytes, not
// the interface's text, and so are the drafts and files the crew saved where they chose.
//
// Everything that waits on the disk runs away from the windows' thread, while the program and
// its link go on and may write the files: the files are read and converted, the journal is
// written and forced onto the disk, and the sent messages are rewritten ahead, in rounds that
// read again whatever the program wrote meanwhile (LanguageChangeCommit). Then, in one short
// step on the windows' thread once no file moved since it was read, the other files are
// rewritten and the program goes on in the new code page; the sync follows away from it, and
// only then is the change told done. A file the rest of the program writes is never lost nor
// mixed: it is either read again before it is rewritten, or written after, in the new code page.
class LanguageChange final : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        QString dataPath;
        SettingsTable &settings;
        AddressBook &book;
        const DataFolders &folders;
        Localisation &texts;
        UserSettings &user;
        cErrorQueue &messages;
        cErrorLog &errorLog;
    };

    // Runs one piece of the change's work that waits on the disk; on a thread of the pool unless
    // a test sets another.
    using Runner = std::function<QFuture<void>(std::function<void()> work)>;

    explicit LanguageChange(Services services, QObject *parent = nullptr);
    // A change under way is called off while it is still reading, and waited for. Once its
    // journal is written the files may be part way: its record stays, and the next start
    // finishes the change or undoes it.
    ~LanguageChange() override;

    // The language of this start: the one stored, or that of a change the last run left part
    // way, which is finished first, or undone when it cannot be. The crew is told of that.
    void TakeStartLanguage();
    // Once the start knows where the files are: a change whose record could not be read at all
    // is told to the crew, once, with the files that may hold text in either code page.
    void TellUnreadableChange();

    // Begins making lcid the language, now and for the next start. A language of the same
    // code page is made at once. Finished tells the outcome in either case.
    void Change(int lcid);
    bool Running() const { return m_running; }
    // Calls off a change still reading the files: nothing changes.
    void Cancel();
    void SetRunner(Runner runner) { m_runner = std::move(runner); }

signals:
    // Files read, of how many.
    void Progress(qsizetype done, qsizetype total);
    // changed: the language is the one chosen and stored for the next start (or left for the
    // next start to store, when the store failed), and every file is in its code page; text
    // tells what the crew should know of it (a log set aside), or is empty. Otherwise every file
    // and the language are as they were and text says why; empty when called off.
    void Finished(bool changed, const QString &text);

private:
    LanguageChangeJournal::Plan Plan(int lcid) const;
    LanguageChangeFiles FilesOf(const LanguageChangeJournal::Plan &plan) const;
    QList<StoredTextConversion::TextFile> Files(const LanguageChangeJournal::Plan &plan) const;
    void Run(std::function<void()> work, std::function<void()> then);
    void WorkDone();
    void Prepared(const PreparedConversion::Preparation &prepared, std::shared_ptr<LanguageChangeCommit::State> commit);
    void StartRound();
    void RoundDone();
    void SwitchOver();
    void PutBackAfter(const StoredTextConversion::FileError &failure);
    void Synced(bool synced, bool stored);
    void Abandon(const QString &text);
    void NotChanged(const QString &text);
    QString Refusal(const QList<StoredTextConversion::Unholdable> &unholdable) const;
    QString NotConverted(const StoredTextConversion::FileError &failure) const;
    QString FileLines(int heading, const QList<StoredTextConversion::FileError> &files) const;
    QString PathLines(int heading, const QStringList &paths) const;
    // The first lines of a long list, then how many more (the text of string `more`).
    QStringList FirstOf(const QStringList &items, int more) const;
    // A heading and its list, cut after the first lines; a list cut is kept whole in the error
    // log, and the notice says so.
    QStringList ListLines(const QString &heading, const QStringList &items, int more) const;
    QString ChangedNotice(bool synced) const;
    QString StartNotice(const InterruptedLanguageChange::Resumed &resumed) const;

    Services m_services;
    Runner m_runner;
    QFutureWatcher<void> m_watcher;
    std::function<void()> m_then;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    std::shared_ptr<LanguageChangeCommit::State> m_commit;
    int m_rounds = 0;
    bool m_running = false;
    int m_lcid = 0;
    CodePage m_from = CodePage::Windows1252;
    CodePage m_to = CodePage::Windows1252;
    std::optional<RuntimeError> m_unreadable;   // the start found the change's record unreadable
};
