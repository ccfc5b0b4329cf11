#pragma once

#include "ui_support/NoticeForm.h"

// "Message Reporting": the transceiver has no message reporting.
class NoMsgRepForm : public NoticeForm
{
    Q_OBJECT

public:
    NoMsgRepForm(const Localisation &texts, QWidget *mainWindow);
};
