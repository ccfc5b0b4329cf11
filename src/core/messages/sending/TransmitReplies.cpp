#include "TransmitReplies.h"

#include "FailedTransmission.h"

#include "sent/OutboxStatus.h"
#include "sent/cOutBox.h"

#include "engine/ReplyFormat.h"

#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "settings/AppName.h"
#include "text/FormatMsg.h"

#include <QRegularExpression>

namespace
{
enum TextId
{
    CheckSizeAndDnid = 2824,
    TransmissionFailed = 2825,
    NotAllowedAsEgcReceiver = 2826,
    AcceptanceNotKept = 4100
};

enum Style
{
    Critical = 16,
    Information = 64
};

constexpr int MessageTooLongOrNoDnid = 121;
const QString CrLf = QStringLiteral("\r\n");

struct ErrorLine
{
    int number = 0;
    QString text;
};

// The first line that starts "ERROR <number>:", whatever line ending the unit uses.
ErrorLine ErrorOf(const QString &reply)
{
    static const QRegularExpression line(QStringLiteral("^ERROR +(\\d+): ?([^\\r\\n]*)"),
                                         QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = line.match(reply);
    if (!match.hasMatch())
        return {};
    return {match.captured(1).toInt(), match.captured(2)};
}
}

TransmitReplies::TransmitReplies(cOutBox &outbox, const ReplyFormat &format, const Localisation &texts, cErrorQueue &messages,
                                 QObject *parent)
    : QObject(parent), m_outbox(outbox), m_format(format), m_texts(texts), m_messages(messages)
{
}

void TransmitReplies::HandleTransmitReply(const QString &reply)
{
    if (reply.contains(QStringLiteral("ERROR 250:"), Qt::CaseInsensitive))
        HandleTxEgcOnly(reply);
    else if (reply.contains(QStringLiteral("ERROR"), Qt::CaseInsensitive))
        HandleTxError(reply);
    else if (m_format.IsWholeReply(reply))
        NoteAccepted(reply);
    // A reply cut short by the time-out may still have held a refusal: the unit's answer
    // stays unknown.
}

void TransmitReplies::NoteTransmitGoing(const QString &command)
{
    // A failure is told once, when the reply shows the unit took the file and the note is
    // tried again.
    if (const QString file = TransmittedFile(command); !file.isEmpty())
        m_outbox.MarkTransmitWritten(file);
}

QString TransmitReplies::TransmittedFile(const QString &command)
{
    return command.startsWith(QStringLiteral("tx ")) ? EchoedFile(command) : QString();
}

void TransmitReplies::NoteAccepted(const QString &reply)
{
    const QString file = EchoedFile(reply);
    if (file.isEmpty())
        return;
    // With the "tx" noted as gone out, the line still waits for its reports after a restart,
    // only behind the answered ones; without it, it would read "PC Cleared".
    if (const std::optional<RuntimeError> error = m_outbox.MarkTransmitAccepted(file);
        error && m_outbox.TransmitStage(file) == TransmitNotes::Stage::NotWritten)
        m_messages.PostMessageBox(FormatMsg(m_texts.LoadResString(AcceptanceNotKept), {file, error->description}), AppName,
                                  Information);
}

QString TransmitReplies::EchoedFile(const QString &reply)
{
    const qsizetype echoEnd = reply.indexOf(u'\n');
    const QString echo = reply.left(echoEnd < 0 ? reply.size() : echoEnd);
    return echo.split(u' ', Qt::SkipEmptyParts).value(1).trimmed();
}

void TransmitReplies::HandleTxError(const QString &reply)
{
    const QString file = EchoedFile(reply);
    if (!file.isEmpty()) {
        m_outbox.MarkTransmitRefused(file);
        MarkTransmissionFailed(m_outbox, file, OutboxStatus::TransmitErrorRefNo);
        const ErrorLine error = ErrorOf(reply);
        QString text = m_texts.LoadResString(TransmissionFailed) + CrLf + CrLf + QStringLiteral("Error ")
            + QString::number(error.number) + QStringLiteral(": ") + error.text + CrLf;
        if (error.number == MessageTooLongOrNoDnid)
            text += m_texts.LoadResString(CheckSizeAndDnid);
        m_messages.PostMessageBox(text, AppName, Critical);
        emit TransmitRefused(file);
    }
    emit EditorViewWanted();
}

void TransmitReplies::HandleTxEgcOnly(const QString &reply)
{
    const QString file = EchoedFile(reply);
    if (!file.isEmpty()) {
        m_outbox.MarkTransmitRefused(file);
        MarkTransmissionFailed(m_outbox, file, OutboxStatus::EgcOnlyRefNo);
    }
    m_messages.PostMessageBox(m_texts.LoadResString(NotAllowedAsEgcReceiver), AppName, Information);
}
