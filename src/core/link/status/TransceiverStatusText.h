#pragma once

#include <QString>

// The status reports of the whole run as the transceiver-status view shows them, newest
// last. The text is kept here whether or not the view is open, and trimmed from the front
// so that a long voyage does not grow it without end.
class TransceiverStatusText
{
public:
    static constexpr int MaxLength = 6000;
    static constexpr int TrimLength = 1000;

    // Appends a report: marks removed, every line ending CR LF, and an empty line after it.
    void Append(const QString &report);
    void Clear() { m_text.clear(); }
    const QString &Text() const { return m_text; }

private:
    QString m_text;
};
