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
        [](const StoredOutboxLine &line) {
            const QStringView status = line.Status();
            return (status == OutboxStatus::Initiated && line.RefNo() == OutboxStatus::None) || status == OutboxStatus::Sending
                || status == OutboxStatus::ConfReq;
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
