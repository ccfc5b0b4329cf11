#pragma once

#include <QDialog>

class Localisation;
class QLineEdit;
class QPlainTextEdit;
class UserSettings;

// "Vessel data": the six texts that describe the ship, read from the user's settings when the
// window opens and stored unchanged by OK.
class VesselDataForm : public QDialog
{
    Q_OBJECT

public:
    VesselDataForm(UserSettings &settings, const Localisation &texts, QWidget *parent = nullptr);

signals:
    // After OK: the commands that insert the vessel name follow the stored name.
    void Saved();

private:
    void OKButton_Click();

    UserSettings &m_settings;
    QLineEdit *m_name, *m_type, *m_flag, *m_destination, *m_cargo;
    QPlainTextEdit *m_comment;
};
