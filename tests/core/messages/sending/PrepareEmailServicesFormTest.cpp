/*
 * Checks the step that comes before the form for e-mail services: it reads the provider names from
 * isp.dat, copies that file to newisp.dat and returns the names. Each test builds its own data
 * folder and records what the prompt was asked to show. On failure the result is empty, exactly
 * one error is shown, and the provider file stays as it was.
 */
#include "sending/PrepareEmailServicesForm.h"

#include "l10n/Localisation.h"

#include "support/FileBytes.h"
#include "support/RecordingPrompt.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace
{
// The version line is no provider, but the blank line counts as one with an empty name. The byte
// f8 is the Latin-1 letter that must come back as U+00F8 in the list.
const QByteArray Providers = "VERSION 116\r\n"
                             "KDDI SatMail-C Japan|003|103|203|303|TO:|CC:||SUBJECT:|STX:|SAC|28|;||||\r\n"
                             "\r\n"
                             "M\xf8re Sat|||||||||||||||\r\n"
                             "Telemar X25|004|104|204|304|To:|||Su:|Stx:|X.25|0000000000000|;||||\r\n";
}

TEST(PrepareEmailServicesForm, ListsTheProvidersInFileOrderAndCopiesTheFile)
{
    TempDataFolder data;
    ASSERT_TRUE(WriteFileBytes(data.File("isp.dat"), Providers));
    // A copy left from before must be overwritten in full, not kept or appended to.
    ASSERT_TRUE(WriteFileBytes(data.File("newisp.dat"), "an older copy"));
    RecordingPrompt prompt;
    const Localisation texts{Localisation::BuiltInTables()};

    const auto names = PrepareEmailServicesForm(data.Path(), &prompt, texts);

    ASSERT_TRUE(names.has_value());
    EXPECT_EQ(*names, QStringList({"KDDI SatMail-C Japan", "", QStringLiteral("M\u00f8re Sat"), "Telemar X25"}));
    EXPECT_EQ(FileBytes(data.File("newisp.dat")), Providers);
    EXPECT_TRUE(prompt.shown.isEmpty());
}

TEST(PrepareEmailServicesForm, AProviderFileThatCannotBeReadOrCopiedIsShownAndOpensNothing)
{
    const struct
    {
        bool providerFile;
        bool copyBlocked;   // a folder stands where the copy goes
        QString shown;
        QString title;
    } cases[] = {
        {false, false, QStringLiteral("(ShowEmailServicesForm) Error '53': File not found.\r\n"), QStringLiteral("Error 53")},
        {true, true, QStringLiteral("(ShowEmailServicesForm) Error '"), QStringLiteral("Error ")},
    };
    for (const auto &c : cases) {
        TempDataFolder data;
        if (c.providerFile) {
            ASSERT_TRUE(WriteFileBytes(data.File("isp.dat"), Providers));
        }
        if (c.copyBlocked) {
            ASSERT_TRUE(QDir(data.Path()).mkdir("newisp.dat"));
        }
        RecordingPrompt prompt;
        const Localisation texts{Localisation::BuiltInTables()};

        EXPECT_EQ(PrepareEmailServicesForm(data.Path(), &prompt, texts), std::nullopt);

        // This must stop the test when it fails, because the lines below read the first entry.
        ASSERT_EQ(prompt.shown.size(), 1);
        EXPECT_TRUE(prompt.shown[0].text.startsWith(c.shown)) << prompt.shown[0].text.toStdString();
        EXPECT_TRUE(prompt.shown[0].title.startsWith(c.title)) << prompt.shown[0].title.toStdString();
        // This holds both when nothing was created and when the blocking folder still stands
        // there.
        EXPECT_EQ(QFileInfo(data.File("newisp.dat")).isFile(), false);
        if (c.providerFile) {
            EXPECT_EQ(FileBytes(data.File("isp.dat")), Providers);
        }
    }
}
