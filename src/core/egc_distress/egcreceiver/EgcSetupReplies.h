#pragma once

#include "EgcSetupValues.h"

#include <QString>

#include <array>
#include <optional>

// Readers of the transceiver's answers to the EGC set-up queries. Each takes the whole reply
// (echo, lines and prompt) and the line ending the transceiver uses; none of them fails on
// an answer it does not expect, it reads what is there.
namespace EgcSetupReplies
{
// "fx ": false when the transceiver answers "ERROR 120", its answer to a command it does
// not have.
bool FixedPositionsSupported(const QString &reply);

// "se": sets the options "-e", "-a" and "-w" from the digit after their "value is " (clear
// when missing) and ticks the service boxes whose letters "-y" lists; a box whose letter is
// not listed keeps its state.
void ReadEgcOptions(const QString &reply, const QString &lineEnd, EgcSetupValues &values);

// "se -x": the coastal warning areas ("." stands for none); nothing when the reply holds no
// value.
std::optional<QString> CoastalAreas(const QString &reply, const QString &lineEnd);

struct SpareNavareas
{
    std::array<int, EgcSetupValues::NavareaLists> navareas{};
    bool numberFound = false;
};
// "se -sn": the additional NAVAREAs listed from the rest of the "Spare Navareas:" line on,
// one line each and every line counting towards the four; nothing when the transceiver
// lists no spare NAVAREAs and so has none to offer.
std::optional<SpareNavareas> ReadSpareNavareas(const QString &reply, const QString &lineEnd);

// "se -e": the state of the EGC-only box: the digit 0 or 1 after "value is ", otherwise grey.
int EgcOnlySetting(const QString &reply);
}
