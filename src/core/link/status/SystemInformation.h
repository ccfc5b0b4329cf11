#pragma once

#include <QString>

class CSession;
class Localisation;
class SettingsTable;

// What the system information window shows of the program and the connected transceiver,
// each value as text and "<unknown>" where nothing is known yet.
struct SystemInformation
{
    QString programVersion;
    QString mobileClass;
    QString model;
    QString solasType;
    QString firmware;
    QString serialNumber;
    QString mobileNumber;
    QString connection;   // how the PC reaches the transceiver

    // serialOpen: the serial port is open; versionText: the program's version as shown.
    static SystemInformation Read(const CSession &session, SettingsTable &settings, bool serialOpen, const QString &versionText,
                                  const Localisation &texts);
};
