/*
 * Builds the compose fields, the editor's commands and the send command, in that order, and ties
 * them to the menus. The recall object works on the compose fields, so they must exist before
 * WithRecall prepares the send command's services.
 */
#include "ComposeWindows.h"
#include "SentMessageRecall.h"

#include "main_menus/MainMenus.h"
#include "main_window/MainForm.h"

#include "sending/MessageSending.h"

#include <QPointer>

namespace
{
// The send dialog remembers each message it passes on, which a stopped upload or a refused
// "tx" brings back.
SendCommand::Services WithRecall(SendCommand::Services send, SentMessageRecall *recall)
{
    send.dialog.recall = recall;
    // This handler is a plain callback that Qt does not drop when the recall object is destroyed,
    // so it holds a guarded pointer; the signal connection below ends by itself.
    send.dialog.sending.Uploads().SetStoppedHandler([recall = QPointer<SentMessageRecall>(recall)](const QString &outFileName) {
        if (recall)
            recall->Recall(outFileName);
    });
    QObject::connect(&send.dialog.sending.Replies(), &TransmitReplies::TransmitRefused, recall, &SentMessageRecall::RecallRefused);
    return send;
}
}

ComposeWindows::ComposeWindows(Services services, MainForm &mainWindow)
    : m_fields(new ComposeFields(services.fields, mainWindow)),
      m_editor(new EditorCommands(std::move(services.editor), mainWindow)),
      m_send(new SendCommand(WithRecall(std::move(services.send), new SentMessageRecall(*m_fields, mainWindow)), mainWindow))
{
    m_fields->EnableEditorGUI(mainWindow.IsComposeEditable());
}

void ComposeWindows::SetMenuHandlers(MainMenus &menus)
{
    menus.SetHandler(QStringLiteral("SendMessage"), [this] { SendMessage_Click(); });
    m_editor->SetMenuHandlers(menus);
}
