/*
 * Finds the sent-items line by the name the transceiver gives its file and lets cOutBox rewrite
 * it.
 */
#include "FailedTransmission.h"

#include "TransmitCommand.h"

#include "sent/OutboxStatus.h"
#include "sent/StoredOutboxLine.h"
#include "sent/cOutBox.h"

int MarkTransmissionFailed(cOutBox &outbox, const QString &modemFileName, const QString &refNo)
{
    return outbox.UpdateOutBoxWhere(
        [&modemFileName](const StoredOutboxLine &line) {
            // A line that has left Initiated stays as it is, even when its name matches.
            return ModemFileName(line.FileName().toString()) == modemFileName && line.Status() == OutboxStatus::Initiated;
        },
        OutboxStatus::Failed, refNo);
}
