#pragma once

#include <QPointer>
#include <QWidget>

// A window of one instance at a time: made when missing, brought to the front when open. A
// closed window is released later, so it is made afresh, never shown again.
template <typename Form, typename Make>
Form *RaiseWindow(QPointer<Form> &form, Make make)
{
    if (!form || !form->isVisible()) {
        form = make();
        form->setAttribute(Qt::WA_DeleteOnClose);
    }
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}
