// A settings file with lines the program cannot read, at the start of the program on the
// simulated transceiver: the file is kept as it was beside it, and the crew is told in the
// language of the run.
#include "StartedAsMainOnSim.h"

#include <QFileInfo>
#include <gtest/gtest.h>

TEST(DamagedSettingsFileOnSim, TheCrewIsToldInItsLanguageThatTheFileWasKeptAsTheBackup)
{
    const QByteArray strayLine = "; the port of the bridge unit";
    const struct
    {
        int language;
        QString notice;
    } cases[] = {
        {Localisation::English,
         QStringLiteral("Some lines of the settings file Brevanto.ini could not be read; the file was saved as Brevanto.ini.bak.")},
        {Localisation::French, QStringLiteral("Certaines lignes du fichier de paramètres Brevanto.ini n'ont pas pu être lues ; "
                                              "le fichier a été enregistré sous le nom Brevanto.ini.bak.")},
        {Localisation::Russian,
         QStringLiteral("Некоторые строки файла настроек Brevanto.ini не удалось прочитать; файл сохранён как Brevanto.ini.bak.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        StartedAsMainOnSim p(c.language, {QString::fromLatin1(strayLine)});
        ASSERT_TRUE(p.started && p.settled);
        EXPECT_EQ(p.notices.filter(QStringLiteral("Brevanto.ini")).join(u'\n').toStdString(), c.notice.toStdString());
        EXPECT_TRUE(FileBytes(p.data.File(QStringLiteral("Brevanto.ini.bak"))).contains(strayLine));
    }
}
