#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>

// The unit's network, position and distress state as its status replies report it.
struct TransceiverStatus
{
    bool synchronized = true;
    int tdmOrigin = 144;                          // LES id of the TDM; its hundreds give the ocean
    bool loggedIn = true;
    QByteArray protocol = "Free";                 // "Free", "Scanning", "Sending distress", ...
    QByteArray channel = "NCS";
    QByteArray preferredOcean = "East Atlantic";  // the first letter counts: E, W, P, I or N
    int signalStrength = 47;
    QList<QByteArray> lesIds{"102", "104", "105", "111", "112", "120", "121"};
    QMap<QByteArray, QByteArray> lesServices;     // by LES id; "Telex Fax E-mail" where not set
    QByteArray position = "55 40 12 N 12 30 45 E";   // degrees, minutes, hundredths, N/S, ... E/W
    int course = 123;
    int speed = 12;
    bool positionValid = true;
    QByteArray gpsStatus = "OK";                  // two characters after "Test Summary: "
    bool distressTestMode = false;
    QByteArray distressTestRefusal;               // a unit without the test mode: its answer to every "se -q"
    QDateTime linkTestAt;                         // when "test" last ran; none before the first
};
