#pragma once

#include <QString>
#include <QStringList>

// Fills the placeholders "%0", "%1", ... of a text in one pass from left to right. Where
// digits follow a "%", the longest run of them that names an existing argument is taken
// ("%10" is argument 10 when there are eleven, argument 1 and a "0" when there are two);
// a placeholder without an argument stays, and inserted text is never scanned again.
QString FormatMsg(const QString &format, const QStringList &args);
