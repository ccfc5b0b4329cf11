// The editor's commands in the real main window: every text they put in, byte for byte, at
// the caret; the file commands; the character count; and the code page of the Russian
// interface, which never rewrites what was typed.
#include "ComposeOnSim.h"

#include "compose/EditorText.h"

#include "session/CSession.h"

#include "l10n/Localisation.h"
#include "text/TextCodec.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <gtest/gtest.h>

namespace
{
constexpr int InsertMenu = 1989;

// The editor holds "Dear sir,", a line end and "Regards"; the caret stands at the start of
// the second line, or the word "sir" is selected.
void Prepare(ComposeOnSim &c, bool selectSir)
{
    c.Editor()->setPlainText(QStringLiteral("Dear sir,\nRegards"));
    QTextCursor cursor = c.Editor()->textCursor();
    cursor.setPosition(selectSir ? 5 : 10);
    if (selectSir)
        cursor.setPosition(8, QTextCursor::KeepAnchor);
    c.Editor()->setTextCursor(cursor);
}

void Trigger(ComposeOnSim &c, const char *item)
{
    QAction *action = c.window.Menus().Item(QLatin1String(item));
    ASSERT_TRUE(action && action->isEnabled()) << item;
    action->trigger();
}
}

TEST(EditorCommandsOnSim, EachInsertPutsItsExactTextAtTheCaret)
{
    ComposeOnSim c;
    ASSERT_TRUE(c.s.ready && c.ready);
    AppRoot &root = c.s.Root();
    CSession &session = root.Engine().Session();
    ASSERT_TRUE(session.MesConnected());
    ASSERT_TRUE(session.SetPos(QStringLiteral("55 41 05 N 12 30 45 E"), QStringLiteral("123"), QString(), QStringLiteral("12"), true));
    session.SetMobileNumber(492012345);
    root.Settings().SetIniValue(QStringLiteral("[Signature]"), QStringLiteral("M/V Example\r\nMaster"), false);
    for (const auto &[key, value] : {std::pair{"VesselName", "Nordlys"}, std::pair{"VesselFlag", "NO"}})
        root.User().WriteSetting(QStringLiteral("Brevanto"), QStringLiteral("Settings"), QLatin1String(key), QLatin1String(value));
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted\nline"));
    c.compose->Editor().UpdateMnuInsertVesselName();

    const struct
    {
        const char *item;
        bool selectSir;
        QByteArray text;
        int use;   // the item's hot-list id under the Insert menu; 0 when not counted there
    } cases[] = {
        {"InsertPosition", false, "Dear sir,\r\nPosition: 55,41.05N , 12,30.45E\r\nRegards", 1990},
        {"InsertPosition", true, "Dear Position: 55,41.05N , 12,30.45E\r\n,\r\nRegards", 1990},
        {"mnuInsertSpeedCourse", false, "Dear sir,\r\nSpeed: 12 knots, Course: 123 deg.\r\nRegards", 1991},
        {"InsertSignature", false, "Dear sir,\r\nM/V Example\r\nMasterRegards", 1992},
        {"insertmobilenumber", false, "Dear sir,\r\nMobile No.: 492012345\r\nRegards", 1993},
        {"InsertLocalDateTime", false, "Dear sir,\r\nLocal Time: 14. December 2026 08:00\r\nRegards", 1995},
        {"mnuInsertVesselName", false, "Dear sir,\r\nVessel name: Nordlys\r\nRegards", 1996},
        {"mnuInsertVesselData", false, "Dear sir,\r\nVessel name: Nordlys\r\nFlag: NO\r\nRegards", 1997},
        {"mnuPaste", true, "Dear pasted\r\nline,\r\nRegards", 0},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.item);
        Prepare(c, row.selectSir);
        c.uses.clear();
        Trigger(c, row.item);
        EXPECT_EQ(EditorText(*c.Editor()).toUtf8(), row.text);
        EXPECT_EQ(c.window.findChild<QLabel *>(QStringLiteral("StatusBarPanel3"))->text(), QString::number(row.text.size()));
        const QList<std::pair<int, int>> uses{{row.use, row.use ? InsertMenu : 0}};
        EXPECT_EQ(c.uses, row.use ? uses : (QList<std::pair<int, int>>{{988, 0}}));
        // The caret stands right behind what was put in.
        EXPECT_EQ(c.Editor()->toPlainText().mid(c.Editor()->textCursor().position()).toStdString(),
                  row.selectSir ? ",\nRegards" : "Regards");
    }

    // The transceiver's UTC time comes back through its reply.
    c.s.Unit().SetClock(QDateTime(QDate(2026, 12, 14), QTime(9, 7), Qt::UTC));
    Prepare(c, false);
    Trigger(c, "Insertutcdatetime");
    EXPECT_TRUE(root.Engine().Waits().WaitFormShown());
    ASSERT_TRUE(c.s.rig.Settle());
    EXPECT_EQ(EditorText(*c.Editor()).toUtf8(), "Dear sir,\r\nUTC Time: 14. December 2026 09:07\r\nRegards");
    EXPECT_FALSE(root.Engine().Waits().WaitFormShown());

    // Without a transceiver the position is not inserted, and nothing is counted.
    session.SetMesConnected(false);
    Prepare(c, false);
    c.uses.clear();
    c.compose->Editor().InsertPosition_Click();
    EXPECT_EQ(EditorText(*c.Editor()), QStringLiteral("Dear sir,\r\nRegards"));
    EXPECT_TRUE(c.uses.isEmpty());
}

