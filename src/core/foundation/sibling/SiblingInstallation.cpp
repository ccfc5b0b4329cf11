/*
 * Takes over the settings, ini file, list files and data folders that a sibling program left
 * behind. ImportSiblingInstallation runs the checks and then the steps in order; the settings are
 * copied, the ini file is rewritten under this program's name, and the list files and folders are
 * moved. Files and filled folders this installation already has are left as they are. The results
 * of the single steps are not looked at, so one that fails does not stop those after it.
 */
#include "SiblingInstallation.h"

#include "files/FileLookup.h"
#include "files/WholeFile.h"
#include "settings/AppName.h"
#include "settings/UserSettings.h"
#include "text/TextCodec.h"
#include "text/TextHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{
const QString Section = QStringLiteral("Config");
// Left among this program's per-user settings by a take-over, so it never runs twice.
const QString TakenOverKey = QStringLiteral("SiblingTakenOver");
const QString VersionEntry = QStringLiteral("[Version]");
const QString VersionValue = QStringLiteral("1. 0. 4");

const QStringList ListFiles{QStringLiteral("isp.dat"), QStringLiteral("les_aore.dat"), QStringLiteral("les_aorw.dat"),
                            QStringLiteral("les_ior.dat"), QStringLiteral("les_por.dat")};
const QStringList DataFolderNames{QStringLiteral("inbox"), QStringLiteral("egc"), QStringLiteral("sent items"),
                                  QStringLiteral("addressbook")};

bool IsEmptyFolder(const QString &path)
{
    // Hidden and system entries count too, so a folder that only looks empty is not taken for an
    // empty one.
    return QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}
}

QString SiblingInstallation::DefaultSiblingDir()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(SiblingName);
}

bool SiblingInstallation::ImportSiblingInstallation()
{
    // Any value in this program's own section ends the import, not just the marker. ListSection
    // looks in the per-user store, where WriteSetting puts the marker outside embedded mode.
    if (!m_settings.ListSection(AppName, Section).isEmpty())
        return false;
    if (!QFileInfo(m_siblingDir).isDir())
        return false;
    const QString program = FileLookup::ResolveIgnoringCase(m_siblingDir, SiblingName + QStringLiteral(".exe"));
    // A program file under either name means the sibling is still installed, and the import ends
    // before anything is changed.
    if (QFileInfo::exists(program) || QFileInfo::exists(QDir(m_siblingDir).filePath(SiblingName.toLower())))
        return false;

    // Done before the test of the own folder, so the settings are taken over even when that folder
    // does not exist.
    TakeOverUserSettings();
    if (QFileInfo(m_ownDir).isDir()) {
        ConvertSiblingIniFile();
        MoveListFiles();
        MoveDataFolders();
        // The sibling's folder goes only when the take-over emptied it.
        QDir().rmdir(m_siblingDir);
    }
    m_settings.WriteSetting(AppName, Section, TakenOverKey, QStringLiteral("1"));
    return true;
}

// The sibling's own settings stay: they were copied, not moved.
void SiblingInstallation::TakeOverUserSettings()
{
    // ListSection returns a list of its own, so writing to the same store inside the loop does not
    // disturb it.
    for (const auto &[key, value] : m_settings.ListSection(SiblingName, Section))
        m_settings.WriteSetting(AppName, Section, key, value);
}

bool SiblingInstallation::ConvertSiblingIniFile()
{
    const QString source = FileLookup::ResolveIgnoringCase(m_siblingDir, SiblingName + QStringLiteral(".ini"));
    const QString target = FileLookup::ResolveIgnoringCase(m_ownDir, AppName + QStringLiteral(".ini"));
    if (!QFileInfo(source).isFile() || QFileInfo::exists(target))
        return false;
    const WholeFile::ReadResult read = WholeFile::Load(source);
    if (read.error)
        return false;

    // Both paths get the platform's separators and lose a trailing one, so the rest of a longer
    // path stays in place behind the new folder. Below, the path is replaced before the bare name:
    // the path may contain that name and would no longer match afterwards.
    const QString siblingPath = QDir::toNativeSeparators(QDir::cleanPath(m_siblingDir));
    const QString ownPath = QDir::toNativeSeparators(QDir::cleanPath(m_ownDir));
    QString converted;
    bool versionFollows = false;
    for (QString line : TextHelpers::FileLines(TextCodec::Decode(read.contents))) {
        // The line after "[Version]" is replaced whatever it holds, so the new file carries "1. 0.
        // 4" there; the name line itself is kept.
        if (versionFollows) {
            line = VersionValue;
            versionFollows = false;
        } else if (line.contains(VersionEntry)) {
            versionFollows = true;
        } else {
            // The folders the sibling's file names are now this installation's.
            line.replace(siblingPath, ownPath).replace(SiblingName, AppName);
        }
        converted += line + TextHelpers::CrLf;
    }
    return !WholeFile::Save(target, TextCodec::Encode(converted));
}

void SiblingInstallation::MoveListFiles()
{
    for (const QString &name : ListFiles) {
        const QString source = FileLookup::ResolveIgnoringCase(m_siblingDir, name);
        const QString target = FileLookup::ResolveIgnoringCase(m_ownDir, name);
        // A file that stays behind also keeps the sibling's folder, since rmdir removes only an
        // empty one.
        if (QFileInfo(source).isFile() && !QFileInfo::exists(target))
            QFile::rename(source, target);
    }
}

// A folder of this installation that holds anything stays as it is, and so does the
// sibling's folder of that name.
void SiblingInstallation::MoveDataFolders()
{
    for (const QString &name : DataFolderNames) {
        const QString source = FileLookup::ResolveIgnoringCase(m_siblingDir, name);
        const QString target = FileLookup::ResolveIgnoringCase(m_ownDir, name);
        if (!QFileInfo(source).isDir())
            continue;
        if (QFileInfo(target).isDir()) {
            // The empty folder has to go first, because the rename does not replace an existing
            // one. If it cannot be removed, the sibling's folder stays where it is.
            if (!IsEmptyFolder(target) || !QDir().rmdir(target))
                continue;
        } else if (QFileInfo::exists(target)) {
            continue;
        }
        QDir().rename(source, target);
    }
}
