#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QTime>
#include <optional>

class IClock;

// The last status message of the main window's status bar (its second panel): the time it
// was shown, ": " and the text on one line. Core sets it; the window shows what it is told.
class StatusText : public QObject
{
    Q_OBJECT

public:
    explicit StatusText(const IClock &clock, QObject *parent = nullptr);

    // "yyyy-mm-dd hh:mm:ss: " followed by the text with its control characters cleaned.
    void ShowStatusText(const QString &text);
    QString Text() const { return m_text; }

signals:
    void Changed(const QString &text);

private:
    // The time in front of the texts, as made for the date and time of day it shows.
    struct Stamp
    {
        QDate date;
        QTime time;
        QString text;
    };

    const IClock &m_clock;
    QString m_text;
    std::optional<Stamp> m_stamp;
};
