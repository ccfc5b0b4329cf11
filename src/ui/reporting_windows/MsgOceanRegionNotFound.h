#pragma once

#include "ui_support/NoticeForm.h"

// "Ocean Region Error": the send command found no ocean region, or no transceiver, to send
// through. It stays until OK, also when a region is found meanwhile.
class MsgOceanRegionNotFound : public NoticeForm
{
    Q_OBJECT

public:
    MsgOceanRegionNotFound(const Localisation &texts, QWidget *mainWindow);
};
