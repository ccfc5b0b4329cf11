#include "DistressGenerator.h"

#include "DistressGeneratorReport.h"

#include "engine/ReplyFormat.h"
#include "engine/WaitWindows.h"
#include "session/CSession.h"
#include "session/ICommandSender.h"
#include "status/ShowReplyError.h"

#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "settings/CConfiguration.h"
#include "text/TextHelpers.h"

namespace
{
enum TextId
{
    Info = 12,
    DistressGeneratorCaption = 2076,
    Error = 2544,
    NoOceanRegion = 2631,
    NotUpdated = 2718,
    ValuesNotLoaded = 2806,
    NothingSentWithoutTransceiver = 3251
};

const QString AllOceans = QStringLiteral("se -m ALL_OCEANS");
const QString Report = QStringLiteral("se -g");


// Land-mobile and aero terminals keep their own window, which this report does not open.
bool IsLandMobileOrAero(const CSession &session)
{
    return session.MobileType() == 1 || session.MobileType() == 4;
}
}

DistressGenerator::DistressGenerator(Services services, CSession &session, ICommandSender &commands,
                                     const ReplyFormat &format, WaitWindows &waits, QObject *parent)
    : QObject(parent), m_services(services), m_session(session), m_commands(commands), m_format(format), m_waits(waits)
{
}

DistressGenerator::RequestOutcome DistressGenerator::RequestReport()
{
    if (!m_session.MesConnected())
        return RequestOutcome::OpenSetUpNow;
    // One text, so that no other command falls between its lines; the queue's own line end
    // after it makes the last empty line.
    QStringList request{QStringLiteral("st -i")};
    if (m_session.Is6450Or6470Family())
        request.append(AllOceans);
    request += {QStringLiteral("st -n"), QString(), Report, QString()};
    if (const auto script = CommandLine::Script(request, TextHelpers::CrLf))
        m_commands.SendCommand(*script, true, false);
    m_openDistressGenerator = true;
    m_waits.ShowWaitForm();
    return RequestOutcome::Requested;
}

void DistressGenerator::ParseDistressGenerator(const QString &reply)
{
    // The poll loop counts every reply as a live link; a report that arrives all the same
    // after the link was lost is not read.
    if (!m_session.MesConnected())
        return;
    const DistressGeneratorReport::Result result = DistressGeneratorReport::Read(
        reply, m_format.LineEnd(), m_services.configuration.DataPath(), m_values, m_display, m_services.configuration);
    switch (result.outcome) {
    case DistressGeneratorReport::Outcome::IgnoredError:
        return;
    case DistressGeneratorReport::Outcome::ErrorLine:
        // The request is answered: the wait window goes, so it cannot stand over the error.
        m_services.messages.PostMessageBox(result.errorText, QStringLiteral("Error"));
        m_waits.UnloadWaitForm();
        m_openDistressGenerator = false;
        emit CloseSetUpWindow();
        return;
    case DistressGeneratorReport::Outcome::Unreadable:
        ErrorRoutine(reply);
        return;
    case DistressGeneratorReport::Outcome::Read:
        break;
    }
    if (m_session.AddDistressAlertToOutbox()) {
        emit CloseSetUpWindow();
        return;
    }
    if (IsLandMobileOrAero(m_session))
        return;
    m_waits.UnloadWaitForm();
    if (std::exchange(m_openDistressGenerator, false))
        emit OpenSetUpWindow();
}

void DistressGenerator::ErrorRoutine(const QString &reply)
{
    if (m_session.AddDistressAlertToOutbox()) {
        emit CloseSetUpWindow();
        return;
    }
    m_waits.UnloadWaitForm();
    // The window opens with what the values now hold, unless the transceiver does not know
    // the command at all. Either way the request is answered: a later report opens nothing.
    if (std::exchange(m_openDistressGenerator, false) && !reply.contains(QStringLiteral("Illegal argument")))
        emit OpenSetUpWindow();
    m_services.messages.PostMessageBox(m_services.texts.LoadResString(ValuesNotLoaded),
                                       m_services.texts.LoadResString(Error));
}

DistressSetUp::Outcome DistressGenerator::SetUp(const DistressSetUp::Entry &entry)
{
    using namespace DistressSetUp;
    if (!entry.useGps) {
        if (std::optional<Notice> problem = ValidateFields(entry, m_services.texts))
            return {false, problem};
    }
    const Localisation &texts = m_services.texts;
    if (!m_session.MesConnected())
        return {false, Notice{texts.LoadResString(NothingSentWithoutTransceiver), texts.LoadResString(Info), PromptButtons::Ok, {}}};
    CConfiguration &configuration = m_services.configuration;
    const quint8 lastOcean = configuration.LastOcean();
    if (lastOcean > 3)
        return {false, Notice{texts.LoadResString(NoOceanRegion), texts.LoadResString(Info), PromptButtons::Ok, {}}};

    // An ocean left to the transceiver's choice keeps no LES of its own.
    const auto lesOf = [&](quint8 ocean, const QString &automatic) {
        if (std::optional<QString> les = ChosenLes(entry.lesTexts[ocean]))
            return *les;
        configuration.SetDistressGenLes(ocean, 0);
        return automatic;
    };
    const bool everyOcean = m_session.Is6450Or6470Family();
    const CommandLine generator =
        DistressGeneratorCommand(lesOf(lastOcean, everyOcean ? QStringLiteral("401") : QStringLiteral("0")), entry);
    std::optional<CommandLine> perOcean;
    if (everyOcean) {
        QStringList stations;
        for (quint8 ocean = 0; ocean < 4; ++ocean)
            stations.append(lesOf(ocean, QStringLiteral("0")));
        perOcean = CommandLine(QStringLiteral("se -m")).List(stations, u',');
    }
    // Nothing goes out unless every line can.
    for (const CommandLine *line : {&generator, perOcean ? &std::as_const(*perOcean) : nullptr})
        if (line && line->IsRefused())
            return {false, Notice{line->RefusalText(texts), texts.LoadResString(Info), PromptButtons::Ok, {}}};
    if (!entry.useGps)
        m_waits.ShowWaitForm();
    generator.SendTo(m_commands, true, false);
    if (perOcean) {
        perOcean->SendTo(m_commands, true, false);
        m_commands.SendCommand(AllOceans, true, false);
    }
    // The report that answers this shows what the transceiver now holds.
    m_commands.SendCommand(Report, true, false);
    return {true, std::nullopt};
}

void DistressGenerator::HandleSetUpReply(const QString &reply)
{
    m_waits.UnloadWaitForm();
    ShowReplyError(m_services.prompt, reply, m_services.texts.LoadResString(DistressGeneratorCaption),
                   m_services.texts.LoadResString(NotUpdated));
}
