#pragma once

#include <QString>

// The transceiver's distress generator as its last "se -g" report gave it: thirteen texts,
// none of them converted, all empty until a report has been read. The maritime set-up window
// fills its fields from them.
struct DistressGeneratorValues
{
    QString Nature;     // one letter, as reported
    QString LatDeg;
    QString LatMin;
    QString LatHund;    // hundredths of the latitude minute
    QString NordSyd;    // "N" or "S"
    QString LonDeg;
    QString LonMin;
    QString LonHund;
    QString OestVest;   // "E" or "W"
    QString TOPHour;    // time of position, two digits each
    QString TOPMin;
    QString Course;     // degrees
    QString Speed;      // knots
};

// What each report puts into the fields of the land-mobile distress generator window,
// whatever the mobile type, so that window shows the latest values whenever it opens.
struct LandMobileDisplayValues
{
    QString Combo1;         // the LES: "044, Name", the id alone, or "Please choose LES"
    QString UpdatedLabel;   // "Updated at: " and the time of position as printed
    QString LatDegText;
    QString LatMinText;
    QString LatHundText;
    QString NordSydText;
    QString LonDegText;
    QString LonMinText;
    QString LonHundText;
    QString OestVestText;
    QString CourseText;
    QString SpeedText;
};
