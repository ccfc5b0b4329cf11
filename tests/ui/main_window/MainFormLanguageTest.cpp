#include "main_window/MainForm.h"
#include "main_window/MainFormCaptions.h"
#include "main_menus/MainMenus.h"
#include "TestWindowOptions.h"
#include "ui_support/ButtonCaptionFit.h"

#include "sending/CcBccFields.h"

#include "l10n/Localisation.h"
#include "settings/AppName.h"

#include "support/TestRoot.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <algorithm>
#include <memory>
#include <QFontInfo>
#include <gtest/gtest.h>

namespace
{
// The shown text of a control: a button's or label's text, a frame's title.
QString TextOf(const QWidget *control)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *frame = qobject_cast<const QGroupBox *>(control))
        return frame->title();
    return {};
}

// The main window started in a language chosen before it was made, as a start in that
// language makes it.
struct StartedInLanguage
{
    explicit StartedInLanguage(int language) : t(data.Path())
    {
        t.root->Texts().SetLanguage(language);
        program = std::make_unique<MainWindowAssembly>(*t.root, TestWindowOptions(*t.root));
        started = program->Window().Start({}, [] { return true; });
    }

    TempDataFolder data;
    TestRoot t;
    std::unique_ptr<MainWindowAssembly> program;
    bool started = false;
};

struct Expected
{
    const char *control;
    const char *text;      // null: the control has no caption of its own
    const char *toolTip;   // null: no tool tip
};

const Expected English[] = {
    {"SendButton", "Send", "Send message"},
    {"AddrbookButton", "Contacts", "Open Address Book"},
    {"EditorButton", "Editor", "Click to see Editor"},
    {"DistressEditorButton", nullptr, "Click for Distress Editor"},
    {"InboxButton", "Inbox", "Click to see Inbox"},
    {"OutboxButton", "Outbox", "Click to see Sent items"},
    {"EGCButton", "EGC", "Click to see EGC log"},
    {"FormsButton", "Forms", "Click to see last shown form"},
    {"ToButton", "To...", "Insert TO addresses"},
    {"CCButton", "Cc...", "Insert CC addresses"},
    {"BccButton", "Bcc...", "Insert BCC addresses"},
    {"ToFieldText", nullptr, "Click to enter addresses or double-click to choose from address book"},
    {"CCFieldText", nullptr, "Click to enter addresses or double-click to choose from address book"},
    {"BccFieldText", nullptr, "Click to enter addresses or double-click to choose from address book"},
    {"SubjectLabel", "Subject:", nullptr},
    {"InHarbourButton", "Harbour", nullptr},
    {"StatusFrame", "Mobile status:", nullptr},
    {"LogFrame", "Views:", nullptr},
    {"Infofield", "Automatic test mode: Normal communication disabled. Do not press any distress button unless you are in distress.", nullptr},
    // The transceiver's time, empty until it is known: the first refresh replaced "No GPS info".
    {"StatusBarPanel1", "", ""},
    {"StatusPanel", "No infos received", nullptr},
    {"StatusBarPanel3", "0", nullptr},
};

// The text a language gives for an English text: the same id's text in that language's table,
// the English one where the table lacks it.
QString InLanguage(int language, const QString &english)
{
    const auto tables = Localisation::BuiltInTables();
    const Localisation::StringTable &englishTable = tables.value(Localisation::English);
    for (auto text = englishTable.cbegin(); text != englishTable.cend(); ++text)
        if (text.value() == english)
            return tables.value(language).value(text.key(), english);
    return english;
}

void ExpectCaptions(const MainForm &window, const char *language, int lcid = Localisation::English)
{
    for (const Expected &e : English) {
        const QWidget *control = window.findChild<QWidget *>(e.control);
        ASSERT_NE(control, nullptr) << e.control;
        if (e.text) {
            EXPECT_EQ(TextOf(control), InLanguage(lcid, QString::fromUtf8(e.text))) << language << " " << e.control;
        }
        if (e.toolTip) {
            EXPECT_EQ(control->toolTip(), InLanguage(lcid, QString::fromUtf8(e.toolTip))) << language << " " << e.control;
        }
    }
}
}

