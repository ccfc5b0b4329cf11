#pragma once

#include <QObject>
#include <QString>

class Localisation;

// What the transceiver's reports show on the main window: the colours of the status label,
// red from an INFO 552 report until as many INFO 80 or 81 reports have followed, and the
// test-mode notice, whose coming and going rearranges the window's panels. The window shows
// what it is told through the signals.
class ReportIndicators : public QObject
{
    Q_OBJECT

public:
    // 0x00BBGGRR values; the normal text colour is the system's button-text colour.
    static constexpr quint32 NormalBackground = 0xF0BDA8;
    static constexpr quint32 NormalForeground = 0x80000012;
    static constexpr quint32 AlarmBackground = 0x0000FF;
    static constexpr quint32 AlarmForeground = 0xFFFFFF;

    explicit ReportIndicators(const Localisation &texts, QObject *parent = nullptr) : QObject(parent), m_texts(texts) {}

    // INFO 552: one more report waiting for its INFO 80 or 81.
    void RaiseAlarm();
    // INFO 80 or 81: the colours come back when no INFO 552 waits any more.
    void CountDownAlarm();
    // The colours the transceiver's status report chose; an alarm still waiting for its
    // transmission report keeps its colours over the normal ones, as the report comes with
    // every status poll.
    void ApplyStatusReportColours(quint32 background, quint32 foreground);
    int RedStatusCount() const { return m_redStatusCount; }
    quint32 Background() const { return m_redStatusCount > 0 ? AlarmBackground : NormalBackground; }
    quint32 Foreground() const { return m_redStatusCount > 0 ? AlarmForeground : NormalForeground; }

    void ShowNotice(const QString &text);
    // INFO 502: normal communication is off while the transceiver tests itself.
    void ShowTestModeNotice();
    void HideNotice();
    bool NoticeVisible() const { return m_noticeVisible; }
    QString NoticeText() const { return m_noticeText; }

signals:
    void StatusColoursChanged(quint32 background, quint32 foreground);
    void NoticeChanged(bool visible, const QString &text);
    // The main window arranges its panels again.
    void MainFormSetUpRequested();

private:
    const Localisation &m_texts;
    int m_redStatusCount = 0;
    bool m_noticeVisible = false;
    QString m_noticeText;
};
