// The default messages of F1 to F8: saved from the editor in the function-key window, shown in
// the F menu, loaded into the compose fields after the question, and cleared again.
#include "QuickAccessOnSim.h"

#include "function_keys/FunctionKeyForm.h"

#include "compose/EditorText.h"
#include "templates/cDefaultMessage.h"

#include "l10n/Localisation.h"
#include "text/TextCodec.h"

#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace
{
QPushButton *Button(QWidget *window, const char *name)
{
    return window->findChild<QPushButton *>(QLatin1String(name));
}

void Write(QuickAccessOnSim &q, const QString &to, const QString &subject, const QString &text)
{
    q.Field("ToFieldText")->setText(to);
    q.Field("CCFieldText")->setText(QStringLiteral("Bob;"));
    q.Field("BccFieldText")->clear();
    q.Field("SubjectFieldText")->setText(subject);
    q.Editor()->setPlainText(text);
}

// What is written saved on a key under a name, through the key window opened from the menu.
void SaveOnKey(QuickAccessOnSim &q, int key, const QString &name)
{
    q.window.Menus().Item(QStringLiteral("mnuFunctionKeySetup"))->trigger();
    FunctionKeyForm *keys = q.quick->Defaults().KeyWindow();
    ASSERT_NE(keys, nullptr);
    keys->findChild<QListWidget *>(QStringLiteral("FKeyList"))->setCurrentRow(key);
    keys->findChild<QLineEdit *>(QStringLiteral("NameBox"))->setText(name);
    Button(keys, "OKButton")->click();
}

QStringList MenuTexts(QuickAccessOnSim &q)
{
    QStringList texts;
    for (int i = 0; i < 8; ++i)
        texts.append(q.window.Menus().Item(QStringLiteral("mnuF(%1)").arg(i))->text());
    return texts;
}
}

