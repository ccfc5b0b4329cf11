/*
 * Supplies NoticeForm with a title and a message, each as a string id paired with its English
 * text.
 */
#include "MsgOceanRegionNotFound.h"

namespace
{
enum TextId
{
    Caption = 2389,
    Text = 2390
};
}

MsgOceanRegionNotFound::MsgOceanRegionNotFound(const Localisation &texts, QWidget *mainWindow)
    : NoticeForm({Caption, "Ocean Region Error", Text, "Please wait until the Modem has found a valid Ocean Region!"}, texts,
                 mainWindow)
{
    setObjectName(QStringLiteral("MsgOceanRegionNotFound"));
}