TEST(MainFormCaptions, EveryControlShowsItsTextInEnglishAndFrench)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
    MainForm &window = program.Window();
    ASSERT_TRUE(window.Start({}, [] { return true; }));
    ExpectCaptions(window, "English");
    QAction *exit = window.Menus().Item(QStringLiteral("mnuExit"));
    auto *pcConnection = window.findChild<QLabel *>(QStringLiteral("Label9"));
    ASSERT_NE(pcConnection, nullptr);
    exit->setText(QStringLiteral("stale"));
    pcConnection->setText(QStringLiteral("stale"));

    t.root->Texts().SetLanguage(Localisation::French);
    ExpectCaptions(window, "French", Localisation::French);
    EXPECT_EQ(window.findChild<QPushButton *>("SendButton")->text(), QStringLiteral("Envoyer"));
    // The menus and the status panel are captioned again with the rest of the window.
    EXPECT_EQ(exit->text(), InLanguage(Localisation::French, QStringLiteral("E&xit")));
    EXPECT_EQ(pcConnection->text(), InLanguage(Localisation::French, QStringLiteral("PC connection")));
    EXPECT_NE(pcConnection->text(), QStringLiteral("PC connection"));
}

TEST(MainFormCaptions, AnEmptyTextKeepsTheCaptionThereWas)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
    MainForm &window = program.Window();
    window.SetMainFormCaptions();
    const Localisation blanks({{Localisation::English, {{1939, QString()}, {1400, QString()}, {1926, QString()}, {1936, "EGCs"}}}});
    SetMainFormControlCaptions(window, blanks);
    EXPECT_EQ(window.findChild<QPushButton *>("SendButton")->text(), "Send");
    EXPECT_EQ(window.findChild<QPushButton *>("SendButton")->toolTip(), "Send message");
    EXPECT_EQ(window.findChild<QGroupBox *>("LogFrame")->title(), "Views:");
    EXPECT_EQ(window.findChild<QPushButton *>("EGCButton")->text(), "EGCs");
    EXPECT_EQ(window.findChild<QPushButton *>("InboxButton")->text(), "Inbox") << "a text the table lacks is empty too";
}

// The view shown stays as it is, the editor's text too; no view is chosen again, which would
// build a list a second time (the lists follow the language themselves).
TEST(MainFormCaptions, ALanguageChangeKeepsTheViewShownWithoutChoosingItAgain)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    QList<int> lists;
    MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
    MainForm &window = program.Window();
    window.Hooks().loadList = [&](int view) { lists << view; };
    auto *editor = window.findChild<QPlainTextEdit *>("Editor");
    editor->setPlainText("Position 12N 045E");

    t.root->Texts().SetLanguage(Localisation::Russian);
    EXPECT_TRUE(lists.isEmpty());
    EXPECT_EQ(editor->toPlainText(), "Position 12N 045E");

    window.OutboxButton_Click();
    lists.clear();
    t.root->Texts().SetLanguage(Localisation::English);
    EXPECT_TRUE(lists.isEmpty());
    EXPECT_EQ(window.ShownView(), MainForm::View::SentItems);

    window.PrepareFormMessage();
    t.root->Texts().SetLanguage(Localisation::French);
    EXPECT_TRUE(lists.isEmpty());
    EXPECT_EQ(window.ShownView(), MainForm::View::ElectronicForm);
}

// The status bar's text panel says that no report came only until one did: a change of language
// puts the caption of the new language in place of the first, and keeps the last report shown.
TEST(MainFormCaptions, ALanguageChangeKeepsTheLastStatusShown)
{
    const struct
    {
        const char *what;
        QString reported;
        QString shownAfter;   // empty: the last status shown
    } cases[] = {
        {"nothing reported yet", {}, QStringLiteral("Нет принятых данных")},
        {"a report shown", QStringLiteral("INFO 82: Message queued for transmission as OUT.001"), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        StartedInLanguage english(Localisation::English);
        ASSERT_TRUE(english.started);
        auto *panel = english.program->Window().findChild<QLabel *>(QStringLiteral("StatusPanel"));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->text(), QStringLiteral("No infos received"));
        if (!c.reported.isEmpty())
            english.t.root->Status().ShowStatusText(c.reported);
        const QString shown = english.t.root->Status().Text();
        english.t.root->Texts().SetLanguage(Localisation::Russian);
        EXPECT_EQ(panel->text(), c.shownAfter.isEmpty() ? shown : c.shownAfter);
        if (!c.reported.isEmpty())
            EXPECT_TRUE(panel->text().endsWith(QStringLiteral(": ") + c.reported)) << panel->text().toStdString();
    }
}

