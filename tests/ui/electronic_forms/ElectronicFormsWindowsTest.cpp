// The Forms menu built from the forms folder, the Forms button, and the menu rebuilt when a
// fetch may have brought new pages.
#include "electronic_forms/ElectronicFormsWindows.h"
#include "main_menus/MainMenus.h"

#include "support/FileBytes.h"
#include "support/TestRoot.h"
#include "ui/main_window/TestWindowOptions.h"

#include "egc/EgcTransfer.h"
#include "hotlist/cHotList.h"
#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "settings/AppName.h"
#include "settings/SettingsTable.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <gtest/gtest.h>

namespace
{
struct FormsWindow
{
    // The folder exists but holds no form yet, and StartForms is left to the tests, so a test can
    // choose what is on disk at that moment.
    FormsWindow()
    {
        QDir().mkpath(Folder());
        // A free port: nothing here asks for a page.
        t.root->User().WriteSetting(AppName, QStringLiteral("ElectronicForms"), QStringLiteral("LocalPort"),
                                    QStringLiteral("0"));
        program.Window().resize(780, 580);
        program.Window().show();
        program.Window().MainFormSetUp();
    }

    QString Folder() const { return data.File(QStringLiteral("html")); }
    bool Write(const QString &name, const QByteArray &bytes) const { return WriteFileBytes(Folder() + u'/' + name, bytes); }
    QAction *Item(const QString &name) { return program.Window().Menus().Item(name); }
    QAction *Entry(int index) { return Item(QStringLiteral("mnuForm(%1)").arg(index)); }
    // The entries in use as "caption=file".
    QStringList Listed()
    {
        QStringList entries;
        // 64 is the number of entries the menu can use, mnuForm(0) to mnuForm(63). The disabled
        // "Empty" placeholder is visible too, so it would be listed like a form.
        for (int index = 0; index < 64; ++index)
            if (Entry(index)->isVisible())
                entries << Entry(index)->text() + u'=' + Entry(index)->data().toString();
        return entries;
    }
    // isHidden tells whether the button itself was hidden, whatever the state of its parents,
    // where isVisible would also depend on them.
    bool FormsButtonShown()
    {
        return !program.Window().findChild<QPushButton *>(QStringLiteral("FormsButton"))->isHidden();
    }
    // Reading takes the messages out of the queue until an empty text marks its end, so a second
    // call returns only what was posted in between.
    QStringList Posted() const
    {
        QStringList texts;
        for (QString text = t.root->ErrorQueue().Dequeue(); !text.isEmpty(); text = t.root->ErrorQueue().Dequeue())
            texts << text;
        return texts;
    }
    ElectronicFormsWindows &Forms() { return program.Forms(); }

    TempDataFolder data;
    TestRoot t{data.Path()};
    MainWindowAssembly program{*t.root, TestWindowOptions(*t.root)};
};
}

// Of the seven files four are listed. OTHER.HTM and page.html do not match the extension, which
// must be .htm in lower case, and empty.htm has no bytes. The title tags themselves are found in
// either case. A title that is empty, lacks its end tag or has its tags reversed gives way to the
// file name without the extension.
TEST(ElectronicFormsMenu, ListsTheNonEmptyHtmFilesByTitleOrName)
{
    FormsWindow w;
    ASSERT_TRUE(w.Write("noon.htm", "<HTML><TITLE>Noon & position report</Title>x</HTML>"));
    ASSERT_TRUE(w.Write("OTHER.HTM", "<title>Upper case extension</title>"));
    ASSERT_TRUE(w.Write("page.html", "<title>Long extension</title>"));
    ASSERT_TRUE(w.Write("empty.htm", ""));
    ASSERT_TRUE(w.Write("open.htm", "<title>No end"));
    ASSERT_TRUE(w.Write("blank.htm", "<title></title>"));
    ASSERT_TRUE(w.Write("reversed.htm", "</title><title>"));

    EXPECT_EQ(w.Forms().UpdateElectronicFormsMenu(), 4);
    // The single & of the title is doubled, since Qt takes one & in an action's text as the mark
    // of a shortcut letter and would not show it.
    EXPECT_EQ(w.Listed(), QStringList({"blank=blank.htm", "Noon && position report=noon.htm", "open=open.htm",
                                       "reversed=reversed.htm"}));
    EXPECT_TRUE(w.Item("mnuForms")->isVisible());
    EXPECT_TRUE(w.Item("mnuForms")->isEnabled());
    EXPECT_TRUE(w.FormsButtonShown());

    // Fewer forms: the entries no longer used go.
    ASSERT_TRUE(QFile::remove(w.Folder() + "/noon.htm"));
    ASSERT_TRUE(QFile::remove(w.Folder() + "/open.htm"));
    EXPECT_EQ(w.Forms().UpdateElectronicFormsMenu(), 2);
    EXPECT_EQ(w.Listed(), QStringList({"blank=blank.htm", "reversed=reversed.htm"}));
    // Two forms leave entries 0 and 1 in use; entry 2 must lose its caption and file name as well,
    // not only be hidden.
    EXPECT_TRUE(w.Entry(2)->text().isEmpty());
    EXPECT_TRUE(w.Entry(2)->data().toString().isEmpty());

    // No folder: no menu and no button.
    ASSERT_TRUE(QDir(w.Folder()).removeRecursively());
    EXPECT_EQ(w.Forms().UpdateElectronicFormsMenu(), 0);
    EXPECT_FALSE(w.Item("mnuForms")->isVisible());
    EXPECT_FALSE(w.FormsButtonShown());
    EXPECT_TRUE(w.Posted().isEmpty());
}

