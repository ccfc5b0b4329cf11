#include "FailedTransmission.h"

#include "TransmitCommand.h"

#include "sent/OutboxIndexLine.h"
#include "sent/OutboxStatus.h"
#include "sent/cOutBox.h"

int MarkTransmissionFailed(cOutBox &outbox, const QString &modemFileName, const QString &refNo)
{
    return outbox.UpdateOutBoxWhere(
        [&modemFileName](const QStringList &fields) {
            return ModemFileName(fields.at(OutboxIndexLine::FileNameField)) == modemFileName
                && fields.at(OutboxIndexLine::StatusField) == OutboxStatus::Initiated;
        },
        OutboxStatus::Failed, refNo);
}
