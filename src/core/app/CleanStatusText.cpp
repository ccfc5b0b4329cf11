/*
 * Works on a copy and replaces pairs before single characters, so CR LF gives one blank, not two.
 */
#include "CleanStatusText.h"

QString CleanStatusText(const QString &text)
{
    QString clean = text;
    clean.remove(QChar(2)).remove(QChar(3));
    clean.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    clean.replace(u'\r', u' ');
    clean.replace(u'\n', u' ');
    return clean;
}
