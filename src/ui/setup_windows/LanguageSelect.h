#pragma once

#include <QDialog>

#include <functional>

class LanguageChange;
class LanguageChoice;
class Localisation;
class QListWidget;
class QProgressDialog;
class QPushButton;
class QTimer;

// "Select Language": English, Russian and French by their own names, the language in use
// chosen. The program does not change its language while it runs: OK keeps the choice for
// the next start, says so, and closes the program without its usual questions. While the
// editor holds a message not sent, OK first says so: the crew goes back to the message, or
// changes the language all the same. A language of
// another code page converts the stored texts first, while "LanguageProgress" shows how far
// it has come and the program and its link go on; it is refused, with the letters it cannot
// hold and where they stand, when the stored texts cannot be converted to it, and the window
// then stays open, as it does when the crew calls the conversion off. The choice and the
// show-at-start flag are stored whenever the window goes: by the change itself after OK, by
// the window on Cancel or at the program's end.
class LanguageSelect final : public QDialog
{
    Q_OBJECT

public:
    // A message in the editor that the crew has not sent, and the way back to it.
    struct UnsentMessage
    {
        std::function<bool()> held;
        std::function<void()> goBack;
    };

    // closeProgram: ends the run without the closing questions.
    LanguageSelect(LanguageChoice &choice, Localisation &texts, LanguageChange &change, std::function<void()> closeProgram,
                   QWidget *mainWindow, UnsentMessage unsent = {});
    ~LanguageSelect() override;

    void OKButton_Click();

public slots:
    void reject() override;

private:
    void SetCaptions();
    // Asks first whether the message in the editor may go with the program.
    void AskAboutUnsentMessage(int lcid);
    void Change(int lcid);
    void Unload();
    void ShowProgress();
    void ChangeFinished(bool changed, const QString &text);

    LanguageChoice &m_choice;
    Localisation &m_texts;
    LanguageChange &m_change;
    std::function<void()> m_closeProgram;
    UnsentMessage m_unsent;
    QListWidget *m_list;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QProgressDialog *m_progress = nullptr;
    QTimer *m_progressPace = nullptr;   // owned by m_progress
    bool m_changing = false;
    bool m_showAtStart;
    bool m_stored = false;
};
