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

class SystemClock final : public IClock
{
public:
    SystemClock() { m_elapsed.start(); }
    QDateTime Now() const override { return QDateTime::currentDateTime(); }
    qint64 ElapsedMs() const override { return m_elapsed.elapsed(); }

private:
    QElapsedTimer m_elapsed;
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
