/*
 * Puts the status line, three headers and the body together into one byte array, ready to send.
 */
#include "HttpResponse.h"

namespace
{
QByteArray Reason(int status)
{
    switch (status) {
    case HttpResponse::Ok: return "OK";
    case HttpResponse::BadRequest: return "Bad Request";
    case HttpResponse::Forbidden: return "Forbidden";
    case HttpResponse::NotFound: return "Not Found";
    case HttpResponse::PayloadTooLarge: return "Payload Too Large";
    // A status not listed above still gives a well-formed status line.
    default: return "Unknown";
    }
}
}

namespace HttpResponse
{
QByteArray Build(int status, const QByteArray &contentType, const QByteArray &body)
{
    // The length counts bytes, so the body must already be encoded.
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + Reason(status) + "\r\nContent-Type: " + contentType +
           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}
}
