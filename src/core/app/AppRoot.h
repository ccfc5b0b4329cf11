#pragma once

#include "CConfiguration.h"
#include "Clock.h"
#include "Localisation.h"
#include "SettingsTable.h"
#include "UserSettings.h"
#include "cErrorQueue.h"

#include <QString>
#include <memory>

class IUserPrompt;

// What the composition root is built from. main() fills it for the real run; every test
// fills it with a temporary data folder, its own settings file and a clock it sets.
struct AppRootOptions
{
    QString dataPath;               // the data folder
    QString userSettingsFile;       // empty: the platform's per-user store
    std::unique_ptr<IClock> clock;  // null: the system clock
    IUserPrompt *prompt = nullptr;  // shows errors and asks questions; not owned
};

// Owns every object that lives for the whole run. Nothing else keeps global state.
class AppRoot
{
public:
    // The name of the settings file, the per-user settings and the window captions.
    static inline const QString AppName = QStringLiteral("Brevanto");

    explicit AppRoot(AppRootOptions options);
    ~AppRoot();
    AppRoot(const AppRoot &) = delete;
    AppRoot &operator=(const AppRoot &) = delete;

    const IClock &Clock() const { return *m_clock; }
    IUserPrompt *Prompt() const { return m_prompt; }
    Localisation &Texts() { return m_texts; }
    CConfiguration &Configuration() { return m_configuration; }
    SettingsTable &Settings() { return m_settings; }
    UserSettings &User() { return m_userSettings; }
    cErrorQueue &ErrorQueue() { return m_errorQueue; }

private:
    std::unique_ptr<IClock> m_clock;
    IUserPrompt *m_prompt = nullptr;
    Localisation m_texts;
    CConfiguration m_configuration;
    SettingsTable m_settings;
    UserSettings m_userSettings;
    cErrorQueue m_errorQueue;
};
