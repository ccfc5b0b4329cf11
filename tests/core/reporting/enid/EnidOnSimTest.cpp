// The ENID list against the simulated transceiver: the reply that opens the ENID window, the
// commands of its OK, and the store's reading of the reply.
#include "enid/EnidLists.h"

#include "l10n/Localisation.h"

#include "core/reporting/ReportingOnSim.h"

#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
// A row holds the provider, padded to 20 characters, and the number, right-aligned in 6, each
// between STX and ETX, with an optional tail such as " disabled". The rig tests script such rows
// as the "st -g" reply, let EnidLists request and store them, and compare the records, signals and
// commands that follow. The last test gives cENID whole replies directly, together with an error
// log in a folder of its own, to see which rows are kept and which are logged.
QByteArray EnidLine(const QByteArray &provider, const QByteArray &enid, const QByteArray &tail = {})
{
    return "\x02" + provider.leftJustified(20, ' ') + "\x03 \x02" + enid.rightJustified(6, ' ') + "\x03" + tail;
}

struct EnidOnSim : ReportingOnSim
{
    EnidLists &Enids() { return t.root->Enids(); }
};
}

TEST(EnidOnSim, TheListOpensTheWindowAndOkSendsOneCommandPerChangedRow)
{
    EnidOnSim rig;
    ASSERT_TRUE(rig.settled);
    // Only the second row carries the tail " disabled"; a row without it counts as enabled.
    rig.sim.SetCannedReply("st -g", {"EGC Network ID list", EnidLine("Fleet & Co", "1234"),
                                     EnidLine("Weather", "5678", " disabled"), EnidLine("Owners", "42"),
                                     "3 ENID(s) stored"});
    QSignalSpy shown(&rig.Enids(), &EnidLists::ShowEnidWindow);

    rig.Enids().RequestEnidList();
    EXPECT_TRUE(rig.Waits().WaitFormShown());
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(rig.ReceivedTexts(), QList<QByteArray>{"st -g"});
    EXPECT_EQ(shown.count(), 1);
    EXPECT_FALSE(rig.Waits().WaitFormShown());
    const QList<EnidRecord> records = rig.Enids().Enids().EnidList();
    // The padding is gone from names and numbers, and the records keep the order of the reply.
    EXPECT_EQ(records, (QList<EnidRecord>{{1234, "Fleet & Co", 1}, {5678, "Weather", 0}, {42, "Owners", 1}}));

    rig.sim.ClearCommandLog();
    // Wanted states against the stored 1, 0, 1: the first row goes off ("d1234"), the second goes
    // on ("e5678") and the third already matches, so it sends nothing.
    EXPECT_TRUE(rig.Enids().SendChanges(records, {false, true, true}));
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(rig.ReceivedTexts(), (QList<QByteArray>{"st -g d1234", "st -g e5678"}));

    rig.sim.ClearCommandLog();
    rig.Engine().Session().SetMesConnected(false);
    // Row two is still 0 in these records, so all true would ask for a change; only the missing
    // link keeps the queue empty.
    EXPECT_FALSE(rig.Enids().SendChanges(records, {true, true, true}));
    EXPECT_TRUE(rig.Engine().Queue().Text().isEmpty());
}

TEST(EnidOnSim, AnEmptyListOpensTheWindowAndAnErrorIsReportedOnce)
{
    EnidOnSim rig;
    ASSERT_TRUE(rig.settled);
    QSignalSpy shown(&rig.Enids(), &EnidLists::ShowEnidWindow);
    rig.sim.SetCannedReply("st -g", {"EGC Network ID list", "0 ENID(s) stored"});
    rig.Enids().RequestEnidList();
    ASSERT_TRUE(rig.Settle());
    // A list without rows is a valid answer: the window opens on it just as on a full one.
    EXPECT_EQ(shown.count(), 1);
    EXPECT_FALSE(rig.Enids().Enids().HasEnids());

    rig.sim.FailCommand("st -g", 100, "Parameter error");
    rig.Enids().RequestEnidList();
    ASSERT_TRUE(rig.Settle());
    // The spy counts over both halves of the test, so a count still at 1 means that the error
    // reply opened no window.
    EXPECT_EQ(shown.count(), 1);
    EXPECT_FALSE(rig.Waits().WaitFormShown());
    EXPECT_EQ(rig.Queued(), QStringList{"ERROR 100: Parameter error"});
}

