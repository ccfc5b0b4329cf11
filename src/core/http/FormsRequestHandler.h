#pragma once

#include "HttpRequestReader.h"
#include "RequestOriginCheck.h"
#include "cHttpServerProcessing.h"

#include <QByteArray>

// The answer of the forms server to what a connection brought: the whole answer's bytes
// for a request read whole, or the refusal of one that could not be read. A request naming
// another host, or giving an origin header twice, is refused; a message is sent only for a
// request that shows it comes from this server's own pages.
class FormsRequestHandler
{
public:
    explicit FormsRequestHandler(cHttpServerProcessing::Services services);

    QByteArray Answer(const HttpRequest &request, const ListenerAddress &listener);
    // 400 for a malformed request, 413 for one too large.
    QByteArray Refusal(HttpRequestReader::State state) const;

private:
    QByteArray CharsetType(const QByteArray &type) const;
    QByteArray ContentType(const QString &pageName) const;

    const Localisation &m_texts;
    cHttpServerProcessing m_processing;
};
