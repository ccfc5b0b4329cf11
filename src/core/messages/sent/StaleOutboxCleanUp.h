#pragma once

#include <QString>

class cOutBox;

// Sent-items lines that will never move on by themselves.

// At start: every message still waiting for its first report ("Initiated", Ref.No. "<None>")
// becomes "PC Cleared": one whose "tx" never went out was lost with the command queue, and
// nothing waits for one the transceiver may still hold. Its own reports still reach it, as
// they reach a "Sending" line.
int ClearStaleOutboxPc(cOutBox &outbox);

// The transceiver restarted ("Starting application program."): what it held in transmission
// is gone with its queue and becomes "MES Cleared": a "Sending" line, and a waiting line whose
// "tx" went out, of this run or an earlier one. The names the unit gave before the restart
// are given again after it, so no later report moves those lines. A message it delivered stays
// as it is ("ConfReq" is delivered, a confirmation asked for), and one whose "tx" still waits
// in the program's queue goes out after the restart. takenAfter names the file of a "tx" the
// unit took after it restarted: that line goes on.
int ClearStaleOutboxMes(cOutBox &outbox, const QString &takenAfter = {});

// Closing: the messages whose "tx" has not gone out yet, and those an earlier run left waiting
// when no answer of the transceiver told of them in this run, and marking them "PC Cleared"
// when the user closes all the same.
int CountUnsentMessages(cOutBox &outbox);
void MarkUnsentMessagesPcCleared(cOutBox &outbox);
