#pragma once

#include <optional>

class QWidget;

// Some buttons of the main window need a narrower font, or taller buttons, for their caption
// to fit in a given interface language.
namespace MainFormFonts
{
// Sets the fonts of the send, Bcc, outbox and forms buttons for the language.
void UpdateFonts(QWidget &form, int language);
// The height of the inbox and outbox buttons for the language (twips); nothing for a
// language that keeps the designed height.
std::optional<int> InboxOutboxButtonHeight(int language);
}
