#pragma once

#include <QString>
#include <QStringList>

// The text without blanks at either end, split at every delimiter; a blank text gives no
// elements.
QStringList SplitList(const QString &text, const QString &delimiter);
