#include "StaleOutboxCleanUp.h"

#include "OutboxStatus.h"
#include "StoredOutboxLine.h"
#include "cOutBox.h"

int ClearStaleOutboxPc(cOutBox &outbox)
{
    return outbox.UpdateUntransmitted(OutboxStatus::PcCleared);
}

int ClearStaleOutboxMes(cOutBox &outbox)
{
    return outbox.UpdateOutBoxWhere(
        [&outbox](const StoredOutboxLine &line) { return line.Status() == OutboxStatus::Sending || outbox.TransmitWentOut(line); },
        OutboxStatus::MesCleared);
}

int CountUnsentMessages(cOutBox &outbox)
{
    // Changes nothing: the lines keep their Ref.No. and status and are only counted.
    return outbox.UpdateUntransmitted(OutboxStatus::Initiated);
}

void MarkUnsentMessagesPcCleared(cOutBox &outbox)
{
    ClearStaleOutboxPc(outbox);
}
