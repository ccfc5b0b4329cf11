#pragma once

#include "AlertReplies.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

class CConfiguration;
class CSession;
class ICommandSender;
class Localisation;
class ReplyFormat;
class WaitWindows;
class cErrorQueue;

// The land-mobile distress alert: the alert LES of each ocean region and the nature of
// distress, read from the "se -m" replies and set from the alert settings window and the
// land-mobile distress generator window. The windows show what this holds and hand their
// choices back; a nature is a row of LandMobileNatureCodes, whatever the language.
class LandMobileAlert : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        CConfiguration &configuration;
        const Localisation &texts;
        cErrorQueue &messages;
    };

    // What the alert settings window shows: each region's LES as text, and the nature.
    struct AlertSettings
    {
        std::array<QString, 4> oceanLes;
        std::optional<int> natureRow;
    };
    // What the land-mobile generator window shows: the land station and the nature.
    struct GeneratorChoice
    {
        QString les;
        std::optional<int> natureRow;
    };

    enum class Outcome
    {
        Sent,
        NothingSent,   // the choice names no nature: the window closes
        Refused        // the window stays open and says why (RefusalText)
    };

    LandMobileAlert(Services services, CSession &session, ICommandSender &commands, const ReplyFormat &format,
                    WaitWindows &waits, QObject *parent = nullptr);

    const AlertSettings &Settings() const { return m_settings; }
    const GeneratorChoice &Generator() const { return m_generator; }
    bool AlertSettingsRequested() const { return m_alertSettingsRequested; }
    bool GeneratorRequested() const { return m_generatorRequested; }

    // The land-mobile alert menu: only with a transceiver, asks "se -m " and, for product
    // types 4 and 5, "se -m ALL_OCEANS"; the window opens with their replies.
    bool RequestAlertSettings();
    // The distress generator menu of a land-mobile or aero terminal: "se -m " and "st -n" as
    // one urgent entry, each line ended as the transceiver ends its own; the window opens with
    // the "se -m " reply.
    void RequestGenerator();

    // The reply to "se -m ".
    void ExtractNatureOfDistress(const QString &reply);
    // The reply to "se -m ALL_OCEANS".
    void ExtractOption112Les(const QString &reply);
    // The link is lost: no reply will answer a request.
    void OnConnectionLost();

    // The alert settings window's OK with the texts of its four region lists, West Atlantic
    // first.
    Outcome SendAlertSettings(const std::array<QString, 4> &oceanTexts, std::optional<int> natureRow);
    // The land-mobile generator window's OK with its land station text.
    Outcome SendGenerator(const QString &lesText, std::optional<int> natureRow);
    QString RefusalText() const { return m_refusal; }

signals:
    void AlertSettingsChanged();
    void GeneratorChanged();
    void ShowAlertSettingsWindow();
    void ShowGeneratorWindow();

private:
    QString LesCodeAndName(QString id) const;
    void OpenAlertSettings();
    Outcome Refuse(int textId);

    Services m_services;
    CSession &m_session;
    ICommandSender &m_commands;
    const ReplyFormat &m_format;
    WaitWindows &m_waits;
    AlertSettings m_settings;
    GeneratorChoice m_generator;
    bool m_alertSettingsRequested = false;
    bool m_allOceansPending = false;
    bool m_generatorRequested = false;
    QString m_refusal;
};
