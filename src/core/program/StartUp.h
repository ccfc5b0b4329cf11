#pragma once

#include "logs/ErrorReport.h"
#include "desktop/ScreenCheck.h"

#include <QStringList>
#include <functional>
#include <optional>

class AppRoot;

enum class StartUpOutcome
{
    Started,
    AlreadyRunning,       // another program works on the data folder; end at once
    DisclaimerRefused,    // close the program through the normal closing path
    Failed                // the data folder cannot be used (yet); the reason is queued for the user
};

// The start-up sequence of the program, in its fixed order: the single-instance check before
// the settings file is read, the settings and the data folders, the disclaimer, the crash
// marker, the shared lists, the run options and the first commands for the transceiver.
// What the main window shows of it (fonts, menus, layout) it reads from the results.
class StartUp
{
public:
    explicit StartUp(AppRoot &root);

    // The screen to check at start; without it nothing is checked (no display).
    void SetScreen(const ScreenInfo &screen) { m_screen = screen; }

    // arguments: the command line ("-log" switches the communication log on).
    // acceptDisclaimer: shows the disclaimer; true when the user accepted it.
    StartUpOutcome Run(const QStringList &arguments, const std::function<bool()> &acceptDisclaimer);

    // Results the main window applies to its menus.
    QString PreferredOcean() const { return m_preferredOcean; }   // "West", "East", "Pacific", "Indian" or other
    QString CodePage() const { return m_codePage; }               // "866" or "1251" (any other value)
    bool CompactMode() const { return m_compactMode; }

private:
    StartUpOutcome Fail(const RuntimeError &error, const QString &fileName = ErrorReport::UnknownFileName);
    void ReadRunOptions(const QStringList &arguments);
    void MigrateOldListLayout();
    void OpenSerialPort();
    void QueueFirstCommands();

    AppRoot &m_root;
    std::optional<ScreenInfo> m_screen;
    QString m_preferredOcean;
    QString m_codePage;
    bool m_compactMode = false;
    QString m_lastFailure;
};
