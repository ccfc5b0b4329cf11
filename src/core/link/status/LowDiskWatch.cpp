#include "LowDiskWatch.h"

#include "AppRoot.h"
#include "text/Conversions.h"
#include "text/FormatMsg.h"
#include "files/FreeDiskSpace.h"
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
    DiskCleanUp = 2729,
    EmptyRecycleBin = 2730,
    DeleteUnusedFiles = 2733,
    DeleteLogs = 2734,
    DeleteUnusedEgcs = 2735,
    EgcDirectoryInvalid = 2736
};

constexpr int DefaultLimitKB = 1024;
constexpr int LowestLimitKB = 512;
using TextHelpers::CrLf;
}

LowDiskWatch::LowDiskWatch(AppRoot &root, FreeSpace freeSpace)
    : m_root(root), m_freeSpace(freeSpace ? std::move(freeSpace) : FreeSpace(&GetFreeDiskSpaceKB))
{
}

void LowDiskWatch::Check()
{
    const Localisation &texts = m_root.Texts();
    const QString egcDir = m_root.State().Folders.EgcDir;
    const std::optional<qint32> free = m_freeSpace(egcDir);
    if (!free) {
        m_root.ErrorQueue().PostMessageBox(texts.LoadResString(EgcDirectoryInvalid), texts.LoadResString(InfoCaption));
        return;
    }
    if (*free >= LimitKB() || m_warned)
        return;

    const QString drive = QStorageInfo(egcDir).rootPath();
    QStringList lines{FormatMsg(texts.LoadResString(LowDiskSpace), {QString::number(*free), drive})};
    for (int id : {MoreSpaceNotRetrieved, ReceptionCouldFail, BehavingAbnormally})
        lines.append(texts.LoadResString(id));
    lines.append(QString());
    for (int id : {PleaseDo, AnotherDrive, DiskCleanUp, EmptyRecycleBin})
        lines.append(texts.LoadResString(id));
    lines.append(FormatMsg(texts.LoadResString(DeleteUnusedFiles), {drive}));
    lines.append(FormatMsg(texts.LoadResString(DeleteLogs), {drive}));
    lines.append(texts.LoadResString(DeleteUnusedEgcs));
    m_root.ErrorQueue().PostMessageBox(lines.join(CrLf), texts.LoadResString(InfoCaption));
    m_warned = true;
}

qint32 LowDiskWatch::LimitKB()
{
    const QString section = QStringLiteral("Settings");
    const QString key = QStringLiteral("LowDiskSpaceLimit");
    const qint32 limit = Conversions::LeadingLong(
        m_root.User().ReadSetting(AppRoot::AppName, section, key, QString::number(DefaultLimitKB)));
    if (limit >= LowestLimitKB)
        return limit;
    m_root.User().WriteSetting(AppRoot::AppName, section, key, QString::number(DefaultLimitKB));
    return DefaultLimitKB;
}
