#pragma once

#include <QDialog>

class CommonDialogs;
class Localisation;
class QPlainTextEdit;
class StatusReplies;

// "Transceiver Status": the status reports the transceiver gave since the view was last
// closed, newest last, to read, print or save. Closing it lets the reports go.
class TransceiverStatusForm final : public QDialog
{
    Q_OBJECT

public:
    TransceiverStatusForm(StatusReplies &replies, CommonDialogs &dialogs, const Localisation &texts, QWidget *owner = nullptr);

    void PrintButton_Click();
    void SaveButton_Click();

    // However it is closed, the reports it held are gone; the next opening starts afresh.
    void done(int result) override;

private:
    void SetCaptions();
    void ShowReports(const QString &text, const QString &caption);

    StatusReplies &m_replies;
    CommonDialogs &m_dialogs;
    const Localisation &m_texts;
    QPlainTextEdit *m_output;
};
