/*
 * Shows windows modally without blocking the caller: ShowModal returns at once and a callback
 * tells when the wait is over. The tests check that events still run meanwhile, that closing,
 * hiding or deleting the window ends the wait once, and that nested waits end from the inside out.
 */
#include "ui_support/cShowModal.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// The program's timers, the poll loop's among them, keep firing while a modal window waits.
TEST(cShowModal, ATimerKeepsFiringWhileTheModalWindowWaits)
{
    QMainWindow owner;
    owner.show();
    auto *form = new QDialog;
    int closed = 0;
    cShowModal::ShowModal(form, &owner, [&] { ++closed; });
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->parentWidget(), &owner);
    EXPECT_EQ(QApplication::activeModalWidget(), form) << "the owner takes no input";

    int ticks = 0;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start();
    // The timer fires from the event loop that runs in this wait, so three ticks show that the
    // modal window does not hold it up.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 5000));
    EXPECT_EQ(closed, 0) << "still waiting";

    form->close();
    // No events are run after close, so the callback must have come from within it.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(cShowModal, HidingOrDestroyingTheWindowEndsTheWaitAndASecondWaitMayNestInTheFirst)
{
    QMainWindow owner;
    owner.show();
    auto *first = new QWidget;
    auto *second = new QWidget;
    QStringList ended;
    cShowModal::ShowModal(first, &owner, [&] { ended << QStringLiteral("first"); });
    cShowModal::ShowModal(second, first, [&] { ended << QStringLiteral("second"); });
    EXPECT_TRUE(first->isWindow() && second->isWindow());
    EXPECT_EQ(QApplication::activeModalWidget(), second);

    // Deleting the inner window must end its own wait alone and give the input back to the first.
    delete second;
    EXPECT_EQ(ended, QStringList{QStringLiteral("second")});
    EXPECT_EQ(QApplication::activeModalWidget(), first);
    first->hide();
    EXPECT_EQ(ended, (QStringList{QStringLiteral("second"), QStringLiteral("first")}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Shown again, it is an ordinary window: the wait was over.
    first->show();
    // The count stays at two, as a second hide must not call back again.
    first->hide();
    EXPECT_EQ(ended.size(), 2);
    delete first;
}
