#pragma once

#include <QString>

// A text made fit for one line of a log, list or status bar: STX and ETX removed, then every
// CR LF, every remaining CR and every remaining LF replaced by one blank.
QString CleanStatusText(const QString &text);
