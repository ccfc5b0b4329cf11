// A change of language converts the files of the crew's text all or none: a change an older
// version of the program left part way is finished at the next start, its journal left behind
// once the language was stored is only removed, and a change that cannot write a copy of a
// file changes nothing. A file the program writes while the change ends is read again before
// it is rewritten, or written after in the new code page, and a run killed at any of those
// moments leaves every file in one page at the next start.
#include "AppRoot.h"
#include "LanguageChange.h"

#include "addressbook/AddressBook.h"
#include "templates/cDefaultMessage.h"

#include "files/FileStamp.h"
#include "l10n/LanguageChangeJournal.h"
#include "l10n/LanguageChoice.h"
#include "l10n/StoredTextConversion.h"
#include "settings/SettingsTable.h"
#include "system/PrivateFiles.h"
#include "text/TextCodec.h"

#include "support/FileBytes.h"
#include "support/FileModes.h"
#include "support/FileSizeLimit.h"
#include "support/HeldStages.h"
#include "support/QueuedMessages.h"
#include "support/StoredUserValue.h"
#include "support/TestRoot.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace
{
const QString Entry = QStringLiteral("Port «Nord» €");
const QString Signature = QStringLiteral("Capt. Ivanov – €");

// A program in Russian on a data folder of its own, its address book and signature holding
// "€", which is 0x88 in Windows Cyrillic and 0x80 in Windows-1252.
struct RussianShip
{
    RussianShip()
    {
        {
            TestRoot first(data.Path());
            ready = LanguageChoice(first.root->User()).Store(Localisation::Russian, false);
        }
        ready = ready && Start() && Root().Texts().Language() == Localisation::Russian
            && Root().Book().AddEntry({Entry, 0, 2, QStringLiteral("crew@port.example"), {}}) == AddressBook::AddResult::Added
            && Root().Settings().SetIniValue(SettingsTable::SignatureName, Signature, true);
    }

    bool Start()
    {
        t.reset();
        t = std::make_unique<TestRoot>(data.Path());
        return StartUp(*t->root).Run({}, [] { return true; }) == StartUpOutcome::Started;
    }
    AppRoot &Root() { return *t->root; }
    QString BookPath() { return Root().Book().FilePath(); }
    QString SettingsPath() { return Root().Settings().FilePath(); }
    QString LangId() { return StoredUserValue(data, QStringLiteral("Brevanto/MultiLang/LangId")); }
    QStringList Told()
    {
        QStringList told;
        for (QString text = Root().ErrorQueue().Dequeue(); !text.isEmpty(); text = Root().ErrorQueue().Dequeue())
            told.append(text);
        return told;
    }

    TempDataFolder data;
    std::unique_ptr<TestRoot> t;
    bool ready = false;
};

// The journal an older version of the program wrote before its first file: each file's path,
// the digest of its bytes then and its bytes in the new code page.
bool WriteFirstJournal(const QString &dataPath, int lcid, const QList<std::pair<QString, QByteArray>> &files)
{
    QByteArray journal;
    QDataStream out(&journal, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << QByteArrayLiteral("Brevanto language change 1") << qint32(lcid) << qint32(files.size());
    for (const auto &[path, bytes] : files)
        out << path << QCryptographicHash::hash(FileBytes(path), QCryptographicHash::Sha256) << bytes;
    return WriteFileBytes(LanguageChangeJournal::Path(dataPath), journal);
}

QByteArray InPage(const QString &path, CodePage from, CodePage to)
{
    return TextCodec::Encode(TextCodec::Decode(FileBytes(path), from), to);
}

// A sent message in Russian with its line in the sent items' index, both holding "€".
bool WriteSentMessage(RussianShip &ship)
{
    const QString outbox = ship.Root().State().Folders.OutboxDir;
    const QByteArray message = TextCodec::Encode(QStringLiteral("TO+crew@port.example\r\nSUBJ+Dues € 40\r\nPaid – € 40\r\n"),
                                                 CodePage::Windows1251);
    const QByteArray line = TextCodec::Encode(QStringLiteral("26000001.out;crew@port.example;021;E-Mail 8 Bit;26-12-14;08:00;%1;1001;"
                                                             "Delivered;0;0;0;0;14;12;08;00;Port «Nord» €;;;Dues € 40\r\n")
                                                  .arg(message.size(), 5),
                                              CodePage::Windows1251);
    return WriteFileBytes(QDir(outbox).filePath(QStringLiteral("26000001.out")), message)
        && WriteFileBytes(ship.Root().SentItems().IndexPath(), line);
}

// What the data folder holds at one moment, to be put back as it was: the program killed
// there. The lock of the program that runs is left out, as a kill frees it.
class FolderSnapshot
{
public:
    explicit FolderSnapshot(const QString &path) : m_path(path)
    {
        QDirIterator files(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            if (QFileInfo(file).fileName() != QStringLiteral("Brevanto.lock"))
                m_files.insert(QDir(path).relativeFilePath(file), FileBytes(file));
        }
    }
    bool Restore() const
    {
        QDir folder(m_path);
        if (!folder.removeRecursively() || !folder.mkpath(m_path))
            return false;
        for (auto it = m_files.cbegin(); it != m_files.cend(); ++it)
            if (!folder.mkpath(QFileInfo(folder.filePath(it.key())).path()) || !WriteFileBytes(folder.filePath(it.key()), it.value()))
                return false;
        return true;
    }

private:
    QString m_path;
    QHash<QString, QByteArray> m_files;
};

// Where a change writes a file's new bytes beside it.
QString Beside(const QString &path)
{
    return path + QStringLiteral(".language-change");
}

// The new files a change left beside the old ones anywhere in the data folder, one a line.
std::string Replacements(const QString &dataPath)
{
    QStringList found;
    QDirIterator files(dataPath, {QStringLiteral("*.language-change")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        found.append(files.next());
    return found.join(u'\n').toStdString();
}

// The change handed to a test's held stages, with its outcome once it has finished.
struct HeldChange
{
    explicit HeldChange(LanguageChange &change) : change(change)
    {
        change.SetRunner(held.Runner());
        QObject::connect(&change, &LanguageChange::Finished, &context, [this](bool changed, const QString &text) {
            outcome = {true, changed, text};
        });
    }
    // The next piece of work handed to the runner.
    bool Waiting() { return QTest::qWaitFor([this] { return !held.held.isEmpty(); }); }

    LanguageChange &change;
    HeldStages held;
    QObject context;
    struct
    {
        bool finished = false;
        bool changed = false;
        QString text;
    } outcome;
};

// The change's outcome once it has finished, on or off the windows' thread.
struct Outcome
{
    bool finished = false;
    bool changed = false;
    QString text;
};

Outcome ChangeAndWait(LanguageChange &change, int lcid)
{
    Outcome outcome;
    QObject context;
    QObject::connect(&change, &LanguageChange::Finished, &context, [&](bool changed, const QString &text) {
        outcome = {true, changed, text};
    });
    change.Change(lcid);
    outcome.finished = QTest::qWaitFor([&] { return outcome.finished; });
    return outcome;
}
}

// An older version's journal was written and the settings file converted when the run ended:
// the next start converts the address book too, stores the language and starts in it, and
// reads both whole.
TEST(LanguageChange, AChangeAnOlderVersionEndedBetweenTwoFilesIsFinishedAtTheNextStart)
{
    RussianShip ship;
    ASSERT_TRUE(ship.ready);
    const QString book = ship.BookPath();
    const QString settings = ship.SettingsPath();
    ship.t.reset();
    const QByteArray settingsInFrench = InPage(settings, CodePage::Windows1251, CodePage::Windows1252);
    ASSERT_TRUE(WriteFirstJournal(ship.data.Path(), Localisation::French,
                                  {{settings, settingsInFrench}, {book, InPage(book, CodePage::Windows1251, CodePage::Windows1252)}}));
    ASSERT_TRUE(WriteFileBytes(settings, settingsInFrench));
    EXPECT_TRUE(FileBytes(book).contains(TextCodec::Encode(Entry, CodePage::Windows1251))) << "the run ended here";

    ASSERT_TRUE(ship.Start());
    EXPECT_EQ(ship.Root().Texts().Language(), Localisation::French);
    EXPECT_EQ(ship.LangId(), QStringLiteral("1036"));
    EXPECT_FALSE(QFile::exists(LanguageChangeJournal::Path(ship.data.Path())));
    EXPECT_TRUE(FileBytes(book).contains(TextCodec::Encode(Entry, CodePage::Windows1252)));
    EXPECT_GE(ship.Root().Book().FindAddressBookEntry(Entry, false), 0);
    EXPECT_EQ(ship.Root().Settings().GetIniValue(SettingsTable::SignatureName), Signature);
    EXPECT_EQ(ship.Told(), QStringList{"Brevanto n'a pas été fermé correctement lors de sa dernière exécution."})
        << "only that the run ended part way";
}

// An older version converted every file and stored the language, but could not remove its
// journal, and the program wrote on in the new code page: the next start keeps every file as
// it is and only removes the journal.
TEST(LanguageChange, AJournalLeftBehindOnceTheLanguageWasStoredIsOnlyRemoved)
{
    RussianShip ship;
    ASSERT_TRUE(ship.ready);
    const QString book = ship.BookPath();
    ship.t.reset();
    const QByteArray converted = InPage(book, CodePage::Windows1251, CodePage::Windows1252);
    ASSERT_TRUE(WriteFirstJournal(ship.data.Path(), Localisation::French, {{book, converted}}));
    const QByteArray since = converted + TextCodec::Encode(QStringLiteral("Équipe:Email:8:mate@port.example\r\n"));
    ASSERT_TRUE(WriteFileBytes(book, since));
    {
        TestRoot stored(ship.data.Path());
        ASSERT_TRUE(LanguageChoice(stored.root->User()).Store(Localisation::French, false));
    }

    ASSERT_TRUE(ship.Start());
    EXPECT_EQ(ship.Root().Texts().Language(), Localisation::French);
    EXPECT_EQ(FileBytes(book), since);
    EXPECT_GE(ship.Root().Book().FindAddressBookEntry(QStringLiteral("Équipe"), false), 0);
    EXPECT_FALSE(QFile::exists(LanguageChangeJournal::Path(ship.data.Path())));
}

// A long function-key message cannot be rewritten (the disk is full): the files rewritten
// before it go back, the change is refused with the file and the reason, and the files, the
// language and the stored choice stay as they were, with no plan or journal left behind.
TEST(LanguageChange, AChangeThatCannotRewriteAFileChangesNothing)
{
    RussianShip ship;
    ASSERT_TRUE(ship.ready);
    cDefaultMessage key(ship.data.Path(), CodePage::Windows1251);
    key.Init(2);
    ASSERT_TRUE(key.CreateMessage(QStringLiteral("Noon €"), QStringLiteral("Position € ").repeated(2000), {}, {}, {}, {}));
    const QString keyPath = cDefaultMessage::FilePath(ship.data.Path(), 2);
    const QByteArray keyBytes = FileBytes(keyPath);
    const QByteArray book = FileBytes(ship.BookPath());
    const QByteArray settings = FileBytes(ship.SettingsPath());
    ASSERT_LT(settings.size() + 1000, keyBytes.size());
    Outcome outcome;
    {
        FileSizeLimit full(keyBytes.size() / 2);
        outcome = ChangeAndWait(ship.Root().Language(), Localisation::French);
    }
    ASSERT_TRUE(outcome.finished);
    EXPECT_FALSE(outcome.changed);
    EXPECT_EQ(outcome.text.toStdString(),
              QStringLiteral("Язык не изменён, ни один файл не преобразован: не удалось прочитать или записать %1: Диск заполнен")
                  .arg(QDir::toNativeSeparators(keyPath))
                  .toStdString());
    EXPECT_EQ(ship.Root().Texts().Language(), Localisation::Russian);
    EXPECT_EQ(ship.LangId(), QStringLiteral("1049"));
    EXPECT_EQ(FileBytes(ship.BookPath()), book);
    EXPECT_EQ(FileBytes(ship.SettingsPath()), settings);
    EXPECT_EQ(FileBytes(keyPath), keyBytes);
    EXPECT_TRUE(QDir(ship.data.Path()).entryList({QStringLiteral("LanguageChange.*")}).isEmpty());
}

// The logs go along with the change: one the new code page holds is converted, one it cannot
// hold is set aside whole under a name that says its code page, beside any set aside before,
// and a new, empty log takes its place for the program's next lines in the new code page.
TEST(LanguageChange, ALogTheNewCodePageCannotHoldIsSetAsideWholeAndTheOthersAreConverted)
{
    const QByteArray remoteLog = TextCodec::Encode(QStringLiteral("2026-12-14 08:00:00  SAVEHTML:Saved file форма.htm\r\n"),
                                                   CodePage::Windows1251);
    const QString errorLine = QStringLiteral("2026-12-14 8:0:1 Port «Nord» € not reached\r\n");
    const struct
    {
        const char *what;
        QByteArray earlier;   // a log set aside by an earlier change
        QString aside;
    } cases[] = {
        {"first change", {}, QStringLiteral("RemoteLog-1251.txt")},
        {"a log set aside before", "2025-01-01 00:00:00  older\r\n", QStringLiteral("RemoteLog-1251 (2).txt")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        RussianShip ship;
        ASSERT_TRUE(ship.ready);
        ASSERT_TRUE(WriteFileBytes(ship.data.File(QStringLiteral("RemoteLog.txt")), remoteLog));
        ASSERT_TRUE(WriteFileBytes(ship.data.File(QStringLiteral("ErrorLog.txt")), TextCodec::Encode(errorLine, CodePage::Windows1251)));
        if (!c.earlier.isEmpty()) {
            ASSERT_TRUE(WriteFileBytes(ship.data.File(QStringLiteral("RemoteLog-1251.txt")), c.earlier));
        }

        const Outcome outcome = ChangeAndWait(ship.Root().Language(), Localisation::French);
        ASSERT_TRUE(outcome.finished);
        EXPECT_TRUE(outcome.changed) << outcome.text.toStdString();
        EXPECT_EQ(FileBytes(ship.data.File(c.aside)), remoteLog);
        if (!c.earlier.isEmpty()) {
            EXPECT_EQ(FileBytes(ship.data.File(QStringLiteral("RemoteLog-1251.txt"))), c.earlier);
        }
        EXPECT_EQ(FileBytes(ship.data.File(QStringLiteral("RemoteLog.txt"))), QByteArray()) << "a new log begins";
        EXPECT_EQ(FileBytes(ship.data.File(QStringLiteral("ErrorLog.txt"))), TextCodec::Encode(errorLine, CodePage::Windows1252));

        ship.Root().ErrorLog().AddLine(QStringLiteral("Égal à «€»"));
        EXPECT_TRUE(FileBytes(ship.data.File(QStringLiteral("ErrorLog.txt"))).endsWith(TextCodec::Encode(QStringLiteral(" Égal à «€»\r\n"))));
        EXPECT_TRUE(QDir(ship.data.Path()).entryList({QStringLiteral("LanguageChange.*")}).isEmpty());
    }
}

// The new, empty log made in place of one set aside is a file the program creates: the user's
// alone, whatever mode the log set aside had; that one keeps its own under its new name.
TEST(LanguageChange, TheNewLogInPlaceOfOneSetAsideIsTheUsersAlone)
{
    const SessionMask mask(022);
    PrivateFiles::MakeNewFilesPrivate();
    RussianShip ship;
    ASSERT_TRUE(ship.ready);
    const QString log = ship.data.File(QStringLiteral("RemoteLog.txt"));
    ASSERT_TRUE(WriteFileBytes(log, TextCodec::Encode(QStringLiteral("2026-12-14 08:00:00  SAVEHTML:Saved file форма.htm\r\n"),
                                                      CodePage::Windows1251)));
    ASSERT_EQ(chmod(QFile::encodeName(log).constData(), 0644), 0);

    const Outcome outcome = ChangeAndWait(ship.Root().Language(), Localisation::French);
    ASSERT_TRUE(outcome.finished);
    ASSERT_TRUE(outcome.changed) << outcome.text.toStdString();
    EXPECT_EQ(FileBytes(log), QByteArray()) << "a new log begins";
    EXPECT_EQ(ModeOf(log), 0600u);
    EXPECT_EQ(ModeOf(ship.data.File(QStringLiteral("RemoteLog-1251.txt"))), 0644u);
}

// A second start on the folder while the program changes its language: the change's record is
// left alone, nothing is told, and the second start goes no further than the lock.
TEST(LanguageChange, ASecondStartLeavesTheRecordOfAChangeUnderWayAlone)
{
    RussianShip ship;
    ASSERT_TRUE(ship.ready);
    const LanguageChangeJournal::Plan plan{Localisation::French, CodePage::Windows1251, CodePage::Windows1252,
                                           ship.SettingsPath(), ship.BookPath(), {}};
    ASSERT_FALSE(LanguageChangeJournal::WritePlan(ship.data.Path(), plan));
    ship.Told();

    TestRoot second(ship.data.Path());
    EXPECT_EQ(second.root->Texts().Language(), Localisation::Russian);
    EXPECT_TRUE(QFile::exists(LanguageChangeJournal::PlanPath(ship.data.Path())));
    EXPECT_EQ(TakeQueuedMessages(second.root->ErrorQueue()), QStringList{});
    EXPECT_EQ(StartUp(*second.root).Run({}, [] { return true; }), StartUpOutcome::AlreadyRunning);
}

// The program writes files while the change ends (a log line, an address-book entry, in the
// old code page) after the round that read them and wrote the journal: the change does not go
// over to the new page on what it read, but reads them again in another round, and every file
// ends whole in the new code page, the lines written meanwhile with the others.
TEST(LanguageChange, AFileWrittenAfterTheRoundReadItIsReadAgainBeforeItIsRewritten)
{
    RussianShip ship;
    ASSERT_TRUE(ship.ready);
    ASSERT_TRUE(WriteSentMessage(ship));
    const QString errorLog = ship.data.File(QStringLiteral("ErrorLog.txt"));
    ASSERT_TRUE(WriteFileBytes(errorLog, TextCodec::Encode(QStringLiteral("2026-12-14 8:0:1 Port «Nord» € not reached\r\n"),
                                                           CodePage::Windows1251)));
    LanguageChange &change = ship.Root().Language();
    HeldStages held;
    change.SetRunner(held.Runner());
    Outcome outcome;
    QObject context;
    QObject::connect(&change, &LanguageChange::Finished, &context, [&](bool changed, const QString &text) {
        outcome = {true, changed, text};
    });

    change.Change(Localisation::French);
    ASSERT_TRUE(held.Next()) << "the files read and converted";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !held.held.isEmpty(); }));
    ASSERT_TRUE(held.RunFirst()) << "the first round";
    EXPECT_TRUE(QFile::exists(LanguageChangeJournal::Path(ship.data.Path())));
    const QString message = QDir(ship.Root().State().Folders.OutboxDir).filePath(QStringLiteral("26000001.out"));
    EXPECT_TRUE(FileBytes(message).contains(TextCodec::Encode(QStringLiteral("€ 40"), CodePage::Windows1252)))
        << "the message was rewritten ahead";
    ship.Root().ErrorLog().AddLine(QStringLiteral("Dock «Sud» € closed"));
    ASSERT_EQ(ship.Root().Book().AddEntry({QStringLiteral("Dock € 2"), 0, 2, QStringLiteral("dock@port.example"), {}}),
              AddressBook::AddResult::Added);
    ASSERT_TRUE(held.HandOnFirst());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !held.held.isEmpty(); }));
    EXPECT_EQ(ship.Root().Texts().Language(), Localisation::Russian) << "another round before the switch";
    EXPECT_TRUE(FileBytes(errorLog).endsWith(TextCodec::Encode(QStringLiteral(" Dock «Sud» € closed\r\n"), CodePage::Windows1251)));

    held.RunAll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.finished; }));
    EXPECT_TRUE(outcome.changed) << outcome.text.toStdString();
    EXPECT_EQ(ship.Root().Texts().Language(), Localisation::French);
    const QString log = TextCodec::Decode(FileBytes(errorLog), CodePage::Windows1252);
    EXPECT_TRUE(log.startsWith(QStringLiteral("2026-12-14 8:0:1 Port «Nord» € not reached\r\n"))) << log.toStdString();
    EXPECT_TRUE(log.endsWith(QStringLiteral(" Dock «Sud» € closed\r\n"))) << log.toStdString();
    const QString book = TextCodec::Decode(FileBytes(ship.BookPath()), CodePage::Windows1252);
    EXPECT_TRUE(book.contains(Entry + QStringLiteral(":Email:8:crew@port.example\r\n"))) << book.toStdString();
    EXPECT_TRUE(book.contains(QStringLiteral("Dock € 2:Email:8:dock@port.example"))) << book.toStdString();
    EXPECT_EQ(FileBytes(message),
              TextCodec::Encode(QStringLiteral("TO+crew@port.example\r\nSUBJ+Dues € 40\r\nPaid – € 40\r\n"), CodePage::Windows1252));
    EXPECT_TRUE(QDir(ship.data.Path()).entryList({QStringLiteral("LanguageChange.*")}).isEmpty());

    ASSERT_TRUE(ship.Start());
    EXPECT_EQ(ship.Root().Texts().Language(), Localisation::French);
    EXPECT_GE(ship.Root().Book().FindAddressBookEntry(QStringLiteral("Dock € 2"), false), 0);
    EXPECT_EQ(ship.Root().Settings().GetIniValue(SettingsTable::SignatureName), Signature);
}

