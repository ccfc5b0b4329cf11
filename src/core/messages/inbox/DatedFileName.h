#pragma once

#include <QString>

class IClock;

// The names under which received messages, sent messages and EGCs are written into their
// folders: today's local date as "yymmdd", a counter of at least two digits and the
// extension ("26121301.in").
namespace DatedFileName
{
// The first such name that nothing in folder bears yet. The file is not created.
QString MakeDatedFileName(const QString &folder, const QString &extension, const IClock &clock);
}
