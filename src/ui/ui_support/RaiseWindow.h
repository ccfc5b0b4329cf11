#pragma once

#include <QPointer>

// A window of which one instance stands at a time: made by make and released when it closes,
// or brought forward when it is open. A closed window is released later, so it is made
// afresh, never shown again.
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
