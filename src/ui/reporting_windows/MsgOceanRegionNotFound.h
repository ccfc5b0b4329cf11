#pragma once

#include "ui_support/NoticeForm.h"

class CConfiguration;
class MobileStatusField;

// "Ocean Region Error": the send command found no ocean region, or no transceiver, to send
// through. It stays until OK, also when a region is found meanwhile.
class MsgOceanRegionNotFound : public NoticeForm
{
    Q_OBJECT

public:
    MsgOceanRegionNotFound(const Localisation &texts, QWidget *mainWindow);

    // The send command's check: true when the message may go on; otherwise the window is
    // opened, without waiting for it, and the send is abandoned.
    static bool SendingAllowed(const MobileStatusField &mobileStatus, const CConfiguration &configuration,
                               const Localisation &texts, QWidget *mainWindow);
};
