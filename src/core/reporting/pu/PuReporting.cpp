/*
 * Runs the program window's commands and feeds the replies back to it. RefreshPuPrograms asks for
 * a listing, HandlePuPrograms applies it to m_programs, and signals tell the window to show it.
 * Start, Stop, Delete and SetUp check the link, send their lines and then refresh, so the
 * displayed state comes from the transceiver's next listing and is not assumed from the command.
 * New must come before SetUp, as it fixes the program being set up.
 */
#include "PuReporting.h"

#include "PuProgramListing.h"

#include "dnid/DnidLists.h"
#include "replies/ReplyErrorLine.h"

#include "engine/ReplyFormat.h"
#include "engine/WaitWindows.h"
#include "session/CSession.h"
#include "session/ICommandSender.h"

#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "settings/AppName.h"
#include "desktop/UserPrompt.h"

namespace
{
enum TextId
{
    ErrorCaption = 2546,
    SavingPuSettings = 2634,
    NotSentWithoutLink = 3190,
    NoProgramChosen = 3191,
    NoListing = 5200,
    NoNewListing = 5202
};

// These must match the type codes that PuProgramListing writes, because the permission checks
// below compare against them.
const QString Local = QStringLiteral("2");
const QString Remote = QStringLiteral("3");
// Also the start of the single-program query, as in "pg -d 0", and the echo that
// HandlePuProgramStatus looks for; the offset there counts on its five characters.
const QString Listing = QStringLiteral("pg -d");
}

PuReporting::PuReporting(Services services, const CSession &session, ICommandSender &commands,
                         const ReplyFormat &format, WaitWindows &waits, DnidLists &dnids, QObject *parent)
    : QObject(parent), m_services(services), m_session(session), m_commands(commands), m_format(format), m_waits(waits),
      m_dnids(dnids)
{
}

void PuReporting::RefreshPuPrograms()
{
    // Without a link the window still opens, showing the last known programs but no action
    // buttons.
    if (!m_session.MesConnected()) {
        HideProgramActions();
        emit ShowWindow();
        return;
    }
    m_listingRequested = true;
    m_waits.ShowWaitForm();
    m_commands.SendCommand(Listing, true, false);
    m_commands.SendCommand(QStringLiteral("se -z posformat=pu"), true, false);
}

// Returns true when the reply was an error and a message has been posted, so the caller stops
// there. ERROR 120 is tested first to give it its own wording in place of the reply's error line.
bool PuReporting::ReportError(const QString &reply)
{
    // The transceiver does not know the command at all.
    if (reply.contains(QLatin1String("ERROR 120"), Qt::CaseInsensitive)) {
        m_services.messages.PostMessageBox(QStringLiteral("Feature not supported"), QStringLiteral("Error"));
        return true;
    }
    const QString error = ReplyErrorLine(reply);
    if (error.isEmpty())
        return false;
    m_services.messages.PostMessageBox(error, QStringLiteral("Error"));
    return true;
}

void PuReporting::HandlePuPrograms(const QString &reply)
{
    // Once asked for, every listing is shown, also one typed in the terminal window.
    if (!m_listingRequested)
        return;
    // The request is answered either way: the wait window cannot stand over the message.
    if (ReportError(reply)) {
        m_waits.UnloadWaitForm();
        return;
    }
    // Writes straight into m_programs: even when it returns false, the ocean rows have already
    // been cleared, which is why the failure branch below emits ProgramsChanged.
    const bool read = PuProgramListing::Apply(reply, m_format.LineEnd(), m_programs);
    m_waits.UnloadWaitForm();
    if (!read) {
        // No window opens on an answer without a listing; an open one keeps the codes and
        // buttons of the last listing and shows no ocean rows. The crew is told which.
        const Localisation &texts = m_services.texts;
        m_services.messages.PostMessageBox(texts.LoadResString(m_listed ? NoNewListing : NoListing), texts.LoadResString(ErrorCaption));
        emit ProgramsChanged();
        return;
    }
    // From now on a reply without a listing gets the message for an old listing still on show, not
    // the one for none at all.
    m_listed = true;
    emit ShowWindow();
}

// Codes and ocean rows are left alone; the buttons return when a later listing matches one of the
// button rules.
void PuReporting::HideProgramActions()
{
    for (PuProgram &program : m_programs)
        program.startVisible = program.stopVisible = program.deleteVisible = program.newVisible = false;
}

