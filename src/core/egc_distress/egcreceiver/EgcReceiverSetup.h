#pragma once

#include "EgcSetupValues.h"
#include "FixedPositions.h"

#include <QObject>
#include <QString>

class CConfiguration;
class CSession;
class ICommandSender;
class Localisation;
class ReplyFormat;
class UserSettings;
class WaitWindows;

// The EGC receiver set-up: opening asks the transceiver for its EGC settings and fixed
// positions, the reply handlers fill the values the set-up window shows, and OK sends the
// whole set back and keeps the fixed positions in the per-user settings. The wait window
// stands from the queries until the reply that shows the set-up window. The values live
// while the window does: OK and Cancel unload them, so each opening starts afresh.
class EgcReceiverSetup final : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        UserSettings &user;
        CConfiguration &configuration;
        const Localisation &texts;
    };

    EgcReceiverSetup(Services services, const CSession &session, ICommandSender &commands, const ReplyFormat &format,
                     WaitWindows &waits);

    const EgcSetupValues &Values() const { return m_values; }
    // What the operator changed in the window.
    void SetValues(const EgcSetupValues &values) { m_values = values; }
    // The transceiver took the last "fx " query; false until one has answered.
    bool FixedPositionsSupported() const { return m_fixedPositionsSupported; }

    // The opening that the main window's EGC set-up command runs. Connected, it queues the
    // queries and returns true: the window is shown when the answers are in. Not connected,
    // it returns false and the window is shown at once, as it stands.
    bool RequestEgcConfiguration();

    // Reply handlers, given the whole reply.
    void HandleFixedPositions(const QString &reply);      // "fx "
    void HandleEgcOptions(const QString &reply);          // "se"
    void HandleEgcExtended(const QString &reply);         // "se -x"
    void HandleSpareNavareas(const QString &reply);       // "se -sn": the wait is over, the window is shown
    void ParseEgcSettingReply(const QString &reply);      // "se -e": the wait is over, the window is shown

    enum class OkResult
    {
        Sent,            // queued and stored; the window closes
        Invalid,         // a degree box is out of range; nothing sent
        NotConnected,    // no transceiver, or none whose settings the window shows: nothing
                         // sent or stored; the window stays open
        Refused          // a value is not one word of a command line: nothing sent or stored;
                         // the window stays open
    };
    struct OkOutcome
    {
        OkResult result = OkResult::Sent;
        // For the message box that answers the click.
        QString text;
        QString title;
        FixedPositions::Failure failure;
    };
    // The OK button: validates the fixed positions, then queues the setting commands and
    // stores "Fixed Positions", when the window shows the settings of a connected transceiver.
    OkOutcome Ok();
    // The window closes without OK: nothing is sent or stored.
    void Cancel() { m_values = {}; }

    // Which NAVAREA lists the window shows and enables: the first is always shown, the other
    // three only when the transceiver has spare NAVAREAs; the box enables them.
    struct NavareaLayout
    {
        bool firstEnabled = false;
        bool othersVisible = false;
        bool othersEnabled = false;
    };
    NavareaLayout CurrentNavareaLayout() const;
    // The EGC-only option is not offered on product types 4 and 5.
    bool EgcOnlyVisible() const;
    // How many coastal warning areas the transceiver takes.
    int CoastalAreasMaxLength() const;

signals:
    // A reply changed the values the window shows.
    void ValuesChanged();
    // The answers are in: the wait is over and the set-up window is to be shown.
    void ShowEgcForm();

private:
    // The transceiver's line ending; CR LF, as the commands go out, until one is learnt.
    QString LineEnd() const;
    QString Text(int id) const;

    Services m_services;
    const CSession &m_session;
    ICommandSender &m_commands;
    const ReplyFormat &m_format;
    WaitWindows &m_waits;
    EgcSetupValues m_values;
    bool m_fixedPositionsSupported = false;
};
