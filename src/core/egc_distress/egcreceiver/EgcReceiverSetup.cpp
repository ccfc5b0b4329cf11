/*
 * Carries the EGC receiver settings between the transceiver and the form.
 * RequestEgcConfiguration() queues the queries behind a wait window, the reply handlers gather the
 * answers in m_values, and Ok() checks the edited values, sends them as commands and stores the
 * fixed positions. Two of the handlers, HandleSpareNavareas() and ParseEgcSettingReply(), also
 * close the wait window and ask for the form. Ok() sends nothing until HandleEgcOptions() has run.
 */
#include "EgcReceiverSetup.h"

#include "EgcSettingCommands.h"
#include "EgcSetupReplies.h"

#include "engine/ReplyFormat.h"
#include "engine/WaitWindows.h"
#include "session/CSession.h"
#include "session/ICommandSender.h"

#include "l10n/Localisation.h"
#include "settings/AppName.h"
#include "settings/CConfiguration.h"
#include "settings/UserSettings.h"

#include <algorithm>

namespace
{
enum TextId
{
    And = 2610,
    ValidationError = 2612,
    LatitudeOutOfRange = 2615,
    LongitudeOutOfRange = 2618,
    Information = 2697,
    SettingsNotSent = 3065,
    SettingsNotRead = 3066
};

const QString ConfigSection = QStringLiteral("Config");
const QString FixedPositionsKey = QStringLiteral("Fixed Positions");
constexpr int ShortCoastalAreas = 11;
constexpr int FirstLongCoastalAreasVersion = 215;
}

EgcReceiverSetup::EgcReceiverSetup(Services services, const CSession &session, ICommandSender &commands,
                                   const ReplyFormat &format, WaitWindows &waits)
    : m_services(services), m_session(session), m_commands(commands), m_format(format), m_waits(waits)
{
}

QString EgcReceiverSetup::LineEnd() const
{
    // CR LF stands in while the reply format holds no line end, so the reply readers are never
    // handed an empty one.
    return m_format.LineEnd().isEmpty() ? QStringLiteral("\r\n") : m_format.LineEnd();
}

QString EgcReceiverSetup::Text(int id) const
{
    return m_services.texts.LoadResString(id);
}

bool EgcReceiverSetup::RequestEgcConfiguration()
{
    // Checked before the wait window opens: here only reply handlers close it, and without a
    // transceiver no reply comes.
    if (!m_session.MesConnected())
        return false;
    m_waits.ShowWaitForm();
    QString stored = m_services.user.ReadSetting(AppName, ConfigSection, FixedPositionsKey, {}).trimmed();
    // Each stored position is one word; a value that would add options goes nowhere, and the
    // transceiver is asked as with none stored.
    CommandLine positions(QStringLiteral("fx"));
    for (const QString &position : stored.split(u' ', Qt::SkipEmptyParts))
        positions.Word(position);
    if (positions.IsRefused())
        stored.clear();
    m_commands.SendCommand(stored.isEmpty() ? QStringLiteral("fx ") : positions.Text(), true, false);
    // A refused value has been cleared by now, so the rows are filled from the same text the
    // command was built from.
    FixedPositions::FillRows(stored, m_values.fixedPositions);
    emit ValuesChanged();
    // One line each: a line end of another kind inside one command text would reach the
    // transceiver as extra empty lines.
    for (const char *query : {"se", "se -x", "se -sn"})
        m_commands.SendCommand(QLatin1String(query), true, false);
    return true;
}

void EgcReceiverSetup::HandleFixedPositions(const QString &reply)
{
    // Kept beside m_values as well, so that it survives the reset at the end of Ok().
    m_fixedPositionsSupported = EgcSetupReplies::FixedPositionsSupported(reply);
    m_values.fixedPositionsEnabled = m_fixedPositionsSupported;
    emit ValuesChanged();
}

void EgcReceiverSetup::HandleEgcOptions(const QString &reply)
{
    EgcSetupReplies::ReadEgcOptions(reply, LineEnd(), m_values);
    m_values.readFromTransceiver = true;
    emit ValuesChanged();
}

