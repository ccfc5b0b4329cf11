// A change of language converts the files of the crew's text all or none: a run ended between
// two files is finished at the next start, a file written since is never put back, and a
// change that cannot even be begun changes nothing.
#include "AppRoot.h"
#include "LanguageChange.h"

#include "addressbook/AddressBook.h"

#include "l10n/LanguageChangeJournal.h"
#include "l10n/LanguageChoice.h"
#include "l10n/StoredTextConversion.h"
#include "settings/SettingsTable.h"
#include "text/TextCodec.h"

#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/StoredUserValue.h"
#include "support/TestRoot.h"

#include <QDir>
#include <QFile>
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

    TempDataFolder data;
    std::unique_ptr<TestRoot> t;
    bool ready = false;
};

QList<StoredTextConversion::TextFile> Files(const QStringList &paths)
{
    QList<StoredTextConversion::TextFile> files;
    for (const QString &path : paths)
        files.append({path, [](const QStringList &, qsizetype) { return StoredTextConversion::Place{}; }});
    return files;
}
}

// The journal was written and the settings file converted when the run ended: the next start
// converts the address book too, stores the language and starts in it, and reads both whole.
TEST(LanguageChange, AChangeEndedBetweenTwoFilesIsFinishedAtTheNextStart)
{
    RussianShip ship;
    ASSERT_TRUE(ship.ready);
    const QString book = ship.BookPath();
    const QString settings = ship.SettingsPath();
    ship.t.reset();
    const StoredTextConversion::Plan plan =
        StoredTextConversion::Prepare(Files({settings, book}), CodePage::Windows1251, CodePage::Windows1252);
    ASSERT_TRUE(plan.CanConvert());
    ASSERT_EQ(plan.files.size(), 2);
    ASSERT_FALSE(LanguageChangeJournal::Begin(ship.data.Path(), Localisation::French, plan.files));
    ASSERT_TRUE(WriteFileBytes(settings, plan.files[0].bytes));
    EXPECT_TRUE(FileBytes(book).contains(TextCodec::Encode(Entry, CodePage::Windows1251))) << "the run ended here";

    ASSERT_TRUE(ship.Start());
    EXPECT_EQ(ship.Root().Texts().Language(), Localisation::French);
    EXPECT_EQ(ship.LangId(), QStringLiteral("1036"));
    EXPECT_FALSE(QFile::exists(LanguageChangeJournal::Path(ship.data.Path())));
    EXPECT_TRUE(FileBytes(book).contains(TextCodec::Encode(Entry, CodePage::Windows1252)));
    EXPECT_GE(ship.Root().Book().FindAddressBookEntry(Entry, false), 0);
    EXPECT_EQ(ship.Root().Settings().GetIniValue(SettingsTable::SignatureName), Signature);
    QStringList told;
    for (QString text = ship.Root().ErrorQueue().Dequeue(); !text.isEmpty(); text = ship.Root().ErrorQueue().Dequeue())
        told.append(text);
    EXPECT_EQ(told, QStringList{"Brevanto n'a pas été fermé correctement lors de sa dernière exécution."}) << "only that the run ended part way";
}

// A journal left behind (it could not be removed) is gone through again at a start: a file the
// program wrote in the new code page since is kept as it is, not put back to the journal's.
TEST(LanguageChange, AFileWrittenSinceTheJournalIsKept)
{
    RussianShip ship;
    ASSERT_TRUE(ship.ready);
    const QString book = ship.BookPath();
    ship.t.reset();
    const StoredTextConversion::Plan plan =
        StoredTextConversion::Prepare(Files({book}), CodePage::Windows1251, CodePage::Windows1252);
    ASSERT_EQ(plan.files.size(), 1);
    ASSERT_FALSE(LanguageChangeJournal::Begin(ship.data.Path(), Localisation::French, plan.files));
    const QByteArray since = plan.files[0].bytes + TextCodec::Encode(QStringLiteral("Équipe:Email:8:mate@port.example\r\n"));
    ASSERT_TRUE(WriteFileBytes(book, since));

    ASSERT_TRUE(ship.Start());
    EXPECT_EQ(ship.Root().Texts().Language(), Localisation::French);
    EXPECT_EQ(FileBytes(book), since);
    EXPECT_GE(ship.Root().Book().FindAddressBookEntry(QStringLiteral("Équipe"), false), 0);
    EXPECT_FALSE(QFile::exists(LanguageChangeJournal::Path(ship.data.Path())));
}

// The journal cannot be written (the disk is full): the change is refused with the reason,
// and the files, the language and the stored choice stay as they were.
TEST(LanguageChange, AChangeThatCannotBeBegunChangesNothing)
{
    RussianShip ship;
    ASSERT_TRUE(ship.ready);
    const QByteArray book = FileBytes(ship.BookPath());
    const QByteArray settings = FileBytes(ship.SettingsPath());
    std::optional<QString> refusal;
    {
        FileSizeLimit full(settings.size() + 1);
        refusal = ship.Root().Language().Change(Localisation::French);
    }
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->toStdString(), QStringLiteral("Язык не изменён, ни один файл не преобразован: не удалось прочитать или "
                                                     "записать %1: Disk full")
                                          .arg(QDir::toNativeSeparators(LanguageChangeJournal::Path(ship.data.Path())))
                                          .toStdString());
    EXPECT_EQ(ship.Root().Texts().Language(), Localisation::Russian);
    EXPECT_EQ(ship.LangId(), QStringLiteral("1049"));
    EXPECT_EQ(FileBytes(ship.BookPath()), book);
    EXPECT_EQ(FileBytes(ship.SettingsPath()), settings);
    EXPECT_FALSE(QFile::exists(LanguageChangeJournal::Path(ship.data.Path())));
}
