#pragma once

#include <QDialog>

class LandMobileAlert;
class Localisation;
struct LandMobileDisplayValues;

// "Land Mobile Distress Generator Settings": the land station and nature of distress that
// OK sends, with the position, course, speed and time of the last distress generator report
// for display. A refusal is shown in the window, which stays open; it is released when it
// closes.
class DistressGeneratorLMForm : public QDialog
{
    Q_OBJECT

public:
    DistressGeneratorLMForm(LandMobileAlert &alert, const LandMobileDisplayValues &report, const Localisation &texts,
                            QWidget *owner);

private:
    void LoadCaptions();
    // The land station and nature the transceiver's latest answer gave.
    void ShowChoice();
    void OKButton_Click();

    LandMobileAlert &m_alert;
    const Localisation &m_texts;
    QString m_reportedLes;   // the last report's station, shown until an answer names one
    QString m_updatedAt;   // "Updated at: " and the report's time; empty before any report
};