TEST(EditorCommandsOnSim, OpenReplacesMergeInsertsAndNewMessageAsksFirst)
{
    ComposeOnSim c;
    ASSERT_TRUE(c.s.ready && c.ready);
    c.chosenFile = c.s.rig.data.File(QStringLiteral("notes/noon.txt"));
    ASSERT_TRUE(QDir().mkpath(c.s.rig.data.File(QStringLiteral("notes"))));
    ASSERT_TRUE(WriteFileBytes(c.chosenFile, "Line 1\r\nLine 2"));

    Prepare(c, false);
    Trigger(c, "mnuMergeMsg");
    EXPECT_EQ(EditorText(*c.Editor()), QStringLiteral("Dear sir,\r\nLine 1\r\nLine 2Regards"));
    Trigger(c, "mnuOpenMsg");
    EXPECT_EQ(EditorText(*c.Editor()), QStringLiteral("Line 1\r\nLine 2"));
    EXPECT_EQ(c.s.Root().Settings().GetIniValue(QStringLiteral("[working dir]")),
              c.s.rig.data.File(QStringLiteral("notes")) + u'/');

    // A file that cannot be read leaves everything as it was.
    c.chosenFile = c.s.rig.data.File(QStringLiteral("missing.txt"));
    Trigger(c, "mnuOpenMsg");
    EXPECT_EQ(EditorText(*c.Editor()), QStringLiteral("Line 1\r\nLine 2"));
    ASSERT_EQ(c.Shown().size(), 1);
    EXPECT_TRUE(c.Shown()[0].text.startsWith(QStringLiteral("(MainForm.LoadTextFileIntoEditor) Error"))) << c.Shown()[0].text.toStdString();

    // New message asks only when there is text, and Yes empties everything.
    c.Field("ToFieldText")->setText(QStringLiteral("Alice;"));
    c.s.rig.t.prompt.answers = {PromptAnswer::No};
    Trigger(c, "mnuNewMessage");
    EXPECT_EQ(c.Shown().size(), 2);
    EXPECT_FALSE(c.Editor()->toPlainText().isEmpty());
    Trigger(c, "mnuNewMessage");
    EXPECT_EQ(c.Shown().last().text, QStringLiteral("Clear Editor?"));
    EXPECT_TRUE(c.Editor()->toPlainText().isEmpty());
    EXPECT_TRUE(c.Field("ToFieldText")->text().isEmpty());
    c.Field("ToFieldText")->setText(QStringLiteral("Alice;"));
    Trigger(c, "mnuNewMessage");
    EXPECT_EQ(c.Shown().size(), 3);
    EXPECT_EQ(c.Field("ToFieldText")->text(), QStringLiteral("Alice;"));
}

