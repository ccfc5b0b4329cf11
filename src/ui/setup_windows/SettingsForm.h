#pragma once

#include <QDialog>
#include <functional>

class Localisation;
class ProgramSettings;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class UserSettings;

// "Brevanto settings": the printer (the PC's or the transceiver's, with the transceiver
// printer's page length, line width and wrap margin), the messages (remote configuration,
// the new-message notice, automatic printing), the electronic forms' defaults and the In
// Harbour button and the hot list's reset, on four tabs. OK stores them and closes; the window
// is made afresh for each opening.
class SettingsForm final : public QDialog
{
    Q_OBJECT

public:
    // resetHotList empties the hot list at once, whatever the window's OK or Cancel.
    // user: where the forms server's address and port are read from, to be shown.
    SettingsForm(ProgramSettings &options, const Localisation &texts, const UserSettings &user, std::function<void()> resetHotList,
                 QWidget *mainWindow);

    void OKButton_Click();
    void DefaultButton_Click();
    void ResetHotlistButton_Click();

signals:
    // The options were stored: what the main window shows of them follows.
    void Saved();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class HelpItem
    {
        MobilePrinter,
        PcPrinter,
        PageLines,
        LineWidth,
        WrapMargin
    };

    void BuildControls();
    QWidget *BuildPrinterTab();
    QWidget *BuildMessagesTab();
    QWidget *BuildFormsTab();
    QWidget *BuildMiscTab();
    void LocalizeForm();
    void ShowValues();
    void PrintOption_Click(int index);
    void EnablePrinterFields(bool enable);
    void UpdatePrinterHelpTexts(HelpItem item);

    ProgramSettings &m_options;
    const Localisation &m_texts;
    const UserSettings &m_user;
    std::function<void()> m_resetHotList;
    QLabel *m_resetHotlistLabel = nullptr;
    QPushButton *m_resetHotlist = nullptr;
    QTabWidget *m_tabs = nullptr;
    QGroupBox *m_printerFrame = nullptr;
    QGroupBox *m_messagesFrame = nullptr;
    QGroupBox *m_formsFrame = nullptr;
    QGroupBox *m_miscFrame = nullptr;
    QRadioButton *m_mobilePrinter = nullptr;
    QRadioButton *m_pcPrinter = nullptr;
    QLabel *m_pageLinesLabel = nullptr;
    QLineEdit *m_pageLines = nullptr;
    QLabel *m_lineWidthLabel = nullptr;
    QLineEdit *m_lineWidth = nullptr;
    QLabel *m_wrapMarginLabel = nullptr;
    QLineEdit *m_wrapMargin = nullptr;
    QPushButton *m_default = nullptr;
    QGroupBox *m_helpFrame = nullptr;
    QLabel *m_help = nullptr;
    QCheckBox *m_allowRemoteConfig = nullptr;
    QCheckBox *m_newMessageInfo = nullptr;
    QLabel *m_printLabel = nullptr;
    QCheckBox *m_printIncoming = nullptr;
    QCheckBox *m_printEgcs = nullptr;
    QCheckBox *m_printConfirmations = nullptr;
    QLabel *m_defaultsLabel = nullptr;
    QLabel *m_typeLabel = nullptr;
    QComboBox *m_msgType = nullptr;
    QLabel *m_formatLabel = nullptr;
    QComboBox *m_msgFormat = nullptr;
    QLabel *m_addressLabel = nullptr;
    QLineEdit *m_msgAddress = nullptr;
    QCheckBox *m_userDialog = nullptr;
    QCheckBox *m_updateBook = nullptr;
    QLabel *m_serverLabel = nullptr;
    QLabel *m_ipLabel = nullptr;
    QLineEdit *m_ip = nullptr;
    QLabel *m_portLabel = nullptr;
    QLineEdit *m_port = nullptr;
    QCheckBox *m_inHarbourButton = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};
