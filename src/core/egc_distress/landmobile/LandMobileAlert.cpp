/*
 * Turns the user's two requests into "se -m" commands, folds the transceiver's replies into two
 * held structures, and sends the choices the windows hand back. A request shows the wait form and
 * sets its flag; the reply methods store what was read, announce the change and open a window only
 * while its flag is set. The nature reply feeds both structures, whichever request asked for it.
 * Sending leaves the held values alone, and a refusal leaves its text in m_refusal.
 */
#include "LandMobileAlert.h"

#include "LandMobileNatureCodes.h"

#include "engine/ReplyFormat.h"
#include "engine/WaitWindows.h"
#include "session/CSession.h"
#include "session/CommandLine.h"
#include "session/ICommandSender.h"

#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "settings/CConfiguration.h"
#include "text/LesHelpers.h"
#include "text/TextHelpers.h"

namespace
{
enum TextId
{
    ChooseValidLes = 3160,
    NothingSentWithoutTransceiver = 3161
};

const QString NatureQuery = QStringLiteral("se -m ");
const QString AllOceans = QStringLiteral("se -m ALL_OCEANS");

// The description is filled in last, so a percent marker inside it is not taken for a placeholder
// of a later value.
void PostFailure(cErrorQueue &messages, const char *procedure, const RuntimeError &error)
{
    messages.PostMessageBox(QStringLiteral("(%1) Error '%2': %3.").arg(QLatin1String(procedure)).arg(error.number).arg(error.description),
                            QStringLiteral("Error %1").arg(error.number));
}
}

LandMobileAlert::LandMobileAlert(Services services, CSession &session, ICommandSender &commands,
                                 const ReplyFormat &format, WaitWindows &waits, QObject *parent)
    : QObject(parent), m_services(services), m_session(session), m_commands(commands), m_format(format), m_waits(waits)
{
}

bool LandMobileAlert::RequestAlertSettings()
{
    // Without a transceiver no reply could come to close the wait form, so nothing is shown,
    // cleared or flagged.
    if (!m_session.MesConnected())
        return false;
    m_waits.ShowWaitForm();
    // Values of an earlier query go first, so a region or nature that the new replies leave out
    // shows empty and not stale.
    m_settings = {};
    emit AlertSettingsChanged();
    m_alertSettingsRequested = true;
    m_commands.SendCommand(NatureQuery, true, false);
    // Only this family is also asked for all oceans; otherwise the flag is false and the nature
    // reply alone opens the window.
    m_allOceansPending = m_session.Is6450Or6470Family();
    if (m_allOceansPending)
        m_commands.SendCommand(AllOceans, true, false);
    return true;
}

void LandMobileAlert::RequestGenerator()
{
    // The station of an earlier reply stays; only the nature is emptied, until a reply names one
    // that is recognised.
    m_generator.natureRow.reset();
    emit GeneratorChanged();
    m_waits.ShowWaitForm();
    m_generatorRequested = true;
    // Before the first status reply has shown the transceiver's line ending, CR LF.
    const QString lineEnd = m_format.LineEnd().isEmpty() ? TextHelpers::CrLf : m_format.LineEnd();
    if (const auto script = CommandLine::Script({NatureQuery, QStringLiteral("st -n"), QString()}, lineEnd))
        m_commands.SendCommand(*script, true, true);
}

void LandMobileAlert::ExtractNatureOfDistress(const QString &reply)
{
    const AlertReplies::NatureReply read = AlertReplies::ReadAlertNatureReply(reply);
    if (read.lesId)
        m_generator.les = LesCodeAndName(*read.lesId);
    // A reply without a recognised nature leaves both rows as they were.
    if (read.natureRow) {
        m_settings.natureRow = read.natureRow;
        m_generator.natureRow = read.natureRow;
    }
    emit AlertSettingsChanged();
    emit GeneratorChanged();
    // The flag goes down before the signal, so a repeated reply refreshes the data without opening
    // the window a second time.
    if (std::exchange(m_generatorRequested, false)) {
        m_waits.UnloadWaitForm();
        emit ShowGeneratorWindow();
    }
    // Without a "se -m ALL_OCEANS" to wait for, this reply is the whole answer.
    if (m_alertSettingsRequested && !m_allOceansPending)
        OpenAlertSettings();
}