// The file names are padded to two digits, form00.htm to form64.htm, so their order as text is
// their order as numbers and form64.htm is the one left out. The titles are not padded: ordered by
// title as text, "Form 9" would come after "Form 63".
TEST(ElectronicFormsMenu, SixtyFiveFormsListSixtyFourAndTellTheLimit)
{
    FormsWindow w;
    for (int i = 0; i < 65; ++i)
        ASSERT_TRUE(w.Write(QStringLiteral("form%1.htm").arg(i, 2, 10, QLatin1Char('0')), "<title>Form " + QByteArray::number(i) + "</title>"));
    EXPECT_EQ(w.Forms().UpdateElectronicFormsMenu(), 64);
    const QStringList listed = w.Listed();
    ASSERT_EQ(listed.size(), 64);
    EXPECT_EQ(listed.last(), "Form 63=form63.htm");
    EXPECT_EQ(w.Posted(), QStringList{"Not all electronic forms could be shown in the menu. Only 64 forms can be shown. "
                                      "Please delete unused forms from '" + QDir::toNativeSeparators(w.Folder()) + "'"});
}

// At the start the menu stands whenever the folder exists, also without a form; the server
// listens only when there is one.
TEST(ElectronicFormsMenu, TheStartShowsTheMenuByTheFolderAndListensForForms)
{
    {
        FormsWindow w;
        // The folder is there but empty, so the first entry stands in as a disabled placeholder. A
        // second start, after a form is written, replaces it and sets the server listening.
        w.Forms().StartForms();
        EXPECT_TRUE(w.Item("mnuForms")->isVisible());
        EXPECT_TRUE(w.Item("mnuForms")->isEnabled());
        EXPECT_TRUE(w.Entry(0)->isVisible());
        EXPECT_FALSE(w.Entry(0)->isEnabled());
        EXPECT_EQ(w.Entry(0)->text(), "Empty");
        EXPECT_FALSE(w.t.root->FormsServer().IsListening());

        ASSERT_TRUE(w.Write("noon.htm", "<title>Noon</title>"));
        w.Forms().StartForms();
        EXPECT_EQ(w.Listed(), QStringList{"Noon=noon.htm"});
        EXPECT_TRUE(w.t.root->FormsServer().IsListening());
    }
    FormsWindow w;
    ASSERT_TRUE(QDir(w.Folder()).removeRecursively());
    w.Forms().StartForms();
    EXPECT_FALSE(w.Item("mnuForms")->isVisible());
    EXPECT_FALSE(w.Item("mnuForms")->isEnabled());
    EXPECT_FALSE(w.FormsButtonShown());
}

// A fetch that may have brought new pages, and a refresh of the menus, list them.
TEST(ElectronicFormsMenu, FetchesAndMenuRefreshesRebuildTheMenu)
{
    FormsWindow w;
    w.Forms().StartForms();
    ASSERT_TRUE(w.Write("noon.htm", "<title>Noon</title>"));
    // This goes through the windows interface on the root's Egc side rather than through
    // w.Forms(), so it also checks that the assembly connected the two.
    w.t.root->Egc().Storing().Windows().UpdateElectronicFormsMenu();
    EXPECT_EQ(w.Listed(), QStringList{"Noon=noon.htm"});
    ASSERT_TRUE(w.Write("arrival.htm", "<title>Arrival</title>"));
    w.program.Window().Menus().UpdateMenu(false);
    EXPECT_EQ(w.Listed(), QStringList({"Arrival=arrival.htm", "Noon=noon.htm"}));
    // A new language captions the menus anew; the forms keep their titles.
    w.t.root->Texts().SetLanguage(Localisation::French);
    EXPECT_EQ(w.Listed(), QStringList({"Arrival=arrival.htm", "Noon=noon.htm"}));
}

