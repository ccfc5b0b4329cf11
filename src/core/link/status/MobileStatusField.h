#pragma once

#include <QObject>
#include <QString>

class Localisation;

// What the main window's link status label says: the link status the transceiver's status
// report gives while it answers, and "Mobile not connected" from the moment it is lost.
class MobileStatusField : public QObject
{
    Q_OBJECT

public:
    // The first link status, shown while no transceiver answers.
    static constexpr int NotConnected = 0;

    explicit MobileStatusField(const Localisation &texts, QObject *parent = nullptr);

    // status: the index of the link status texts, 0..25; anything else is ignored.
    void SetMobileStatus(int status);
    QString Text() const { return m_text; }
    // The link status last set, 0 at start.
    int Status() const { return m_status; }

signals:
    void Changed(const QString &text);

private:
    const Localisation &m_texts;
    QString m_text;
    int m_status = NotConnected;
};
