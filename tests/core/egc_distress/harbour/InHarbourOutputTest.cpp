/*
 * Checks the in-harbour output inside an AppRoot whose parallel port is replaced by one that
 * records what is written. A press writes 1, and the first tick at least five seconds after the
 * last press writes 0. HarbourRig moves the test clock and calls Press and Tick itself, so no real
 * time passes. The tests then compare the record with the whole expected history, and some also
 * look at the info log, the status text and the error queue.
 */
#include "harbour/IParallelPort.h"
#include "harbour/InHarbourOutput.h"

#include "logs/cErrorQueue.h"
#include "logs/cInfoLog.h"
#include "settings/SettingsTable.h"
#include "system/StatusText.h"

#include "support/FileBytes.h"
#include "support/TestRoot.h"

#include <QList>
#include <gtest/gtest.h>

namespace
{
// The values written to the port, kept beyond the port's life; a port that cannot be opened
// fails every write.
struct PortRecord
{
    // Holds successful writes only, in the order they were made; a write that fails leaves no
    // trace here.
    QList<int> written;
    // Read at each write, so a test can make the port fail and work again while the output is
    // still using it.
    bool opens = true;
    // One entry for each port created, so the list shows both the device names and how many ports
    // there were.
    QStringList devices;
};

struct RecordingParallelPort final : IParallelPort
{
    explicit RecordingParallelPort(PortRecord &record) : record(record) {}
    bool WriteData(quint8 value) override
    {
        if (!record.opens)
            return false;
        record.written << value;
        return true;
    }
    // Not owned: the record must outlive the port.
    PortRecord &record;
};

// A root whose in-harbour output writes to a recording port; "[InHarbourButton]" as given.
struct HarbourRig
{
    // A null string leaves the setting out altogether, while an empty one would be written as a
    // value.
    explicit HarbourRig(const QString &enabled = QStringLiteral("1"))
    {
        if (!enabled.isNull())
            Root().Settings().SetIniValue(QStringLiteral("[InHarbourButton]"), enabled, false);
    }

    AppRoot &Root() { return *t.root; }
    InHarbourOutput &Output() { return Root().InHarbour(); }
    // Moves the clock without counting it in elapsed. A later TickAt or PressAt would then run
    // late by this amount, so do not mix them in one test.
    void AdvanceMs(int ms) { t.clock->AdvanceMs(ms); }
    // Advances the clock and runs the release timer as it would fire then.
    void TickAt(int ms)
    {
        // The argument is the time since the rig was made, so only the difference is added to the
        // clock. Times must not go backwards from call to call.
        AdvanceMs(ms - elapsed);
        elapsed = ms;
        Output().Tick();
    }
    void PressAt(int ms)
    {
        AdvanceMs(ms - elapsed);
        elapsed = ms;
        Output().Press();
    }

    // The order of the members matters. The root is built from the folder's path and its port
    // factory writes to the record, so both must come before t; they are also destroyed after it,
    // which lets a port write to its record until the root is gone.
    TempDataFolder data;
    PortRecord port;
    // Runs when the output needs its port for the first time, not when the root is built: a run
    // without a press creates no port.
    TestRoot t{data.Path(), [this](const QString &device) -> std::unique_ptr<IParallelPort> {
                   port.devices << device;
                   return std::make_unique<RecordingParallelPort>(port);
               }};
    int elapsed = 0;
};

// The control character that separates the fields of an info log line.
const QChar Sep(2);
}