// Killed at each moment the windows' thread lets the change go on away from it, with what the
// program wrote meanwhile: the next start leaves every file in one code page and tells the
// crew only what it should know.
//  - after a round rewrote the sent message ahead, the index written since in the old page:
//    the change is undone, the message back in the old page, the index as the program wrote it;
//  - after the switch, before the sync, a log line written since in the new page: the change
//    is finished, the line kept;
//  - the same, and a power cut lost the address book's rewrite: it is rewritten at the start.
TEST(LanguageChange, AChangeKilledWhileItEndsAwayFromTheWindowsThreadLeavesEveryFileInOnePage)
{
    const struct
    {
        const char *what;
        int heldBefore;   // pieces let go before the kill: the reading, the round, the sync
        bool bookRewriteLost;
        int language;
    } cases[] = {
        {"killed after a round", 1, false, Localisation::Russian},
        {"killed before the sync", 2, false, Localisation::French},
        {"killed before the sync, a rewrite lost", 2, true, Localisation::French},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        RussianShip ship;
        ASSERT_TRUE(ship.ready);
        ASSERT_TRUE(WriteSentMessage(ship));
        const QString message = QDir(ship.Root().State().Folders.OutboxDir).filePath(QStringLiteral("26000001.out"));
        const QString index = ship.Root().SentItems().IndexPath();
        const QByteArray oldMessage = FileBytes(message);
        const QString book = ship.BookPath();
        const QByteArray oldBook = FileBytes(book);
        ship.Told();
        LanguageChange &change = ship.Root().Language();
        HeldStages held;
        change.SetRunner(held.Runner());
        change.Change(Localisation::French);
        for (int piece = 0; piece < c.heldBefore; ++piece) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !held.held.isEmpty(); }));
            ASSERT_TRUE(held.Next());
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !held.held.isEmpty(); }));
        QByteArray written;
        if (c.language == Localisation::Russian) {
            ASSERT_TRUE(held.RunFirst()) << "the round";
            written = FileBytes(index) + TextCodec::Encode(QStringLiteral("26000002.out;Port «Nord» €\r\n"), CodePage::Windows1251);
            ASSERT_TRUE(WriteFileBytes(index, written));
        } else {
            EXPECT_EQ(ship.Root().Texts().Language(), Localisation::French) << "switched, the sync held";
            ship.Root().ErrorLog().AddLine(QStringLiteral("Égal à «€»"));
            written = FileBytes(ship.data.File(QStringLiteral("ErrorLog.txt")));
        }
        const FolderSnapshot killed(ship.data.Path());
        held.RunAll();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !change.Running(); }));
        ship.t.reset();
        ASSERT_TRUE(killed.Restore());
        if (c.bookRewriteLost) {
            ASSERT_TRUE(WriteFileBytes(book, oldBook));
        }

        ASSERT_TRUE(ship.Start());
        EXPECT_EQ(ship.Root().Texts().Language(), c.language);
        const CodePage page = Localisation::CodePageOf(c.language);
        EXPECT_EQ(FileBytes(message), TextCodec::Encode(TextCodec::Decode(oldMessage, CodePage::Windows1251), page));
        EXPECT_EQ(FileBytes(ship.BookPath()), TextCodec::Encode(TextCodec::Decode(oldBook, CodePage::Windows1251), page));
        if (c.language == Localisation::Russian) {
            EXPECT_EQ(FileBytes(index), written);
            EXPECT_EQ(ship.Told(), (QStringList{QStringLiteral("Смена языка на «français», не завершённая при последнем закрытии "
                                                              "программы, отменена: язык программы остаётся «русский»."),
                                                QStringLiteral("При последнем запуске Brevanto был закрыт некорректно.")}));
        } else {
            EXPECT_EQ(FileBytes(ship.data.File(QStringLiteral("ErrorLog.txt"))), written);
            EXPECT_EQ(ship.Told(), QStringList{"Brevanto n'a pas été fermé correctement lors de sa dernière exécution."});
        }
        EXPECT_EQ(ship.LangId(), QString::number(c.language));
        EXPECT_TRUE(QDir(ship.data.Path()).entryList({QStringLiteral("LanguageChange.*")}).isEmpty());
        EXPECT_EQ(Replacements(ship.data.Path()), "") << "the new files a round left beside the old ones go";
    }
}

