#include "StaleOutboxCleanUp.h"

#include "OutboxIndexLine.h"
#include "OutboxStatus.h"
#include "cOutBox.h"

namespace
{
using Line = OutboxIndexLine;
}

int ClearStaleOutboxPc(IOutBox &outbox)
{
    return outbox.UpdateOutBox({}, OutboxStatus::None, OutboxStatus::Initiated, OutboxStatus::None, OutboxStatus::PcCleared,
                               true);
}

int ClearStaleOutboxMes(cOutBox &outbox)
{
    return outbox.UpdateOutBoxWhere(
        [](const QStringList &fields) {
            const QString &status = fields[Line::StatusField];
            return (status == OutboxStatus::Initiated && fields[Line::RefNoField] == OutboxStatus::None)
                || status == OutboxStatus::Sending || status == OutboxStatus::ConfReq;
        },
        OutboxStatus::MesCleared);
}

int CountUnsentMessages(IOutBox &outbox)
{
    // Changes nothing: the lines keep their Ref.No. and status and are only counted.
    return outbox.UpdateOutBox({}, OutboxStatus::None, OutboxStatus::Initiated, OutboxStatus::None, OutboxStatus::Initiated,
                               true);
}

void MarkUnsentMessagesPcCleared(IOutBox &outbox)
{
    ClearStaleOutboxPc(outbox);
}
