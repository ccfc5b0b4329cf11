/*
 * Carries out the menu commands that work on the message editor: clipboard, opening, merging,
 * saving and printing text, inserting ready-made lines and choosing the code page. New text goes
 * in through InsertToEditor, while the count, the saved file and the printout are taken from
 * EditorText. SetMenuHandlers ties the menu names to the methods and has to run before item states
 * can be shown, as m_menus is tested for null until then. Two results come back through callbacks:
 * the answer to the clearing question and the text of a status reply.
 */
#include "EditorCommands.h"

#include "EditorText.h"

#include "main_menus/MainMenus.h"
#include "main_window/MainForm.h"
#include "ui_support/ClipboardText.h"
#include "ui_support/CommonDialogs.h"

#include "compose_text/EditorInsertTexts.h"

#include "engine/WaitWindows.h"
#include "session/CSession.h"
#include "session/ICommandSender.h"
#include "status/StatusReplies.h"

#include "files/DataFolders.h"
#include "files/PathHelpers.h"
#include "files/WholeFile.h"
#include "l10n/Localisation.h"
#include "logs/ErrorReport.h"
#include "logs/cErrorQueue.h"
#include "settings/AppName.h"
#include "settings/SettingsTable.h"
#include "settings/UserSettings.h"
#include "system/Clock.h"
#include "desktop/UserPrompt.h"
#include "text/TextCodec.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocumentFragment>

namespace
{
// The last five ids load texts; the others are passed to countUse to name the command used, with
// Insert as the second value for the inserting ones.
enum TextId
{
    Insert = 1989,
    NewMessage = 2013,
    Cut = 986,
    Copy = 987,
    Paste = 988,
    OpenMsg = 1979,
    SaveMsg = 1980,
    MergeMsg = 1981,
    PrintEditor = 1983,
    Position = 1990,
    SpeedCourse = 1991,
    Signature = 1992,
    MobileNumber = 1993,
    UtcTime = 1994,
    LocalTime = 1995,
    VesselName = 1996,
    VesselData = 1997,
    ClearEditor = 2871,
    Confirm = 2872,
    ClipboardFailed = 2690,
    OpenTextFile = 4987,
    SaveEditor = 4988
};

const QString WorkingDirEntry = QStringLiteral("[working dir]");
const QString SettingsSection = QStringLiteral("Settings");
}

EditorCommands::EditorCommands(Services services, MainForm &mainWindow)
    : QObject(&mainWindow), m_services(std::move(services)), m_window(mainWindow),
      m_editor(mainWindow.findChild<QPlainTextEdit *>(QStringLiteral("Editor"))),
      m_recipients{mainWindow.findChild<QLineEdit *>(QStringLiteral("ToFieldText")),
                   mainWindow.findChild<QLineEdit *>(QStringLiteral("CCFieldText")),
                   mainWindow.findChild<QLineEdit *>(QStringLiteral("BccFieldText")),
                   mainWindow.findChild<QLineEdit *>(QStringLiteral("SubjectFieldText"))},
      m_characterCount(mainWindow.findChild<QLabel *>(QStringLiteral("StatusBarPanel3"))),
      m_codePage(m_services.settings, m_services.texts)
{
    // Filled in once here, so LoadTextFileIntoEditor can call it without a test.
    if (!m_services.chooseFile)
        m_services.chooseFile = ChooseFileToOpen;
    connect(m_editor, &QPlainTextEdit::textChanged, this, &EditorCommands::Editor_Change);
    // A new language puts the panel's design caption back; the count follows it.
    connect(&m_services.texts, &Localisation::LanguageChanged, this, &EditorCommands::Editor_Change);
    // Text from a status reply arrives here, such as the time asked for by
    // Insertutcdatetime_Click, and the wait window opened by that command is closed once the text
    // is in.
    connect(&m_services.replies, &StatusReplies::EditorTextInserted, this, [this](const QString &text) {
        InsertToEditor(text);
        m_services.waits.UnloadWaitForm();
    });
    Editor_Change();
}

void EditorCommands::InsertToEditor(const QString &text)
{
    // insertPlainText would take CR LF as two line ends; the editor holds LF.
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The text goes in at the caret and replaces a selection, for pasted text, files and
    // ready-made lines alike.
    m_editor->textCursor().insertText(lines);
    m_editor->ensureCursorVisible();
}

void EditorCommands::Editor_Change()
{
    m_characterCount->setText(QString::number(EditorText(*m_editor).size()));
}

