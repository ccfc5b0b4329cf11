#pragma once

#include "AppRoot.h"
#include "CommandEngine.h"

#include "system/UserPrompt.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QTemporaryDir>
#include <memory>

// A composition root on a temporary data folder, built once for the whole fuzzing run. The
// folder is in memory where the machine offers that, since the logs are synced to disk on
// every write and that would otherwise set the pace. The prompt answers every question
// without keeping it, so memory stays flat however many inputs ask; the clock stands still,
// so an input behaves the same on every run.
class FuzzRoot
{
public:
    FuzzRoot()
    {
        AppRootOptions options;
        options.dataPath = m_data.path();
        options.userSettingsFile = m_data.filePath(QStringLiteral("user-settings.ini"));
        options.clock = std::make_unique<ManualClock>(QDateTime(QDate(2026, 12, 14), QTime(8, 0)));
        options.prompt = &m_prompt;
        m_root = std::make_unique<AppRoot>(std::move(options));
        // The engine is never ticked, but should discovery ever run it must stay on this machine.
        m_root->Engine().Slp().SetTarget(QHostAddress::LocalHost, SlpClient::Port);
        // The sent-items folder the start-up would name, for the index the inputs make.
        DataFolders &folders = m_root->State().Folders;
        folders.OutboxDir = m_data.filePath(QStringLiteral("Sent items"));
        QDir().mkpath(folders.OutboxDir);
    }

    AppRoot &Root() { return *m_root; }
    QString DataFile(const QString &name) const { return m_data.filePath(name); }

private:
    class SilentPrompt final : public IUserPrompt
    {
    public:
        void Show(const QString &, const QString &, PromptButtons buttons, Answered answered) override
        {
            if (answered)
                answered(buttons == PromptButtons::Ok || buttons == PromptButtons::OkCancel ? PromptAnswer::Ok : PromptAnswer::Yes);
        }
    };

    static QString FolderTemplate()
    {
        const QString inMemory = QStringLiteral("/dev/shm");
        const QString base = QFileInfo(inMemory).isWritable() ? inMemory : QDir::tempPath();
        return base + QStringLiteral("/brevanto-fuzz-XXXXXX");
    }

    QTemporaryDir m_data{FolderTemplate()};
    SilentPrompt m_prompt;
    std::unique_ptr<AppRoot> m_root;
};