// Forms are written in the PC's code page: Cyrillic Windows-1251 under the Russian
// interface, Windows-1252 otherwise; the menu shows their titles read in it.
TEST(ElectronicFormsMenu, TitlesAreReadInTheCodePageOfTheInterfaceLanguage)
{
    // One set of bytes with two readings: the first, 0x80, is U+0402 in Windows-1251 and U+20AC in
    // Windows-1252, so a title read in the wrong code page cannot match by chance.
    const QByteArray page = "<title>\x80 \xCF\xEE\xEB\xF3\xE4\xE5\xED\xED\xFB\xE9 \xEE\xF2\xF7\xB8\xF2</title>";
    const struct
    {
        int language;
        QString caption;
    } cases[] = {
        {Localisation::Russian, QStringLiteral("\u0402 \u041f\u043e\u043b\u0443\u0434\u0435\u043d\u043d\u044b\u0439 "
                                               "\u043e\u0442\u0447\u0451\u0442")},
        {Localisation::English, QStringLiteral("\u20ac \u00cf\u00ee\u00eb\u00f3\u00e4\u00e5\u00ed\u00ed\u00fb\u00e9 "
                                               "\u00ee\u00f2\u00f7\u00b8\u00f2")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        FormsWindow w;
        ASSERT_TRUE(w.Write("noon.htm", page));
        // Set before the menu is built, because the titles are decoded during the build.
        w.t.root->Texts().SetLanguage(c.language);
        EXPECT_EQ(w.Forms().UpdateElectronicFormsMenu(), 1);
        EXPECT_EQ(w.Listed(), QStringList{c.caption + QStringLiteral("=noon.htm")});
    }
}

// The stored text is taken as a number and must fall on an entry in use. With two forms the
// entries are 0 and 1: "1" and "1.4" open a form, while "2" and "-1" lie outside and leave the
// editor showing. Text that is no number still opens one: "x" comes last and leaves "0" stored, so
// it opened entry 0.
TEST(ElectronicFormsMenu, TheFormsButtonOpensTheFormOfLastTimeWhenItsEntryIsInUse)
{
    FormsWindow w;
    w.Forms().StartForms();
    SettingsTable &settings = w.t.root->Settings();
    w.program.Window().EditorButton_Click();
    w.program.Window().FormsButton_Click();
    EXPECT_EQ(w.program.Window().ShownView(), MainForm::View::Editor) << "no form in the menu";

    ASSERT_TRUE(w.Write("a.htm", "<title>A</title>"));
    ASSERT_TRUE(w.Write("b.htm", "<title>B</title>"));
    w.Forms().UpdateElectronicFormsMenu();
    ASSERT_FALSE(w.t.root->FormsServer().IsListening()) << "the start found no form";
    const struct
    {
        const char *stored;
        bool opens;
    } cases[] = {{"", true}, {"1", true}, {"1.4", true}, {"2", false}, {"-1", false}, {"x", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        // Back to the editor before each case, so that a view left over from the case before
        // cannot pass for a form opened now.
        w.program.Window().EditorButton_Click();
        settings.SetIniValue(QStringLiteral("[LastForm]"), QLatin1String(c.stored), false);
        w.program.Window().FormsButton_Click();
        EXPECT_EQ(w.program.Window().ShownView(), c.opens ? MainForm::View::ElectronicForm : MainForm::View::Editor);
    }
    EXPECT_TRUE(w.t.root->FormsServer().IsListening()) << "opening a form starts the server";
    EXPECT_EQ(settings.GetIniValue(QStringLiteral("[LastForm]")), "0") << "the form opened last";
}

// The hot list keeps its forms by file name: it is read once the start has filled the menu,
// so a form it kept comes back under the entry the form has now.
TEST(ElectronicFormsMenu, TheStartFillsTheMenuBeforeTheHotListIsRead)
{
    // The parts are put together by hand instead of with FormsWindow, so that the forms and
    // Hotlist.xml are on disk before the root is built and the window starts.
    TempDataFolder data;
    ASSERT_TRUE(QDir(data.Path()).mkdir(QStringLiteral("html")));
    ASSERT_TRUE(WriteFileBytes(data.File(QStringLiteral("html/arrival.htm")), "<title>Arrival</title>"));
    ASSERT_TRUE(WriteFileBytes(data.File(QStringLiteral("html/noon.htm")), "<title>Noon</title>"));
    // The kept item carries the file name noon.htm as its MenuId and has no caption. arrival.htm
    // takes entry 0 and noon.htm entry 1, so the item comes back as number 1 with the title read
    // from the form.
    ASSERT_TRUE(WriteFileBytes(data.File(QStringLiteral("Hotlist.xml")),
                               "<?xml version='1.0'?>\r\n<HotList>\r\n    <Version>2</Version>\r\n    <Item>\r\n"
                               "        <MenuId>noon.htm</MenuId>\r\n        <ParentMenuId>0</ParentMenuId>\r\n"
                               "        <Hits>3</Hits>\r\n    </Item>\r\n</HotList>\r\n"));
    TestRoot t(data.Path());
    t.root->User().WriteSetting(AppName, QStringLiteral("ElectronicForms"), QStringLiteral("LocalPort"), QStringLiteral("0"));
    MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
    ASSERT_TRUE(program.Window().Start({}, [] { return true; }));
    QStringList items;
    for (const HotListItem &item : t.root->HotList().GetItems())
        items << QStringLiteral("%1:%2").arg(item.MenuId).arg(item.Caption);
    EXPECT_EQ(items, QStringList{"1:Noon"});
    EXPECT_TRUE(t.root->FormsServer().IsListening());
}