void EditorCommands::CountInsertUse(int itemId)
{
    if (m_services.countUse)
        m_services.countUse(itemId, Insert);
}

EditorCommands::~EditorCommands() = default;

IClipboardText &EditorCommands::Clipboard()
{
    // A clipboard given in the services wins; otherwise the system one is created at first use and
    // kept.
    if (m_services.clipboard)
        return *m_services.clipboard;
    if (!m_systemClipboard)
        m_systemClipboard = std::make_unique<SystemClipboardText>();
    return *m_systemClipboard;
}

bool EditorCommands::CopySelection()
{
    // The cursor's selectedText would separate the lines with U+2029; the fragment's plain text
    // has ordinary line ends.
    const QString selected = m_editor->textCursor().selection().toPlainText();
    // An empty selection counts as success and leaves the clipboard as it was; false comes back
    // only after a failed write, which has then been reported.
    if (selected.isEmpty() || Clipboard().SetText(selected))
        return true;
    ReportClipboardFailure();
    return false;
}

void EditorCommands::ReportClipboardFailure()
{
    if (m_services.messages)
        m_services.messages->PostMessageBox(m_services.texts.LoadResString(ClipboardFailed));
}

void EditorCommands::mnuCut_Click()
{
    // The text is removed only once it is on the clipboard, so a failed write loses nothing. With
    // nothing selected the removal has no effect.
    if (CopySelection())
        m_editor->textCursor().removeSelectedText();
    if (m_services.countUse)
        m_services.countUse(Cut, 0);
}

void EditorCommands::mnuCopy_Click()
{
    CopySelection();
    if (m_services.countUse)
        m_services.countUse(Copy, 0);
}

void EditorCommands::mnuPaste_Click()
{
    // No value means that the clipboard could not be read, which differs from an empty text: that
    // one raises no report.
    if (const std::optional<QString> text = Clipboard().Text())
        InsertToEditor(*text);
    else
        ReportClipboardFailure();
    if (m_services.countUse)
        m_services.countUse(Paste, 0);
}

void EditorCommands::mnuNewMessage_Click()
{
    m_window.ChangeViewEditor();
    if (m_services.countUse)
        m_services.countUse(NewMessage, 0);
    // With an empty editor, or without a prompt, the command ends after the change of view, and
    // the recipients and the subject stay as they are.
    if (m_editor->toPlainText().isEmpty() || !m_services.prompt)
        return;
    // The answer comes through the callback, so the clearing has to stand inside it and not after
    // Show.
    m_services.prompt->Show(m_services.texts.LoadResString(ClearEditor), m_services.texts.LoadResString(Confirm),
                            PromptButtons::YesNo, [this](PromptAnswer answer) {
                                if (answer != PromptAnswer::Yes)
                                    return;
                                m_editor->clear();
                                // The array holds the subject as well as To, Cc and Bcc, so Yes
                                // empties all four.
                                for (QLineEdit *field : m_recipients)
                                    field->clear();
                            });
}

void EditorCommands::LoadTextFileIntoEditor(bool append, const QString &fileName)
{
    m_window.ChangeToEditor();
    DataFolders &folders = m_services.folders;
    // A given file name only sets where the dialog starts; the path it returns decides which file
    // is read.
    const QString start = fileName.isEmpty() ? folders.WorkingDir : PathHelpers::AddBackslash(folders.WorkingDir) + fileName;
    // Qt's own name of the filter, in the language of its translations.
    const QString path = m_services
                             .chooseFile(&m_window, m_services.texts.LoadResString(OpenTextFile), start,
                                         {QCoreApplication::translate("QFileDialog", "All Files (*)")})
                             .trimmed();
    // An empty path means that no file was chosen: the editor and the working folder stay as they
    // were.
    if (path.isEmpty())
        return;
    const WholeFile::ReadResult read = WholeFile::Load(path);
    // Tested before the editor is cleared, so a file that cannot be read leaves the present text
    // in place.
    if (read.error) {
        const QString report = ErrorReport::Plain(m_services.texts, QStringLiteral("MainForm.LoadTextFileIntoEditor"), *read.error);
        ErrorReport::ShowErrorNow(m_services.prompt,
                                  ErrorReport::WithFileExplanation(m_services.texts, report, read.error->number, path),
                                  read.error->number);
        return;
    }
    // With append the file's text still goes in at the caret, not at the end, since InsertToEditor
    // decides the place.
    if (!append)
        m_editor->clear();
    InsertToEditor(m_codePage.EncodeText(TextCodec::Decode(read.contents, m_services.texts.TextCodePage())));
    // absolutePath gives a folder without a slash at its end: "C:/mail/a.txt" yields "C:/mail",
    // stored as "C:/mail/". This happens only after a successful read, and the next dialog starts
    // from there.
    folders.WorkingDir = QFileInfo(path).absolutePath() + u'/';
    m_services.settings.SetIniValue(WorkingDirEntry, folders.WorkingDir, true);
}

