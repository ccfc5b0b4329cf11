#pragma once

#include <QString>

// The name a message file has on the transceiver, which keeps names of eight characters and
// an extension. For the usual dated names ("26121401.out") it is the out-file name itself.
// From the 100th message of a day on the year stays and the day and counter are folded into
// six letters and digits that start with a letter ("261214100.out" goes as "26xf1slc.out"),
// so no two dated names of any day share one. Any other name gives its first six and last
// six characters.
QString ModemFileName(const QString &outFileName);
