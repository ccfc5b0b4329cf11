#pragma once

#include <QObject>
#include <QString>

class Localisation;

// What the main window's link status label says: the link status the transceiver's status
// report gives while it answers, and "Mobile not connected" from the moment it is lost; in the
// language of the moment, which a change of language makes anew.
class MobileStatusField : public QObject
{
    Q_OBJECT

public:
    // The first link status, shown while no transceiver answers.
    static constexpr int NotConnected = 0;
    static constexpr int ConnectedToMobile = 3;

    explicit MobileStatusField(const Localisation &texts, QObject *parent = nullptr);

    // status: the index of the link status texts, 0..25; anything else is ignored.
    void SetMobileStatus(int status);
    QString Text() const { return m_text; }
    // The link status last shown; NotConnected until a status is set.
    int Status() const { return m_status; }
    // Whether the transceiver answers: "Connected to mobile" replaces "Mobile not connected"
    // and the other way round; any other status stays until the transceiver reports anew.
    void FollowConnection(bool connected);
    // A text of the connection set-up in place of the link status, until the next status.
    void ShowCaption(const QString &text);

signals:
    void Changed(const QString &text);

private:
    void Show(const QString &text);

    const Localisation &m_texts;
    QString m_text;
    int m_status = NotConnected;
    bool m_caption = false;   // a caption stands in place of the status
};
