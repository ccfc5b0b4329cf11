#pragma once

#include <QString>

// The prompts of the transceiver's shells, one of which ends each of its answers.
inline const QString ShellPrompts[] = {QStringLiteral("can0:/$ "), QStringLiteral("can1:/$ "), QStringLiteral("can2:/$ ")};
