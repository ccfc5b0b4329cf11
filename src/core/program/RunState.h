#pragma once

#include "sending/CcBccFields.h"

#include "files/DataFolders.h"

#include <QString>

// What the start-up learns and the program reads for the rest of the run.
struct RunState
{
    QString VersionDigits;   // "104" for version 1.04
    QString VersionText;     // "1.04 "
    QString BuildText;       // the version's revision in three digits: "006" for revision 6
    DataFolders Folders;
    bool Closing = false;                // the user has confirmed closing
    bool ForceExit = false;              // close without questions (after a language change)
    bool ElectronicFormsAvailable = false;
    CcBccFields RecipientFields;         // as the default service provider allows
};
