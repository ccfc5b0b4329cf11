#pragma once

#include "text/TextCodec.h"

#include <QList>
#include <QPair>
#include <QString>

// The parameters of a request: the query's pairs, then the body's, in the order sent.
// Keys and values are URL-decoded in the code page the server's pages are served in, which
// a browser encodes a form's fields in; an item without "=" keeps its text as the key, as
// sent, with an empty value.
using WebRequestParameters = QList<QPair<QString, QString>>;

namespace WebRequestParameterList
{
WebRequestParameters Parse(const QString &query, const QString &body, CodePage page);
}