TEST(EnidOnSim, WithoutALinkNothingIsAsked)
{
    EnidOnSim rig;
    ASSERT_TRUE(rig.settled);
    rig.Engine().Session().SetMesConnected(false);
    rig.Enids().RequestEnidList();
    EXPECT_TRUE(rig.Engine().Queue().Text().isEmpty());
    // No command went out, so no reply would come to close a wait window.
    EXPECT_FALSE(rig.Waits().WaitFormShown());
}

TEST(cENID, SaveDataSkipsDamagedLinesAndLogsThem)
{
    const QString title = QStringLiteral("st -g\r\nEGC Network ID list\r\n");
    const QString good = QString::fromLatin1(EnidLine("A", "7"));
    // The hand-made rows below split their literals after \x02 because a hex escape takes in every
    // hex digit that follows: "\x02A" would be the single character 0x2A.
    const struct
    {
        const char *name;
        QString reply;
        // The numbers that survive, in order. A row without a readable number is dropped and the
        // next one is still read. A last row without its line end is not taken, so two equal rows
        // give one 7. The title must match in case, or no row is read at all.
        QList<qint32> enids;
        // The word "disabled" counts in either case, but only in the tail: a provider of that name
        // leaves its row at 1.
        QList<quint8> enabled;
        // Empty where no line may be logged as lacking a control character; "not a number" is such
        // a case, since its row is dropped without that message.
        QString logged;
    } cases[] = {
        {"DISABLED in capitals", title + good + " DISABLED\r\n", {7}, {0}, {}},
        {"disabled in the provider", title + QString::fromLatin1(EnidLine("disabled", "8")) + "\r\n", {8}, {1}, {}},
        {"no second STX",
         title +
             "\x02"
             "A\x03 7\r\n" +
             good + "\r\n",
         {7},
         {1},
         "ENID.SaveData: <STX> missing in line"},
        {"no first ETX",
         title +
             "\x02"
             "A 7\r\n" +
             good + "\r\n",
         {7},
         {1},
         "ENID.SaveData: <ETX> missing in line"},
        {"not a number", title + QString::fromLatin1(EnidLine("A", "x")) + "\r\n" + good + "\r\n", {7}, {1}, {}},
        {"title in another case", "st -g\r\nEGC network ID list\r\n" + good + "\r\n", {}, {}, {}},
        {"last line without its end", title + good + "\r\n" + good, {7}, {1}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh folder and log, so the count of messages below belongs to this
        // case alone.
        TempDataFolder data;
        ManualClock clock;
        const Localisation texts{Localisation::BuiltInTables()};
        cErrorLog log(data.Path(), clock, texts);
        cENID enids(log);
        enids.SaveData(c.reply, QStringLiteral("\r\n"));
        QList<qint32> numbers;
        QList<quint8> flags;
        for (const EnidRecord &r : enids.EnidList()) {
            numbers.append(r.Enid);
            flags.append(r.Enabled);
        }
        EXPECT_EQ(numbers, c.enids);
        EXPECT_EQ(flags, c.enabled);
        QFile file(data.File(cErrorLog::FileName));
        // A log that can't be opened reads as empty text, so the cases that log nothing pass
        // whether or not the file exists.
        const QString text = file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
        EXPECT_EQ(text.count(QStringLiteral("missing in line")), c.logged.isEmpty() ? 0 : 1);
        EXPECT_TRUE(c.logged.isEmpty() || text.contains(c.logged)) << text.toStdString();
    }
}
