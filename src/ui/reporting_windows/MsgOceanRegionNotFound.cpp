#include "MsgOceanRegionNotFound.h"

#include "sending/OceanRegionCheck.h"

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

bool MsgOceanRegionNotFound::SendingAllowed(const MobileStatusField &mobileStatus, const CConfiguration &configuration,
                                            const Localisation &texts, QWidget *mainWindow)
{
    if (OceanRegionFound(mobileStatus, configuration))
        return true;
    (new MsgOceanRegionNotFound(texts, mainWindow))->show();
    return false;
}
