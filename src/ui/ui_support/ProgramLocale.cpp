/*
 * Sets Qt's default locale at construction and again on each LanguageChanged, and puts the former
 * one back on destruction.
 */
#include "ProgramLocale.h"

#include "l10n/Localisation.h"

ProgramLocale::ProgramLocale(const Localisation &texts, QObject *parent) : QObject(parent)
{
    // m_before was default-constructed before this body runs, so it already holds the former
    // default locale.
    QLocale::setDefault(Of(texts.Language()));
    connect(&texts, &Localisation::LanguageChanged, this, [](int language) { QLocale::setDefault(Of(language)); });
}

ProgramLocale::~ProgramLocale()
{
    QLocale::setDefault(m_before);
}

QLocale ProgramLocale::Of(int language)
{
    switch (language) {
    case Localisation::Russian: return QLocale(QLocale::Russian, QLocale::Russia);
    case Localisation::French: return QLocale(QLocale::French, QLocale::France);
    // Any other id, an unknown one too, gives US English.
    default: return QLocale(QLocale::English, QLocale::UnitedStates);
    }
}
