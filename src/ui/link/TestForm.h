#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class UserSettings;

// The developers' window for the receive-error counters: a transceiver file number, message
// or EGC files, one failure more or the file's count cleared, and the stored list and count
// after it.
class TestForm final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int FallbackFileNumber = 100;

    explicit TestForm(UserSettings &settings, QWidget *owner = nullptr);

    void AddError_Click();
    void DelError_Click();

private:
    // The kind the check box chooses and the file number typed; a text that is no file number
    // is replaced by the fallback.
    quint8 Kind() const;
    qint16 FileNumber();
    void ShowCounters(quint8 kind, qint16 fileNumber);

    UserSettings &m_settings;
    QLineEdit *m_input;
    QLineEdit *m_output;
    QCheckBox *m_messages;
    QLabel *m_count;
};
