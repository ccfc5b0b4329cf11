#include "StatusText.h"

#include "Clock.h"

#include "text/Conversions.h"
#include "text/TextHelpers.h"

StatusText::StatusText(const IClock &clock, QObject *parent) : QObject(parent), m_clock(clock)
{
}

void StatusText::ShowStatusText(const QString &text)
{
    m_text = Conversions::FormatDate(m_clock.Now(), QStringLiteral("yyyy-mm-dd hh:mm:ss")) + QStringLiteral(": ")
        + TextHelpers::CleanStatusText(text);
    emit Changed(m_text);
}
