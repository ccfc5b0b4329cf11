/*
 * Adapts some buttons' font family and the inbox and outbox buttons' height to the interface
 * language, from a table and a switch that both go by language number.
 */
#include "MainFormFonts.h"

#include "l10n/Localisation.h"

#include <QFont>
#include <QWidget>

namespace MainFormFonts
{
namespace
{
struct LanguageFonts
{
    int language;
    const char *family;
    std::initializer_list<const char *> controls;
};

// A language may have several rows, one per family, and UpdateFonts applies each of them. A button
// without a row keeps the family it has.
const LanguageFonts Fonts[] = {
    {Localisation::English, "Arial", {"SendButton", "BccButton", "OutboxButton", "FormsButton"}},
    {Localisation::French, "Arial", {"SendButton", "BccButton"}},
    {Localisation::French, "Arial Narrow", {"FormsButton"}},
    {Localisation::Russian, "Arial", {"FormsButton"}},
    {Localisation::Russian, "Arial Narrow", {"SendButton", "BccButton", "InboxButton", "OutboxButton"}},
};
}

void UpdateFonts(QWidget &form, int language)
{
    for (const LanguageFonts &entry : Fonts) {
        if (entry.language != language)
            continue;
        for (const char *name : entry.controls) {
            QWidget *control = form.findChild<QWidget *>(QLatin1String(name));
            if (!control)
                continue;
            // Changing a copy of the control's own font keeps its size and weight.
            QFont font = control->font();
            font.setFamily(QLatin1String(entry.family));
            control->setFont(font);
        }
    }
}

std::optional<int> InboxOutboxButtonHeight(int language)
{
    switch (language) {
    case Localisation::English:
    case Localisation::Russian:
        return 800;
    case Localisation::French:
        return 890;
    default:
        // An empty result is distinct from a height, so the caller can tell that nothing was
        // chosen.
        return std::nullopt;
    }
}
}
