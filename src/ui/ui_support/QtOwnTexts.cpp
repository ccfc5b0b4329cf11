#include "QtOwnTexts.h"

#include "ProgramLocale.h"

#include "l10n/Localisation.h"

#include <QLibraryInfo>

QtOwnTexts::QtOwnTexts(const Localisation &texts, QObject *parent) : QObject(parent)
{
    Load(texts.Language());
    connect(&texts, &Localisation::LanguageChanged, this, [this](int language) { Load(language); });
}

// A load that finds no file leaves the translator empty, so English stands.
void QtOwnTexts::Load(int language)
{
    (void)m_translator.load(ProgramLocale::Of(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
