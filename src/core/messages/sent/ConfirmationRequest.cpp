/*
 * Queues a "co" command that asks about one sent message. Request makes its checks in order, and
 * the first to fail ends it through Refuse with nothing noted. The setting holds the file name of
 * the request under way and turns further ones away until it is empty again.
 */
#include "ConfirmationRequest.h"

#include "OutboxStatus.h"
#include "cOutBox.h"

#include "session/CommandLine.h"

#include "l10n/Localisation.h"
#include "settings/SettingsTable.h"
#include "desktop/UserPrompt.h"

namespace
{
enum TextId
{
    ConfirmationRequestTitle = 2366,
    ConfReqNotPossible = 2691,
    ReferenceNotKnownYet = 3240,
    OnlyOneRequest = 5201
};
}

ConfirmationRequest::Outcome ConfirmationRequest::Request(const QString &fileName, const QString &les, const QString &refNo)
{
    const Localisation &texts = m_services.texts;
    if (fileName.isEmpty()
        || m_services.outbox.GetIndexValue(OutboxIndexLine::FileNameField, fileName, OutboxIndexLine::StatusField) == cOutBox::NotFound)
        return Refuse(Outcome::NotInIndex, texts.LoadResString(ConfReqNotPossible));
    if (!m_services.settings.GetIniValue(SettingName).isEmpty())
        return Refuse(Outcome::Outstanding, texts.LoadResString(OnlyOneRequest));
    // A missing reference shows in two ways: as blank text or as the OutboxStatus::None mark.
    if (refNo.trimmed().isEmpty() || refNo == OutboxStatus::None)
        return Refuse(Outcome::ReferenceUnknown, texts.LoadResString(ReferenceNotKnownYet));
    const CommandLine command = CommandLine(QStringLiteral("co")).Word(refNo).Word(les);
    // Tested before SendTo so that the user reads which value was refused, not the general text.
    if (command.IsRefused())
        return Refuse(Outcome::ValueRefused, command.RefusalText(texts));
    if (!command.SendTo(m_services.commands, true, false))
        return Refuse(Outcome::NotQueued, texts.LoadResString(ConfReqNotPossible));
    // Both notes wait for the queue's yes; a setting written earlier would block later requests
    // although no command was queued.
    m_services.outbox.UpdateOutBoxFile(fileName, QString(), OutboxStatus::ConfReq, true);
    m_services.settings.SetIniValue(SettingName, fileName, true);
    return Outcome::Queued;
}

ConfirmationRequest::Outcome ConfirmationRequest::Refuse(Outcome outcome, const QString &text)
{
    // Without a prompt the returned outcome is the only sign of the refusal.
    if (m_services.prompt)
        m_services.prompt->Show(text, m_services.texts.LoadResString(ConfirmationRequestTitle), PromptButtons::Ok);
    return outcome;
}
