#pragma once

#include <QDialog>
#include <functional>

class IUserPrompt;
class Localisation;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// "Set default message": links the keys F1 to F8 to templates. Row k of the key list is key
// Fk and template k; Save and close stores the message in the main window's editor (its
// recipients, subject and text) as the template of the chosen key under the name in the name
// box, Clear deletes the key's template. Not modal: the crew may go on writing in the editor.
class FunctionKeyForm : public QDialog
{
    Q_OBJECT

public:
    struct Services
    {
        QString dataPath;
        const Localisation &texts;
        IUserPrompt *prompt;
        std::function<void()> updateFMenu;   // the main window's function-key menu, after a change
    };

    // mainWindow holds the editor and the compose fields, found by their names.
    FunctionKeyForm(Services services, QWidget &mainWindow);

    // The key whose row is selected when the window opens and after the list is rebuilt.
    int SelectedKey = 0;
    void SelectKey(int key);

    // Rebuilds the key list and refreshes the main window's function-key menu.
    void UpdateDefaultMessageList();
    void OKButton_Click();
    void ClearButton_Click();
    void CancelButton_Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SetCaptions();
    void FKeyList_Click();
    void SetButtons();
    // Saves the editor's message as the template of the selected key; done runs afterwards,
    // also when the operator chose not to overwrite, but not when the template could not be
    // written.
    void SaveFunctionKey(std::function<void()> done);
    bool SelectKeyRow(int key, Qt::KeyboardModifiers modifiers);
    int Row() const;

    Services m_services;
    QWidget &m_mainWindow;
    QListWidget *m_keys;
    QLineEdit *m_name;
    QPushButton *m_ok;
    QPushButton *m_clear;
    QPushButton *m_cancel;
};
