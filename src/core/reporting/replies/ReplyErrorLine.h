#pragma once

#include <QString>

// The first line of a reply that starts "ERROR " (letter case ignored), without its line
// end; empty when the transceiver reported no error.
QString ReplyErrorLine(const QString &reply);
