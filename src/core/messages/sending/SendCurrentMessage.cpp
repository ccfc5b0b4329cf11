/*
 * Checks that there is a recipient and then collects the dialog's presets from the user settings,
 * the settings table and the configuration. Both LES labels are made for the last ocean region.
 */
#include "SendCurrentMessage.h"

#include "l10n/Localisation.h"
#include "settings/AppName.h"
#include "les_isp/IspList.h"
#include "settings/CConfiguration.h"
#include "settings/SettingsTable.h"
#include "settings/UserSettings.h"
#include "desktop/UserPrompt.h"
#include "text/LesHelpers.h"

namespace
{
enum TextId
{
    SelectOneDestination = 2823,
    LesWord = 306
};
}

std::optional<SendDialogPresets> SendCurrentMessage(const QString &to, const QString &cc, const QString &bcc,
                                                    IUserPrompt *prompt, const Localisation &texts, const UserSettings &user,
                                                    SettingsTable &settings, const CConfiguration &configuration)
{
    // One filled field is enough, so a message with Bcc recipients alone passes.
    if (to.isEmpty() && cc.isEmpty() && bcc.isEmpty()) {
        // Without a prompt the refusal is silent, but the result is still nullopt.
        if (prompt)
            prompt->Show(texts.LoadResString(SelectOneDestination), AppName, PromptButtons::Ok);
        return std::nullopt;
    }
    SendDialogPresets presets;
    // Only the text "1" ticks the box; a missing entry reads as empty and leaves it clear.
    presets.print = user.ReadSetting(AppName, QStringLiteral("Config"), QStringLiteral("PrintMessage"), QString())
        == QStringLiteral("1");
    const quint8 ocean = configuration.LastOcean();
    // A region without a default LES gives an empty text, and the label is still asked for.
    QString les = configuration.DefaultLes(ocean).value_or(QString());
    presets.defaultLesLabel = LesHelpers::GetLesCodeAndName(les, configuration.DataPath()).text;
    // The brackets are always written: with no provider and no LES set, and "LES" as the word, the
    // label is " (LES )".
    presets.defaultEmailLesLabel = settings.GetIniValue(IspList::DefaultIspEntry) + QStringLiteral(" (")
        + texts.LoadResString(LesWord) + u' ' + configuration.DefaultISPLes(ocean) + u')';
    return presets;
}