// Once the round is done, the files the program writes while it runs (the sent items' index,
// the address book, the settings) wait in their new bytes beside the old ones, on the disk and
// with their permissions; the switch on the windows' thread only puts each in its place, so
// that it costs the same however long they are: each file is then the very one the round
// wrote, and nothing is left beside it once the change is done.
TEST(LanguageChange, TheRoundWritesTheNewFilesBesideTheOldAndTheSwitchOnlyPutsThemInPlace)
{
    RussianShip ship;
    ASSERT_TRUE(ship.ready);
    ASSERT_TRUE(WriteSentMessage(ship));
    const QStringList paths{ship.Root().SentItems().IndexPath(), ship.BookPath(), ship.SettingsPath()};
    QList<QByteArray> old;
    for (const QString &path : paths) {
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        old.append(FileBytes(path));
    }
    HeldChange c(ship.Root().Language());

    c.change.Change(Localisation::French);
    ASSERT_TRUE(c.held.Next()) << "the files read and converted";
    ASSERT_TRUE(c.Waiting());
    ASSERT_TRUE(c.held.RunFirst()) << "the round";
    QList<quint64> written;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(paths[i].toStdString());
        const QString replacement = Beside(paths[i]);
        EXPECT_EQ(FileBytes(replacement), TextCodec::Encode(TextCodec::Decode(old[i], CodePage::Windows1251), CodePage::Windows1252));
        EXPECT_EQ(QFileInfo(replacement).permissions(), QFileInfo(paths[i]).permissions());
        EXPECT_EQ(FileBytes(paths[i]), old[i]) << "the file itself is as it was";
        written.append(FileStamps::Of(replacement).value_or(FileStamp{}).inode);
    }

    ASSERT_TRUE(c.held.HandOnFirst());
    ASSERT_TRUE(c.Waiting()) << "the sync";
    EXPECT_EQ(ship.Root().Texts().Language(), Localisation::French);
    for (qsizetype i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(paths[i].toStdString());
        EXPECT_EQ(FileStamps::Of(paths[i]).value_or(FileStamp{}).inode, written[i]) << "the file the round wrote";
        EXPECT_EQ(FileBytes(paths[i]), TextCodec::Encode(TextCodec::Decode(old[i], CodePage::Windows1251), CodePage::Windows1252));
    }
    c.held.RunAll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.outcome.finished; }));
    EXPECT_TRUE(c.outcome.changed) << c.outcome.text.toStdString();
    EXPECT_EQ(Replacements(ship.data.Path()), "");
}