TEST(InHarbourOutput, APressHoldsOneForFiveSecondsAfterTheLastPress)
{
    // In the second case the presses at 0 and 3000 move the release to 8000, so the tick at 5000
    // adds nothing. In the third the release at 5000 is over when the press at 6000 comes, and
    // that press has its own release at 11000.
    const struct
    {
        const char *name;
        QList<int> pressesMs;
        QList<std::pair<int, QList<int>>> ticks;   // a tick at this time, and all that was written by then
    } cases[] = {
        {"one press", {0}, {{4999, {1}}, {5000, {1, 0}}, {9000, {1, 0}}}},
        {"a second press at 3 s", {0, 3000}, {{5000, {1, 1}}, {7999, {1, 1}}, {8000, {1, 1, 0}}}},
        {"a press after the release", {0, 6000}, {{5000, {1, 0}}, {10999, {1, 0, 1}}, {11000, {1, 0, 1, 0}}}},
    };
    for (const auto &c : cases) {
        HarbourRig r;
        QList<std::pair<int, bool>> events;   // time, press (true) or tick
        for (int ms : c.pressesMs)
            events.append({ms, true});
        for (const auto &tick : c.ticks)
            events.append({tick.first, false});
        // Presses were appended first, so a stable sort puts a press before a tick of the same
        // time.
        std::stable_sort(events.begin(), events.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        // Counts the ticks in the order they run, which matches c.ticks only if a case lists its
        // ticks by rising time.
        int tick = 0;
        for (const auto &[ms, press] : events) {
            if (press) {
                r.PressAt(ms);
                continue;
            }
            r.TickAt(ms);
            EXPECT_EQ(r.port.written, c.ticks[tick].second) << c.name << " at " << ms;
            ++tick;
        }
        EXPECT_EQ(r.port.devices, QStringList{InHarbourOutput::DefaultDevice}) << c.name << ": one port for the run";
    }
}

TEST(InHarbourOutput, ClosingWhilePressedWritesZeroFirstAndClosingLaterWritesNothing)
{
    HarbourRig pressed;
    pressed.PressAt(0);
    // Two seconds are too few for a release and no tick runs, so the 0 below can only come from
    // the shut-down.
    pressed.AdvanceMs(2000);
    pressed.Root().ShutDownSteps().Unload();
    EXPECT_EQ(pressed.port.written, (QList<int>{1, 0}));

    HarbourRig released;
    released.PressAt(0);
    released.TickAt(5000);
    released.Root().ShutDownSteps().Unload();
    // The tick at 5000 has written the 0 already; a second one from the shut-down would show here.
    EXPECT_EQ(released.port.written, (QList<int>{1, 0}));

    HarbourRig never;
    never.Root().ShutDownSteps().Unload();
    EXPECT_TRUE(never.port.written.isEmpty()) << "the port keeps what it had";
    EXPECT_TRUE(never.port.devices.isEmpty());
}

TEST(InHarbourOutput, APressIsRecordedWithThePositionInTheStatusBarTheInfoLogAndAMessage)
{
    HarbourRig r;
    // The blanks between degrees, minutes and seconds do not survive: "55 40 12 N" is reported as
    // "55,40.12N".
    r.Root().Engine().Session().SetPos(QStringLiteral("55 40 12 N 12 30 45 E"), QStringLiteral("90"), QStringLiteral("08:00"),
                                       QStringLiteral("12"), true);
    r.PressAt(0);

    const QString text = QStringLiteral("In Harbour Button pressed at position: '55,40.12N , 12,30.45E'");
    // The log holds this one line and nothing else: time, two numbers and text, parted by Sep. The
    // clock has not moved, so the time is the one the rig starts with.
    EXPECT_EQ(QString::fromLatin1(FileBytes(r.data.File(cInfoLog::FileName))),
              QStringLiteral("2026-12-14 08:00:00") + Sep + u'4' + Sep + QStringLiteral("10000") + Sep + text + QStringLiteral("\r\n"));
    EXPECT_EQ(r.Root().Status().Text(), QStringLiteral("2026-12-14 08:00:00: INFO : ") + text);
    ASSERT_EQ(r.Root().ErrorQueue().Count(), 1);
    EXPECT_EQ(r.Root().ErrorQueue().Dequeue(), text);
}

TEST(InHarbourOutput, WithoutAPositionOrAWorkingPortThePressSaysSoAndIsStillReleased)
{
    HarbourRig r;
    r.Root().Settings().SetIniValue(QStringLiteral("[InHarbourPort]"), QStringLiteral("/dev/parport3"), false);
    r.port.opens = false;
    r.PressAt(0);

    const QString text = QStringLiteral("Error pressing In Harbour Button at position: 'No position available'.\r\n"
                                        "The parallel port /dev/parport3 could not be opened or written.");
    ASSERT_EQ(r.Root().ErrorQueue().Count(), 1);
    EXPECT_EQ(r.Root().ErrorQueue().Dequeue(), text);
    EXPECT_TRUE(QString::fromLatin1(FileBytes(r.data.File(cInfoLog::FileName))).contains(u'4' + Sep + QStringLiteral("10000") + Sep))
        << "the failed press is logged as a press";
    EXPECT_EQ(r.port.devices, QStringList{QStringLiteral("/dev/parport3")});

    // The port works again before the release is due. The failed 1 was never recorded, so the
    // record holds just the 0.
    r.port.opens = true;
    r.TickAt(5000);
    EXPECT_EQ(r.port.written, QList<int>{0}) << "the release follows all the same";
}

TEST(InHarbourOutput, AnythingButOneInTheSettingMakesThePressDoNothing)
{
    // The comparison is exact, so " 1" with its blank does not count as one. QString() is null and
    // stands for a setting that is not there.
    for (const QString &setting : {QStringLiteral("0"), QString(), QStringLiteral("yes"), QStringLiteral(" 1")}) {
        HarbourRig r(setting);
        EXPECT_FALSE(r.Output().Enabled());
        r.PressAt(0);
        r.TickAt(5000);
        EXPECT_TRUE(r.port.written.isEmpty()) << setting.toStdString();
        EXPECT_TRUE(r.port.devices.isEmpty());
        EXPECT_EQ(r.Root().ErrorQueue().Count(), 0);
        EXPECT_FALSE(QFile::exists(r.data.File(cInfoLog::FileName)));
    }
}
