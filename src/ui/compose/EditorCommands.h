#pragma once

#include "ui_support/FileChooser.h"

#include "compose_text/EditorCodePage.h"

#include <QObject>
#include <functional>
#include <memory>

class CSession;
class CommonDialogs;
class IClipboardText;
class cErrorQueue;
class ICommandSender;
class IClock;
class IUserPrompt;
class Localisation;
class MainForm;
class MainMenus;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class SettingsTable;
class StatusReplies;
class UserSettings;
class WaitWindows;
struct DataFolders;

// The commands that work on the editor: the clipboard, New message, opening, merging,
// saving and printing a text file, the Insert menu, the code page of the Russian interface,
// and the character count in the status bar. Every insertion goes in at the caret through
// InsertToEditor, replacing a selection.
class EditorCommands final : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        CSession &session;
        const Localisation &texts;
        SettingsTable &settings;
        UserSettings &user;
        DataFolders &folders;
        IUserPrompt *prompt;
        CommonDialogs &dialogs;
        ICommandSender &commands;
        WaitWindows &waits;
        StatusReplies &replies;   // the transceiver's UTC time for the editor
        const IClock &clock;
        std::function<void(int itemId, int parentId)> countUse;
        ChooseFile chooseFile;    // the platform's dialog when not given
        cErrorQueue *messages = nullptr;   // a clipboard failure, told after the command
        // The hot list's entry of a command follows whether the command can run.
        std::function<void(int itemId, bool enabled)> enableHotListEntry = {};
        IClipboardText *clipboard = nullptr;   // the desktop's when not given
    };

    EditorCommands(Services services, MainForm &mainWindow);
    ~EditorCommands() override;

    void InsertToEditor(const QString &text);

    void mnuCut_Click();
    void mnuCopy_Click();
    void mnuPaste_Click();
    void mnuNewMessage_Click();
    void mnuOpenMsg_Click();
    void mnuMergeMsg_Click();
    void mnuSaveMsg_Click();
    void mnuPrintEditor_Click();
    void InsertPosition_Click();
    void mnuInsertSpeedCourse_Click();
    void InsertSignature_Click();
    void insertmobilenumber_Click();
    void Insertutcdatetime_Click();
    void InsertLocalDateTime_Click();
    void mnuInsertVesselName_Click();
    void mnuInsertVesselData_Click();
    void mnuDos866Cyrillic_Click();
    void mnuWindows1251Cyrillic_Click();
    // The vessel-name item is enabled while a vessel name is stored.
    void UpdateMnuInsertVesselName();

    // Reads a text file, through the code page, into the editor: in place of its text, or
    // at the caret when appending. fileName: the dialog's first proposal.
    void LoadTextFileIntoEditor(bool append, const QString &fileName);

    void SetMenuHandlers(MainMenus &menus);

private:
    IClipboardText &Clipboard();
    // The selection onto the clipboard; false, and the operator told, when the clipboard
    // refused it.
    bool CopySelection();
    void ReportClipboardFailure();
    void CountInsertUse(int itemId);
    void ShowCodePageChecks();
    void Editor_Change();

    Services m_services;
    MainForm &m_window;
    QPlainTextEdit *m_editor;
    QLineEdit *m_recipients[4];   // To, Cc, Bcc, Subject
    QLabel *m_characterCount;
    EditorCodePage m_codePage;
    MainMenus *m_menus = nullptr;
    std::unique_ptr<IClipboardText> m_systemClipboard;
};
