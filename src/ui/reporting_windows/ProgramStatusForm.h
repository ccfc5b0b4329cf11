#pragma once

#include <QDialog>

class QLabel;

// "Program Status": the transceiver's report on one position-report program.
class ProgramStatusForm : public QDialog
{
    Q_OBJECT

public:
    explicit ProgramStatusForm(QWidget *parent = nullptr);

    void SetReport(const QString &caption, const QString &report);

private:
    QLabel *m_status;
};
