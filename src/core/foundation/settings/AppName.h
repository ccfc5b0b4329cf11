#pragma once

#include <QString>

// The name of the settings file, the application of the per-user settings and the start of
// every window caption.
inline const QString AppName = QStringLiteral("Brevanto");
