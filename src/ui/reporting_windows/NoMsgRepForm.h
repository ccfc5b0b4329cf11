#pragma once

#include <QDialog>

class Localisation;

// "Message Reporting": the transceiver has no message reporting.
class NoMsgRepForm : public QDialog
{
    Q_OBJECT

public:
    explicit NoMsgRepForm(const Localisation &texts, QWidget *parent = nullptr);
};
