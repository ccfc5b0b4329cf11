#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The parameters of a request: the query's pairs, then the body's, in the order sent.
// Keys and values are URL-decoded; an item without "=" keeps its text as the key, as
// sent, with an empty value.
using WebRequestParameters = QList<QPair<QString, QString>>;

namespace WebRequestParameterList
{
WebRequestParameters Parse(const QString &query, const QString &body);
}
