// The send dialog's "File from disk" on the program put together as main() does it, where the
// window exists before the start has read the settings file.
#include "compose/ComposeWindows.h"
#include "message_windows/SendingForm.h"

#include "ui/main_window/StartedAsMainOnSim.h"

#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

// The chooser opens in the drafts folder the settings file names, and the text of the file
// chosen there is what the transceiver receives.
TEST(SendDialogOnSim, TheFileChooserOpensInTheDraftsFolderAndTheChosenFileGoesOut)
{
    StartedAsMainOnSim p;
    ASSERT_TRUE(p.started && p.settled);
    AppRoot &root = *p.root;
    ASSERT_EQ(root.Book().AddEntry({QStringLiteral("Ops"), 0, 1, QStringLiteral("ops@example.com"), {}}),
              AddressBook::AddResult::Added);
    const QString drafts = p.data.File(QStringLiteral("Drafts"));
    p.chosenFile = drafts + QStringLiteral("/noon.txt");
    ASSERT_TRUE(WriteFileBytes(p.chosenFile, "Noon position 55N 010E"));

    MainForm &window = p.Window();
    window.findChild<QLineEdit *>(QStringLiteral("ToFieldText"))->setText(QStringLiteral("Ops;"));
    window.findChild<QLineEdit *>(QStringLiteral("SubjectFieldText"))->setText(QStringLiteral("Noon"));
    window.findChild<QPushButton *>(QStringLiteral("SendButton"))->click();
    SendingForm *dialog = p.program->Compose().Send().SendDialog();
    ASSERT_NE(dialog, nullptr) << p.OpenBoxes();
    dialog->findChild<QRadioButton *>(QStringLiteral("FileFromDiskOption"))->click();

    ASSERT_EQ(p.chooserFolders.size(), 1);
    EXPECT_EQ(QDir::cleanPath(p.chooserFolders[0]).toStdString(), drafts.toStdString());
    EXPECT_EQ(dialog->findChild<QLineEdit *>(QStringLiteral("FileNameText"))->text().toStdString(), p.chosenFile.toStdString());
    dialog->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
    ASSERT_TRUE(p.Settle());
    const SimFile *sent = p.sim.Unit().Files().Find("26121401.out");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->content, "TO+ops@example.com\r\nSUBJ+Noon\r\nNoon position 55N 010E");
}
