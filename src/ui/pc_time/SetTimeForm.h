#pragma once

#include <QDialog>

class Localisation;
class PcTimeFromTransceiver;
class QLabel;
class QPushButton;

// "Adjust PC time ?": the question, asked until it is answered, whether the PC's clock is to
// be set from the transceiver's at every start.
class SetTimeForm final : public QDialog
{
    Q_OBJECT

public:
    SetTimeForm(PcTimeFromTransceiver &pcTime, const Localisation &texts, QWidget *owner = nullptr);

    void CommandYes_Click();
    void CommandNo_Click();

private:
    void SetCaptions();

    PcTimeFromTransceiver &m_pcTime;
    const Localisation &m_texts;
    QLabel *m_question;
    QPushButton *m_yes;
    QPushButton *m_no;
};
