/*
 * Drives popup menus as an operator would and checks the entries they build, where they open and
 * the number they answer with. Show hands its answer to a callback, so the tests that make a
 * choice go through a helper that shows the menu, acts on it and then runs the event loop until
 * the answer is there. The answer is the chosen entry's id, 0 when the menu is dismissed and -1
 * when there is no window to show it over.
 */
#include "ui_support/cPopupMenu.h"

#include <QApplication>
#include <QCursor>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
// Waits for the answer of a menu that was shown.
std::optional<int> AnswerOf(const std::function<void(std::function<void(int)>)> &show, const std::function<void()> &act)
{
    // Left empty until the callback runs, so that no answer at all can be told from the answer 0
    // of a dismissed menu.
    std::optional<int> answer;
    show([&](int id) { answer = id; });
    act();
    // A menu that never answers gives no answer, which the test reports.
    static_cast<void>(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
    return answer;
}
}

TEST(cPopupMenu, BuildsItsEntriesWithTheirMarksAndStates)
{
    cPopupMenu menu;
    cPopupMenu sub;
    sub.SetCaption(QStringLiteral("More"));
    sub.add(30, QStringLiteral("Deep"));
    menu.add(10, QStringLiteral("Inbox"), true);
    menu.add(11, QStringLiteral("-"));
    menu.add(12, QStringLiteral("Outbox"), false, true);
    menu.add(13, QStringLiteral("EGC"), false, false, cPopupMenu::Disabled);
    menu.add(14, QStringLiteral("Info log"), false, false, cPopupMenu::Grayed);
    menu.add(sub);

    const QList<QAction *> entries = menu.hWnd()->actions();
    ASSERT_EQ(entries.size(), 6);
    // The third argument of add makes the default entry and the fourth the check mark; a text of
    // "-" makes a separator.
    EXPECT_EQ(menu.hWnd()->defaultAction(), entries[0]);
    EXPECT_TRUE(entries[1]->isSeparator());
    EXPECT_TRUE(entries[2]->isChecked());
    EXPECT_FALSE(entries[0]->isChecked());
    EXPECT_FALSE(entries[3]->isEnabled());
    EXPECT_FALSE(entries[4]->isEnabled());
    EXPECT_EQ(entries[5]->text(), QStringLiteral("More"));
    EXPECT_EQ(sub.Caption(), QStringLiteral("More"));

    // Remove goes by position, not by id: 1 takes out the separator with id 11, and 9, past the
    // end, changes nothing. Six entries become five and "Outbox" moves from position 2 to 1.
    menu.Remove(1);
    menu.Remove(9);
    ASSERT_EQ(menu.hWnd()->actions().size(), 5);
    EXPECT_EQ(menu.hWnd()->actions().at(1)->text(), QStringLiteral("Outbox"));
}

TEST(cPopupMenu, TellsTheChosenEntryOrZeroWithoutAChoice)
{
    QMainWindow window;
    window.show();
    cPopupMenu menu;
    menu.add(7, QStringLiteral("Inbox"));
    menu.add(8, QStringLiteral("Outbox"));
    QMenu *shown = menu.hWnd();
    const auto show = [&](std::function<void(int)> chosen) { menu.Show(&window, 20, 30, nullptr, std::move(chosen)); };

    EXPECT_EQ(AnswerOf(show,
                       [&] {
                           // The Return key triggers the active entry, so the second one, with id
                           // 8, is made active first.
                           shown->setActiveAction(shown->actions().at(1));
                           QTest::keyClick(shown, Qt::Key_Return);
                       }),
              8);
    EXPECT_EQ(AnswerOf(show, [&] { QTest::keyClick(shown, Qt::Key_Escape); }), 0);
}

TEST(cPopupMenu, OpensAtThePointerOnAnAxisGivenAsMinusOneOrUnderTheAlignedWindow)
{
    QMainWindow window;
    window.resize(400, 300);
    window.show();
    auto *button = new QPushButton(QStringLiteral("F12"), &window);
    button->setGeometry(40, 50, 80, 20);
    button->show();
    cPopupMenu menu;
    menu.add(1, QStringLiteral("Inbox"));
    QCursor::setPos(130, 90);
    // The next check needs the pointer to be exactly here, so the test stops if the platform did
    // not move it.
    ASSERT_EQ(QCursor::pos(), QPoint(130, 90));

    // Only x is -1, so x comes from the pointer, 130, and y stays 200.
    menu.Show(&window, -1, 200, nullptr, [](int) {});
    EXPECT_EQ(menu.hWnd()->pos(), QPoint(130, 200));
    menu.hWnd()->hide();

    // With a window to align to, the point 10, 10 is not used: the menu opens at the button's
    // lower left corner, which is 40, 70 within the window.
    menu.Show(&window, 10, 10, button, [](int) {});
    EXPECT_EQ(menu.hWnd()->pos(), button->mapToGlobal(QPoint(0, button->height())));
    menu.hWnd()->hide();
}

TEST(cPopupMenu, WithoutAWindowOfTheProgramTheAnswerIsMinusOne)
{
    // Windows left visible by other tests could serve as the menu's owner, so they are hidden
    // first.
    for (QWidget *w : QApplication::topLevelWidgets())
        w->hide();
    cPopupMenu menu;
    menu.add(1, QStringLiteral("Inbox"));
    std::optional<int> answer;
    menu.Show(nullptr, 10, 10, nullptr, [&](int id) { answer = id; });
    // The event loop is not run here: the answer must have been given by the time Show returns.
    EXPECT_EQ(answer, -1);
    EXPECT_FALSE(menu.hWnd()->isVisible());
}
