#pragma once

#include <QDialog>

class QLabel;

// "LES Services": what one station offers, as the transceiver listed it.
class LesServicesForm : public QDialog
{
    Q_OBJECT

public:
    explicit LesServicesForm(QWidget *parent = nullptr);

    void SetServices(const QString &text);

private:
    QLabel *m_text;
};
