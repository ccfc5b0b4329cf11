#pragma once

#include <QDialog>

class IUserPrompt;
class LandMobileAlert;
class Localisation;

// "Landmobile Alert Settings": the alert LES of each ocean region, chosen from the region's
// list or typed, and the nature of distress. OK sends them; a refusal is shown in the window,
// which stays open. The window is released when it closes.
class Option112Form : public QDialog
{
    Q_OBJECT

public:
    Option112Form(LandMobileAlert &alert, const Localisation &texts, const QString &dataPath, IUserPrompt *prompt,
                  QWidget *owner);

private:
    void LoadCaptions();
    void OKButton_Click();

    LandMobileAlert &m_alert;
    const Localisation &m_texts;
};
