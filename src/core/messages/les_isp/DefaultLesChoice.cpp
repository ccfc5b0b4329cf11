/*
 * Moves the default station of each ocean region between its settings entry, the text a picker
 * shows and the configuration. Reading turns a stored code into code and name; storing cuts the
 * text back to its code, so the first three characters must be the code.
 */
#include "DefaultLesChoice.h"

#include "settings/CConfiguration.h"
#include "settings/SettingsTable.h"
#include "text/LesHelpers.h"

DefaultLesChoice::DefaultLesChoice(SettingsTable &settings, CConfiguration &configuration)
    : m_settings(settings), m_configuration(configuration)
{
}

QString DefaultLesChoice::EntryName(quint8 ocean)
{
    static const std::array<QString, 4> names = {QStringLiteral("[Default LES West]"), QStringLiteral("[Default LES East]"),
                                                 QStringLiteral("[Default LES Pacific]"), QStringLiteral("[Default LES Indian]")};
    // A region of 4 or more gets an empty name instead of an access past the array.
    return ocean < names.size() ? names[ocean] : QString();
}

DefaultLesChoice::RegionTexts DefaultLesChoice::CurrentTexts()
{
    RegionTexts texts;
    for (quint8 ocean = 0; ocean < CConfiguration::NoOcean; ++ocean) {
        QString code = m_settings.GetIniValue(EntryName(ocean));
        texts[ocean] = LesHelpers::GetLesCodeAndName(code, m_configuration.DataPath()).text;
    }
    m_settings.WriteIniFile();
    return texts;
}

void DefaultLesChoice::Store(const RegionTexts &texts)
{
    for (quint8 ocean = 0; ocean < CConfiguration::NoOcean; ++ocean)
        m_settings.SetIniValue(EntryName(ocean), texts[ocean].left(3), ocean + 1 == CConfiguration::NoOcean);
    // The same cut as for the settings entries, so both places hold equal values: "102, Name" is
    // kept as "102".
    for (quint8 ocean = 0; ocean < CConfiguration::NoOcean; ++ocean)
        m_configuration.SetDefaultLes(ocean, texts[ocean].left(3));
}
