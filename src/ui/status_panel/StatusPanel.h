#pragma once

#include "IndicatorLamp.h"

#include "l10n/FixedNames.h"

#include <QWidget>

class CSession;
class ControlUnitIndicator;
class Localisation;
class MobileStatusField;
class QLabel;

// The strip of indicators at the top of the main window: whether the PC reaches the
// transceiver and the control unit, synchronisation and signal strength, GPS, the model, the
// mobile number, the link status, the ocean region, which fetches run ("E,M", in debug mode); and the transceiver's UTC time, which
// the main window shows as the first panel of its status bar ("StatusBarPanel1"). It is a
// view of the session: Refresh, every 100 ms, redraws only what changed since the last tick.
// Lamps and labels are short cuts to the windows that explain them.
class StatusPanel final : public QWidget
{
    Q_OBJECT

public:
    struct Services
    {
        const CSession &session;
        MobileStatusField &mobileStatus;
        const ControlUnitIndicator &indicator;
        const Localisation &texts;
    };

    // The picture shown for the connected family; None before the transceiver is identified.
    enum class Picture
    {
        None,
        Picture6410,
        Picture6440A,
        Picture6450,
        Picture6470
    };

    explicit StatusPanel(Services services, QWidget *parent = nullptr);

    // The first refresh draws everything and tells the connection state it finds.
    void Refresh();
    // The texts of the labels, in the current language; an empty text keeps the old one.
    void SetCaptions();
    // The link status text's colours, as 0x00BBGGRR values; a value with the high bit set is
    // the system's colour of that index (0x12: button text).
    void SetStatusColours(quint32 background, quint32 foreground);
    // The fetch indicator is a debug display, shown only in debug mode.
    void SetDebugMode(bool on);

    Picture ShownPicture() const { return m_shown.picture; }
    // The status bar's panel of the last status message: a click on either panel is known by
    // its text, so one click on panels that read alike does what each of them does.
    void WatchStatusMessagePanel(QLabel *panel);

signals:
    // Once per edge of the transceiver's answering.
    void ConnectionChanged(bool connected);
    // Clicks: the antenna lamp or the link status text, the GPS lamp and the mobile number
    // count only while the transceiver answers.
    void TransceiverStatusClicked();
    void GpsStatusClicked();
    void MobileNumberClicked();
    void ModelPictureClicked();
    void StatusMessageClicked();
    void UtcTimeClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Everything the panel shows, as the session gives it.
    struct Shown
    {
        bool gpsGood = false;
        bool synchronised = false;
        int antennaValue = 0;
        bool connected = false;
        bool controlUnit = false;
        Picture picture = Picture::None;
        QString modelTip;
        QString mobileNumber;
        QString utcTime;
        QString utcTip;
        QString ocean;
        QString fetching;
        bool operator==(const Shown &) const = default;
    };

    Shown Read() const;
    void Draw(const Shown &shown, bool all);
    QLabel *AddLabel(const char *name);
    QLabel *PictureOf(Picture picture) const;

    Services m_services;
    FixedNames m_names;
    IndicatorLamp *m_pcConnection;
    IndicatorLamp *m_antenna;
    IndicatorLamp *m_gps;
    IndicatorLamp *m_controlUnit;
    QLabel *m_pcConnectionLabel;
    QLabel *m_antennaLabel;
    QLabel *m_gpsLabel;
    QLabel *m_controlUnitLabel;
    QLabel *m_statusField;
    QLabel *m_mobileNumber;
    QLabel *m_ocean;
    QLabel *m_fetching;
    QLabel *m_utcTime;
    QLabel *m_statusMessage = nullptr;
    QList<QLabel *> m_pictures;
    Shown m_shown;
    bool m_redrawAll = true;
    bool m_edgeTold = false;
};
