#pragma once

#include "distress/LatestDistress.h"

#include <QDialog>

class Localisation;

// "Latest distress info": the outcome of the transceiver's latest distress alert and of its
// latest distress test. OK closes and releases it, so the next answer shows a fresh window.
class LatestDistressForm : public QDialog
{
    Q_OBJECT

public:
    explicit LatestDistressForm(const Localisation &texts, QWidget *parent = nullptr);

    void ShowOutcomes(const LatestDistress::Outcomes &outcomes);

private:
    // Also puts "none" back into both fields, as the window's own captions.
    void LoadCaptions();

    const Localisation &m_texts;
};
