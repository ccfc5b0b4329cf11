// Reading the files of a change of language, thousands of them, several at a time: on the
// threads kept for file work, never on Qt's global pool, whose threads the drawing of a window
// waits for. Every file is read even so, and every letter the new code page lacks is found.
#include "l10n/PreparedConversion.h"

#include "system/FileWorkThreads.h"

#include "support/FileBytes.h"
#include "support/TempDataFolder.h"

#include <QThread>
#include <QThreadPool>
#include <gtest/gtest.h>
#include <mutex>

namespace
{
using StoredTextConversion::Place;
using StoredTextConversion::TextFile;

constexpr int Files = 400;
}

TEST(PreparedConversion, TheFilesAreReadOnTheFileWorkThreadsNeverOnQtsGlobalPool)
{
    TempDataFolder data;
    std::mutex lock;
    int read = 0;
    int onQtsPool = 0;
    int elsewhere = 0;
    const QThread *caller = QThread::currentThread();
    QList<TextFile> files;
    for (int i = 0; i < Files; ++i) {
        const QString path = data.File(QStringLiteral("%1.out").arg(i));
        // "é" (0xE9 in Windows-1252) has no byte in Windows Cyrillic: the place of each is asked.
        ASSERT_TRUE(WriteFileBytes(path, "Caf\xe9 au port\r\n"));
        files.append({path, [&, i](const QStringList &, qsizetype) {
                          const std::lock_guard guard(lock);
                          ++read;
                          QThread *thread = QThread::currentThread();
                          if (QThreadPool::globalInstance()->contains(thread))
                              ++onQtsPool;
                          else if (thread != caller && !FileWorkThreads().contains(thread))
                              ++elsewhere;
                          return Place{QStringLiteral("file %1").arg(i), {}};
                      }});
    }
    const std::atomic<bool> cancel{false};

    const PreparedConversion::Preparation prepared =
        PreparedConversion::Prepare(files, CodePage::Windows1252, CodePage::Windows1251, {}, cancel);
    EXPECT_EQ(read, Files);
    EXPECT_EQ(onQtsPool, 0);
    EXPECT_EQ(elsewhere, 0);
    ASSERT_EQ(prepared.missing.size(), Files);
    EXPECT_EQ(prepared.missing.first().letters, QStringLiteral("é"));
}
