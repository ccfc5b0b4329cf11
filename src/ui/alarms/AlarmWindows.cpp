/*
 * Opens the two alarm pop-ups and the sound test window on demand, and reuses a window while it is
 * still open. A closed window deletes itself and its QPointer turns null, so a null pointer means
 * that none is open and the next call builds a new one. Both raise methods build through Open,
 * which places the pop-up, and then call Raise, also on one already standing.
 */
#include "AlarmWindows.h"

#include "AlarmPlacement.h"
#include "TestSoundForm.h"

#include <QGuiApplication>
#include <QScreen>

namespace
{
enum TextId
{
    DistressPriorityMessage = 2254,
    EgcAlarmCaption = 4792,
    EgcAlarmHeadline = 4793,
    MessageAlarmCaption = 4794
};

const AlarmPopup::Design EgcAlarmDesign{"EGC_DistressMsgForm", EgcAlarmCaption, "EGC Distress/Urgent Message received!",
                                        EgcAlarmHeadline, "DISTRESS / URGENT EGC MESSAGE", "DummyOption", "FocusDummy"};
const AlarmPopup::Design MessageAlarmDesign{"DistressMessageForm", MessageAlarmCaption, "Message with distress priority received",
                                            DistressPriorityMessage, "DISTRESS PRIORITY MESSAGE", "OptionDummy", "DummyButton"};
}

AlarmWindows::AlarmWindows(Services services) : m_services(std::move(services))
{
}

AlarmWindows::~AlarmWindows()
{
    // Deleting through a null QPointer does nothing, so windows closed earlier need no test.
    delete m_egcAlarm;
    delete m_messageAlarm;
    delete m_testSound;
}

TestSoundForm *AlarmWindows::OpenTestSound()
{
    if (!m_testSound)
        m_testSound = new TestSoundForm(m_services.sound, m_services.texts, m_services.mainWindow);
    m_testSound->show();
    m_testSound->raise();
    return m_testSound;
}

AlarmPopup *AlarmWindows::Open(const AlarmPopup::Design &design, std::function<void()> acknowledged)
{
    auto *popup = new AlarmPopup(design, m_services.texts, m_services.sound, m_services.mainWindow,
                                 m_services.closeScreenSaver, std::move(acknowledged));
    // Two alarms raised together must both be seen: the new one goes beside the one standing.
    const AlarmPopup *standing = m_egcAlarm ? m_egcAlarm.data() : m_messageAlarm.data();
    // A caller comes here only with its own pointer null and assigns it after the return, so
    // standing can only be the other alarm.
    if (standing) {
        const QScreen *screen = standing->screen() ? standing->screen() : QGuiApplication::primaryScreen();
        const QRect available = screen ? screen->availableGeometry() : QRect();
        popup->move(PlaceBesideStandingAlarm(standing->frameGeometry(), popup->frameGeometry().size(), available));
    }
    return popup;
}

void AlarmWindows::RaiseEgcAlarm()
{
    if (!m_egcAlarm)
        m_egcAlarm = Open(EgcAlarmDesign, m_services.showEgcList);
    m_egcAlarm->Raise();
}

void AlarmWindows::RaiseMessageAlarm(int priority, const QString &headline)
{
    if (!m_messageAlarm) {
        // The flag belongs to the pop-up just closed. Left true, it would keep an urgent headline
        // (priority 2) off the new window after a distress alarm (3) was acknowledged, and the
        // design's distress headline would show.
        m_distressStanding = false;
        m_messageAlarm = Open(MessageAlarmDesign, m_services.showInbox);
    }
    // The operator must still read that a distress message waits.
    if (priority == DistressPriority || !m_distressStanding) {
        m_messageAlarm->SetHeadline(headline);
        m_distressStanding = priority == DistressPriority;
    }
    m_messageAlarm->Raise();
}
