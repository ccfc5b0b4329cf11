/*
 * Checks reception error counts that are kept as text lists in the user settings, one list for
 * kind 1 (EGC) and one for kind 2 (messages). An item is a semicolon, the file number, a comma and
 * the count. Counting up and clearing read the list, change one item and write the whole list
 * back, and their result tells whether that worked. Most tests therefore compare the stored text
 * as well as the count.
 */
#include "status/RxErrorCounters.h"

#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "settings/SettingsTable.h"
#include "settings/UserSettings.h"

#include "support/RecordingPrompt.h"
#include "support/TempDataFolder.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace
{
const QString App = QStringLiteral("Brevanto");
const QString Section = QStringLiteral("Messages");
const QString MessageKey = QStringLiteral("InMsgRxErrors");
const QString EgcKey = QStringLiteral("EgcRxErrors");

// The counters work on the settings object, which uses table, messages and texts. Declaration
// order builds them in that sequence and destroys them in reverse.
struct RxErrors : testing::Test
{
    TempDataFolder data;
    RecordingPrompt prompt;
    cErrorQueue messages;
    Localisation texts{QHash<int, Localisation::StringTable>{}};
    SettingsTable table{data.Path(), &prompt, messages, texts};
    std::unique_ptr<UserSettings> settings = NewSettings();
    std::unique_ptr<RxErrorCounters> counters = std::make_unique<RxErrorCounters>(*settings);

    std::unique_ptr<UserSettings> NewSettings() { return std::make_unique<UserSettings>(data.File(QStringLiteral("user.ini")), table, messages, texts); }
    // The default tells a key that was never written from one that holds an empty list.
    QString Stored(const QString &key) const { return settings->ReadSetting(App, Section, key, QStringLiteral("<absent>")); }
    void Store(const QString &key, const QString &list) { settings->WriteSetting(App, Section, key, list); }
};
}

TEST_F(RxErrors, CountingUpFromAnEmptyList)
{
    EXPECT_EQ(counters->GetRxErrorCount(2, 12), 0);
    EXPECT_TRUE(counters->IncRxErrorCount(2, 12));
    // The first item also gets a leading semicolon, which is what marks the start of an item.
    EXPECT_EQ(Stored(MessageKey), QStringLiteral(";12,1"));
    EXPECT_TRUE(counters->IncRxErrorCount(2, 12));
    EXPECT_EQ(Stored(MessageKey), QStringLiteral(";12,2"));
    EXPECT_EQ(counters->GetRxErrorCount(2, 12), 2);
}

TEST_F(RxErrors, ClearingRemovesOnlyThatFilesItem)
{
    Store(MessageKey, QStringLiteral(";12,2;7,1"));
    EXPECT_TRUE(counters->ClearRxErrorCount(2, 12));
    EXPECT_EQ(Stored(MessageKey), QStringLiteral(";7,1"));
    EXPECT_EQ(counters->GetRxErrorCount(2, 12), 0);
    EXPECT_EQ(counters->GetRxErrorCount(2, 7), 1);

    // A file without an item: the list is written back unchanged.
    EXPECT_TRUE(counters->ClearRxErrorCount(2, 99));
    EXPECT_EQ(Stored(MessageKey), QStringLiteral(";7,1"));
}

TEST_F(RxErrors, AFileNumberNeverMatchesInsideALongerOne)
{
    // ";15,4" contains "5,4", so a search for the number without its semicolon would find file 5
    // here. The new item goes to the end of the list.
    Store(MessageKey, QStringLiteral(";15,4"));
    EXPECT_EQ(counters->GetRxErrorCount(2, 5), 0);
    EXPECT_TRUE(counters->IncRxErrorCount(2, 5));
    EXPECT_EQ(Stored(MessageKey), QStringLiteral(";15,4;5,1"));
    EXPECT_EQ(counters->GetRxErrorCount(2, 15), 4);
}

