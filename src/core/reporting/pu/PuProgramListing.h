#pragma once

#include "PuProgram.h"

#include <QString>

// The reader of the transceiver's answer to "pg -d", the listing of its four programs. After
// the word "Connection" come the rest of that line and one line per program; a program line's
// type and status are words anywhere in it, its entries "LES,DNID,member" separated by blanks
// from character 22 on.
namespace PuProgramListing
{
// Applies the listing to the programs: the ocean rows are rebuilt from nothing, while codes and
// buttons carry over where a line names no type or status. False when the reply holds no
// "Connection": only the ocean rows were cleared.
bool Apply(const QString &reply, const QString &lineEnd, PuPrograms &programs);
}