void EditorCommands::mnuOpenMsg_Click()
{
    LoadTextFileIntoEditor(false, QString());
    if (m_services.countUse)
        m_services.countUse(OpenMsg, 0);
}

void EditorCommands::mnuMergeMsg_Click()
{
    LoadTextFileIntoEditor(true, QString());
    if (m_services.countUse)
        m_services.countUse(MergeMsg, 0);
}

void EditorCommands::mnuSaveMsg_Click()
{
    m_window.ChangeToEditor();
    QString start = m_services.folders.SavedFilesDir;
    // The saved text passes through the chosen code page; printing takes the editor's text without
    // that step.
    m_services.dialogs.SaveToFile(&m_window, m_codePage.FileText(EditorText(*m_editor)), QStringLiteral("Editor.txt"),
                                  m_services.texts.LoadResString(SaveEditor), start);
    if (m_services.countUse)
        m_services.countUse(SaveMsg, 0);
}

void EditorCommands::mnuPrintEditor_Click()
{
    m_window.ChangeToEditor();
    m_services.dialogs.PrintText(&m_window, EditorText(*m_editor));
    if (m_services.countUse)
        m_services.countUse(PrintEditor, 0);
}

void EditorCommands::InsertPosition_Click()
{
    // Without a connection the command neither inserts nor counts.
    if (!m_services.session.MesConnected())
        return;
    InsertToEditor(EditorInsertTexts::PositionLine(m_services.session.GetPosition(), m_services.texts));
    CountInsertUse(Position);
}

void EditorCommands::mnuInsertSpeedCourse_Click()
{
    InsertToEditor(EditorInsertTexts::SpeedCourseLine(m_services.session.GetPosition(), m_services.texts));
    CountInsertUse(SpeedCourse);
}

void EditorCommands::InsertSignature_Click()
{
    InsertToEditor(m_services.settings.GetIniValue(QStringLiteral("[Signature]")));
    CountInsertUse(Signature);
}

void EditorCommands::insertmobilenumber_Click()
{
    InsertToEditor(EditorInsertTexts::MobileNumberLine(m_services.session.MobileNumber(), m_services.texts));
    CountInsertUse(MobileNumber);
}

void EditorCommands::Insertutcdatetime_Click()
{
    if (m_services.session.MesConnected()) {
        // The wait window comes up before the command goes out, so that a quick reply finds it
        // there to close. The text itself is inserted later, by the handler connected in the
        // constructor.
        m_services.waits.ShowWaitForm();
        m_services.commands.SendCommand(QStringLiteral("ti u"), true, true);
    }
    CountInsertUse(UtcTime);
}

void EditorCommands::InsertLocalDateTime_Click()
{
    InsertToEditor(EditorInsertTexts::LocalTimeLine(m_services.clock.Now(), QLocale::system(), m_services.texts));
    CountInsertUse(LocalTime);
}

namespace
{
EditorInsertTexts::Vessel StoredVessel(const UserSettings &user)
{
    // A setting never stored reads as an empty string, which UpdateMnuInsertVesselName takes as no
    // name.
    const auto read = [&user](const char *key) {
        return user.ReadSetting(AppName, SettingsSection, QLatin1String(key), QString());
    };
    // The values fill the struct by position, so their order has to follow that of its members.
    return {read("VesselName"), read("VesselType"), read("VesselFlag"), read("VesselDestination"), read("VesselCargo"),
            read("VesselComment")};
}
}

void EditorCommands::mnuInsertVesselName_Click()
{
    InsertToEditor(EditorInsertTexts::VesselNameLine(StoredVessel(m_services.user), m_services.texts));
    CountInsertUse(VesselName);
}

void EditorCommands::mnuInsertVesselData_Click()
{
    // Each insertion leaves the caret after its text, so the lines follow one another in order;
    // the use is counted once for all of them.
    for (const QString &line : EditorInsertTexts::VesselLines(StoredVessel(m_services.user), m_services.texts))
        InsertToEditor(line);
    CountInsertUse(VesselData);
}

