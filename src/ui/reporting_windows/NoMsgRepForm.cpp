/*
 * Supplies NoticeForm with the title and message, each a string id with its English text.
 */
#include "NoMsgRepForm.h"

namespace
{
enum TextId
{
    Caption = 2395,
    Text = 2396
};
}

NoMsgRepForm::NoMsgRepForm(const Localisation &texts, QWidget *mainWindow)
    : NoticeForm({Caption, "Message Reporting", Text, "Message Reporting Not Supported!"}, texts, mainWindow)
{
    setObjectName(QStringLiteral("NoMsgRepForm"));
}