void EgcReceiverSetup::HandleEgcExtended(const QString &reply)
{
    // A reply without coastal areas leaves the earlier ones in place and signals no change.
    if (const auto areas = EgcSetupReplies::CoastalAreas(reply, LineEnd())) {
        m_values.coastalAreas = *areas;
        emit ValuesChanged();
    }
}

void EgcReceiverSetup::HandleSpareNavareas(const QString &reply)
{
    const auto spare = EgcSetupReplies::ReadSpareNavareas(reply, LineEnd());
    // Whether the reply could be read as spare areas decides the support flag, which
    // CurrentNavareaLayout() reads back from the configuration.
    m_services.configuration.SetSupport4ExtraNavAreas(spare.has_value());
    if (spare) {
        // Overwrites from the first element on; std::copy checks no bounds, so m_values.navareas
        // must be at least as long as the reply's list.
        std::copy(spare->navareas.begin(), spare->navareas.end(), m_values.navareas.begin());
        m_values.addNavarea = spare->numberFound;
    }
    // Reached with or without spare areas, since the wait window must close either way.
    emit ValuesChanged();
    m_waits.UnloadWaitForm();
    emit ShowEgcForm();
}

void EgcReceiverSetup::ParseEgcSettingReply(const QString &reply)
{
    m_values.egcOnly = EgcSetupReplies::EgcOnlySetting(reply);
    emit ValuesChanged();
    m_waits.UnloadWaitForm();
    emit ShowEgcForm();
}

EgcReceiverSetup::OkOutcome EgcReceiverSetup::Ok()
{
    if (const auto failure = FixedPositions::Validate(m_values.fixedPositions)) {
        // The range is worded from 0 to the failing bound: an upperBound of 90 gives "0", the And
        // text, then "90".
        const QString text = Text(failure->latitude ? LatitudeOutOfRange : LongitudeOutOfRange) + u'0' + Text(And)
                             + QString::number(failure->upperBound);
        return {OkResult::Invalid, text, Text(ValidationError), *failure};
    }
    // Closing here would drop the operator's choices without a word.
    if (!m_session.MesConnected())
        return {OkResult::NotConnected, Text(SettingsNotSent), Text(Information), {}};
    // A window opened without a transceiver would switch off whatever its clear boxes say,
    // SafetyNET among them.
    if (!m_values.readFromTransceiver)
        return {OkResult::NotConnected, Text(SettingsNotRead), Text(Information), {}};

    // Holds either the full command list or the one refused command, so a refusal shows before
    // anything is sent and the settings never go out in part.
    const auto commands = EgcSettingCommands::For(m_values, m_fixedPositionsSupported);
    if (const auto *refused = std::get_if<CommandLine>(&commands))
        return {OkResult::Refused, refused->RefusalText(m_services.texts), Text(Information), {}};
    for (const QString &command : std::get<QStringList>(commands))
        m_commands.SendCommand(command, true, false);
    m_services.user.WriteSetting(AppName, ConfigSection, FixedPositionsKey,
                                 FixedPositions::PositionText(m_values.fixedPositions));
    // Must come last: the commands and the stored positions are both taken from m_values.
    m_values = {};
    return {};
}

EgcReceiverSetup::NavareaLayout EgcReceiverSetup::CurrentNavareaLayout() const
{
    const bool spare = m_services.configuration.Support4ExtraNavAreas();
    // addNavarea keeps its old value when a reply brings no spare areas, so the last field counts
    // it only together with the support flag.
    return {m_values.addNavarea, spare, spare && m_values.addNavarea};
}

bool EgcReceiverSetup::EgcOnlyVisible() const
{
    return !m_session.Is6450Or6470Family();
}

int EgcReceiverSetup::CoastalAreasMaxLength() const
{
    const int product = m_session.ProductType();
    // Product 4 at version 214 gets 11 letters and at 215 the long list; product 5 gets the long
    // list at any version.
    const bool longList = product == 5 || (product == 4 && m_session.SwVerInt() >= FirstLongCoastalAreasVersion);
    return longList ? EgcSetupValues::CoastalAreaLetters : ShortCoastalAreas;
}
