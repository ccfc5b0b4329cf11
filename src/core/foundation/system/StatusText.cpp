#include "StatusText.h"

#include "Clock.h"

#include "text/Conversions.h"
#include "text/TextHelpers.h"

StatusText::StatusText(const IClock &clock, QObject *parent) : QObject(parent), m_clock(clock)
{
}

void StatusText::ShowStatusText(const QString &text)
{
    // A reply full of reports shows one after another at the same time: the stamp is made once.
    const QDateTime now = m_clock.Now();
    if (!m_stamp || m_stamp->date != now.date() || m_stamp->time != now.time())
        m_stamp = Stamp{now.date(), now.time(), Conversions::FormatDate(now, QStringLiteral("yyyy-mm-dd hh:mm:ss")) + QStringLiteral(": ")};
    m_text = m_stamp->text + TextHelpers::CleanStatusText(text);
    emit Changed(m_text);
}