void LandMobileAlert::ExtractOption112Les(const QString &reply)
{
    m_allOceansPending = false;
    const AlertReplies::LesReply read = AlertReplies::ReadAlertLesReply(reply);
    // Runs before the error is looked at: a reply that breaks off after two regions still updates
    // those two, and the others keep their values.
    for (int region = 0; region < 4; ++region) {
        if (read.alertLes[region])
            m_settings.oceanLes[region] = LesCodeAndName(*read.alertLes[region]);
        // The maritime layout's stations go to the configuration, not into the settings the window
        // shows.
        if (read.distressGeneratorLes[region])
            m_services.configuration.SetDistressGenLes(static_cast<quint8>(region), *read.distressGeneratorLes[region]);
    }
    emit AlertSettingsChanged();
    if (read.error) {
        PostFailure(m_services.messages, "ExtractOption112Les", *read.error);
        // The wait form is closed only if a request was pending; after a failed reply the settings
        // window does not open.
        if (std::exchange(m_alertSettingsRequested, false))
            m_waits.UnloadWaitForm();
        return;
    }
    // The maritime layout also answers a distress alert report, which asked for no window.
    if (m_alertSettingsRequested)
        OpenAlertSettings();
}

// The held settings stay. With the flags down, a later reply nobody asked for only updates them
// and opens no window.
void LandMobileAlert::OnConnectionLost()
{
    m_alertSettingsRequested = false;
    m_allOceansPending = false;
    m_generatorRequested = false;
}

LandMobileAlert::Outcome LandMobileAlert::SendAlertSettings(const std::array<QString, 4> &oceanTexts,
                                                            std::optional<int> natureRow)
{
    if (!m_session.MesConnected())
        return Refuse(NothingSentWithoutTransceiver);
    QStringList les;
    // The first three characters are the station id; what follows them in the list text is cut
    // off.
    for (const QString &text : oceanTexts)
        les.append(text.left(3));
    // The nature goes with the first region that has a station of its own.
    QString first = les.back();
    // With 000, 112, 000, 312 this picks 112; with 000 in all four, first keeps the last entry,
    // which is 000 as well.
    for (const QString &id : les) {
        if (id != QStringLiteral("000")) {
            first = id;
            break;
        }
    }
    // A station that is not one word would add to the command or start another.
    const CommandLine stations = CommandLine(QStringLiteral("se -m")).List(les, u',');
    if (stations.IsRefused())
        return Refuse(ChooseValidLes);
    // Each command ends in its own line end, and the queue adds one: an empty line follows.
    m_commands.SendCommand(stations.Text() + TextHelpers::CrLf, true, false);
    if (natureRow) {
        const CommandLine nature =
            CommandLine(QStringLiteral("se -m")).List({first, QStringLiteral("n"), QString(LandMobileNatureCodes::Letter(*natureRow))}, u',');
        m_commands.SendCommand(nature.Text() + TextHelpers::CrLf, true, false);
    }
    return Outcome::Sent;
}

LandMobileAlert::Outcome LandMobileAlert::SendGenerator(const QString &lesText, std::optional<int> natureRow)
{
    if (!m_session.MesConnected())
        return Refuse(NothingSentWithoutTransceiver);
    // Exactly three digits are needed: "12" fails on its length and "1a2" on its letter, before
    // the code itself is tested.
    const QString les = lesText.left(3);
    bool numeric = les.size() == 3;
    for (const QChar c : les)
        numeric = numeric && c.isDigit();
    if (!numeric || !LesHelpers::IsValidLesCode(les.toInt()))
        return Refuse(ChooseValidLes);
    // Tested after the station, so a bad station is refused even when no nature is chosen.
    if (!natureRow)
        return Outcome::NothingSent;
    // The unit asks for the land station, a confirmation and the nature in turn: the answers
    // follow the command in the same entry, so nothing else comes between them.
    const std::optional<QString> script = CommandLine::Script(
        {QStringLiteral("se -m ?"), les, QString(), QString(LandMobileNatureCodes::Letter(*natureRow))}, TextHelpers::CrLf);
    if (!script)
        return Refuse(ChooseValidLes);
    m_commands.SendCommand(*script, true, false);
    return Outcome::Sent;
}

QString LandMobileAlert::LesCodeAndName(QString id) const
{
    return LesHelpers::GetLesCodeAndName(id, m_services.configuration.DataPath()).text;
}

void LandMobileAlert::OpenAlertSettings()
{
    m_alertSettingsRequested = false;
    m_waits.UnloadWaitForm();
    emit ShowAlertSettingsWindow();
}

// The text stays for RefusalText until the next refusal replaces it; a successful send does not
// clear it.
LandMobileAlert::Outcome LandMobileAlert::Refuse(int textId)
{
    m_refusal = m_services.texts.LoadResString(textId);
    return Outcome::Refused;
}
