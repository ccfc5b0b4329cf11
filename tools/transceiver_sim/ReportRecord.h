#pragma once

#include <QByteArray>
#include <QList>

// An event report the transceiver prints inside its reply to the status poll:
// "INFO 82: ..." or "ERROR 325: ...", optionally followed by more lines of text.
struct ReportRecord
{
    enum class Kind
    {
        Info,
        Error
    };

    Kind kind = Kind::Info;
    int code = 0;
    QList<QByteArray> lines;   // the first line follows "INFO <code>: "

    QList<QByteArray> Render() const
    {
        QList<QByteArray> out = lines.isEmpty() ? QList<QByteArray>{QByteArray()} : lines;
        out.front().prepend((kind == Kind::Info ? "INFO " : "ERROR ") + QByteArray::number(code) + ": ");
        return out;
    }
};
