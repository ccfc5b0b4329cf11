#pragma once

#include "EGCForm.h"

#include <QObject>
#include <QPointer>

class EgcReceiverSetup;
class Localisation;
class QWidget;

// The EGC set-up window of the main window: made on first use, shown when the transceiver's
// answers are in (or at once without a transceiver), and deleted when it has closed.
class EgcSetupWindow final : public QObject
{
    Q_OBJECT

public:
    EgcSetupWindow(EgcReceiverSetup &setup, const Localisation &texts, QWidget *owner);
    ~EgcSetupWindow() override;

    // The main window's EGC set-up command, after the configuration password.
    void RequestEgcConfiguration();
    // Null while the window is closed.
    EGCForm *Form() const { return m_form; }

private:
    EGCForm *Load();
    void Show();

    EgcReceiverSetup &m_setup;
    const Localisation &m_texts;
    QWidget *m_owner;
    QPointer<EGCForm> m_form;
};
