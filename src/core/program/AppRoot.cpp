#include "AppRoot.h"

#include "engine/CommandEngine.h"

namespace
{
CConfiguration ConfigurationFor(const QString &dataPath)
{
    CConfiguration configuration;
    configuration.SetDataPath(dataPath);
    return configuration;
}
}

AppRoot::AppRoot(AppRootOptions options)
    : m_clock(options.clock ? std::move(options.clock) : std::make_unique<SystemClock>()),
      m_prompt(options.prompt),
      m_texts(Localisation::BuiltInTables()),
      m_configuration(ConfigurationFor(options.dataPath)),
      m_settings(options.dataPath, m_prompt, m_texts),
      m_userSettings(options.userSettingsFile, m_settings),
      m_isps(options.dataPath, m_prompt, m_errorQueue, m_texts),
      m_files(options.dataPath, m_settings, m_isps, m_errorQueue, m_texts),
      m_errorLog(options.dataPath, *m_clock),
      m_infoLog(options.dataPath, m_texts, m_errorQueue, m_errorLog),
      m_debugLog(options.dataPath, *m_clock),
      m_commLog(options.dataPath),
      m_file(m_texts, m_errorQueue),
      m_statusText(*m_clock),
      m_paths(m_prompt, m_texts, m_errorQueue),
      m_addressChecks(m_prompt, m_texts, m_errorQueue),
      m_engine(std::make_unique<CommandEngine>(*this)),
      m_services(m_engine.get())
{
}

ICommandSender &AppRoot::Commands()
{
    return m_engine->Queue();
}

void AppRoot::SetServices(IShutDownServices *services)
{
    m_services = services ? services : m_engine.get();
}

void AppRoot::BuildFixedNames()
{
    m_names = std::make_unique<FixedNames>([this](int id) { return m_texts.LoadResString(id); });
}

AppRoot::~AppRoot() = default;
