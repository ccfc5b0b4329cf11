#include "StaleOutboxCleanUp.h"

#include "ModemFileName.h"
#include "OutboxStatus.h"
#include "StoredOutboxLine.h"
#include "cOutBox.h"

int ClearStaleOutboxPc(cOutBox &outbox)
{
    return outbox.UpdateUntransmitted(OutboxStatus::PcCleared);
}

int ClearStaleOutboxMes(cOutBox &outbox, const QString &takenAfter)
{
    return outbox.UpdateOutBoxWhere(
        [&outbox, &takenAfter](const StoredOutboxLine &line) {
            if (!takenAfter.isEmpty() && ModemFileName(line.FileName().toString()) == takenAfter)
                return false;
            return line.Status() == OutboxStatus::Sending || outbox.FollowedSinceTransmit(line);
        },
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