// The sent messages are rewritten ahead in the rounds, and the program never writes them again:
// the windows' thread looks at none of them before the switch, however many there are. A
// message whose times something else touched after the last round does not hold the switch
// back for another round, and it stays in its new bytes.
TEST(LanguageChange, ASentMessageTouchedAfterTheLastRoundDoesNotHoldTheSwitchBack)
{
    RussianShip ship;
    ASSERT_TRUE(ship.ready);
    ASSERT_TRUE(WriteSentMessage(ship));
    const QString message = QDir(ship.Root().State().Folders.OutboxDir).filePath(QStringLiteral("26000001.out"));
    const QByteArray converted = InPage(message, CodePage::Windows1251, CodePage::Windows1252);
    HeldChange c(ship.Root().Language());

    c.change.Change(Localisation::French);
    ASSERT_TRUE(c.held.Next()) << "the files read and converted";
    ASSERT_TRUE(c.Waiting());
    ASSERT_TRUE(c.held.RunFirst()) << "the round";
    ASSERT_EQ(FileBytes(message), converted) << "rewritten ahead";
    {
        QFile touched(message);
        ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
        ASSERT_TRUE(touched.setFileTime(QDateTime(QDate(2026, 12, 14), QTime(8, 0), Qt::UTC), QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(c.held.HandOnFirst());
    ASSERT_TRUE(c.Waiting());
    EXPECT_EQ(ship.Root().Texts().Language(), Localisation::French) << "switched without another round";

    c.held.RunAll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.outcome.finished; }));
    EXPECT_TRUE(c.outcome.changed) << c.outcome.text.toStdString();
    EXPECT_EQ(FileBytes(message), converted);
}

