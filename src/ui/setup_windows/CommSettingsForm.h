#pragma once

#include "transport/ControlUnitHandshake.h"

#include <QDialog>

class CConfiguration;
class ConnectionSetup;
class DeviceDiscovery;
class Localisation;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class SettingsTable;

// "Communication setup": the serial port and its speed, or the networked transceiver's
// control unit by a discovered or typed address, with the PC's own address and the control
// unit's fixed address. OK brings the chosen link up at once. OK and Cancel only hide the
// window, which keeps its lists for the next opening; its close box releases it. While it is
// shown the network link leaves the connection to it.
class CommSettingsForm final : public QDialog
{
    Q_OBJECT

public:
    struct Services
    {
        ConnectionSetup &setup;
        DeviceDiscovery &discovery;
        CConfiguration &configuration;
        SettingsTable &settings;
        const Localisation &texts;
    };

    CommSettingsForm(Services services, QWidget *mainWindow);
    ~CommSettingsForm() override;

    void OKButton_Click();
    void CancelButton_Click();
    void SetFixedIpButton_Click();
    void ClearFixedIpButton_Click();
    // The wait of a connection or of the fixed-address commands is over.
    void TimeOutTimer_Timer();
    // The PC's address, every 5 s while the window is shown.
    void Timer1_Timer();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

public slots:
    void reject() override;

private:
    void BuildControls();
    void SetCaptions();
    void FillComPortList();
    void FillComPortSettings();
    void FillTcuAddressList();
    // The groups of the serial or the network way usable, the other's not.
    void ApplySerialWay();
    void ApplyLanWay();
    // The LAN way chosen by the operator: the units are looked for afresh.
    void Option2_Click();
    void UseFixedTcuAddress(bool fixed);
    void EnableFixedAddressFrame(bool enable);
    void SetButtonsEnabled(bool enabled);
    void OnFinished(ControlUnitHandshake::Outcome outcome);
    void ShowInfo(const QString &name, const QString &text);
    void AskToReboot();

    Services m_services;
    QWidget *m_mainWindow;
    QRadioButton *m_serialOption;
    QRadioButton *m_lanOption;
    QGroupBox *m_serialFrame;
    QLabel *m_portLabel;
    QComboBox *m_ports;
    QLabel *m_baudLabel;
    QComboBox *m_bauds;
    QGroupBox *m_lanFrame;
    QLabel *m_tcuLabel;
    QComboBox *m_tcuAddresses;
    QLabel *m_pcLabel;
    QLabel *m_pcAddress;
    QGroupBox *m_fixedFrame;
    QCheckBox *m_useFixed;
    QLineEdit *m_forcedIp;
    QPushButton *m_setFixed;
    QPushButton *m_clearFixed;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QTimer *m_timeOutTimer;
    QTimer *m_pcAddressTimer;
    bool m_searching = false;   // a discovery for the address list runs
};
