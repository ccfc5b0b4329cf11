#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

// What the transceiver answers to one command line, after its echo: whole lines (each
// followed by the reply line ending), then raw bytes written as they are (a typed file),
// then the prompt, or the question the unit asks in its place. An upload command instead
// announces how many bytes of file follow.
struct SimReply
{
    QList<QByteArray> lines;
    QByteArray rawTail;
    QByteArray uploadName;
    qsizetype uploadSize = -1;   // >= 0: the command starts an upload of that many bytes
    std::optional<QByteArray> prompt = std::nullopt;
};
