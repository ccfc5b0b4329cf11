#pragma once

#include <QDialog>

class CConfiguration;
class Localisation;
class MessageReporting;
class QCheckBox;
class QComboBox;
class QLineEdit;

// "Message Reporting Setup": when the transceiver reports the position by message, to which
// address-book entry, and the PIN of the remote poll, as its "rs" reply gave them. The PIN is
// masked unless the operator chooses to see it. OK writes the set-up back through
// MessageReporting. Its captions and tips follow a change of language.
class MessageReportingForm : public QDialog
{
    Q_OBJECT

public:
    MessageReportingForm(MessageReporting &reporting, const CConfiguration &configuration, const Localisation &texts,
                         QWidget *parent = nullptr);

    // The settings of the last "rs" reply, and the address book's names.
    void Fill();

private:
    void SetCaptions();
    void OKButton_Click();

    MessageReporting &m_reporting;
    const CConfiguration &m_configuration;
    const Localisation &m_texts;
    QLineEdit *m_month, *m_dayOfMonth, *m_dayOfWeek, *m_hour, *m_minute, *m_pin;
    QComboBox *m_destination;
    QCheckBox *m_confirmation, *m_print, *m_function;
};
