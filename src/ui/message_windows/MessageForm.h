#pragma once

#include "lists/IMessageOpener.h"

#include "viewer/ViewedText.h"

#include <QDialog>
#include <functional>

class CommonDialogs;
class IUserPrompt;
class Localisation;
class MainForm;
class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class UserSettings;
class cErrorLog;
class cErrorQueue;
class cFont;
struct DataFolders;
struct RuntimeError;

// The message viewer: one stored file - a received message, a sent item or an EGC - shown as
// plain text, wrapped to the window or not, with Reply or Forward into the main window's
// editor, Save, Print, stepping through the list it came from, and tiling with the main
// window. Showing a received message or an EGC marks it read in its index. There is one
// viewer at a time, modeless; it keeps its place on the screen between openings.
class MessageForm final : public QDialog
{
    Q_OBJECT

public:
    using Kind = IMessageOpener::Kind;

    struct Services
    {
        const Localisation &texts;
        UserSettings &user;            // the wrap choice and the window's placement
        cErrorQueue &messages;         // the notices of a message that cannot be shown
        cErrorLog &errorLog;           // the EGC store's
        IUserPrompt *prompt;           // the question before the editor's text is replaced
        CommonDialogs &dialogs;
        const cFont &font;             // the message text size
        const DataFolders &folders;    // Save proposes the drafts folder
        // The next (newer) and the previous message of the list of that kind.
        std::function<void(Kind)> next;
        std::function<void(Kind)> previous;
    };

    static inline const QString SectionName = QStringLiteral("MessageForm");

    MessageForm(Services services, MainForm &mainWindow);
    // A viewer still open when the program ends keeps its placement too.
    ~MessageForm() override;

    // Shows fileName of folder and marks it read; Next and Previous enabled as given. True
    // when it was not shown: the file is missing or could not be read, or its index could not
    // be rewritten; the operator is told through the queued notices.
    bool LoadText(const QString &folder, const QString &fileName, bool hasNext, bool hasPrev, Kind kind);
    // Enables Next and Previous.
    void SetStepsAvailable(bool hasNext, bool hasPrev);

    // The wrapped or the unwrapped text into the text box.
    void ShowText(bool wrap);
    // Wraps again at the width the text box has, and shows the text as the check box says.
    void CalcNewTextWidth();
    // The text of the file in that code page (-1 none, 0 Windows-1251, 1 DOS 866).
    void SetCodePage(int codePage);
    void ApplyWrap();
    // The common text size changed.
    void SetTextSize(int points);

    void CheckWrap_Click();
    void SelectCodePage_Click();
    void ForwardButton_Click();
    void SaveButton_Click();
    void PrintButton_Click();
    void NextButton_Click();
    void PrevButton_Click();
    void HTileButton_Click();
    void VTileButton_Click();
    void OKButton_Click();
    void CancelButton_Click();
    void LocalizeForm();

    Kind CurrentKind() const { return m_kind; }
    // The folder and the name as given, joined.
    const QString &FilePath() const { return m_filePath; }
    const ViewedText &Text() const { return m_text; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls();
    void Form_Resize();
    void LayOutControls();
    void Form_Unload();
    bool MessageText_KeyDown(const QKeyEvent &event);
    // Marks a received message or an EGC read; true when the index could not be rewritten.
    // A full disk leaves the index as it was and the message is shown all the same.
    bool MarkRead(const QString &folder, const QString &fileName, Kind kind);
    void ReportLoadError(const RuntimeError &error);
    void ReportSaveError(const RuntimeError &error, const QString &path);
    void Tile(bool sideBySide);
    void FocusStepButton();

    Services m_services;
    MainForm &m_mainWindow;
    ViewedText m_text;
    QString m_filePath;
    Kind m_kind = Kind::ReceivedMessage;
    bool m_unloaded = false;

    QPlainTextEdit *m_messageText;
    QCheckBox *m_checkWrap;
    QComboBox *m_selectCodePage;
    QPushButton *m_forwardButton;
    QPushButton *m_saveButton;
    QPushButton *m_printButton;
    QToolButton *m_hTileButton;
    QToolButton *m_vTileButton;
    QToolButton *m_prevButton;
    QToolButton *m_nextButton;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
};
