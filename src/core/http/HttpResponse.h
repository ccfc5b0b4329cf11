#pragma once

#include <QByteArray>

// The bytes of an answer: the status line, the type of the body with its character set,
// its length, and that the server closes the connection after it.
namespace HttpResponse
{
enum Status
{
    Ok = 200,
    BadRequest = 400,
    Forbidden = 403,
    NotFound = 404,
    PayloadTooLarge = 413
};

QByteArray Build(int status, const QByteArray &contentType, const QByteArray &body);
}
