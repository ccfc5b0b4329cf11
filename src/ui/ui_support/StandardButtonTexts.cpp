/*
 * Maps Qt's English button captions to string-table ids and fetches the text at the moment of the
 * lookup, so a change of language needs no reload here.
 */
#include "StandardButtonTexts.h"

#include "l10n/Localisation.h"

#include <cstring>

namespace
{
// Qt's button texts and the string ids of the same captions.
const struct
{
    // Compared exactly, ampersand included: "&Yes" is found, "Yes" is not.
    const char *qtText;
    int id;
} ButtonTexts[] = {
    {"OK", 1906},        {"Cancel", 9},          {"&Yes", 1},  {"&No", 2},
    {"Yes to &All", 2674}, {"N&o to All", 2675}, {"Help", 2460}, {"Open", 1957},
};
}

StandardButtonTexts::StandardButtonTexts(const Localisation &texts, QObject *parent) : QTranslator(parent), m_texts(texts) {}

QString StandardButtonTexts::translate(const char *context, const char *sourceText, const char *, int) const
{
    // The same word in another context is left to other translators.
    if (!context || !sourceText || std::strcmp(context, "QPlatformTheme") != 0)
        return {};
    for (const auto &button : ButtonTexts)
        if (std::strcmp(sourceText, button.qtText) == 0)
            return m_texts.LoadResString(button.id);
    // A null string makes Qt ask the next translator and, failing all, keep the source text.
    return {};
}
