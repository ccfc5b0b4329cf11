#pragma once

#include <QIcon>

// The distress editor's button picture: a letter with a red "SOS" band across it, read at a
// glance as "distress message" rather than as a close or error sign.
QIcon DistressMessagePicture();
