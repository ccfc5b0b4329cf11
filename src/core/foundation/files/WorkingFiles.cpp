/*
 * Makes sure that what the program needs in its data folder is there before it is used. The
 * folders read from the settings go into CheckWorkingFiles, which first creates missing files of
 * settings and lists, then lets CheckFolder turn the folder names into full paths, and last puts
 * empty indexes into the folders so found. The caller's DataFolders is changed on the way, so its
 * paths are to be used only after the check.
 */
#include "WorkingFiles.h"

#include "FileLookup.h"
#include "LesListFiles.h"

#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "settings/IspList.h"
#include "settings/SettingsTable.h"
#include "text/LesHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{
enum NoticeId
{
    NoNotice = 0,
    ContactsFolderChanged = 2817,
    EgcFolderChanged = 2818,
    InboxFolderChanged = 2819,
    OutboxFolderChanged = 2820
};

// The look-up ignores case, so an in.idx already there counts as IN.IDX. Opening for writing would
// empty a file of that exact name, so the check has to come first.
void CreateEmptyWhenMissing(const QString &folder, const QString &name)
{
    if (QFileInfo::exists(FileLookup::ResolveIgnoringCase(folder, name)))
        return;
    QFile file(QDir(folder).filePath(name));
    file.open(QIODevice::WriteOnly);   // a folder that cannot hold it fails later, in its store
}
}

WorkingFiles::WorkingFiles(QString dataPath, SettingsTable &settings, IspList &isps, cErrorQueue &messages,
                           const Localisation &texts)
    : m_dataPath(std::move(dataPath)), m_settings(settings), m_isps(isps), m_messages(messages), m_texts(texts)
{
}

DataFolders WorkingFiles::FoldersFromSettings()
{
    DataFolders folders;
    folders.AddressBookDir = m_settings.GetIniValue(QStringLiteral("[addressbook]"));
    folders.DraftsDir = m_settings.GetIniValue(QStringLiteral("[Drafts]"));
    folders.EgcDir = m_settings.GetIniValue(QStringLiteral("[egc]"));
    folders.InboxDir = m_settings.GetIniValue(QStringLiteral("[inbox]"));
    folders.OutboxDir = m_settings.GetIniValue(QStringLiteral("[outbox]"));
    folders.SavedFilesDir = m_settings.GetIniValue(QStringLiteral("[Saved files]"));
    folders.WorkingDir = m_settings.GetIniValue(QStringLiteral("[working dir]"));
    return folders;
}

// A folder named without a full path is taken inside the data folder, never inside
// whatever folder the program happened to be started from.
QString WorkingFiles::Resolve(const QString &folder) const
{
    return folder.isEmpty() || QDir::isAbsolutePath(folder) ? folder : QDir(m_dataPath).filePath(folder);
}

// With the data folder /data, a setting of Mail becomes /data/Mail and is created if missing. Only
// when that fails, or the setting is empty, does the fallback replace it, get written to the
// settings and, unless noticeId is NoNotice, get announced.
void WorkingFiles::CheckFolder(QString &folder, const QString &entry, const QString &fallbackName, int noticeId)
{
    folder = Resolve(folder);
    if (!folder.isEmpty() && !QFileInfo(folder).isDir())
        QDir().mkpath(folder);
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return;
    // A fallback folder that is there under another spelling ("inbox") holds the files.
    const QString existing = FileLookup::ResolveIgnoringCase(m_dataPath, fallbackName);
    folder = QFileInfo(existing).isDir() ? existing : QDir(m_dataPath).filePath(fallbackName);
    QDir().mkpath(folder);
    m_settings.SetIniValue(entry, folder, true);
    // The string is followed directly by the path, a closing quote and a full stop, so its wording
    // has to lead up to them.
    if (noticeId != NoNotice)
        m_messages.PostMessageBox(m_texts.LoadResString(noticeId) + folder + QStringLiteral("'."), QStringLiteral("INFO"));
}

void WorkingFiles::CheckWorkingFiles(DataFolders &folders)
{
    // Comes before the folders, because CheckFolder may record a fallback in the settings.
    if (!QFileInfo::exists(m_settings.FilePath()))
        m_settings.CreateIniFile104();

    for (quint8 ocean = 0; ocean < 4; ++ocean) {
        const QString name = LesHelpers::LesListFileName(ocean);
        const QString path = FileLookup::ResolveIgnoringCase(m_dataPath, name);
        if (!QFileInfo::exists(path))
            LesListFiles::SaveLesList(path, *LesListFiles::GetDefaultLesList(ocean));
    }

    if (!QFileInfo::exists(m_isps.FilePath())) {
        m_isps.ReadDefaultIspData();
        m_isps.WriteIspFile();
    }

    // The entry has to be the one FoldersFromSettings reads for the same folder, or a fallback
    // recorded here would not be found when the settings are read again.
    CheckFolder(folders.AddressBookDir, QStringLiteral("[addressbook]"), QStringLiteral("Addressbook"), ContactsFolderChanged);
    CheckFolder(folders.DraftsDir, QStringLiteral("[Drafts]"), QStringLiteral("Drafts"), NoNotice);
    CheckFolder(folders.EgcDir, QStringLiteral("[egc]"), QStringLiteral("Egc"), EgcFolderChanged);
    CheckFolder(folders.InboxDir, QStringLiteral("[inbox]"), QStringLiteral("Inbox"), InboxFolderChanged);
    CheckFolder(folders.OutboxDir, QStringLiteral("[outbox]"), QStringLiteral("Sent items"), OutboxFolderChanged);
    CheckFolder(folders.SavedFilesDir, QStringLiteral("[Saved files]"), QStringLiteral("Saved files"), NoNotice);

    CreateEmptyWhenMissing(folders.EgcDir, QStringLiteral("EGC.IDX"));
    CreateEmptyWhenMissing(folders.InboxDir, QStringLiteral("IN.IDX"));
    CreateEmptyWhenMissing(folders.OutboxDir, DataFolders::OutboxIndexName);
    CreateEmptyWhenMissing(folders.AddressBookDir, QStringLiteral("address.dat"));
}

void WorkingFiles::CheckOutboxFolder(DataFolders &folders)
{
    // Has to pass the same entry and fallback as CheckWorkingFiles, so that both settle on the
    // same folder.
    CheckFolder(folders.OutboxDir, QStringLiteral("[outbox]"), QStringLiteral("Sent items"), OutboxFolderChanged);
    CreateEmptyWhenMissing(folders.OutboxDir, DataFolders::OutboxIndexName);
}
