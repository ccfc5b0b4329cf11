#pragma once

#include <QDateTime>

// The one source of "now". Production uses the system clock; tests set the time by hand,
// so nothing that depends on dates or elapsed time needs to sleep.
class IClock
{
public:
    virtual ~IClock() = default;
    virtual QDateTime Now() const = 0;          // local time
    QDateTime NowUtc() const { return Now().toUTC(); }
};

class SystemClock final : public IClock
{
public:
    QDateTime Now() const override { return QDateTime::currentDateTime(); }
};

class ManualClock final : public IClock
{
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2020, 1, 1), QTime(0, 0)))
        : m_now(std::move(start)) {}
    QDateTime Now() const override { return m_now; }
    void Set(const QDateTime &now) { m_now = now; }
    void AdvanceMs(qint64 ms) { m_now = m_now.addMSecs(ms); }
    void AdvanceSecs(qint64 s) { m_now = m_now.addSecs(s); }

private:
    QDateTime m_now;
};
