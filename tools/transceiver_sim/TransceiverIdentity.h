#pragma once

#include <QByteArray>

// What the unit says about itself in "st -v", "st -i", "st -w" and "ver". The program
// recognises the model from texts such as "6470C", " SOLAS Maritime", "Landmobile",
// " SSAS" in the "st -i" reply, and a 6410 A/B unit by "Inmarsat-C Software" in "st -v".
struct TransceiverIdentity
{
    QByteArray model = "6470C";
    QByteArray terminalClass = "SOLAS Maritime";
    QByteArray softwareTitle = "Transceiver application software";
    QByteArray softwareVersion = "2.05";      // "st -w" and "st -v"
    QByteArray controlUnitVersion = "1.05";   // "ver": major digit, point, two-digit minor
    QByteArray serialNumber = "62315";
    QByteArray mobileNumber = "492512345";
};
