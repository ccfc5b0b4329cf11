/*
 * Keeps at most one form: Load returns the present one or makes it, and the QPointer turns null
 * when a closed form is deleted.
 */
#include "EgcSetupWindow.h"

EgcSetupWindow::EgcSetupWindow(EgcReceiverSetup &setup, const Localisation &texts, QWidget *owner)
    : QObject(owner), m_setup(setup), m_texts(texts), m_owner(owner)
{
    connect(&setup, &EgcReceiverSetup::ShowEgcForm, this, &EgcSetupWindow::Show);
}

EgcSetupWindow::~EgcSetupWindow()
{
    delete m_form;
}

EGCForm *EgcSetupWindow::Load()
{
    if (!m_form) {
        m_form = new EGCForm(m_setup, m_texts, m_owner);
        connect(m_form, &QDialog::finished, m_form, &QObject::deleteLater);
    }
    return m_form;
}

void EgcSetupWindow::RequestEgcConfiguration()
{
    // Made before the request, so that the form is already connected when answers arrive.
    Load();
    if (!m_setup.RequestEgcConfiguration())
        Show();
}

void EgcSetupWindow::Show()
{
    EGCForm *form = Load();
    form->show();
    form->raise();
    form->activateWindow();
}
