#pragma once

#include "SimFileSystem.h"

#include <QList>

// The transceiver's In Log ("st -r") and EGC log ("st -e"): a heading, then one line per
// reception. In Log lines have fixed columns (LES 1-3, priority 8, presentation 10,
// size 28-32, reference 34-41, routing 45-52, file 54-59); EGC log lines are twelve
// words separated by blanks, the file name last.
namespace ReceptionLogs
{
QList<QByteArray> InLog(const QList<SimFileSystem::InLogEntry> &entries);
QList<QByteArray> EgcLog(const QList<SimFileSystem::EgcLogEntry> &entries);
}