TEST_F(RxErrors, KindsAreIndependentAndOtherKindsHaveNoList)
{
    EXPECT_TRUE(counters->IncRxErrorCount(1, 12));
    EXPECT_EQ(Stored(EgcKey), QStringLiteral(";12,1"));
    EXPECT_EQ(Stored(MessageKey), QStringLiteral("<absent>"));
    EXPECT_EQ(counters->GetRxErrorCount(2, 12), 0);

    EXPECT_EQ(counters->ReadRxErrorList(3), QString());
    // Without a list nothing can be written, so counting and clearing fail too.
    EXPECT_FALSE(counters->WriteRxErrorList(3, QStringLiteral(";1,1")));
    EXPECT_FALSE(counters->IncRxErrorCount(3, 1));
    EXPECT_FALSE(counters->ClearRxErrorCount(0, 1));
    // Just the EGC key exists: the refused calls created no key.
    EXPECT_EQ(settings->ListSection(App, Section).size(), 1);
}

TEST_F(RxErrors, FileNumbersBelowOneAreNotCounted)
{
    // Items for 0 and -2 are in the list on purpose: a zero count then shows that the number
    // itself is refused, not that its item is missing.
    Store(MessageKey, QStringLiteral(";0,3;-2,4"));
    EXPECT_EQ(counters->GetRxErrorCount(2, 0), 0);
    EXPECT_EQ(counters->GetRxErrorCount(2, -2), 0);
    EXPECT_FALSE(counters->IncRxErrorCount(2, 0));
    EXPECT_FALSE(counters->ClearRxErrorCount(2, -2));
    EXPECT_EQ(Stored(MessageKey), QStringLiteral(";0,3;-2,4"));
}

TEST_F(RxErrors, CountsOutliveTheSettingsObject)
{
    ASSERT_TRUE(counters->IncRxErrorCount(2, 3));
    ASSERT_TRUE(counters->IncRxErrorCount(1, 4));
    // The counters go first because they refer to the settings object replaced on the next line.
    // The new object has to get the counts from the stored file.
    counters.reset();
    settings = NewSettings();
    counters = std::make_unique<RxErrorCounters>(*settings);
    EXPECT_EQ(counters->GetRxErrorCount(2, 3), 1);
    EXPECT_EQ(counters->GetRxErrorCount(1, 4), 1);
}

TEST_F(RxErrors, ADamagedListReadsAsZeroAndMendsOnTheNextCount)
{
    const struct
    {
        const char *stored;
        int count;            // of file 12
        // The clear runs on the list the count left behind, so afterClear follows from afterInc.
        // For ";12,abc;7,1" the bad count reads as 0, becomes ";12,1;7,1" and then ";7,1".
        const char *afterInc;
        const char *afterClear;
    } cases[] = {
        {";12,abc;7,1", 0, ";12,1;7,1", ";7,1"},
        {";12,;7,1", 0, ";12,1;7,1", ";7,1"},
        {";12,300", 0, ";12,1", ""},
        {";12,255", 255, ";12,255", ""},
        {"garbage;12,2", 2, "garbage;12,3", "garbage"},
        {"12,2", 0, "12,2;12,1", "12,2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        Store(MessageKey, QLatin1String(c.stored));
        EXPECT_EQ(counters->GetRxErrorCount(2, 12), c.count);
        EXPECT_TRUE(counters->IncRxErrorCount(2, 12));
        EXPECT_EQ(Stored(MessageKey), QLatin1String(c.afterInc));
        EXPECT_TRUE(counters->ClearRxErrorCount(2, 12));
        EXPECT_EQ(Stored(MessageKey), QLatin1String(c.afterClear));
    }
}

TEST_F(RxErrors, AListThatCouldNotBeStoredIsReportedAsNotWritten)
{
    // The store's folder is taken by a plain file.
    QFile(data.File(QStringLiteral("taken"))).open(QIODevice::WriteOnly);
    // A path below a plain file cannot be created, so each write fails.
    UserSettings unwritable(data.File(QStringLiteral("taken/user.ini")), table, messages, texts);
    RxErrorCounters failing(unwritable);
    EXPECT_FALSE(failing.WriteRxErrorList(2, QStringLiteral(";12,1")));
    EXPECT_FALSE(failing.IncRxErrorCount(2, 12));
    // Two failed writes leave one message in the queue.
    EXPECT_EQ(messages.Count(), 1);
}
