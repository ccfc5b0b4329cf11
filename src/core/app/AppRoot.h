#pragma once

#include "Clock.h"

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
    explicit AppRoot(AppRootOptions options);
    ~AppRoot();
    AppRoot(const AppRoot &) = delete;
    AppRoot &operator=(const AppRoot &) = delete;

    const IClock &Clock() const { return *m_clock; }
    IUserPrompt *Prompt() const { return m_prompt; }
    QString DataPath() const { return m_dataPath; }

private:
    std::unique_ptr<IClock> m_clock;
    IUserPrompt *m_prompt = nullptr;
    QString m_dataPath;
};
