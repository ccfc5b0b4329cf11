#include "InfoWindows.h"

#include "LinkTestForm.h"
#include "TransceiverStatusForm.h"

#include "status/StatusReplies.h"

namespace
{
// The window is made, or brought forward when it is open. A closed window is released
// later, so it is made afresh, never shown again.
template <typename Form, typename Make>
Form *Raise(QPointer<Form> &form, Make make)
{
    if (!form || !form->isVisible()) {
        form = make();
        form->setAttribute(Qt::WA_DeleteOnClose);
    }
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}
}

InfoWindows::InfoWindows(Services services, QWidget *owner) : QObject(owner), m_services(services), m_owner(owner)
{
    connect(&services.replies, &StatusReplies::TransceiverStatusWindowRequested, this, &InfoWindows::ShowTransceiverStatus);
    connect(&services.replies, &StatusReplies::LinkTestWindowRequested, this, &InfoWindows::ShowLinkTest);
}

TransceiverStatusForm *InfoWindows::StatusWindow() const
{
    return m_status;
}

LinkTestForm *InfoWindows::LinkTestWindow() const
{
    return m_linkTest;
}

void InfoWindows::ShowTransceiverStatus()
{
    Raise(m_status, [this] {
        return new TransceiverStatusForm(m_services.replies, m_services.dialogs, m_services.texts, m_owner);
    });
}

void InfoWindows::ShowLinkTest(const QString &result)
{
    Raise(m_linkTest, [this] {
        return new LinkTestForm(m_services.commands, m_services.dialogs, m_services.texts, m_owner);
    })->SetResult(result);
}
