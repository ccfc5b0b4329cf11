#pragma once

#include "files/DataFolders.h"

#include <QString>

// What the start-up learns and every part of the program reads for the rest of the run.
struct RunState
{
    QString VersionDigits;   // "104" for version 1.04
    QString VersionText;     // "1.04 "
    DataFolders Folders;
    int EditorFontSize = 11;
    int CommandTimeOut = 4;              // seconds without a reply before the link counts as lost
    bool ShowPowerAdvice = true;         // the power advice after the first identity reply is due
    bool Closing = false;                // the user has confirmed closing
    bool ForceExit = false;              // close without questions (after a language change)
    bool SetPcTime = false;              // set the PC clock from the next "ti -u" reply
    bool ElectronicFormsAvailable = false;
    bool SimulateMessageRxError = false; // the test menu makes every received text count as one byte short
};
