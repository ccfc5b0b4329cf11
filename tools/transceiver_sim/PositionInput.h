#pragma once

#include <QByteArray>

struct TransceiverStatus;

// "se -p" with ten values typed by hand: latitude degrees, minutes, hundredths of a minute,
// N or S, longitude degrees, minutes, hundredths, E or W, course and speed. The unit takes
// them as its position until the GPS gives another; false, and nothing taken, when a value
// is missing or out of range.
bool SetPosition(TransceiverStatus &status, const QByteArray &values);
