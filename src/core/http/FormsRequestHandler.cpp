/*
 * Turns a request, or the reader's failure state, into the complete bytes of an HTTP answer.
 * Answer first checks the headers that tell where the request comes from, then hands the decoded
 * request to the forms processing and encodes the resulting body. Decoding, encoding and the
 * charset named in the answer all follow the code page of the same texts object, so they must stay
 * in step.
 */
#include "FormsRequestHandler.h"

#include "HttpResponse.h"

#include "l10n/Localisation.h"
#include "text/TextCodec.h"

#include <QFileInfo>

namespace
{
const QString EmptyBody = QStringLiteral("No data in file");
const QByteArray OtherHost = "Error, the request names another server.";
const QByteArray RepeatedHeader = "Error, the request gives a header twice.";
}

// The texts are held by reference and must outlive the handler.
FormsRequestHandler::FormsRequestHandler(cHttpServerProcessing::Services services)
    : m_texts(services.texts), m_processing(services)
{
}

QByteArray FormsRequestHandler::Answer(const HttpRequest &request, const ListenerAddress &listener)
{
    // Must come before the host check: Header() gives only the first of several equal headers, so
    // the later checks would judge one value and overlook the other.
    if (RequestOriginCheck::HasRepeatedOriginHeader(request))
        return HttpResponse::Build(HttpResponse::BadRequest, CharsetType("text/plain"), RepeatedHeader);
    if (!RequestOriginCheck::HostAllowed(request, listener))
        return HttpResponse::Build(HttpResponse::Forbidden, CharsetType("text/plain"), OtherHost);
    // A listener on all interfaces has no single address to put into a page, so the loopback
    // address stands in for it. The last field tells the processing whether the request showed
    // that it came from this server's own pages.
    const cHttpServerProcessing::Context context{ListenerAddress::IsAny(listener.address) ? QStringLiteral("127.0.0.1") : listener.address.toString(),
                                                 QString::number(listener.port), RequestOriginCheck::FromOwnPages(request, listener)};
    const CodePage page = m_texts.TextCodePage();
    const cHttpServerProcessing::Answer answer = m_processing.ProcessData(TextCodec::Decode(request.bytes, page), context);
    const QString body = answer.body.isEmpty() ? EmptyBody : answer.body;
    // Only a successful answer takes its type from the page name; the text of any other status
    // goes out as HTML.
    const QByteArray type = answer.status == HttpResponse::Ok ? ContentType(answer.pageName) : CharsetType("text/html");
    return HttpResponse::Build(answer.status, type, TextCodec::Encode(body, page));
}

QByteArray FormsRequestHandler::Refusal(HttpRequestReader::State state) const
{
    if (state == HttpRequestReader::State::TooLarge)
        return HttpResponse::Build(HttpResponse::PayloadTooLarge, CharsetType("text/plain"), "Error, the request is too large.");
    // Every state except TooLarge ends here, so call this only after reading has failed.
    return HttpResponse::Build(HttpResponse::BadRequest, CharsetType("text/plain"), "Error, the request could not be read.");
}

QByteArray FormsRequestHandler::CharsetType(const QByteArray &type) const
{
    return type + "; charset=" + (m_texts.TextCodePage() == CodePage::Windows1251 ? "windows-1251" : "windows-1252");
}

// Pages and the answers of the commands are HTML; the other files a form may load keep
// their own type, so a browser uses its script, style sheet or picture.
QByteArray FormsRequestHandler::ContentType(const QString &pageName) const
{
    // Only the part after the last dot counts, in lower case: "form.min.JS" gives "js".
    const QString suffix = QFileInfo(pageName).suffix().toLower();
    if (suffix == QLatin1String("js"))
        return CharsetType("text/javascript");
    if (suffix == QLatin1String("css"))
        return CharsetType("text/css");
    if (suffix == QLatin1String("txt"))
        return CharsetType("text/plain");
    if (suffix == QLatin1String("gif") || suffix == QLatin1String("png"))
        return "image/" + suffix.toLatin1();
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "image/jpeg";
    return CharsetType("text/html");
}
