#pragma once

#include <QString>

// Replies some user action or transmission waits for: set when the command is queued,
// read and cleared when its reply is dispatched.
struct ReplyRequests
{
    bool LatestDistressRequested = false;   // "st -a" from the latest-distress view
    bool GpsStatusRequested = false;        // "ru -g" from the GPS-status view
    bool PositionInfoRequested = false;     // "se -p" from the position view
    bool TransceiverStatusRequested = false;   // "st -w" from the transceiver-status view
    int PuProgramRequest = 0;               // 2: the list of position-report programs
    // An uploaded message file whose size the "ls" reply is to confirm.
    bool MessageUploadPending = false;
    QString UploadCheckFile;
    qint64 UploadCheckSize = 0;

    void ClearUploadCheck()
    {
        MessageUploadPending = false;
        UploadCheckFile.clear();
        UploadCheckSize = 0;
    }
};
