#pragma once

class cOutBox;

// Sent-items lines that will never move on by themselves.

// At start: messages queued before the program last ended whose "tx" the transceiver never
// took ("Initiated", Ref.No. "<None>") were lost with the command queue; they become "PC
// Cleared". Lines whose "tx" it took, with or without a report yet, stay, as its reports
// still come.
int ClearStaleOutboxPc(cOutBox &outbox);

// The transceiver restarted ("Starting application program."): whatever it held in
// transmission ("Initiated" with "<None>", "Sending", "ConfReq") is gone with its queue and
// becomes "MES Cleared".
int ClearStaleOutboxMes(cOutBox &outbox);

// Closing: the messages whose "tx" has not gone out yet, and marking them "PC Cleared" when
// the user closes all the same.
int CountUnsentMessages(cOutBox &outbox);
void MarkUnsentMessagesPcCleared(cOutBox &outbox);
