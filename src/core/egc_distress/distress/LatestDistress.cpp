/*
 * Asks the transceiver with "st -a" how the latest distress alert and distress test went, and
 * turns the reply into two texts in the user's language. Request sets a flag that HandleReply uses
 * up, so a reply nobody asked for is dropped without touching the wait window. Read cuts both
 * values out of the same reply by their labels; only the label and the text standing for
 * "accepted" differ.
 */
#include "LatestDistress.h"

#include "engine/WaitWindows.h"
#include "session/ICommandSender.h"

#include "l10n/Localisation.h"
#include "text/TextHelpers.h"

namespace
{
enum TextId
{
    None = 2332,
    ReceivedByMrcc = 2848,
    Successful = 2849,
    Rejected = 2948
};

// The label and what separates it from its value take 23 characters.
constexpr int ValueOffset = 23;
constexpr QChar Etx(3);

// The value after a label, up to the ETX that ends it.
QString ValueAfter(const QString &reply, const QString &label)
{
    const qsizetype start = reply.indexOf(label, 0, Qt::CaseInsensitive);
    if (start < 0)
        return {};
    // A missing ETX gives -1 and is turned away by the check below, like an ETX that comes before
    // the value's column. An ETX exactly 23 characters after the label's start yields an empty
    // value.
    const qsizetype end = reply.indexOf(Etx, start);
    if (end < start + ValueOffset)
        return {};
    return TextHelpers::TrimBlanks(reply.mid(start + ValueOffset, end - start - ValueOffset));
}

QString Translated(const QString &value, int accepted, const Localisation &texts)
{
    if (value.compare(QStringLiteral("none"), Qt::CaseInsensitive) == 0)
        return texts.LoadResString(None);
    if (value.compare(QStringLiteral("accepted"), Qt::CaseInsensitive) == 0)
        return texts.LoadResString(accepted);
    if (value.compare(QStringLiteral("rejected"), Qt::CaseInsensitive) == 0)
        return texts.LoadResString(Rejected);
    return value;
}
}

LatestDistress::LatestDistress(ICommandSender &commands, WaitWindows &waits, const Localisation &texts, QObject *parent)
    : QObject(parent), m_commands(commands), m_waits(waits), m_texts(texts)
{
}

void LatestDistress::Request()
{
    m_requested = true;
    m_commands.SendCommand(QStringLiteral("st -a"), false, true);
    m_waits.ShowWaitForm();
}

void LatestDistress::HandleReply(const QString &reply)
{
    // The flag falls before Show is emitted, so a new Request made from a slot of Show stays
    // pending.
    if (!std::exchange(m_requested, false))
        return;
    const Outcomes outcomes = Read(reply, m_texts);
    m_waits.UnloadWaitForm();
    emit Show(outcomes);
}

LatestDistress::Outcomes LatestDistress::Read(const QString &reply, const Localisation &texts)
{
    // Two blanks after the alert's label keep it from matching the test's line.
    return {Translated(ValueAfter(reply, QStringLiteral("Latest Distress  ")), ReceivedByMrcc, texts),
            Translated(ValueAfter(reply, QStringLiteral("Latest Distress test")), Successful, texts)};
}
