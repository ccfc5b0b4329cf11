#pragma once

#include <QString>

// The identity of the transceiver last seen, to notice when another one answers.
struct IdentitySnapshot
{
    qint32 MobileNumber = 0;
    qint32 MobileType = 0;
    qint32 ProductType = 0;
    qint32 ProductModel = 0;
    QString SwVerStr;
    QString PCBNumber;
};
