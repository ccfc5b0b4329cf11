#pragma once

#include <QString>

class cOutBox;

// A transmission that will never go: the sent-items line of the file the transceiver knows
// as modemFileName, while it still waits to be taken ("Initiated"), becomes "Failed", with
// refNo as its Ref.No. unless that is empty. Gives the number of lines changed.
int MarkTransmissionFailed(cOutBox &outbox, const QString &modemFileName, const QString &refNo);
