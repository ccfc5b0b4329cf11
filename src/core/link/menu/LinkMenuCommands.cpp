/*
 * Turns menu choices into transceiver command lines and hands them to the command sender. Most
 * actions that need a link test MesConnected first; the link test and the status request open
 * their views instead when there is none. Where a reply is awaited, the wait window is shown here
 * and left standing for the code that handles the reply. The flags given to SendCommand say, in
 * this order, whether a duplicate is allowed and whether the command is urgent.
 */
#include "LinkMenuCommands.h"

#include "engine/TerminalSession.h"
#include "engine/WaitWindows.h"
#include "session/CSession.h"
#include "session/CommandLine.h"
#include "session/ICommandSender.h"
#include "status/StatusPoll.h"
#include "status/StatusReplies.h"

#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "settings/SettingsTable.h"

#include <QRegularExpression>
#include <QStringList>

namespace
{
enum TextId
{
    LinkTestRequestSent = 2658,
    LinkTestTitle = 2659
};

struct OceanCodes
{
    const char *station;   // network coordination station, empty for none
    char letter;
    const char *word;      // as "[Preferred Ocean]" keeps it
};

// One row holds all three spellings of a region, so a login, the "se -o" command and the stored
// setting cannot drift apart. East, for example, gives "li 144", "se -o e" and "East".
OceanCodes CodesOf(LinkMenuCommands::Ocean ocean)
{
    switch (ocean) {
    case LinkMenuCommands::Ocean::East:
        return {"144", 'e', "East"};
    case LinkMenuCommands::Ocean::Pacific:
        return {"244", 'p', "Pacific"};
    case LinkMenuCommands::Ocean::Indian:
        return {"344", 'i', "Indian"};
    case LinkMenuCommands::Ocean::West:
        return {"44", 'w', "West"};
    case LinkMenuCommands::Ocean::None:
        break;
    }
    return {"", 'n', "None"};
}

const int DistressInfoNumbers[] = {22, 21, 20, 160, 161, 162, 552, 553, 733, 803};
}

void LinkMenuCommands::Login(Ocean ocean)
{
    const OceanCodes codes = CodesOf(ocean);
    // The second test looks at the first character of the station, which is the terminating zero
    // for None.
    if (m_services.session.MesConnected() && *codes.station)
        m_services.commands.SendCommand(QStringLiteral("li ") + QLatin1String(codes.station), true, true);
}

void LinkMenuCommands::Logout()
{
    if (m_services.session.MesConnected())
        m_services.commands.SendCommand(QStringLiteral("lo"), true, true);
}

void LinkMenuCommands::ScanPreferredOcean()
{
    m_services.commands.SendCommand(QStringLiteral("nc -s"), true, true);
}

bool LinkMenuCommands::SetPreferredOcean(Ocean ocean)
{
    if (!m_services.session.MesConnected())
        return false;
    const OceanCodes codes = CodesOf(ocean);
    // None is a real choice here, unlike in Login: it sends "se -o n" and stores "None".
    m_services.commands.SendCommand(QStringLiteral("se -o ") + QLatin1Char(codes.letter), true, false);
    m_services.settings.SetIniValue(QStringLiteral("[Preferred Ocean]"), QLatin1String(codes.word), true);
    return true;
}

bool LinkMenuCommands::LinkTest()
{
    if (!m_services.session.MesConnected()) {
        // Without a link no command is queued and no wait window is shown, since no reply would
        // come to close it.
        m_services.replies.OpenLinkTestView();
        return false;
    }
    m_services.commands.SendCommand(QStringLiteral("st -m"), true, true);
    m_services.waits.ShowWaitForm();
    return true;
}

bool LinkMenuCommands::StartLinkTest()
{
    if (!m_services.commands.SendCommand(QStringLiteral("test"), true, false))
        return false;
    const Localisation &texts = m_services.texts;
    m_services.messages.PostMessageBox(texts.LoadResString(LinkTestRequestSent), texts.LoadResString(LinkTestTitle));
    return true;
}

void LinkMenuCommands::AbortTransmission()
{
    m_services.commands.SendCommand(QStringLiteral("cl"), true, false);
}

bool LinkMenuCommands::TransceiverStatus()
{
    if (!m_services.session.MesConnected()) {
        m_services.replies.OpenStatusView();
        return false;
    }
    // The request flag is set and the old report cleared before the command is queued, so the
    // reply cannot meet the state of an earlier request.
    m_services.replies.SetTransceiverStatusRequested(true);
    m_services.waits.ShowWaitForm();
    m_services.replies.ClearStatusReport();
    m_services.commands.SendCommand(QStringLiteral("st -w"), true, true);
    return true;
}

void LinkMenuCommands::EnterTerminalModeDirect()
{
    m_services.waits.ShowWaitForm();
    EnterTerminalMode();
}

void LinkMenuCommands::EnterTerminalMode()
{
    m_services.terminal.Enter();
}

bool LinkMenuCommands::IsValidMobileNumber(const QString &text)
{
    // The pattern is built once and kept. 431234567 passes, while 43123456 (eight digits) and
    // 531234567 (wrong first digit) fail.
    static const QRegularExpression NineDigits(QStringLiteral("^4[0-9]{8}$"));
    return NineDigits.match(text).hasMatch();
}

LinkMenuCommands::MobileNumberResult LinkMenuCommands::ChangeMobileNumber(const QString &text)
{
    // The link is tested before the number, so an invalid number typed without a link is reported
    // as NotConnected.
    if (!m_services.session.MesConnected())
        return MobileNumberResult::NotConnected;
    if (!IsValidMobileNumber(text))
        return MobileNumberResult::Invalid;
    CommandLine(QStringLiteral("se -u")).Word(text).SendTo(m_services.commands, true, false);
    // The check above keeps the number at 499999999 or less, which fits a 32-bit int, so toInt
    // cannot overflow.
    m_services.session.SetMobileNumber(text.toInt());
    // Asked for after the change is queued, so that the status is requested with the new number
    // already on its way.
    m_services.statusPoll.RequestTransceiverStatus();
    return MobileNumberResult::Sent;
}

void LinkMenuCommands::ChangeTerminalType(int type)
{
    SendTestCommand(QStringLiteral("cfg -t %1").arg(type));
}

void LinkMenuCommands::SimulateEgc(int code)
{
    SendTestCommand(QStringLiteral("db egc sim %1").arg(code));
}

void LinkMenuCommands::SimulateIncomingMessage(int code)
{
    SendTestCommand(QStringLiteral("db msghdl rx %1").arg(code));
}

void LinkMenuCommands::SimulateDistressInfos()
{
    QStringList lines;
    for (int number : DistressInfoNumbers)
        lines.append(QStringLiteral("db usrrep %1 1").arg(number));
    // The lines are joined into one entry, starting with "db usrrep 22 1", so the reports are
    // requested together and in the order of the table. Nothing is sent if Script refuses the
    // lines.
    if (const auto script = CommandLine::Script(lines, QStringLiteral("\r\n")))
        m_services.commands.SendCommand(*script, true, false);
}

void LinkMenuCommands::SendTestCommand(const QString &command)
{
    m_services.commands.SendCommand(command, false, true);
}
