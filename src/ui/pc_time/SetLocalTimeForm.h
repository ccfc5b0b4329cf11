#pragma once

#include <QDialog>

class Localisation;
class PcTimeFromTransceiver;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

// "Set PC time": whether the PC's clock is set from the transceiver's at every start, and the
// transceiver's UTC time beside the local time the clock would be set to, both following the
// transceiver's time every second.
class SetLocalTimeForm final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int UpdateIntervalMs = 1000;

    SetLocalTimeForm(PcTimeFromTransceiver &pcTime, const Localisation &texts, QWidget *owner = nullptr);

    void OKButton_Click();
    // Every second.
    void ShowTimes();

private:
    void SetCaptions();

    PcTimeFromTransceiver &m_pcTime;
    const Localisation &m_texts;
    QGroupBox *m_choice;
    QRadioButton *m_always;
    QRadioButton *m_never;
    QGroupBox *m_utcFrame;
    QLabel *m_utc;
    QGroupBox *m_localFrame;
    QLabel *m_local;
    QLabel *m_note;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QTimer *m_timer;
};
