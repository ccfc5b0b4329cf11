// What the program creates while it runs on the simulated transceiver, with the session's
// usual mask that lets every user read: the files and folders are the user's alone, and a
// file the user had opened to others keeps its mode when the program rewrites it.
#include "system/PrivateFiles.h"

#include "core/messages/sending/SendingOnSim.h"
#include "support/FileModes.h"

#include <QDirIterator>
#include <gtest/gtest.h>

TEST(PrivateFiles, WhatTheProgramCreatesIsTheUsersAloneAndChangedFilesKeepTheirMode)
{
    const SessionMask mask(022);
    PrivateFiles::MakeNewFilesPrivate();
    SendingOnSim s;
    ASSERT_TRUE(s.ready);
    ASSERT_EQ(s.Send(s.Names({"Alice"}), "Noon report", QStringLiteral("All well")).sentFiles, QStringList{"26121401.out"});
    ASSERT_TRUE(s.rig.Settle(20));
    s.Root().ErrorLog().AddLine(QStringLiteral("a line"));

    const QString data = s.rig.data.Path();
    int files = 0;
    int folders = 0;
    for (QDirIterator entries(data, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                              QDirIterator::Subdirectories);
         entries.hasNext();) {
        const QString path = entries.next();
        const bool folder = entries.fileInfo().isDir();
        (folder ? folders : files) += 1;
        EXPECT_EQ(ModeOf(path), folder ? 0700u : 0600u) << path.toStdString();
    }
    EXPECT_GE(files, 5);   // settings file, crash marker, lock, index, message, error log
    EXPECT_GE(folders, 1);
    EXPECT_TRUE(QFileInfo::exists(s.Outbox() + QStringLiteral("/26121401.out")));

    // A file the user opened to the group keeps that when the program writes it anew.
    const QString ini = QDir(data).filePath(QStringLiteral("Brevanto.ini"));
    ASSERT_EQ(chmod(QFile::encodeName(ini).constData(), 0640), 0);
    s.Root().Settings().SetIniValue(QStringLiteral("[Signature]"), QStringLiteral("Master"), true);
    EXPECT_TRUE(FileBytes(ini).contains("Master"));
    EXPECT_EQ(ModeOf(ini), 0640u);
}