// A log the program writes after every round keeps the change from going over on what a round
// read: after the last round away from it, the windows' thread reads the log again, where
// nothing else writes, and rewrites it there in place, every line in the new code page. What
// the earlier rounds left beside it is not put in its place, and goes.
TEST(LanguageChange, ALogWrittenAfterEveryRoundIsReadAgainAndRewrittenOnTheWindowsThreadAtLast)
{
    RussianShip ship;
    ASSERT_TRUE(ship.ready);
    ASSERT_TRUE(WriteSentMessage(ship));
    const QString errorLog = ship.data.File(QStringLiteral("ErrorLog.txt"));
    HeldChange c(ship.Root().Language());

    c.change.Change(Localisation::French);
    ASSERT_TRUE(c.held.Next()) << "the files read and converted";
    int rounds = 0;
    while (ship.Root().Texts().Language() == Localisation::Russian) {
        ASSERT_TRUE(c.Waiting());
        ASSERT_TRUE(c.held.RunFirst());
        ++rounds;
        ship.Root().ErrorLog().AddLine(QStringLiteral("Dock «Sud» € %1").arg(rounds));
        ASSERT_TRUE(c.held.HandOnFirst());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !c.held.held.isEmpty() || ship.Root().Texts().Language() != Localisation::Russian; }));
        ASSERT_LE(rounds, 10) << "the rounds end";
    }
    EXPECT_GT(rounds, 1);
    c.held.RunAll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.outcome.finished; }));
    EXPECT_TRUE(c.outcome.changed) << c.outcome.text.toStdString();
    const QString log = TextCodec::Decode(FileBytes(errorLog), CodePage::Windows1252);
    for (int round = 1; round <= rounds; ++round)
        EXPECT_TRUE(log.contains(QStringLiteral(" Dock «Sud» € %1\r\n").arg(round))) << round << ' ' << log.toStdString();
    EXPECT_EQ(Replacements(ship.data.Path()), "");
}
