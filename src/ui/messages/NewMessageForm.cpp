/*
 * Fills the general notice window with the new-message texts, each number paired with its English
 * wording, and gives it the standard information icon.
 */
#include "NewMessageForm.h"

#include <QStyle>

namespace
{
enum TextId
{
    Caption = 2393,
    Text = 2394
};
}

NewMessageForm::NewMessageForm(const Localisation &texts, QWidget *mainWindow)
    : NoticeForm({Caption, "Message Notification!", Text, "New Message Received!"}, texts, mainWindow)
{
    setObjectName(QStringLiteral("NewMessageForm"));
    setWindowIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
}
