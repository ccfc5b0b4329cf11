#pragma once

#include <QString>

class UserSettings;

// Taking over the data of the sibling messaging program that an older installation left
// behind: its per-user settings, its settings file converted to this program's, its
// service-provider and LES list files and its message folders. It runs at most once, only
// once the sibling program itself is gone, and only into places this installation has not
// filled: nothing of this installation is overwritten or deleted, and of the sibling only
// what was moved leaves its folder.
class SiblingInstallation
{
public:
    static inline const QString SiblingName = QStringLiteral("Korvex");

    // siblingDir: where the sibling program keeps its files; ownDir: this installation's
    // folder, which its settings file and data folders live in.
    SiblingInstallation(QString siblingDir, QString ownDir, UserSettings &settings)
        : m_siblingDir(std::move(siblingDir)), m_ownDir(std::move(ownDir)), m_settings(settings)
    {
    }

    // Where the sibling program keeps its files on this platform.
    static QString DefaultSiblingDir();

    // The take-over; true when it ran. It does nothing when this program already has
    // per-user settings (a take-over leaves a mark among them), when the sibling program is
    // still installed or when its folder does not exist.
    bool ImportSiblingInstallation();

    // Writes this program's settings file from the sibling's, the sibling's name and folder
    // replaced by this program's and the version line by this program's; false when there is
    // no sibling settings file, this installation already has one, or it cannot be written.
    bool ConvertSiblingIniFile();

private:
    void TakeOverUserSettings();
    void MoveListFiles();
    void MoveDataFolders();

    QString m_siblingDir;
    QString m_ownDir;
    UserSettings &m_settings;
};