// The open and save dialogs of the editor are titled in the crew's language.
TEST(EditorCommandsOnSim, TheOpenAndSaveDialogsAreTitledInTheLanguage)
{
    ComposeOnSim c;
    ASSERT_TRUE(c.s.ready && c.ready);
    const struct
    {
        int language;
        const char *open;
        const char *save;
    } cases[] = {{Localisation::French, "Ouvrir un fichier texte", "Enregistrer l'éditeur dans un fichier"},
                 {Localisation::Russian, "Открыть текстовый файл", "Сохранить текст редактора в файл"},
                 {Localisation::English, "Open text file", "Save Editor to file"}};
    for (const auto &language : cases) {
        SCOPED_TRACE(language.language);
        c.s.Root().Texts().SetLanguage(language.language);
        c.chooseTitles.clear();
        c.platformDialogs.asked.clear();
        Trigger(c, "mnuOpenMsg");
        Trigger(c, "mnuMergeMsg");
        Trigger(c, "mnuSaveMsg");
        EXPECT_EQ(c.chooseTitles, QStringList(2, QString::fromUtf8(language.open)));
        ASSERT_EQ(c.platformDialogs.asked.size(), 1);
        EXPECT_TRUE(c.platformDialogs.asked.first().startsWith(QStringLiteral("save ") + QString::fromUtf8(language.save) + u' '))
            << c.platformDialogs.asked.first().toStdString();
    }
}

// In the Russian interface the code page says how files are read and written; switching it
// leaves the typed text as it is, and a DOS 866 file reads as the letters it holds.
TEST(EditorCommandsOnSim, TheCodePageGovernsFilesAndNeverRewritesTheEditor)
{
    ComposeOnSim c;
    ASSERT_TRUE(c.s.ready && c.ready);
    AppRoot &root = c.s.Root();
    root.Texts().SetLanguage(Localisation::Russian);
    const QString typed = QStringLiteral(u"Рыба ёж, Ёлка — 1251: ÀÁ à");
    c.Editor()->setPlainText(typed);
    for (const char *item : {"mnuDos866Cyrillic", "mnuWindows1251Cyrillic", "mnuDos866Cyrillic", "mnuDos866Cyrillic"}) {
        Trigger(c, item);
        EXPECT_EQ(c.Editor()->toPlainText(), typed) << item;
    }
    EXPECT_EQ(root.Settings().GetIniValue(QStringLiteral("[CodePage]")), QStringLiteral("866"));
    EXPECT_TRUE(c.window.Menus().Item(QStringLiteral("mnuDos866Cyrillic"))->isChecked());
    EXPECT_FALSE(c.window.Menus().Item(QStringLiteral("mnuWindows1251Cyrillic"))->isChecked());

    const QString letters = QStringLiteral(u"Привет, мир");
    c.chosenFile = c.s.rig.data.File(QStringLiteral("dos.txt"));
    ASSERT_TRUE(WriteFileBytes(c.chosenFile, TextCodec::Encode(letters, CodePage::Dos866)));
    Trigger(c, "mnuOpenMsg");
    EXPECT_EQ(c.Editor()->toPlainText(), letters);

    // Saved from the editor, the text goes out in the code page chosen, with CR LF line ends.
    c.Editor()->setPlainText(QStringLiteral(u"Привет\nмир"));
    c.platformDialogs.savePath = c.s.rig.data.File(QStringLiteral("saved.txt"));
    Trigger(c, "mnuSaveMsg");
    EXPECT_EQ(FileBytes(*c.platformDialogs.savePath), TextCodec::Encode(QStringLiteral(u"Привет\r\nмир"), CodePage::Dos866));

    Trigger(c, "mnuWindows1251Cyrillic");
    Trigger(c, "mnuSaveMsg");
    EXPECT_EQ(FileBytes(*c.platformDialogs.savePath), TextCodec::Encode(QStringLiteral(u"Привет\r\nмир"), CodePage::Windows1251));
    ASSERT_TRUE(WriteFileBytes(c.chosenFile, TextCodec::Encode(letters, CodePage::Windows1251)));
    Trigger(c, "mnuOpenMsg");
    EXPECT_EQ(c.Editor()->toPlainText(), letters);

    // Outside the Russian interface the stored DOS choice changes nothing.
    Trigger(c, "mnuDos866Cyrillic");
    root.Texts().SetLanguage(Localisation::English);
    const QString western = QStringLiteral(u"Café au lait");
    ASSERT_TRUE(WriteFileBytes(c.chosenFile, TextCodec::Encode(western)));
    Trigger(c, "mnuOpenMsg");
    EXPECT_EQ(c.Editor()->toPlainText(), western);
}
