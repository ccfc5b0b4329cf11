#pragma once

#include "ui_support/NoticeForm.h"

// "Message Notification!": the window whose icon stands in the notification area while new
// messages wait. It is made, hidden, when the icon is first needed, and nothing shows it.
class NewMessageForm : public NoticeForm
{
    Q_OBJECT

public:
    NewMessageForm(const Localisation &texts, QWidget *mainWindow);
};
