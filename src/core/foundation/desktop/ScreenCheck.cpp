/*
 * Compares the measured screen with fixed minimums and posts a message box for each of the two
 * checks that fails. The checks are independent, so a screen both too small and too poor in
 * colours gives two boxes.
 */
#include "ScreenCheck.h"

#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "text/FormatMsg.h"

namespace
{
enum TextId
{
    InfoCaption = 12,
    SetMinimumResolution = 2746,
    RunningWithResolution = 2747,
    RunningWithColours = 2748
};

constexpr int MinimumWidth = 640;
constexpr int MinimumHeight = 480;
// 65536 is 2 to the power of 16, so a 16-bit screen just passes and an 8-bit one with 256 colours
// is warned about.
constexpr qint64 MinimumColours = 65536;
}

void CheckScreen(const ScreenInfo &screen, const Localisation &texts, cErrorQueue &messages)
{
    // One short side is enough: 1024 by 400 is warned about, exactly 640 by 480 is not.
    if (screen.Width < MinimumWidth || screen.Height < MinimumHeight) {
        messages.PostMessageBox(texts.LoadResString(RunningWithResolution) + QString::number(screen.Width) + QStringLiteral(" * ")
                                    + QString::number(screen.Height) + QStringLiteral("\r\n")
                                    + texts.LoadResString(SetMinimumResolution) + QString::number(MinimumWidth)
                                    + QStringLiteral(" * ") + QString::number(MinimumHeight),
                                texts.LoadResString(InfoCaption));
    }
    if (screen.Colours < MinimumColours)
        messages.PostMessageBox(FormatMsg(texts.LoadResString(RunningWithColours), {QString::number(screen.Colours)}),
                                texts.LoadResString(InfoCaption));
}
