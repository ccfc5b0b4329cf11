#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimeZone>

class CSession;
class ICommandSender;
class IClock;
class IPcClock;
class Localisation;
class SettingsTable;
class cErrorLog;
class cErrorQueue;

// The PC's clock set from the transceiver's, which knows UTC from its GPS: the transceiver's
// UTC time turned into local time by the PC's time zone. "[SETPCTIME]" keeps the crew's
// choice: "Yes" sets the clock once a run, from the first "ti -u" reply with a valid time;
// "No" never; anything else has the question asked. Choosing "Yes" sets it once more.
//
// A transceiver that refuses the time command, or a system that refuses to set its clock, is
// logged and told, and nothing more is tried until the crew chooses "Yes" again.
class PcTimeFromTransceiver final : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        SettingsTable &settings;
        ICommandSender &commands;
        const CSession &session;
        const IClock &clock;        // the moment whose daylight saving counts
        QTimeZone zone;             // the PC's time zone
        IPcClock *pcClock;          // null: the clock cannot be set here
        cErrorLog &errorLog;
        cErrorQueue &messages;
        const Localisation &texts;
    };

    // The local and UTC times as the window shows them.
    struct ShownTimes
    {
        QString utc;
        QString local;
    };

    explicit PcTimeFromTransceiver(Services services, QObject *parent = nullptr);

    // The start of the program: with "Yes" stored, the clock is to be set and the time asked for.
    void StartUp();
    // The reply to "ti -u", after the transceiver's time was read from it.
    void SetPcTimeFromTransceiver(const QString &reply);
    // The clock is to be set from the next reply with a valid time.
    bool SetPcTime() const { return m_setPcTime; }

    // Every 100 ms: while the crew has not decided, the question is due.
    void EventTick();
    // The first-use question answered: "Yes" asks for the time at once and sets the clock.
    void AnswerQuestion(bool yes);
    // The PC-time window's choice: "Yes" also sets the clock from the next reply.
    void ChooseSetting(bool always);
    // "Yes" is stored.
    bool AlwaysChosen() const;
    // "Yes" or "No" is stored: the question is no longer due.
    bool Decided() const;

    // The transceiver's UTC time and the local time the clock would be set to, or
    // "<unknown>" while the transceiver's time is not known.
    ShownTimes Times() const;

signals:
    void QuestionDue();
    // The crew's choice is stored, in the question or in the PC-time window: a question
    // still standing is answered.
    void ChoiceStored();

private:
    void StoreChoice(bool yes);
    QDateTime LocalTime() const;
    // Logged and told once; nothing more is tried until the crew chooses again.
    void GiveUp(const QString &text);

    Services m_services;
    bool m_setPcTime = false;
};
