#pragma once

#include "egcreceiver/EgcReceiverSetup.h"

#include <QDialog>

#include <array>

class Localisation;
class QCheckBox;
class QComboBox;
class QLineEdit;

// The EGC set-up window: shows the values of the EGC receiver set-up and hands every change
// back to it; OK and Cancel are the set-up's own. It closes with OK or Cancel and is made
// afresh for the next opening (its owner deletes it when it has finished). Every control has
// an object name; those of the position rows and NAVAREA lists end in their index
// ("FixLatDegText_0").
class EGCForm final : public QDialog
{
    Q_OBJECT

public:
    EGCForm(EgcReceiverSetup &setup, const Localisation &texts, QWidget *parent = nullptr);

    // Shows what the set-up holds; the set-up's replies call it too.
    void ShowValues();

public slots:
    void reject() override;

private:
    void BuildControls();
    // The captions in the language of the moment.
    void SetCaptions();
    void ConnectChanges();
    // The controls' values, handed to the set-up.
    void TakeValues();
    // Which NAVAREA lists are shown and enabled.
    void UpdateEGCForm();
    void OkClicked();
    void ShowValidationError(const EgcReceiverSetup::OkOutcome &outcome);

    EgcReceiverSetup &m_setup;
    const Localisation &m_texts;
    bool m_showing = false;   // the controls are being set from the values
    QCheckBox *m_egcOnly = nullptr;
    QCheckBox *m_systemMessages = nullptr;
    QCheckBox *m_safetyNet = nullptr;
    QCheckBox *m_addNavarea = nullptr;
    std::array<QComboBox *, EgcSetupValues::NavareaLists> m_navareas{};
    QLineEdit *m_coastalAreas = nullptr;
    std::array<QCheckBox *, 10> m_services{};
    std::array<QLineEdit *, EgcSetupValues::FixedPositionRows> m_latitudes{};
    std::array<QComboBox *, EgcSetupValues::FixedPositionRows> m_northSouth{};
    std::array<QLineEdit *, EgcSetupValues::FixedPositionRows> m_longitudes{};
    std::array<QComboBox *, EgcSetupValues::FixedPositionRows> m_eastWest{};
};
