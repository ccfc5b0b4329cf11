#pragma once

#include <QtGlobal>

class Localisation;
class cErrorQueue;

// The screen the program starts on, as the window layer measures it.
struct ScreenInfo
{
    int Width = 0;        // pixels
    int Height = 0;       // pixels
    qint64 Colours = 0;   // 2 to the power of the colour depth
};

// Warns, without stopping the start, about a screen too small or too poor in colours for the
// main window.
void CheckScreen(const ScreenInfo &screen, const Localisation &texts, cErrorQueue &messages);
