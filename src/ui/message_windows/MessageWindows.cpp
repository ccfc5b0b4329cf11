/*
 * Opens the message viewer and the signature editor when they are asked for, and carries the
 * viewer's stepping back to the lists. A list shows a message through LoadText; the viewer's Next
 * and Previous return through Step, which tells the list of that kind to move. Both windows are
 * held in a QPointer, which becomes null once the window is destroyed, so the next request builds
 * a new one.
 */
#include "MessageWindows.h"

#include "DefineSignatureForm.h"
#include "MessageForm.h"

#include "lists/MainLists.h"
#include "main_menus/MainMenus.h"
#include "main_window/MainForm.h"

namespace
{
constexpr int DefineSignatureHotListId = 1998;

MainLists::List ListOf(IMessageOpener::Kind kind)
{
    switch (kind) {
    case IMessageOpener::SentItem: return MainLists::List::SentItems;
    case IMessageOpener::Egc: return MainLists::List::Egc;
    // ReceivedMessage lands here, as does any kind without a case of its own.
    default: return MainLists::List::Inbox;
    }
}
}

MessageWindows::MessageWindows(Services services, MainForm &mainWindow)
    : QObject(&mainWindow), m_services(std::move(services)), m_mainWindow(mainWindow)
{
}

void MessageWindows::TextSizeChanged(int size)
{
    if (m_viewer)
        m_viewer->SetTextSize(size);
}

void MessageWindows::SetMenuHandlers(MainMenus &menus)
{
    menus.SetHandler(QStringLiteral("DefineSignature"), [this] { DefineSignature_Click(); });
}

MessageForm *MessageWindows::Viewer() const
{
    return m_viewer;
}

DefineSignatureForm *MessageWindows::SignatureEditor() const
{
    return m_signature;
}

bool MessageWindows::LoadText(const QString &folder, const QString &fileName, bool nextAvailable, bool previousAvailable,
                              Kind kind)
{
    if (!m_viewer) {
        const Services &s = m_services;
        // Both callbacks end in Step; the flag is true for Next and false for Previous.
        m_viewer = new MessageForm({s.texts, s.user, s.messages, s.errorLog, s.prompt, s.dialogs, s.font, s.folders,
                                    [this](Kind shown) { Step(shown, true); }, [this](Kind shown) { Step(shown, false); }},
                                   m_mainWindow);
    }
    // Passes on the viewer's inverted result: true means the message was not shown.
    return m_viewer->LoadText(folder, fileName, nextAvailable, previousAvailable, kind);
}

void MessageWindows::SetStepsAvailable(bool nextAvailable, bool previousAvailable)
{
    if (m_viewer)
        m_viewer->SetStepsAvailable(nextAvailable, previousAvailable);
}

void MessageWindows::Step(Kind kind, bool next)
{
    // Before SetLists has been called there is nothing to step through.
    if (!m_lists)
        return;
    if (next)
        m_lists->Next(ListOf(kind));
    else
        m_lists->Previous(ListOf(kind));
}

void MessageWindows::DefineSignature_Click()
{
    if (!m_signature)
        m_signature = new DefineSignatureForm({m_services.texts, m_services.settings, m_services.prompt}, &m_mainWindow);
    m_signature->ShowStoredSignature();
    m_signature->show();
    m_signature->raise();
    m_signature->activateWindow();
    if (m_services.countUse)
        m_services.countUse(DefineSignatureHotListId, 0);
}
