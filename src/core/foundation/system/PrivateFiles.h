#pragma once

// The program's files hold the crew's messages, the link's traffic and the settings: what
// it creates is for the user alone (files 0600, folders 0700), whatever the session's
// default. A file that already exists keeps the mode it has.
namespace PrivateFiles
{
// For this process from now on; call before anything is created.
void MakeNewFilesPrivate();
}
