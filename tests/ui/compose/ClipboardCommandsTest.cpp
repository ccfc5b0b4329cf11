// Cut, Copy and Paste of the editor in the real main window, with a clipboard that another
// program holds or that takes the text: the editor keeps its text when the clipboard fails,
// and the operator is told after the command.
#include "compose/ComposeWindows.h"
#include "compose/EditorCommands.h"
#include "main_window/MainForm.h"
#include "ui_support/ClipboardText.h"

#include "support/QueuedMessages.h"
#include "support/TempDataFolder.h"
#include "support/TestRoot.h"
#include "ui/main_window/TestWindowOptions.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace
{
// Takes the place of the system clipboard through MainWindowOptions. While held is set, both
// directions fail: SetText returns false and Text returns nullopt.
class HeldClipboard final : public IClipboardText
{
public:
    bool SetText(const QString &text) override
    {
        // Returning before the assignment keeps content at its old value, so a refused Cut or Copy
        // still shows "pasted" in the check.
        if (held)
            return false;
        content = text;
        return true;
    }
    std::optional<QString> Text() const override { return held ? std::nullopt : std::optional<QString>(content); }

    bool held = false;
    QString content = QStringLiteral("pasted");
};

// The same text is expected for all three commands, although Cut and Copy write to the clipboard.
const QString Failure = QStringLiteral("Error occurred getting Clipboard. Another program may be accessing it.");

struct ClipboardRig
{
    ClipboardRig()
    {
        window.EditorButton_Click();
        editor->setPlainText(QStringLiteral("Dear sir, regards"));
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(5);
        cursor.setPosition(8, QTextCursor::KeepAnchor);   // "sir"
        editor->setTextCursor(cursor);
        // Empties the queue of anything start-up and opening the editor left there, so the test
        // sees only what the command reports.
        TakeQueuedMessages(t.root->ErrorQueue());
    }
    MainWindowOptions Options()
    {
        MainWindowOptions options = TestWindowOptions(*t.root);
        options.clipboard = &clipboard;
        return options;
    }

    // The order of these members matters. Options() runs while program is being built and uses t
    // and clipboard, so both must stand above it; window and editor are then taken from program.
    // Destruction runs in reverse, so the clipboard outlives the window that holds its address.
    TempDataFolder data;
    TestRoot t{data.Path()};
    HeldClipboard clipboard;
    MainWindowAssembly program{*t.root, Options()};
    MainForm &window = program.Window();
    QPlainTextEdit *editor = window.findChild<QPlainTextEdit *>(QStringLiteral("Editor"));
};
}

TEST(ClipboardCommands, AHeldClipboardLeavesTheEditorAsItWasAndIsTold)
{
    const struct
    {
        const char *item;
        void (EditorCommands::*command)();
        bool held;
        const char *text;
        const char *clipboard;
    } cases[] = {
        {"Cut", &EditorCommands::mnuCut_Click, false, "Dear , regards", "sir"},
        {"Cut", &EditorCommands::mnuCut_Click, true, "Dear sir, regards", "pasted"},
        {"Copy", &EditorCommands::mnuCopy_Click, false, "Dear sir, regards", "sir"},
        {"Copy", &EditorCommands::mnuCopy_Click, true, "Dear sir, regards", "pasted"},
        {"Paste", &EditorCommands::mnuPaste_Click, false, "Dear pasted, regards", "pasted"},
        {"Paste", &EditorCommands::mnuPaste_Click, true, "Dear sir, regards", "pasted"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.held ? " held" : " free"));
        // A new rig for each row restores the text, the selection and "pasted", so no row depends
        // on the one before.
        ClipboardRig rig;
        rig.clipboard.held = c.held;
        (rig.program.Compose().Editor().*c.command)();
        EXPECT_EQ(rig.editor->toPlainText(), QLatin1String(c.text));
        // Reads the field directly, since Text() gives nothing while the clipboard is held.
        EXPECT_EQ(rig.clipboard.content, QLatin1String(c.clipboard));
        EXPECT_EQ(TakeQueuedMessages(rig.t.root->ErrorQueue()), c.held ? QStringList{Failure} : QStringList{});
    }
}
