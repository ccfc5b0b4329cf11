#include "QtOwnTexts.h"

#include "l10n/Localisation.h"

#include <QLibraryInfo>
#include <QLocale>

QtOwnTexts::QtOwnTexts(const Localisation &texts, QObject *parent) : QObject(parent)
{
    Load(texts.Language());
    connect(&texts, &Localisation::LanguageChanged, this, [this](int language) { Load(language); });
}

// A load that finds no file leaves the translator empty, so English stands.
void QtOwnTexts::Load(int language)
{
    const QLocale::Language qtLanguage = language == Localisation::Russian  ? QLocale::Russian
                                         : language == Localisation::French ? QLocale::French
                                                                            : QLocale::English;
    (void)m_translator.load(QLocale(qtLanguage), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
