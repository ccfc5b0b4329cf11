/*
 * Keeps the chosen language and the show-at-start flag as text values in the settings store, and
 * reads them back with a default for whatever is missing or unusable. Store and StoreApart both
 * write the list Values builds, so the two ways cannot differ in keys or format. The language name
 * is written with them, but reading goes by the number alone.
 */
#include "LanguageChoice.h"

#include "Localisation.h"

#include "settings/AppName.h"
#include "settings/UserSettings.h"
#include "text/Conversions.h"

#include <QLocale>

namespace
{
const QString LangIdKey = QStringLiteral("LangId");
const QString LangNameKey = QStringLiteral("LangName");
const QString ShowDialogKey = QStringLiteral("ShowDialog");
}

LanguageChoice::LanguageChoice(UserSettings &store) : m_store(store) {}

int LanguageChoice::StoredLanguage() const
{
    // Checked twice: text that is not a number gives English, and so does a number not offered,
    // such as 1031.
    const QString stored = m_store.ReadStoreSetting(AppName, Section, LangIdKey, QString());
    const int lcid = Conversions::IsNumeric(stored) ? Conversions::LeadingLong(stored) : Localisation::English;
    return Localisation::IsSupported(lcid) ? lcid : Localisation::English;
}

bool LanguageChoice::ShowAtStart() const
{
    const QString stored = m_store.ReadStoreSetting(AppName, Section, ShowDialogKey, QStringLiteral("-1"));
    // Only a number equal to zero hides the window; "-1", "1" and text that is no number show it.
    return !Conversions::IsNumeric(stored) || Conversions::LeadingNumber(stored) != 0;
}

QList<QPair<QString, QString>> LanguageChoice::Values(int lcid, bool showAtStart)
{
    return {{LangIdKey, QString::number(lcid)},
            {LangNameKey, Localisation::LanguageName(lcid)},
            {ShowDialogKey, showAtStart ? QStringLiteral("-1") : QStringLiteral("0")}};
}

bool LanguageChoice::Store(int lcid, bool showAtStart)
{
    return m_store.WriteStoreSettings(AppName, Section, Values(lcid, showAtStart));
}

bool LanguageChoice::StoreApart(int lcid, bool showAtStart) const
{
    return m_store.WriteStoreSettingsApart(AppName, Section, Values(lcid, showAtStart));
}

QString LanguageChoice::NativeLanguageName(int lcid)
{
    switch (lcid) {
    case Localisation::English: return QLocale(QLocale::English, QLocale::UnitedStates).nativeLanguageName();
    case Localisation::French: return QLocale(QLocale::French, QLocale::France).nativeLanguageName();
    case Localisation::Russian: return QLocale(QLocale::Russian, QLocale::Russia).nativeLanguageName();
    default: return QString();
    }
}