void PuReporting::HandlePuProgramStatus(const QString &reply)
{
    // Commands count programs from 0 and the operator sees them from 1, so "pg -d 2" is captioned
    // "Program 3 Status". Without a matching echo the caption stays empty.
    QString caption;
    for (int i = 0; i < 4; ++i)
        if (reply.contains(Listing + QLatin1Char(' ') + QString::number(i), Qt::CaseInsensitive))
            caption = QStringLiteral("Program %1 Status").arg(i + 1);
    // At least 15 characters after the echo's first; the report starts two characters after
    // the echo's line end and stops short of the prompt and the character before it.
    const qsizetype p = reply.indexOf(Listing, 0, Qt::CaseInsensitive);
    if (p < 0 || reply.size() - p - 1 < 15)
        return;
    // The echo with its blank and digit takes 7 characters, and two more are skipped. With the
    // echo at 0 and a line end of two characters, the report starts at 11.
    const qsizetype start = p + 9 + m_format.LineEnd().size();
    const qsizetype length = reply.size() - start - 1 - m_format.LastPrompt().size();
    m_waits.UnloadWaitForm();
    // The length is tested because QString::mid takes -1 to mean everything up to the end, which
    // would show the prompt as report text.
    emit ShowProgramStatus(caption, length > 0 ? reply.mid(start, length) : QString());
}

void PuReporting::Status(int index)
{
    if (!m_session.MesConnected())
        return;
    m_commands.SendCommand(Listing + QLatin1Char(' ') + QString::number(index), true, false);
    m_waits.ShowWaitForm();
}

// Returns nothing, so the callers can refuse and leave in one statement. Without a prompt service
// the command is still refused, only silently.
void PuReporting::Refuse(const char *text)
{
    if (m_services.prompt)
        m_services.prompt->Show(QLatin1String(text), AppName, PromptButtons::Ok);
}

// The index must be 0 to 3, as it goes directly into m_programs. A remote program is refused with
// a message; a closed or still unknown one is passed over without any.
void PuReporting::Start(int index)
{
    if (!m_session.MesConnected())
        return;
    const QString &type = m_programs[index].typeCode;
    if (type == Remote)
        return Refuse("You are not allowed to START a Remote Program!");
    if (type != Local)
        return;
    m_commands.SendCommand(QStringLiteral("pg -i %1,P").arg(index), true, false);
    // Asked for after the start command, so that the listing can show the new status.
    RefreshPuPrograms();
}

void PuReporting::Stop(int index)
{
    if (!m_session.MesConnected())
        return;
    // The same rule as in Start: remote is refused aloud, and of the rest only a local program is
    // stopped.
    const QString &type = m_programs[index].typeCode;
    if (type == Remote)
        return Refuse("You are not allowed to STOP a Remote Program!");
    if (type != Local)
        return;
    m_commands.SendCommand(QStringLiteral("pg -s %1").arg(index), true, false);
    RefreshPuPrograms();
}

void PuReporting::Delete(int index)
{
    if (!m_session.MesConnected())
        return;
    if (m_programs[index].typeCode == Remote)
        return Refuse("You are not allowed to DELETE a Remote Program!");
    // Deleting needs a confirmation, so without a prompt service nothing is sent.
    if (!m_services.prompt)
        return;
    m_services.prompt->Show(QStringLiteral("Do you want to delete Program %1?").arg(index + 1),
                            QStringLiteral("Delete Confimation"), PromptButtons::OkCancel,
                            [this, index](PromptAnswer answer) {
                                // The type is read again: a listing may have come meanwhile.
                                if (answer != PromptAnswer::Ok || m_programs[index].typeCode != Local)
                                    return;
                                m_commands.SendCommand(QStringLiteral("pg -c %1").arg(index), true, false);
                                RefreshPuPrograms();
                            });
}

void PuReporting::New(int index)
{
    // Kept for SetUp, which takes no index. SetUp does not reset it, so a repeated SetUp goes to
    // the same program.
    m_programToSetUp = index;
    m_dnids.RequestForProgramSetUp();
}

PuReporting::SetUpOutcome PuReporting::SetUp(PuProgramSetUp::Entry &entry)
{
    const Localisation &texts = m_services.texts;
    if (m_programToSetUp < 0) {
        m_services.messages.PostMessageBox(texts.LoadResString(NoProgramChosen), AppName);
        return SetUpOutcome::NoProgram;
    }
    // Checked before the entry is touched, so the operator's fields stay as typed when nothing can
    // be sent.
    if (!m_session.MesConnected()) {
        m_services.messages.PostMessageBox(texts.LoadResString(NotSentWithoutLink), AppName);
        return SetUpOutcome::NotConnected;
    }
    m_waits.ShowPleaseWait(texts.LoadResString(SavingPuSettings));
    // Changes the caller's entry in place, so the window can show the corrected times, and puts
    // the fields in range before Commands converts them.
    PuProgramSetUp::CorrectTimes(entry);
    for (const QString &command : PuProgramSetUp::Commands(entry, m_programToSetUp))
        m_commands.SendCommand(command, true, false);
    // Taken down before the refresh, which puts up its own wait window for the listing.
    m_waits.HidePleaseWait();
    RefreshPuPrograms();
    return SetUpOutcome::Sent;
}
