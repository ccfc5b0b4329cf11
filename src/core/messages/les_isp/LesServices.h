#pragma once

#include <QObject>
#include <QString>
#include <optional>

class CSession;
class ICommandSender;
class ReplyFormat;
class WaitWindows;

// The services a Land Earth Station offers, as the transceiver lists them in its reply to
// "status -n": one block per station, from "LES id ", STX and the id without leading zeros
// right-aligned in three characters, to the next empty line. Only the station open in the
// rename window can be asked about, and only while the transceiver is logged into its region.
// The wait window stands from the question until the block is shown.
class LesServices final : public QObject
{
    Q_OBJECT

public:
    LesServices(CSession &session, ICommandSender &commands, const ReplyFormat &format, WaitWindows &waits,
                QObject *parent = nullptr);

    // The rename window shows this station (its id as shown), or none.
    void SetShownStation(const QString &lesNo) { m_station = lesNo; }
    void ClearShownStation() { m_station.reset(); }

    // The station is a valid one of the region the connected transceiver is in.
    bool CanAskServices() const;
    // Asks the transceiver for its stations' services when it can be asked now; true when asked.
    bool RequestLesServices();

    // The reply to "status -n": the shown station's block, STX and ETX removed, line endings
    // kept. A reply without a whole block of that station, or while no station is shown, shows nothing.
    void HandleLesServices(const QString &reply);

    // The block of station code in a reply, or nothing.
    static std::optional<QString> ServicesOf(const QString &reply, int code, const QString &lineEnd);

signals:
    void ServicesShown(const QString &text);

private:
    CSession &m_session;
    ICommandSender &m_commands;
    const ReplyFormat &m_format;
    WaitWindows &m_waits;
    std::optional<QString> m_station;
};
