#pragma once

#include "DistressGeneratorValues.h"
#include "DistressSetUp.h"

#include <QObject>

class CConfiguration;
class CSession;
class ICommandSender;
class IUserPrompt;
class Localisation;
class ReplyFormat;
class WaitWindows;
class cErrorQueue;

// The maritime distress generator: asking the transceiver for its values, reading its report
// into DistressGeneratorValues, and sending what the operator set. The set-up window follows
// the signals; it never reads a reply itself.
class DistressGenerator : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        CConfiguration &configuration;
        const Localisation &texts;
        cErrorQueue &messages;
        IUserPrompt *prompt;   // shows the transceiver's refusal of the settings at once
    };

    DistressGenerator(Services services, CSession &session, ICommandSender &commands, const ReplyFormat &format,
                      WaitWindows &waits, QObject *parent = nullptr);

    const DistressGeneratorValues &Values() const { return m_values; }
    const LandMobileDisplayValues &LandMobileDisplay() const { return m_display; }
    // The set-up window is to open once the report has been read.
    bool OpenDistressGenerator() const { return m_openDistressGenerator; }

    enum class RequestOutcome
    {
        Requested,       // the wait window stands until the report comes
        OpenSetUpNow     // no transceiver: the set-up window opens with the last values
    };
    // The OK of the notice in front of the set-up: one block of "st -i", "se -m ALL_OCEANS"
    // (product types 4 and 5), "st -n", an empty line, "se -g" and an empty line.
    RequestOutcome RequestReport();

    // The reply to "se -g".
    void ParseDistressGenerator(const QString &reply);

    // The set-up window's OK: sends the entry when it passes every check.
    DistressSetUp::Outcome SetUp(const DistressSetUp::Entry &entry);
    // The reply to the setting line "se -g ...": the wait window goes, and a refusal is shown.
    void HandleSetUpReply(const QString &reply);

signals:
    void OpenSetUpWindow();
    void CloseSetUpWindow();

private:
    void ErrorRoutine(const QString &reply);

    Services m_services;
    CSession &m_session;
    ICommandSender &m_commands;
    const ReplyFormat &m_format;
    WaitWindows &m_waits;
    DistressGeneratorValues m_values;
    LandMobileDisplayValues m_display;
    bool m_openDistressGenerator = false;
};
