/*
 * Compares the free space on the EGC folder's disk with a limit from the user settings and queues
 * a message when it is too low. Check reads folder and limit anew each time, so a change of either
 * counts from the next call.
 */
#include "LowDiskWatch.h"

#include "files/DataFolders.h"
#include "files/FreeDiskSpace.h"
#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "settings/AppName.h"
#include "settings/UserSettings.h"
#include "text/Conversions.h"
#include "text/FormatMsg.h"
#include "text/TextHelpers.h"

#include <QStorageInfo>

namespace
{
enum TextId
{
    InfoCaption = 12,
    LowDiskSpace = 2723,
    MoreSpaceNotRetrieved = 2724,
    ReceptionCouldFail = 2725,
    BehavingAbnormally = 2726,
    PleaseDo = 2727,
    AnotherDrive = 2728,
    DeleteUnusedFiles = 2733,
    DeleteLogs = 2734,
    DeleteUnusedEgcs = 2735,
    EgcDirectoryInvalid = 2736,
    SeeWhatFillsTheDisk = 5108,
    EmptyTrash = 5109
};

constexpr int DefaultLimitKB = 1024;
constexpr int LowestLimitKB = 512;
using TextHelpers::CrLf;
}

// An empty freeSpace selects the program's own disk query.
LowDiskWatch::LowDiskWatch(const DataFolders &folders, const Localisation &texts, cErrorQueue &messages, UserSettings &user,
                           FreeSpace freeSpace)
    : m_folders(folders), m_texts(texts), m_messages(messages), m_user(user), m_freeSpace(freeSpace ? std::move(freeSpace) : FreeSpace(&GetFreeDiskSpaceKB))
{
}

void LowDiskWatch::Check()
{
    const Localisation &texts = m_texts;
    const QString egcDir = m_folders.EgcDir;
    const std::optional<qint32> free = m_freeSpace(egcDir);
    if (!free) {
        m_messages.PostMessageBox(texts.LoadResString(EgcDirectoryInvalid), texts.LoadResString(InfoCaption));
        return;
    }
    // m_warned stays set even when space is freed later; ForgetWarning alone allows a second
    // warning. An invalid folder returns above without touching it.
    if (*free >= LimitKB() || m_warned)
        return;

    const QString drive = QStorageInfo(egcDir).rootPath();
    QStringList lines{FormatMsg(texts.LoadResString(LowDiskSpace), {QString::number(*free), drive})};
    for (int id : {MoreSpaceNotRetrieved, ReceptionCouldFail, BehavingAbnormally})
        lines.append(texts.LoadResString(id));
    // The empty line parts what is wrong from what the user can do about it.
    lines.append(QString());
    for (int id : {PleaseDo, AnotherDrive, SeeWhatFillsTheDisk, EmptyTrash})
        lines.append(texts.LoadResString(id));
    lines.append(FormatMsg(texts.LoadResString(DeleteUnusedFiles), {drive}));
    lines.append(FormatMsg(texts.LoadResString(DeleteLogs), {drive}));
    lines.append(texts.LoadResString(DeleteUnusedEgcs));
    m_messages.PostMessageBox(lines.join(CrLf), texts.LoadResString(InfoCaption));
    m_warned = true;
}

// Gives at least LowestLimitKB. A smaller setting is overwritten with the default, not raised to
// the lowest limit: 300 becomes 1024, while 600 is kept.
qint32 LowDiskWatch::LimitKB()
{
    const QString section = QStringLiteral("Settings");
    const QString key = QStringLiteral("LowDiskSpaceLimit");
    const qint32 limit = Conversions::LeadingLong(
        m_user.ReadSetting(AppName, section, key, QString::number(DefaultLimitKB)));
    if (limit >= LowestLimitKB)
        return limit;
    m_user.WriteSetting(AppName, section, key, QString::number(DefaultLimitKB));
    return DefaultLimitKB;
}
