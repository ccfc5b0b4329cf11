// "Define signature" of the Edit menu: the signature kept as "[Signature]" of the settings
// file, written at once by OK and left alone by Cancel.
#include "ViewerRig.h"

#include "main_menus/MainMenus.h"
#include "l10n/Localisation.h"
#include "settings/SettingsTable.h"

#include "support/CentredOver.h"
#include "support/FileSizeLimit.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
// Box and Press look the editor up afresh on each call and use the pointer unchecked, so they may
// be called only while an editor is open; after an OK or Cancel that closes it, SignatureEditor()
// is null and Open has to come first.
struct SignatureRig : ViewerRig
{
    // The stored value parts its lines with CR LF, while the editor's box gives back a bare LF;
    // hence the tests expect "M/V Example\nMaster" in the box and "M/V Example\r\nMaster" in the
    // settings.
    SignatureRig() { Root().Settings().SetIniValue(SettingsTable::SignatureName, QStringLiteral("M/V Example\r\nMaster"), true); }

    DefineSignatureForm *Open()
    {
        window.Menus().Item(QStringLiteral("DefineSignature"))->trigger();
        return windows->SignatureEditor();
    }
    QPlainTextEdit *Box() { return windows->SignatureEditor()->findChild<QPlainTextEdit *>(QStringLiteral("SignatureText")); }
    void Press(const char *button)
    {
        windows->SignatureEditor()->findChild<QPushButton *>(QLatin1String(button))->click();
        Flush();
    }
    QByteArray SettingsFile() { return FileBytes(Root().Settings().FilePath()); }
};
}

TEST(DefineSignatureForm, OkWritesTheSignatureToTheSettingsFileAtOnce)
{
    const struct
    {
        const char *typed;
        // Each line typed ends in CR LF between the two markers; an empty signature leaves the
        // markers with nothing between them, not even a blank line.
        QByteArray stored;
    } cases[] = {
        {"Captain\nM/V Brevanto", "[Signature]\r\nCaptain\r\nM/V Brevanto\r\n[End Of Signature]\r\n"},
        {"", "[Signature]\r\n[End Of Signature]\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        SignatureRig rig;
        ASSERT_TRUE(rig.window.Menus().Item(QStringLiteral("DefineSignature"))->isEnabled());
        DefineSignatureForm *editor = rig.Open();
        ASSERT_TRUE(editor);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->windowTitle(), "Define Signature");
        EXPECT_EQ(rig.Box()->toPlainText(), "M/V Example\nMaster");
        EXPECT_EQ(rig.uses, (QList<std::pair<int, int>>{{1998, 0}}));

        rig.Box()->setPlainText(QLatin1String(c.typed));
        rig.Press("OKButton");
        EXPECT_FALSE(rig.windows->SignatureEditor());
        EXPECT_TRUE(rig.SettingsFile().contains(c.stored)) << rig.SettingsFile().toStdString();
        // The value in memory must agree with the file: LF becomes CR LF, and the empty text stays
        // empty.
        EXPECT_EQ(rig.Root().Settings().GetIniValue(SettingsTable::SignatureName), QString::fromLatin1(c.typed).replace(u'\n', "\r\n"));
    }
}

TEST(DefineSignatureForm, CancelAndEscLeaveTheStoredSignature)
{
    SignatureRig rig;
    const QByteArray before = rig.SettingsFile();
    // Both rounds share one rig, so the second also shows that the editor opens again after a
    // cancel.
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape);
        ASSERT_TRUE(rig.Open());
        rig.Box()->setPlainText(QStringLiteral("Not kept"));
        if (escape) {
            QTest::keyClick(rig.windows->SignatureEditor(), Qt::Key_Escape);
            rig.Flush();
        } else {
            rig.Press("CancelButton");
        }
        EXPECT_FALSE(rig.windows->SignatureEditor());
        EXPECT_EQ(rig.SettingsFile(), before);
    }
    ASSERT_TRUE(rig.Open());
    // The reopened box shows the stored text, so the discarded words were not kept in memory
    // either.
    EXPECT_EQ(rig.Box()->toPlainText(), "M/V Example\nMaster");
}