void EditorCommands::UpdateMnuInsertVesselName()
{
    // Read from the settings at each call, not remembered; the menu item and the hot list entry
    // get the same state.
    const bool named = !StoredVessel(m_services.user).name.isEmpty();
    if (m_menus)
        m_menus->Item(QStringLiteral("mnuInsertVesselName"))->setEnabled(named);
    if (m_services.enableHotListEntry)
        m_services.enableHotListEntry(VesselName, named);
}

void EditorCommands::mnuDos866Cyrillic_Click()
{
    if (!m_codePage.Dos866Checked())
        m_codePage.Choose(true);
    // Needed even without a change: a click toggles a checkable item, so clicking the one already
    // checked would otherwise leave both unchecked.
    ShowCodePageChecks();
}

void EditorCommands::mnuWindows1251Cyrillic_Click()
{
    if (m_codePage.Dos866Checked())
        m_codePage.Choose(false);
    ShowCodePageChecks();
}

void EditorCommands::ShowCodePageChecks()
{
    if (!m_menus)
        return;
    // Both checks come from one flag, so exactly one of the two items ends up checked.
    const bool dos = m_codePage.Dos866Checked();
    m_menus->Item(QStringLiteral("mnuDos866Cyrillic"))->setChecked(dos);
    m_menus->Item(QStringLiteral("mnuWindows1251Cyrillic"))->setChecked(!dos);
}

void EditorCommands::SetMenuHandlers(MainMenus &menus)
{
    m_menus = &menus;
    const std::pair<const char *, void (EditorCommands::*)()> handlers[] = {
        {"mnuCut", &EditorCommands::mnuCut_Click},
        {"mnuCopy", &EditorCommands::mnuCopy_Click},
        {"mnuPaste", &EditorCommands::mnuPaste_Click},
        {"mnuNewMessage", &EditorCommands::mnuNewMessage_Click},
        {"mnuNewMsg", &EditorCommands::mnuNewMessage_Click},
        {"mnuOpenMsg", &EditorCommands::mnuOpenMsg_Click},
        {"mnuMergeMsg", &EditorCommands::mnuMergeMsg_Click},
        {"mnuSaveMsg", &EditorCommands::mnuSaveMsg_Click},
        {"mnuPrintEditor", &EditorCommands::mnuPrintEditor_Click},
        {"InsertPosition", &EditorCommands::InsertPosition_Click},
        {"mnuInsertSpeedCourse", &EditorCommands::mnuInsertSpeedCourse_Click},
        {"InsertSignature", &EditorCommands::InsertSignature_Click},
        {"insertmobilenumber", &EditorCommands::insertmobilenumber_Click},
        {"Insertutcdatetime", &EditorCommands::Insertutcdatetime_Click},
        {"InsertLocalDateTime", &EditorCommands::InsertLocalDateTime_Click},
        {"mnuInsertVesselName", &EditorCommands::mnuInsertVesselName_Click},
        {"mnuInsertVesselData", &EditorCommands::mnuInsertVesselData_Click},
        {"mnuDos866Cyrillic", &EditorCommands::mnuDos866Cyrillic_Click},
        {"mnuWindows1251Cyrillic", &EditorCommands::mnuWindows1251Cyrillic_Click},
    };
    // Each handler keeps its own copy of the member pointer, so the table can go out of scope with
    // this function.
    for (const auto &[name, handler] : handlers)
        menus.SetHandler(QLatin1String(name), [this, handler] { (this->*handler)(); });
    // The vessel name may have been stored since: the menus that show the item look again.
    // The settings behind these items are read when their menu opens, never before the start
    // has read the settings file.
    for (const char *menu : {"Edit", "mnuInsert"})
        if (QMenu *shown = menus.Item(QLatin1String(menu))->menu())
            connect(shown, &QMenu::aboutToShow, this, &EditorCommands::UpdateMnuInsertVesselName);
    if (QMenu *codePages = menus.Item(QStringLiteral("mnuSelectCodePage"))->menu())
        connect(codePages, &QMenu::aboutToShow, this, &EditorCommands::ShowCodePageChecks);
    // A menu update sets the item's state again too, without waiting for a menu to open.
    connect(&menus, &MainMenus::MenuUpdated, this, &EditorCommands::UpdateMnuInsertVesselName);
}
