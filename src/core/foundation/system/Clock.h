#pragma once

#include <QDateTime>
#include <QElapsedTimer>

// The one source of "now". Production uses the system clock; tests set the time by hand,
// so nothing that depends on dates or elapsed time needs to sleep.
class IClock
{
public:
    virtual ~IClock() = default;
    virtual QDateTime Now() const = 0;          // local time
    QDateTime NowUtc() const { return Now().toUTC(); }
    // Milliseconds from an arbitrary start on a clock that runs on steadily whatever is done
    // to the date and time: what pauses and time-outs are measured with. It costs no time-zone
    // work, so the ticks may ask it freely.
    virtual qint64 ElapsedMs() const = 0;
};

// The local time comes with its offset from UTC: the same instant and the same wall-clock
// text as the local time. Finding the local time makes the C library look at the time-zone
// file on every call, which a reply of thousands of reports would pay once per line; the
// offset is found once and kept until the zone's next clock change, and looked at again a
// minute later at most, so that a zone the crew sets on the PC shows within the minute.
class SystemClock final : public IClock
{
public:
    static constexpr qint64 OffsetKeptMs = 60000;

    SystemClock() { m_elapsed.start(); }
    QDateTime Now() const override;
    qint64 ElapsedMs() const override { return m_elapsed.elapsed(); }

private:
    QElapsedTimer m_elapsed;
    // The offset of the local time, and the instants (UTC) between which it holds.
    mutable int m_offsetSeconds = 0;
    mutable qint64 m_offsetFromMs = 0;
    mutable qint64 m_offsetUntilMs = 0;
};

// Advancing moves the date and the steady clock alike; setting the date moves only the date,
// as setting the PC's clock does.
class ManualClock final : public IClock
{
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2020, 1, 1), QTime(0, 0)))
        : m_now(std::move(start)) {}
    QDateTime Now() const override { return m_now; }
    qint64 ElapsedMs() const override { return m_elapsed; }
    void Set(const QDateTime &now) { m_now = now; }
    void AdvanceMs(qint64 ms)
    {
        m_now = m_now.addMSecs(ms);
        m_elapsed += ms;
    }
    void AdvanceSecs(qint64 s) { AdvanceMs(s * 1000); }

private:
    QDateTime m_now;
    qint64 m_elapsed = 0;
};
