#pragma once

#include <QString>

class Localisation;
class SettingsTable;

// The code page Russian texts have outside the program, as the Russian interface's "Select
// Code Page" menu chooses it: Windows 1251 or DOS 866, kept in "[CodePage]". The editor always
// holds the text as typed; the choice only says how a text file is read into it and written
// from it, so switching back and forth never changes the operator's text.
class EditorCodePage
{
public:
    EditorCodePage(SettingsTable &settings, const Localisation &texts);

    // "866" in the settings; any other value, an empty one included, is Windows 1251.
    bool Dos866Checked() const;
    // Stores the choice and writes the settings file.
    void Choose(bool dos866);

    // A text file's text, read in the interface's code page, as the editor is to show it.
    QString EncodeText(const QString &fileText) const;
    // The editor's text as it is to be written to a file in the interface's code page.
    QString FileText(const QString &editorText) const;

private:
    bool Converts() const;

    SettingsTable &m_settings;
    const Localisation &m_texts;
};
