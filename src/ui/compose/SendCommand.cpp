/*
 * Decides whether the message in the main window may go on to the send dialog, and opens that
 * dialog. A click gathers the present state into one value, lets CheckSendCommand judge it, and
 * ends in a refusal, the password window or the dialog. The password window receives the last step
 * as a callback, so both permitted ways run through the same member SendCurrentMessage.
 */
#include "SendCommand.h"

#include "main_window/MainForm.h"
#include "password_windows/VerifyTransmitPasswordForm.h"
#include "reporting_windows/MsgOceanRegionNotFound.h"

#include "passwords/AccessPasswords.h"
#include "sending/SendCommandCheck.h"
#include "sending/SendCurrentMessage.h"

#include "session/CSession.h"

#include "l10n/Localisation.h"
#include "settings/CConfiguration.h"
#include "system/UserPrompt.h"
#include "text/TextHelpers.h"

#include <QLineEdit>

namespace
{
// Numbers of texts in the localisation; SendMessage is instead the item id under which the
// command's use is counted.
enum TextId
{
    SendMessage = 2020,
    SelectDefaults = 2692,
    GoToSetup = 2693,
    DefaultsFailure = 2694,
    MobileNotConnected = 2740
};

const QString Info = QStringLiteral("Info");
const QString NotAllowed = QStringLiteral("Sending not allowed");

QString TwoParts(const QString &first, const QString &second)
{
    return first + TextHelpers::CrLf + TextHelpers::CrLf + second;
}
}

// The main window becomes the Qt parent and so deletes this object with itself.
SendCommand::SendCommand(Services services, MainForm &mainWindow)
    : QObject(&mainWindow), m_services(std::move(services)), m_window(mainWindow)
{
}

void SendCommand::SendMessage_Click()
{
    // Comes before the checks, so the editor is in view even when the command is refused.
    m_window.ChangeToEditor();
    const SendingForm::Services &dialog = m_services.dialog;
    const SendCommandState state =
        SendCommandState::Read(m_services.mobileStatus, m_services.configuration, m_services.settings,
                               dialog.session.MessagePriority(), m_services.passwords.Transmit().IsSet());
    const Localisation &texts = dialog.texts;
    switch (CheckSendCommand(state)) {
    case SendCommandVerdict::NoOceanRegion: (new MsgOceanRegionNotFound(texts, &m_window))->show(); break;
    case SendCommandVerdict::NotConnected: Refuse(TwoParts(texts.LoadResString(MobileNotConnected), NotAllowed), Info); break;
    case SendCommandVerdict::DistressInProgress:
        Refuse(TwoParts(QStringLiteral("Sending Distress in progress!"), NotAllowed), Info);
        break;
    case SendCommandVerdict::LinkTestInProgress: Refuse(TwoParts(QStringLiteral("Link Test in progress!"), NotAllowed), Info); break;
    case SendCommandVerdict::NoDefaultLesOrIsp:
        Refuse(TwoParts(texts.LoadResString(SelectDefaults), texts.LoadResString(GoToSetup)), texts.LoadResString(DefaultsFailure));
        break;
    case SendCommandVerdict::AskTransmitPassword:
        // Made at the first need and kept for later requests, so the window must outlive its own
        // closing.
        if (!m_password)
            m_password = new VerifyTransmitPasswordForm(m_services.passwords.Transmit(), texts, dialog.prompt, &m_window);
        m_password->Ask([this] { SendCurrentMessage(); });
        break;
    case SendCommandVerdict::Send: SendCurrentMessage(); break;
    }
    // Counted after any verdict, refusals included.
    if (m_services.countUse)
        m_services.countUse(SendMessage, 0);
}

void SendCommand::Refuse(const QString &text, const QString &title)
{
    // With no prompt given, a refusal passes silently.
    if (m_services.dialog.prompt)
        m_services.dialog.prompt->Show(text, title, PromptButtons::Ok);
}

void SendCommand::SendCurrentMessage()
{
    // The name must be the object name of a line edit inside the main window, as the result is
    // used at once.
    const auto field = [this](const char *name) { return m_window.findChild<QLineEdit *>(QLatin1String(name))->text(); };
    const SendingForm::Services &dialog = m_services.dialog;
    // The leading :: picks the free function; without it the name would find this member. An empty
    // result ends the command with no dialog opened.
    const std::optional<SendDialogPresets> presets =
        ::SendCurrentMessage(field("ToFieldText"), field("CCFieldText"), field("BccFieldText"), dialog.prompt, dialog.texts,
                             dialog.user, m_services.settings, m_services.configuration);
    if (!presets)
        return;
    // A dialog closed is released as soon as the event loop runs: a new one opens fresh.
    if (!m_dialog || !m_dialog->isVisible())
        m_dialog = new SendingForm(dialog, m_window);
    // Also reaches a dialog that is still visible, so repeating the command refreshes it instead
    // of opening a second one.
    m_dialog->Preset(*presets);
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}
