/*
 * Checks how cMainForm finds entries in a QMenu by position or by file name, and what a plain
 * IMainForm answers. The tests fill the menu with actions whose text is the caption and whose data
 * is the file name.
 */
#include "main_window/cMainForm.h"

#include <QMenu>
#include <gtest/gtest.h>

TEST(cMainForm, ReadsTheFormsMenuItemsByIndexAndFileName)
{
    QMenu forms;
    const struct
    {
        const char *caption;
        const char *fileName;
        bool inUse;
    } items[] = {{"Position report", "PosRep.htm", true}, {"Crew list", "Crew.HTM", true}, {"", "Old.htm", false}};
    // An entry's index is its position in the menu, and the hidden action still counts: "old.htm"
    // is found at 2. File names match without regard to case, but come back as stored.
    for (const auto &item : items) {
        QAction *action = forms.addAction(QLatin1String(item.caption));
        action->setData(QLatin1String(item.fileName));
        action->setVisible(item.inUse);
    }
    const cMainForm mainForm(forms);

    EXPECT_EQ(mainForm.GetMnuFomsIndex(QStringLiteral("crew.htm")), 1);
    EXPECT_EQ(mainForm.GetMnuFomsIndex(QStringLiteral("POSREP.HTM")), 0);
    EXPECT_EQ(mainForm.GetMnuFomsIndex(QStringLiteral("old.htm")), 2);
    EXPECT_EQ(mainForm.GetMnuFomsIndex(QStringLiteral("none.htm")), -1);
    EXPECT_EQ(mainForm.GetMnuFomsFileName(1), QStringLiteral("Crew.HTM"));
    EXPECT_EQ(mainForm.GetMnuFomsName(0), QStringLiteral("Position report"));
    EXPECT_EQ(mainForm.GetMnuFomsName(2), QString()) << "an item not in use has no caption";
    EXPECT_EQ(mainForm.GetMnuFomsFileName(2), QStringLiteral("Old.htm"));
    // Just before the first item, just past the last of three, and well outside.
    for (const int outside : {-1, 3, 64}) {
        EXPECT_EQ(mainForm.GetMnuFomsName(outside), QString());
        EXPECT_EQ(mainForm.GetMnuFomsFileName(outside), QString());
    }
}

TEST(cMainForm, OnlyTheFirstSixtyFourItemsAreFormsAndWithoutAMainWindowTheAnswersAreEmpty)
{
    QMenu forms;
    for (int i = 0; i < 70; ++i)
        forms.addAction(QStringLiteral("Form %1").arg(i))->setData(QStringLiteral("f%1.htm").arg(i));
    const cMainForm mainForm(forms);
    EXPECT_EQ(mainForm.GetMnuFomsName(63), QStringLiteral("Form 63"));
    EXPECT_EQ(mainForm.GetMnuFomsName(64), QString());
    // The menu does hold f65.htm, at index 65, but the search covers indexes 0 to 63 only.
    EXPECT_EQ(mainForm.GetMnuFomsIndex(QStringLiteral("f65.htm")), -1);

    const IMainForm none;
    // The base class answers 0 here, not the -1 that cMainForm gives for an unknown file.
    EXPECT_EQ(none.GetMnuFomsIndex(QStringLiteral("f1.htm")), 0);
    EXPECT_EQ(none.GetMnuFomsFileName(0), QString());
    EXPECT_EQ(none.GetMnuFomsName(0), QString());
}
