#pragma once

#include <QString>
#include <functional>
#include <optional>

class Localisation;
class UserSettings;
class cErrorQueue;
struct DataFolders;

// The minute's check of the EGC folder's disk: an invalid folder is reported every minute
// (the user message queue keeps one copy), a disk running low once per run, since every
// received EGC and message lands there.
class LowDiskWatch
{
public:
    using FreeSpace = std::function<std::optional<qint32>(const QString &path)>;

    // freeSpace: kB free on the disk that holds a path; nothing when the path names none.
    LowDiskWatch(const DataFolders &folders, const Localisation &texts, cErrorQueue &messages, UserSettings &user,
                 FreeSpace freeSpace = {});

    void Check();
    // A new EGC folder gets its own warning.
    void ForgetWarning() { m_warned = false; }

private:
    qint32 LimitKB();

    const DataFolders &m_folders;
    const Localisation &m_texts;
    cErrorQueue &m_messages;
    UserSettings &m_user;
    FreeSpace m_freeSpace;
    bool m_warned = false;
};