TEST(MainFormCaptions, FontsAndButtonHeightsFollowTheLanguageOfTheStart)
{
    for (const int language : {Localisation::English, Localisation::French, Localisation::Russian}) {
        StartedInLanguage w(language);
        ASSERT_TRUE(w.started);
        MainForm &window = w.program->Window();
        window.resize(780, 580);
        window.InboxButton_Click();
        const int height = window.findChild<QPushButton *>("InboxButton")->height();
        EXPECT_EQ(height, language == Localisation::French ? 59 : 53) << language;   // 890 and 800 twips
        EXPECT_EQ(window.findChild<QPushButton *>("OutboxButton")->height(), height);
        EXPECT_EQ(window.findChild<QPushButton *>("FormsButton")->font().family(),
                  language == Localisation::French ? "Arial Narrow" : "Arial")
            << language;
        EXPECT_EQ(window.findChild<QPushButton *>("SendButton")->font().family(),
                  language == Localisation::Russian ? "Arial Narrow" : "Arial")
            << language;
    }
}

// Every button caption of the window is drawn whole in its button, at the first window size,
// in the language of the start and after a change of language; a caption that fits keeps
// the window's font size.
TEST(MainFormCaptions, EveryButtonCaptionFitsItsButtonInEachLanguage)
{
    const char *const buttons[] = {"SendButton", "AddrbookButton", "EditorButton", "InboxButton", "OutboxButton",
                                   "EGCButton",  "FormsButton",    "ToButton",     "CCButton",    "BccButton"};
    const auto expectFit = [&](MainForm &window, const char *when) {
        for (const char *name : buttons) {
            const auto *button = window.findChild<QPushButton *>(name);
            ASSERT_TRUE(button) << name;
            if (button->isHidden())
                continue;
            const int width = QFontMetrics(button->font()).horizontalAdvance(ButtonCaptionFit::ShownCaption(button->text()));
            EXPECT_LE(width, ButtonCaptionFit::CaptionRoom(*button))
                << when << ' ' << name << " \"" << button->text().toStdString() << "\" at " << button->font().pointSizeF() << " pt";
            EXPECT_GE(button->font().pointSizeF(), ButtonCaptionFit::SmallestPointSize) << when << ' ' << name;
        }
    };
    for (const int language : {Localisation::English, Localisation::French, Localisation::Russian}) {
        StartedInLanguage w(language);
        ASSERT_TRUE(w.started);
        MainForm &window = w.program->Window();
        window.resize(821, 580);
        window.EditorButton_Click();
        const std::string when = "language " + std::to_string(language);
        expectFit(window, when.c_str());
        const double windowSize = window.font().pointSizeF();
        if (language == Localisation::English) {
            for (const char *name : {"InboxButton", "EditorButton", "EGCButton", "ToButton"})
                EXPECT_EQ(window.findChild<QPushButton *>(name)->font().pointSizeF(), windowSize) << name;
        }
        window.InboxButton_Click();
        expectFit(window, (when + ", inbox shown").c_str());
        w.t.root->Texts().SetLanguage(Localisation::Russian);
        expectFit(window, (when + ", then Russian").c_str());
    }
}

// The Russian captions of the Send, Inbox and Outbox buttons are long words: the narrow font
// those buttons take in Russian holds them at the text size of the buttons beside them, never
// shrunk to fit.
TEST(MainFormCaptions, RussianSendInboxAndOutboxCaptionsKeepTheTextSizeOfTheirNeighbours)
{
    StartedInLanguage w(Localisation::Russian);
    ASSERT_TRUE(w.started);
    MainForm &window = w.program->Window();
    window.resize(821, 580);
    window.EditorButton_Click();
    const double neighbours = window.findChild<QPushButton *>("EditorButton")->font().pointSizeF();
    for (const char *name : {"SendButton", "InboxButton", "OutboxButton"}) {
        const QPushButton *button = window.findChild<QPushButton *>(name);
        EXPECT_GE(button->font().pointSizeF(), neighbours)
            << name << " \"" << button->text().toStdString() << "\" in " << QFontInfo(button->font()).family().toStdString();
    }
}

