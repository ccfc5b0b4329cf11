/*
 * Takes one recipient group after another out of the matrix of names and carries each through a
 * CTransmission of its own. BuildTransmissions gives back the names still to be sent, which are
 * the input of the next pass. The outcome grows only by groups whose steps all succeeded, so after
 * an early stop it tells exactly what was queued. SendComposedMessage relies on this to work out
 * which names stay in the fields.
 */
#include "SendMessageGroups.h"

#include "CMessage.h"
#include "CTransmission.h"

#include "session/CSession.h"

#include "files/DataFolders.h"
#include "files/DatedFileName.h"
#include "les_isp/IspList.h"
#include "settings/SettingsTable.h"

namespace
{
constexpr quint8 DistressPriority = 1;

using Step = SendOutcome::Step;

// The steps after the group is formed, in order; false from any stops the send. The index
// line comes before the upload and "tx": a line that cannot be written leaves nothing
// queued, and a message that goes out always has its line.
Step RunSteps(CTransmission &transmission, const QString (&aliases)[3])
{
    // The group is the one BuildTransmissions formed, so that call must come before this function.
    const auto [network, presentation] = transmission.CurrentGroup();
    if (!transmission.ConvertAddresses())
        return Step::ConvertAddresses;
    if (!transmission.FormatMessage(network, presentation))
        return Step::FormatMessage;
    if (!transmission.SaveFileInOutBox())
        return Step::SaveFileInOutBox;
    // Reported as SendMessage although nothing has been queued yet; asking here keeps a refused
    // message out of the index.
    if (!transmission.CanTransmit())
        return Step::SendMessage;
    if (!transmission.WriteOutLog(network, presentation, aliases[0], aliases[1], aliases[2]))
        return Step::WriteOutLog;
    // Neither can fail once CanTransmit said yes.
    if (!transmission.TransferMessage())
        return Step::TransferMessage;
    if (!transmission.SendMessage())
        return Step::SendMessage;
    return Step::None;
}

// The names a group took out of the matrix, by kind.
std::array<QStringList, 3> TakenNames(const RecipientMatrix &before, const RecipientMatrix &after)
{
    // Compares the matrix before and after a group was formed. The network and presentation are
    // dropped, and names are gathered under To, Cc and Bcc only.
    std::array<QStringList, 3> names;
    for (int network = 0; network < RecipientMatrix::NetworkTypes; ++network)
        for (int presentation = 0; presentation < RecipientMatrix::Presentations; ++presentation)
            for (int kind = 0; kind < RecipientMatrix::Kinds; ++kind) {
                QStringList left = after.Cell(network, presentation, kind).split(u';', Qt::SkipEmptyParts);
                // Each name left over cancels one equal name, so duplicates are counted correctly:
                // "A;B;A" before and "A" after gives B and A as taken.
                for (const QString &name : before.Cell(network, presentation, kind).split(u';', Qt::SkipEmptyParts))
                    if (!left.removeOne(name))
                        names[kind].append(name);
            }
    return names;
}
}

SendOutcome SendMessageGroups(const TransmissionServices &services, CMessage &message, RecipientMatrix names,
                              const SendChoices &choices)
{
    SendOutcome outcome;
    // Recipients and aliases are both set from the full matrix, before the loop starts to shrink
    // names.
    message.SetRecipientMatrix(names);
    message.SetFieldAliases(names);
    // Nothing in the body sets the Status, so the loop is left by one of its breaks. A message
    // already at StatusStop sends nothing and gives an empty outcome.
    while (message.Status() < CMessage::StatusStop) {
        CTransmission transmission(services);
        transmission.SetParameters(services.settings.GetIniValue(IspList::DefaultIspEntry),
                                   choices.requestConfirmation, choices.printMessage, choices.desEncrypted);
        transmission.SetPriority(services.session.MessagePriority());
        // The copy is needed because the next line overwrites names; the difference between the
        // two is this group.
        const RecipientMatrix before = names;
        names = transmission.BuildTransmissions(names);
        // No group could be formed, which is the normal end once the names are used up: stoppedAt
        // stays None.
        if (!transmission.AddressesFound())
            break;
        const auto [network, presentation] = transmission.CurrentGroup();
        transmission.SetLESUsed(transmission.LesFor(network));
        // The groups queued in earlier passes stay in the outcome; only this one and those after
        // it are not sent.
        if (transmission.LESUsed().isEmpty()) {
            outcome.stoppedAt = Step::LesUsed;
            outcome.textId = CTransmission::NoLesResult(network);
            break;
        }
        // Each transmission has a message of its own, so the subject and text are copied into it
        // for each group.
        transmission.Message().SetSubject(message.Subject());
        transmission.Message().SetTextField(message.TextField());
        transmission.SetOutFileName(services.names.MakeDatedFileName(services.folders.OutboxDir, QStringLiteral("out")));
        const bool distress = transmission.Priority() == DistressPriority;
        // The index line shows the names the user chose, looked up by the group's network and
        // presentation; a distress message shows a fixed text and no Cc or Bcc.
        const QString aliases[3] = {
            distress ? QStringLiteral("SEARCH & RESCUE") : message.GetFieldAliases(network, presentation, 0),
            distress ? QString() : message.GetFieldAliases(network, presentation, 1),
            distress ? QString() : message.GetFieldAliases(network, presentation, 2)};
        outcome.stoppedAt = RunSteps(transmission, aliases);
        if (outcome.stoppedAt == Step::SaveFileInOutBox || outcome.stoppedAt == Step::WriteOutLog)
            outcome.sentItemsError = transmission.SentItemsError();
        // This group's names have already left the matrix but are not recorded as queued, so the
        // caller can put them back in the fields.
        if (outcome.stoppedAt != Step::None)
            break;
        // sentFiles and sentNames grow together: the same index in both means the same
        // transmission, as MessagesOnTheirWay::Remember expects.
        outcome.sentFiles.append(transmission.OutFileName());
        outcome.sentNames.append(TakenNames(before, names));
        for (int kind = 0; kind < 3; ++kind)
            outcome.queuedNames[kind] += outcome.sentNames.constLast()[kind];
        // Names still in the matrix are not sent to, as a distress message goes out once.
        if (distress)
            break;
    }
    // Set on every way out of the loop, after a failure too, so passing the same message in again
    // would send nothing.
    message.SetStatus(CMessage::StatusStop);
    return outcome;
}
