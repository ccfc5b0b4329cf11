#pragma once

#include <QDialog>

class LandMobileAlert;
class LesLists;
class Localisation;

// "Landmobile Alert Settings": the alert LES of each ocean region, chosen from the region's
// list or typed, and the nature of distress. OK sends them; a refusal is shown in the window,
// which stays open. The window is released when it closes.
class Option112Form : public QDialog
{
    Q_OBJECT

public:
    // stations: the regions' list files, whose every line the lists offer.
    Option112Form(LandMobileAlert &alert, LesLists &stations, const Localisation &texts, QWidget *owner);

private:
    void LoadCaptions();
    // The transceiver's latest answer, as the alert holds it.
    void ShowSettings();
    void OKButton_Click();

    LandMobileAlert &m_alert;
    const Localisation &m_texts;
};