TEST(DefaultMessagesOnSim, AMessageSavedOnAKeyIsNamedInTheMenuLoadedByItsKeyAndCleared)
{
    QuickAccessOnSim q;
    ASSERT_TRUE(q.ready);
    EXPECT_EQ(MenuTexts(q), (QStringList{"F1 [Empty]", "F2 [Empty]", "F3 [Empty]", "F4 [Empty]", "F5 [Empty]", "F6 [Empty]",
                                         "F7 [Empty]", "F8 [Empty]"}));

    // F4 has no message yet: its window opens on key 4 and proposes the subject as name.
    Write(q, QStringLiteral("Alice;"), QStringLiteral("Noon report"), QStringLiteral("Pos 55N\nAll well"));
    QTest::keyClick(q.Editor(), Qt::Key_F4);
    FunctionKeyForm *keys = q.quick->Defaults().KeyWindow();
    ASSERT_NE(keys, nullptr);
    ASSERT_TRUE(keys->isVisible());
    EXPECT_EQ(keys->findChild<QListWidget *>(QStringLiteral("FKeyList"))->currentRow(), 4);
    auto *name = keys->findChild<QLineEdit *>(QStringLiteral("NameBox"));
    EXPECT_EQ(name->text(), QStringLiteral("Noon report"));
    EXPECT_EQ(EditorText(*q.Editor()), QStringLiteral("Pos 55N\r\nAll well")) << "the key loads nothing";

    name->clear();
    Button(keys, "OKButton")->click();
    EXPECT_EQ(q.quick->Defaults().KeyWindow(), nullptr) << "saved and closed";
    cDefaultMessage stored(q.s.Root().Configuration().DataPath(), CodePage::Windows1252);
    ASSERT_TRUE(stored.LoadMessage(4));
    EXPECT_EQ(stored.GetName(), QStringLiteral("Default message 4"));
    EXPECT_EQ(stored.GetTo(), QStringLiteral("Alice;"));
    EXPECT_EQ(stored.GetCc(), QStringLiteral("Bob;"));
    EXPECT_EQ(stored.GetSubject(), QStringLiteral("Noon report"));
    EXPECT_EQ(stored.GetBodyText(), QStringLiteral("Pos 55N\r\nAll well"));
    EXPECT_EQ(q.MenuText("mnuF(3)"), QStringLiteral("F4 [Default message 4]"));

    // With Shift, Ctrl or Alt the key loads nothing and asks nothing.
    Write(q, QStringLiteral("Harbour;"), QStringLiteral("Other"), QStringLiteral("Other text"));
    q.Shown().clear();
    for (Qt::KeyboardModifier held : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
        QTest::keyClick(q.Field("SubjectFieldText"), Qt::Key_F4, held);
    EXPECT_TRUE(q.Shown().isEmpty());
    EXPECT_EQ(q.Field("ToFieldText")->text(), QStringLiteral("Harbour;"));
    EXPECT_EQ(q.quick->Defaults().KeyWindow(), nullptr);

    // No keeps what is written; Yes puts the message in place of it, with CR LF line ends.
    q.Answers() = {PromptAnswer::No};
    QTest::keyClick(q.Field("SubjectFieldText"), Qt::Key_F4);
    ASSERT_EQ(q.Shown().size(), 1);
    EXPECT_EQ(q.Shown()[0].text, QStringLiteral("Load default message: Default message 4"));
    EXPECT_EQ(q.Shown()[0].title, QStringLiteral("Load message"));
    EXPECT_EQ(q.Field("ToFieldText")->text(), QStringLiteral("Harbour;"));
    QTest::keyClick(q.Editor(), Qt::Key_F4);
    EXPECT_EQ(q.Field("ToFieldText")->text(), QStringLiteral("Alice;"));
    EXPECT_EQ(q.Field("CCFieldText")->text(), QStringLiteral("Bob;"));
    EXPECT_EQ(q.Field("BccFieldText")->text(), QString());
    EXPECT_EQ(q.Field("SubjectFieldText")->text(), QStringLiteral("Noon report"));
    EXPECT_EQ(EditorText(*q.Editor()), QStringLiteral("Pos 55N\r\nAll well"));

    // From the menu the window opens on "Select a key"; F4 in it selects the key, Clear clears it.
    q.window.Menus().Item(QStringLiteral("mnuFunctionKeySetup"))->trigger();
    keys = q.quick->Defaults().KeyWindow();
    ASSERT_NE(keys, nullptr);
    auto *list = keys->findChild<QListWidget *>(QStringLiteral("FKeyList"));
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_FALSE(Button(keys, "OKButton")->isEnabled());
    EXPECT_FALSE(Button(keys, "ClearButton")->isEnabled());
    EXPECT_TRUE(keys->findChild<QLineEdit *>(QStringLiteral("NameBox"))->text().isEmpty());
    EXPECT_EQ(list->item(4)->text(), QStringLiteral("F4 [Default message 4]"));
    QTest::keyClick(list, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(list->currentRow(), 0);
    QTest::keyClick(list, Qt::Key_F4);
    EXPECT_EQ(list->currentRow(), 4);
    EXPECT_EQ(keys->findChild<QLineEdit *>(QStringLiteral("NameBox"))->text(), QStringLiteral("Default message 4"));
    q.Shown().clear();
    Button(keys, "ClearButton")->click();
    ASSERT_EQ(q.Shown().size(), 1);
    EXPECT_EQ(q.Shown()[0].text, QStringLiteral("Clear message linked with key F4?"));
    EXPECT_EQ(q.quick->Defaults().KeyWindow(), nullptr);
    EXPECT_FALSE(cDefaultMessage(q.s.Root().Configuration().DataPath(), CodePage::Windows1252).LoadMessage(4));
    EXPECT_EQ(q.MenuText("mnuF(3)"), QStringLiteral("F4 [Empty]"));
    // The set-up command is a use; the keys and the F items are not.
    EXPECT_EQ(q.HotList(), (QList<std::tuple<int, int, int>>{{2015, 0, 0}}));
}

TEST(DefaultMessagesOnSim, TheWindowAsksBeforeItOverwritesAndRefusesWhatItCannotDo)
{
    QuickAccessOnSim q;
    ASSERT_TRUE(q.ready);
    cDefaultMessage stored(q.s.Root().Configuration().DataPath(), CodePage::Windows1252);
    stored.Init(2);
    ASSERT_TRUE(stored.CreateMessage(QStringLiteral("Noon"), QStringLiteral("old"), {}, {}, {}, {}));
    q.quick->Defaults().UpdateFMenu();
    Write(q, QStringLiteral("Alice;"), QStringLiteral("New"), QStringLiteral("new text"));

    const struct
    {
        const char *name;
        int key;
        QString typedName;
        std::deque<PromptAnswer> answers;
        QStringList shown;
        bool stillOpen;
        QString storedName;   // template 2 afterwards
    } cases[] = {
        {"overwrite declined", 2, QStringLiteral("Other"), {PromptAnswer::No}, {"Message already exists, overwrite message?"}, false, "Noon"},
        {"the reserved name", 5, QStringLiteral("Empty"), {}, {"Illegal name, 'Empty'. Please change the name."}, true, "Noon"},
        {"overwrite accepted", 2, QStringLiteral("Noon 2"), {PromptAnswer::Yes}, {"Message already exists, overwrite message?"}, false, "Noon 2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        q.Shown().clear();
        q.Answers() = c.answers;
        q.window.Menus().Item(QStringLiteral("mnuFunctionKeySetup"))->trigger();
        FunctionKeyForm *keys = q.quick->Defaults().KeyWindow();
        ASSERT_NE(keys, nullptr);
        keys->findChild<QListWidget *>(QStringLiteral("FKeyList"))->setCurrentRow(c.key);
        keys->findChild<QLineEdit *>(QStringLiteral("NameBox"))->setText(c.typedName);
        Button(keys, "OKButton")->click();
        QStringList shown;
        for (const auto &box : q.Shown())
            shown.append(box.text);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(q.quick->Defaults().KeyWindow() != nullptr, c.stillOpen);
        ASSERT_TRUE(stored.LoadMessage(2));
        EXPECT_EQ(stored.GetName(), c.storedName);
        if (q.quick->Defaults().KeyWindow())
            Button(q.quick->Defaults().KeyWindow(), "CancelButton")->click();
    }
    EXPECT_EQ(stored.GetBodyText(), QStringLiteral("new text"));
    EXPECT_EQ(q.MenuText("mnuF(1)"), QStringLiteral("F2 [Noon 2]"));

    // A key without message cannot be cleared; the window stays.
    q.Shown().clear();
    q.window.Menus().Item(QStringLiteral("mnuFunctionKeySetup"))->trigger();
    FunctionKeyForm *keys = q.quick->Defaults().KeyWindow();
    keys->findChild<QListWidget *>(QStringLiteral("FKeyList"))->setCurrentRow(7);
    Button(keys, "ClearButton")->click();
    ASSERT_EQ(q.Shown().size(), 2);
    EXPECT_EQ(q.Shown()[1].text, QStringLiteral("Error, file could not be deleted"));
    EXPECT_EQ(q.quick->Defaults().KeyWindow(), keys);
}

TEST(DefaultMessagesOnSim, AnyLineEndOfAStoredMessageBecomesCrLfAndTheDistressEditorIsNeverOverwritten)
{
    QuickAccessOnSim q;
    ASSERT_TRUE(q.ready);
    cDefaultMessage stored(q.s.Root().Configuration().DataPath(), CodePage::Windows1252);
    stored.Init(1);
    ASSERT_TRUE(stored.CreateMessage(QStringLiteral("Mixed"), QStringLiteral("unix\nmac\rwindows\r\nend"),
                                     QStringLiteral("S"), QStringLiteral("Alice;"), {}, {}));
    q.window.Menus().Item(QStringLiteral("mnuF(0)"))->trigger();
    EXPECT_EQ(EditorText(*q.Editor()), QStringLiteral("unix\r\nmac\r\nwindows\r\nend"));

    // In the distress editor the locked address and the texts it keeps stay as they are.
    q.s.Root().Engine().Session().SetMessagePriority(1);
    q.Field("ToFieldText")->setText(QStringLiteral("SEARCH & RESCUE;"));
    q.Editor()->setPlainText(QStringLiteral("Mayday"));
    q.Shown().clear();
    QTest::keyClick(q.Editor(), Qt::Key_F1);
    ASSERT_EQ(q.Shown().size(), 1);
    EXPECT_EQ(q.Shown()[0].text, QStringLiteral("The distress message editor is in use: leave it before loading a default message."));
    EXPECT_EQ(q.Field("ToFieldText")->text(), QStringLiteral("SEARCH & RESCUE;"));
    EXPECT_EQ(q.Editor()->toPlainText(), QStringLiteral("Mayday"));
}

// The key window's list is tall enough to show "Select a key" and the eight keys at once.
TEST(DefaultMessagesOnSim, TheKeyWindowShowsEveryKeyWithoutScrolling)
{
    QuickAccessOnSim q;
    ASSERT_TRUE(q.ready);
    q.window.Menus().Item(QStringLiteral("mnuFunctionKeySetup"))->trigger();
    FunctionKeyForm *keys = q.quick->Defaults().KeyWindow();
    ASSERT_NE(keys, nullptr);
    auto *list = keys->findChild<QListWidget *>(QStringLiteral("FKeyList"));
    ASSERT_EQ(list->count(), 9);
    const int rows = list->sizeHintForRow(0) * list->count();
    EXPECT_GE(list->minimumHeight(), rows);
    keys->layout()->activate();
    EXPECT_GE(list->viewport()->height(), rows);
}

// The templates' folder cannot be made (a file stands in its place): the operator is told and
// the window stays open with the key and the name typed, for another try once the folder can
// be written.
TEST(DefaultMessagesOnSim, ATemplateThatCannotBeSavedIsToldAndTheWindowStaysOpen)
{
    QuickAccessOnSim q;
    ASSERT_TRUE(q.ready);
    const QString folder = q.s.Root().Configuration().DataPath() + QStringLiteral("/DefaultMessages");
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(WriteFileBytes(folder, "not a folder"));
    Write(q, QStringLiteral("Alice;"), QStringLiteral("Noon report"), QStringLiteral("Pos 55N"));
    q.Shown().clear();
    q.window.Menus().Item(QStringLiteral("mnuFunctionKeySetup"))->trigger();
    FunctionKeyForm *keys = q.quick->Defaults().KeyWindow();
    ASSERT_NE(keys, nullptr);
    keys->findChild<QListWidget *>(QStringLiteral("FKeyList"))->setCurrentRow(3);
    auto *name = keys->findChild<QLineEdit *>(QStringLiteral("NameBox"));
    ASSERT_EQ(name->text(), QStringLiteral("Noon report")) << "the subject proposed";
    name->setText(QStringLiteral("Daily noon"));
    Button(keys, "OKButton")->click();
    ASSERT_EQ(q.Shown().size(), 1);
    EXPECT_EQ(q.Shown()[0].text, q.s.Root().Texts().LoadResString(4400));
    EXPECT_TRUE(q.Shown()[0].text.startsWith(QStringLiteral("Error, the default message could not be saved.")));
    EXPECT_EQ(q.quick->Defaults().KeyWindow(), keys);
    EXPECT_TRUE(keys->isVisible());
    EXPECT_EQ(keys->findChild<QListWidget *>(QStringLiteral("FKeyList"))->currentRow(), 3);
    EXPECT_EQ(name->text(), QStringLiteral("Daily noon")) << "the name typed is kept for the next try";
    EXPECT_EQ(q.MenuText("mnuF(2)"), QStringLiteral("F3 [Empty]"));

    ASSERT_TRUE(QFile::remove(folder));
    Button(keys, "OKButton")->click();
    EXPECT_EQ(q.quick->Defaults().KeyWindow(), nullptr) << "saved and closed";
    EXPECT_EQ(q.MenuText("mnuF(2)"), QStringLiteral("F3 [Daily noon]"));
}

// A template named and written in the Russian program is kept in the Windows Cyrillic code
// page, as a Russian installation keeps it, and its name and texts come back from the file.
TEST(DefaultMessagesOnSim, ATemplateWrittenInRussianIsKeptInItsCodePageAndComesBackWhole)
{
    QuickAccessOnSim q;
    ASSERT_TRUE(q.ready);
    q.s.Root().Texts().SetLanguage(Localisation::Russian);
    const QString name = QStringLiteral("Полдень");
    Write(q, QStringLiteral("Alice;"), QStringLiteral("Суточный отчёт"), QStringLiteral("Широта 55N\nВсё в порядке"));
    SaveOnKey(q, 1, name);
    EXPECT_EQ(q.quick->Defaults().KeyWindow(), nullptr) << "saved and closed";
    const QByteArray file = FileBytes(q.s.Root().Configuration().DataPath() + QStringLiteral("/DefaultMessages/DefaultMsg1.txt"));
    EXPECT_TRUE(file.contains("<Name>" + TextCodec::Encode(name, CodePage::Windows1251) + "</Name>")) << file.toStdString();
    EXPECT_EQ(q.MenuText("mnuF(0)"), QStringLiteral("F1 [Полдень]"));

    Write(q, QStringLiteral("Bob;"), QStringLiteral("Other"), QStringLiteral("Other text"));
    q.Answers() = {PromptAnswer::Yes};
    QTest::keyClick(q.Editor(), Qt::Key_F1);
    EXPECT_EQ(q.Field("SubjectFieldText")->text(), QStringLiteral("Суточный отчёт"));
    EXPECT_EQ(EditorText(*q.Editor()), QStringLiteral("Широта 55N\r\nВсё в порядке"));
}

// A letter the code page of the interface's language has no byte for is refused when the
// template is saved, named in the message, and nothing is written: it would come back as "?".
TEST(DefaultMessagesOnSim, ALetterTheLanguagesCodePageCannotHoldIsRefusedAndNothingIsSaved)
{
    const struct
    {
        const char *name;
        int language;
        QString templateName;
        QString subject;
        QString refused;
    } cases[] = {
        {"Cyrillic in English", Localisation::English, QStringLiteral("Полдень"), QStringLiteral("Noon"), QStringLiteral("П о л д е н ь")},
        {"French in Russian", Localisation::Russian, QStringLiteral("Noon"), QStringLiteral("Café crème"), QStringLiteral("é è")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QuickAccessOnSim q;
        ASSERT_TRUE(q.ready);
        q.s.Root().Texts().SetLanguage(c.language);
        Write(q, QStringLiteral("Alice;"), c.subject, QStringLiteral("text"));
        q.window.Menus().Item(QStringLiteral("mnuFunctionKeySetup"))->trigger();
        FunctionKeyForm *keys = q.quick->Defaults().KeyWindow();
        ASSERT_NE(keys, nullptr);
        keys->findChild<QListWidget *>(QStringLiteral("FKeyList"))->setCurrentRow(1);
        keys->findChild<QLineEdit *>(QStringLiteral("NameBox"))->setText(c.templateName);
        q.Shown().clear();
        Button(keys, "OKButton")->click();
        ASSERT_EQ(q.Shown().size(), 1);
        EXPECT_TRUE(q.Shown()[0].text.endsWith(u' ' + c.refused)) << q.Shown()[0].text.toStdString();
        EXPECT_EQ(q.quick->Defaults().KeyWindow(), keys) << "the window stays open for the text to be put right";
        EXPECT_FALSE(QFile::exists(q.s.Root().Configuration().DataPath() + QStringLiteral("/DefaultMessages/DefaultMsg1.txt")));
    }
}

namespace
{
// The text a menu draws for an item's caption: "&&" is drawn as one ampersand, and a single "&"
// is not drawn but underlines the letter after it as the item's shortcut.
QString Drawn(const QString &caption)
{
    QString drawn;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        drawn += caption[i];
    }
    return drawn;
}
}

// An ampersand in a template's name is a letter of the name: the F menu draws it, gives the
// item no shortcut, and the name is stored, listed and loaded as it was typed.
TEST(DefaultMessagesOnSim, AnAmpersandInATemplatesNameIsShownInTheMenuAndStoredAsTyped)
{
    QuickAccessOnSim q;
    ASSERT_TRUE(q.ready);
    q.s.Root().Texts().SetLanguage(Localisation::Russian);
    const QString name = QStringLiteral("Груз & топливо");
    Write(q, QStringLiteral("Alice;"), QStringLiteral("Отчёт"), QStringLiteral("Груз принят"));
    SaveOnKey(q, 3, name);
    ASSERT_EQ(q.quick->Defaults().KeyWindow(), nullptr) << "saved and closed";

    cDefaultMessage stored(q.s.Root().Configuration().DataPath(), CodePage::Windows1251);
    ASSERT_TRUE(stored.LoadMessage(3));
    EXPECT_EQ(stored.GetName(), name);
    const QString caption = q.MenuText("mnuF(2)");
    EXPECT_EQ(Drawn(caption), QStringLiteral("F3 [Груз & топливо]")) << caption.toStdString();
    EXPECT_TRUE(QKeySequence::mnemonic(caption).isEmpty()) << caption.toStdString();

    // The key window lists it as typed; the menu item asks with it and loads the message.
    q.window.Menus().Item(QStringLiteral("mnuFunctionKeySetup"))->trigger();
    FunctionKeyForm *keys = q.quick->Defaults().KeyWindow();
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->findChild<QListWidget *>(QStringLiteral("FKeyList"))->item(3)->text(), QStringLiteral("F3 [Груз & топливо]"));
    Button(keys, "CancelButton")->click();
    Write(q, QStringLiteral("Bob;"), QStringLiteral("Other"), QStringLiteral("Other text"));
    q.Shown().clear();
    q.Answers() = {PromptAnswer::Yes};
    q.window.Menus().Item(QStringLiteral("mnuF(2)"))->trigger();
    ASSERT_EQ(q.Shown().size(), 1);
    EXPECT_TRUE(q.Shown()[0].text.endsWith(QStringLiteral(": Груз & топливо"))) << q.Shown()[0].text.toStdString();
    EXPECT_EQ(q.Field("SubjectFieldText")->text(), QStringLiteral("Отчёт"));
    EXPECT_EQ(EditorText(*q.Editor()), QStringLiteral("Груз принят"));
}
