/*
 * Keeps the alarm count and the notice as state and emits signals when they are to be shown. The
 * count decides which colours win, so a status report can't paint over a pending alarm.
 */
#include "ReportIndicators.h"

#include "l10n/Localisation.h"

namespace
{
constexpr int TestModeNoticeId = 105;
}

void ReportIndicators::RaiseAlarm()
{
    if (m_redStatusCount < std::numeric_limits<qint16>::max())
        ++m_redStatusCount;
    emit StatusColoursChanged(AlarmBackground, AlarmForeground);
}

void ReportIndicators::CountDownAlarm()
{
    // Reports 80 and 81 may come with no alarm pending; the count must not go below zero, or a
    // later alarm would be cancelled out.
    if (m_redStatusCount == 0)
        return;
    if (--m_redStatusCount == 0)
        emit StatusColoursChanged(NormalBackground, NormalForeground);
}

void ReportIndicators::ApplyStatusReportColours(quint32 background, quint32 foreground)
{
    if (m_redStatusCount > 0)
        emit StatusColoursChanged(AlarmBackground, AlarmForeground);
    else
        emit StatusColoursChanged(background, foreground);
}

void ReportIndicators::ShowNotice(const QString &text)
{
    // Stored before the signals, so a directly connected slot that reads the getters finds the new
    // notice.
    m_noticeText = text;
    m_noticeVisible = true;
    emit NoticeChanged(true, m_noticeText);
    emit MainFormSetUpRequested();
}

void ReportIndicators::ShowTestModeNotice()
{
    ShowNotice(m_texts.LoadResString(TestModeNoticeId));
}

void ReportIndicators::HideNotice()
{
    m_noticeVisible = false;
    emit NoticeChanged(false, m_noticeText);
    emit MainFormSetUpRequested();
}
