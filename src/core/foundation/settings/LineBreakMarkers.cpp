/*
 * Swaps line breaks for visible markers and back by plain replacement. "<CRLF>" contains neither
 * "<CR>" nor "<LF>", so the earlier replacements leave it whole for the last one.
 */
#include "LineBreakMarkers.h"

namespace LineBreakMarkers
{
QString EncodeLineBreaks(const QString &text)
{
    QString encoded = text;
    encoded.replace(u'\r', QStringLiteral("<CR>"));
    encoded.replace(u'\n', QStringLiteral("<LF>"));
    return encoded;
}

QString DecodeLineBreaks(const QString &text)
{
    QString decoded = text;
    decoded.replace(QStringLiteral("<CR>"), QStringLiteral("\r"));
    decoded.replace(QStringLiteral("<LF>"), QStringLiteral("\n"));
    decoded.replace(QStringLiteral("<CRLF>"), QStringLiteral("\r\n"));
    return decoded;
}
}
