/*
 * Keeps the operator's choice between two Cyrillic code pages in the settings and applies it to
 * text read from or written to files.
 */
#include "EditorCodePage.h"

#include "l10n/Localisation.h"
#include "settings/SettingsTable.h"
#include "text/CodePageHelpers.h"

namespace
{
const QString CodePageEntry = QStringLiteral("[CodePage]");
const QString Dos866 = QStringLiteral("866");
const QString Windows1251 = QStringLiteral("1251");
}

EditorCodePage::EditorCodePage(SettingsTable &settings, const Localisation &texts) : m_settings(settings), m_texts(texts)
{
}

bool EditorCodePage::Dos866Checked() const
{
    // The setting is read at each call, so a new choice takes effect with the next conversion.
    return m_settings.GetIniValue(CodePageEntry) == Dos866;
}

void EditorCodePage::Choose(bool dos866)
{
    m_settings.SetIniValue(CodePageEntry, dos866 ? Dos866 : Windows1251, true);
}

bool EditorCodePage::Converts() const
{
    // The stored choice may remain "866" after a change of interface language, so the language is
    // tested too; otherwise texts in other languages would be converted as well.
    return m_texts.Language() == Localisation::Russian && Dos866Checked();
}

QString EditorCodePage::EncodeText(const QString &fileText) const
{
    return Converts() ? CodePageHelpers::ConvertFromDosCyrillic(fileText) : fileText;
}

QString EditorCodePage::FileText(const QString &editorText) const
{
    return Converts() ? CodePageHelpers::ConvertToDosCyrillic(editorText) : editorText;
}
