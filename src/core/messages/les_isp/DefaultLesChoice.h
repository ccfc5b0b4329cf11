#pragma once

#include <QString>
#include <array>

class CConfiguration;
class SettingsTable;

// The default Land Earth Station of each ocean region, through which messages are sent
// there: the settings entries "[Default LES West]", "[Default LES East]",
// "[Default LES Pacific]" and "[Default LES Indian]", and the same values in the configuration.
class DefaultLesChoice
{
public:
    using RegionTexts = std::array<QString, 4>;   // by ocean region 0..3

    DefaultLesChoice(SettingsTable &settings, CConfiguration &configuration);

    static QString EntryName(quint8 ocean);

    // The stored default of each region as a picker shows it: the three-digit code, ", " and
    // the station's name, or the stored text when its region's list file lacks the station.
    // The settings file is written, as the window's opening does.
    RegionTexts CurrentTexts();

    // Each region's default becomes the first three characters of its text; the settings
    // file is written once, when all four entries are in the table.
    void Store(const RegionTexts &texts);

private:
    SettingsTable &m_settings;
    CConfiguration &m_configuration;
};