// French has taller inbox and outbox buttons. With the Cc and Bcc rows, the distress editor's
// and the Forms button, at the first size and in lower windows, each view button lies whole
// inside its column, tall enough for its caption or picture, and the column ends above the
// status bar.
TEST(MainFormCaptions, TheViewButtonsStayWholeAboveTheStatusBar)
{
    StartedInLanguage w(Localisation::French);
    ASSERT_TRUE(w.started);
    MainForm &window = w.program->Window();
    window.Hooks().readDefaultIsp = [] {
        CcBccFields fields;
        fields.CcFieldVisible = true;
        fields.BCcFieldVisible = true;
        return fields;
    };
    window.Menus().Item(QStringLiteral("mnuForms"))->setVisible(true);
    w.t.root->Engine().Session().SetSolasType(2);
    window.UpdateDistressEditorButton();
    window.show();
    const QWidget &client = *window.findChild<QWidget *>(QStringLiteral("ClientArea"));
    const QWidget &column = *window.findChild<QWidget *>(QStringLiteral("LogFrame"));
    const int width = std::min(821, window.screen()->size().width() - 20);
    // The first size and lower ones: a caption and frame of the desktop take some 30 pixels
    // more from the client area.
    for (const int height : {655, 625, 610}) {
        SCOPED_TRACE(height);
        window.resize(width, height);
        QCoreApplication::processEvents();
        window.EditorButton_Click();
        ASSERT_FALSE(window.findChild<QWidget *>(QStringLiteral("BccFieldText"))->isHidden());
        ASSERT_FALSE(column.isHidden());
        EXPECT_LE(column.geometry().bottom(), client.height() - 1);
        for (const char *name : {"EditorButton", "DistressEditorButton", "InboxButton", "OutboxButton", "EGCButton", "FormsButton"}) {
            const auto *button = column.findChild<QPushButton *>(QLatin1String(name));
            ASSERT_FALSE(button->isHidden()) << name;
            EXPECT_LE(button->geometry().bottom(), column.height() - 1) << name;
            EXPECT_GE(button->height(), button->sizeHint().height()) << name;
        }
    }
}

TEST(MainFormTextSize, StepsThroughTheSizesAndDisablesOnlyAtTheEnds)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    t.root->User().WriteSetting(AppName, "Settings", "MsgFontSize", "13");
    QList<int> viewer;
    MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
    MainForm &window = program.Window();
    window.Hooks().textSizeChanged = [&](int size) { viewer << size; };
    ASSERT_TRUE(window.Start({}, [] { return true; }));
    auto *editor = window.findChild<QPlainTextEdit *>("Editor");
    const auto stored = [&] { return t.root->User().ReadSetting(AppName, "Settings", "MsgFontSize", ""); };
    EXPECT_EQ(editor->font().pointSize(), 14) << "13 goes up to the next size";

    window.mnuMsgTextSizeDec_Click();
    EXPECT_EQ(editor->font().pointSize(), 12);
    EXPECT_EQ(stored(), "12");
    for (int i = 0; i < 4; ++i)
        window.mnuMsgTextSizeDec_Click();
    EXPECT_EQ(editor->font().pointSize(), 8);
    EXPECT_FALSE(window.TextSizeDecEnabled());
    EXPECT_TRUE(window.TextSizeIncEnabled());
    window.mnuMsgTextSizeDec_Click();
    EXPECT_EQ(editor->font().pointSize(), 8);
    EXPECT_EQ(stored(), "8");
    EXPECT_FALSE(window.TextSizeDecEnabled());

    QSignalSpy menu(&window, &MainForm::TextSizeMenuChanged);
    window.mnuMsgTextSizeInc_Click();
    EXPECT_EQ(editor->font().pointSize(), 9);
    EXPECT_TRUE(window.TextSizeDecEnabled());
    EXPECT_EQ(menu.last(), (QList<QVariant>{true, true}));

    while (editor->font().pointSize() < 72)
        window.mnuMsgTextSizeInc_Click();
    EXPECT_FALSE(window.TextSizeIncEnabled());
    window.mnuMsgTextSizeInc_Click();
    EXPECT_EQ(editor->font().pointSize(), 72);
    EXPECT_EQ(stored(), "72");
    EXPECT_FALSE(window.TextSizeIncEnabled());
    EXPECT_TRUE(window.TextSizeDecEnabled());
    EXPECT_EQ(viewer.first(), 12);
    EXPECT_EQ(viewer.last(), 72);
}
