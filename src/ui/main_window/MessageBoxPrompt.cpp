/*
 * Puts a prompt on screen as a QMessageBox over the owner window and returns while the box is
 * still open. The answer comes later, when the box's finished signal runs the caller's callback.
 * An open-box count shared by the boxes decides when AllClosed goes out.
 */
#include "MessageBoxPrompt.h"

#include "ui_support/MessageBoxLines.h"

#include <QMessageBox>

void MessageBoxPrompt::Show(const QString &text, const QString &title, PromptButtons buttons, Answered answered)
{
    QMessageBox::StandardButtons standard = QMessageBox::Ok;
    switch (buttons) {
    case PromptButtons::Ok: standard = QMessageBox::Ok; break;
    case PromptButtons::OkCancel: standard = QMessageBox::Ok | QMessageBox::Cancel; break;
    case PromptButtons::YesNo: standard = QMessageBox::Yes | QMessageBox::No; break;
    case PromptButtons::YesNoCancel: standard = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case PromptButtons::YesYesToAllNoToAll: standard = QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::NoToAll; break;
    }
    auto *box = new QMessageBox(QMessageBox::NoIcon, title, text, standard, m_owner);
    // The box frees itself once closed, so nothing here keeps a pointer to it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    KeepMessageBoxLinesWhole(*box);
    ++m_open;
    QObject::connect(box, &QMessageBox::finished, box, [this, box, answered = std::move(answered)](int) {
        // With two boxes open the first to close takes the count from 2 to 1 and stays silent; the
        // second reaches 0 and emits. This happens before the callback, so while the answer is
        // handled this box no longer counts as showing.
        if (--m_open == 0)
            emit AllClosed();
        if (!answered)
            return;
        // The dialog's result code is ignored in favour of the button itself. Ok has no case of
        // its own and is reported through default.
        switch (box->standardButton(box->clickedButton())) {
        case QMessageBox::Yes: answered(PromptAnswer::Yes); return;
        case QMessageBox::No: answered(PromptAnswer::No); return;
        case QMessageBox::Cancel: answered(PromptAnswer::Cancel); return;
        case QMessageBox::YesToAll: answered(PromptAnswer::YesToAll); return;
        case QMessageBox::NoToAll: answered(PromptAnswer::NoToAll); return;
        default: answered(PromptAnswer::Ok); return;
        }
    });
    box->open();
}
