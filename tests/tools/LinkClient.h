#pragma once

#include <QIODevice>
#include <QTest>

// The program's side of the line in a test: writes bytes and collects what comes back,
// waiting on a condition with a bounded time-out, never for a fixed time.
class LinkClient
{
public:
    static constexpr int TimeoutMs = 5000;

    explicit LinkClient(QIODevice &device) : m_device(device) {}

    void Send(const QByteArray &bytes)
    {
        m_device.write(bytes);
    }

    // Everything received up to the first time the collected bytes end with `suffix`;
    // whatever was collected when the time-out struck, otherwise.
    QByteArray ReadUntilEndsWith(const QByteArray &suffix)
    {
        (void)QTest::qWaitFor([&] { return Collect().endsWith(suffix); }, TimeoutMs);
        return std::exchange(m_received, {});
    }

    QByteArray ReadAtLeast(qsizetype count)
    {
        (void)QTest::qWaitFor([&] { return Collect().size() >= count; }, TimeoutMs);
        return std::exchange(m_received, {});
    }

    QByteArray Converse(const QByteArray &line, const QByteArray &prompt)
    {
        Send(line);
        return ReadUntilEndsWith(prompt);
    }

private:
    const QByteArray &Collect()
    {
        m_received += m_device.readAll();
        return m_received;
    }

    QIODevice &m_device;
    QByteArray m_received;
};
