// The compose shortcuts typed into the real main window: whichever of its controls has the
// focus, Alt+T and Alt+. open the address book for To and Alt+C for Cc, before any menu's
// mnemonic; names checked in the Cc and Bcc fields join the open book's lists.
#include "AddressBookRig.h"

#include "main_menus/MainMenus.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
const QByteArray Entries = "Boris:Telex:5:123456:12\r\n"
                        "alice:Email:7:alice@example.com\r\n"
                        "Carl:Fax:7:+4755512345\r\n";

struct ShortcutRig : AddressBookRig
{
    ShortcutRig() : AddressBookRig(Entries)
    {
        // The developers' menus are open: their hidden Test menu is "&Test".
        window.Menus().OpenDebugMenus();
        window.EditorButton_Click();
    }

    QWidget *Control(const char *name) const { return window.findChild<QWidget *>(QLatin1String(name)); }
    // The list a double-click on an entry adds to: the list of the field the book is for.
    QString ListOfTheBooksField()
    {
        Select(InBook<QListWidget>("List1"), QStringLiteral("alice"));
        Book()->List1_DblClick();
        for (const char *list : {"List2", "List3", "List4"})
            if (Items(InBook<QListWidget>(list)).contains(QStringLiteral("alice")))
                return QLatin1String(list);
        return {};
    }
};
}

TEST(ComposeShortcuts, AltTAndAltCOpenTheBookForTheirFieldFromEveryComposeControl)
{
    const struct
    {
        const char *control;
        Qt::Key key;
        const char *list;
    } cases[] = {
        {"Editor", Qt::Key_T, "List2"},         {"Editor", Qt::Key_Period, "List2"},    {"Editor", Qt::Key_C, "List3"},
        {"ToFieldText", Qt::Key_C, "List3"},    {"CCFieldText", Qt::Key_T, "List2"},    {"BccFieldText", Qt::Key_Period, "List2"},
        {"SubjectFieldText", Qt::Key_T, "List2"}, {"SubjectFieldText", Qt::Key_C, "List3"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + QKeySequence(c.key).toString().toStdString());
        ShortcutRig rig;
        QWidget *control = rig.Control(c.control);
        ASSERT_TRUE(control);
        const QString before = control->property("text").toString() + control->property("plainText").toString();
        QTest::keyClick(control, c.key, Qt::AltModifier);
        ASSERT_TRUE(rig.Book());
        EXPECT_TRUE(rig.Book()->isVisible());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu opened";
        EXPECT_FALSE(rig.window.Menus().Item(QStringLiteral("mnuTest"))->menu()->isVisible());
        EXPECT_EQ(control->property("text").toString() + control->property("plainText").toString(), before) << "nothing typed";
        EXPECT_EQ(rig.ListOfTheBooksField(), QLatin1String(c.list));
    }
}

// Ctrl+K checks a field's names now: those of Cc and Bcc join the open book's lists, those of
// To do not.
TEST(ComposeShortcuts, NamesCheckedInCcAndBccReachTheOpenBook)
{
    ShortcutRig rig;
    QTest::keyClick(rig.Control("Editor"), Qt::Key_T, Qt::AltModifier);
    ASSERT_TRUE(rig.Book());
    const struct
    {
        const char *field;
        const char *typed;
    } checks[] = {{"CCFieldText", "Carl"}, {"BccFieldText", "Boris;alice"}, {"ToFieldText", "Carl"}};
    for (const auto &check : checks) {
        QLineEdit *field = rig.Field(check.field);
        field->setText(QLatin1String(check.typed));
        QTest::keyClick(field, Qt::Key_K, Qt::ControlModifier);
    }
    EXPECT_EQ(rig.Field("BccFieldText")->text(), QStringLiteral("Boris;alice;"));
    EXPECT_EQ(rig.Items(rig.InBook<QListWidget>("List2")), QStringList());
    EXPECT_EQ(rig.Items(rig.InBook<QListWidget>("List3")), QStringList{"Carl"});
    EXPECT_EQ(rig.Items(rig.InBook<QListWidget>("List4")), (QStringList{"Boris", "alice"}));
}
