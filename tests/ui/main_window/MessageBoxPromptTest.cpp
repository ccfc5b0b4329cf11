/*
 * Shows a prompt for several button sets, presses one button in each box and checks that the
 * answer arrives through the callback given to Show. The box is found among the application's
 * top-level widgets, since the test gets no pointer to it from the prompt.
 */
#include "main_window/MessageBoxPrompt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
// Gives the first visible message box, or null when none is open. Hidden boxes are skipped, so one
// already answered is not picked up in a later round.
QMessageBox *OpenBox()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            return box;
    return nullptr;
}
}

// A box opens and the call returns at once; the answer comes when a button is pressed.
TEST(MessageBoxPrompt, ShowsWithoutWaitingAndTellsTheAnswerLater)
{
    const struct
    {
        PromptButtons buttons;
        QMessageBox::StandardButton pressed;
        PromptAnswer answer;
    } cases[] = {{PromptButtons::YesNo, QMessageBox::Yes, PromptAnswer::Yes},
                 {PromptButtons::YesNo, QMessageBox::No, PromptAnswer::No},
                 {PromptButtons::YesNoCancel, QMessageBox::Cancel, PromptAnswer::Cancel},
                 {PromptButtons::OkCancel, QMessageBox::Ok, PromptAnswer::Ok},
                 {PromptButtons::YesYesToAllNoToAll, QMessageBox::YesToAll, PromptAnswer::YesToAll},
                 {PromptButtons::YesYesToAllNoToAll, QMessageBox::NoToAll, PromptAnswer::NoToAll}};
    for (const auto &c : cases) {
        // A new prompt and spy for each row let the AllClosed count start from zero.
        MessageBoxPrompt prompt;
        QSignalSpy allClosed(&prompt, &MessageBoxPrompt::AllClosed);
        std::optional<PromptAnswer> answer;
        prompt.Show(QStringLiteral("Exit?"), QStringLiteral("Exit"), c.buttons, [&](PromptAnswer a) { answer = a; });
        // Still empty here: Show returned before any button was pressed.
        EXPECT_FALSE(answer.has_value());
        EXPECT_TRUE(prompt.Showing());
        QMessageBox *box = OpenBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("Exit?"));
        // The click delivers the answer before it returns, so no event loop has to run before the
        // checks.
        box->button(c.pressed)->click();
        EXPECT_EQ(answer, c.answer);
        EXPECT_FALSE(prompt.Showing());
        EXPECT_EQ(allClosed.count(), 1);
    }
}
