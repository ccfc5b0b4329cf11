#include "StaleOutboxCleanUp.h"

#include "OutboxStatus.h"
#include "cOutBox.h"

int ClearStaleOutboxPc(cOutBox &outbox)
{
    return outbox.StartRun();
}

int ClearStaleOutboxMes(cOutBox &outbox, const QString &takenAfter)
{
    return outbox.ClearAfterRestart(takenAfter);
}

int CountUnsentMessages(cOutBox &outbox)
{
    // Changes nothing: the lines keep their Ref.No. and status and are only counted.
    return outbox.UpdateUntransmitted(OutboxStatus::Initiated, true);
}

void MarkUnsentMessagesPcCleared(cOutBox &outbox)
{
    outbox.UpdateUntransmitted(OutboxStatus::PcCleared, true);
}
