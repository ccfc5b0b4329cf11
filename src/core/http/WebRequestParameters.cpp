/*
 * Joins query and body into one text and splits it before decoding, so that an encoded "&" or "="
 * stays inside its key or value.
 */
#include "WebRequestParameters.h"

#include "text/UrlDecode.h"

namespace WebRequestParameterList
{
WebRequestParameters Parse(const QString &query, const QString &body, CodePage page)
{
    QString text = query + u'&' + body;
    // An empty query or body leaves a bare "&" at the edge, which would become a pair with an
    // empty key.
    if (text.startsWith(u'&'))
        text.remove(0, 1);
    if (text.endsWith(u'&'))
        text.chop(1);
    WebRequestParameters pairs;
    if (text.isEmpty())
        return pairs;
    for (const QString &item : text.split(u'&')) {
        const qsizetype equals = item.indexOf(u'=');
        if (equals < 0)
            pairs.append({item, QString()});
        else
            pairs.append({UrlDecode(item.left(equals), page), UrlDecode(item.mid(equals + 1), page)});
    }
    return pairs;
}
}