TEST(DefineSignatureForm, ASignatureThatCannotBeWrittenIsToldAndTheEditorStaysOpen)
{
    SignatureRig rig;
    const QByteArray before = rig.SettingsFile();
    ASSERT_TRUE(rig.Open());
    rig.Box()->setPlainText(QStringLiteral("Captain"));
    {
        // Half the file's present size is too little for writing it whole again, so the save fails
        // partway. The braces keep the limit to the click alone.
        FileSizeLimit full(before.size() / 2);
        rig.Press("OKButton");
    }
    // Equal bytes rule out a write straight over the file, which would have left it cut short.
    EXPECT_EQ(rig.SettingsFile(), before);
    ASSERT_EQ(rig.Prompt().shown.size(), 1);
    EXPECT_EQ(rig.Prompt().shown.first().title, "Error61");
    EXPECT_TRUE(rig.Prompt().shown.first().text.startsWith("(DefineSignatureForm) Error '61': "));
    EXPECT_TRUE(rig.Prompt().shown.first().text.endsWith("The signature might not have been saved."));
    ASSERT_TRUE(rig.windows->SignatureEditor());
    EXPECT_TRUE(rig.windows->SignatureEditor()->isVisible());
    EXPECT_EQ(rig.Box()->toPlainText(), "Captain");
}

// The settings file is in the code page of the interface's language; a letter that code page
// has no byte for would come back as "?", so OK names it and keeps the editor open.
TEST(DefineSignatureForm, ALetterTheLanguagesCodePageCannotHoldIsRefusedAndTheEditorStaysOpen)
{
    const struct
    {
        int language;
        QString typed;
        // Each refused letter is named once, in the order typed and parted by spaces: "Капитан"
        // has seven letters, but its second "а" is left out, giving six. The Russian case holds
        // the Cyrillic and refuses the accented letter alone.
        QString refused;
    } cases[] = {
        {Localisation::English, QStringLiteral("Капитан"), QStringLiteral("К а п и т н")},
        {Localisation::Russian, QStringLiteral("Капитан\nCaf\u00e9"), QStringLiteral("\u00e9")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        SignatureRig rig;
        // The program started in that language reads its settings file in it.
        rig.Root().Texts().SetLanguage(c.language);
        rig.Root().Settings().ReadIniFile();
        const QByteArray before = rig.SettingsFile();
        ASSERT_TRUE(rig.Open());
        rig.Box()->setPlainText(c.typed);
        rig.Press("OKButton");
        EXPECT_EQ(rig.SettingsFile(), before);
        ASSERT_EQ(rig.Prompt().shown.size(), 1);
        EXPECT_TRUE(rig.Prompt().shown.first().text.endsWith(u' ' + c.refused)) << rig.Prompt().shown.first().text.toStdString();
        ASSERT_TRUE(rig.windows->SignatureEditor());
        EXPECT_EQ(rig.Box()->toPlainText(), c.typed);
        // Refusing must leave the value in memory alone too, else a later write of the settings
        // would carry the refused text.
        EXPECT_EQ(rig.Root().Settings().GetIniValue(SettingsTable::SignatureName), QStringLiteral("M/V Example\r\nMaster"));
    }
}

TEST(DefineSignatureForm, ItOpensCentredOverTheMainWindowOrTheScreenWhileThatIsMinimised)
{
    SignatureRig rig;
    rig.window.setGeometry(20, 40, 700, 500);
    DefineSignatureForm *editor = rig.Open();
    EXPECT_EQ(editor->size(), QSize(393, 217));
    EXPECT_TRUE(CentredOver(*editor, rig.window.frameGeometry()));
    // Closed first, so that the next Open has to place the editor anew.
    rig.Press("CancelButton");

    rig.window.showMinimized();
    editor = rig.Open();
    EXPECT_TRUE(CentredOver(*editor, QGuiApplication::primaryScreen()->geometry()));
}
