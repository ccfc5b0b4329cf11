/*
 * Falls back to the system clock when the options bring none, since Clock() dereferences m_clock
 * unchecked.
 */
#include "AppRoot.h"

AppRoot::AppRoot(AppRootOptions options)
    : m_clock(options.clock ? std::move(options.clock) : std::make_unique<SystemClock>()),
      m_prompt(options.prompt),
      m_dataPath(options.dataPath)
{
}

AppRoot::~AppRoot() = default;
