// The distress windows over the simulated transceiver: from the menu through the notice and
// the report to the set-up window and its OK, and the latest distress alert.
#include "egc_distress/DistressEditorInfo.h"
#include "egc_distress/DistressGeneratorForm.h"
#include "egc_distress/DistressWindows.h"
#include "egc_distress/LatestDistressForm.h"
#include "ui_support/WholeWindowTitles.h"

#include "l10n/Localisation.h"

#include "core/link/engine/EngineOnSim.h"
#include "support/ShownCaptions.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <gtest/gtest.h>

namespace
{
// Joins the simulated transceiver with a DistressWindows object built on the same root, engine
// session and prompt, so a menu click here runs to the command the unit receives and back to the
// window its answer opens.
struct WindowsOnSim : EngineOnSim
{
    WindowsOnSim()
    {
        handlers.StopWatching();
        // Kept in a member because a constructor cannot use gtest's ASSERT macros: each test
        // asserts it first, before it touches a window.
        settled = Settle();
        // Drops the commands of the start-up, so that a later look at the log finds only what came
        // after it.
        sim.ClearCommandLog();
        owner.show();
    }

    AppRoot &Root() { return *t.root; }
    // Null while no set-up window exists. The tests rely on that to see that a closed window was
    // really released.
    DistressGeneratorForm *SetUp() const { return windows.SetUpWindow(); }
    // findChild gives null when no child has both that name and that type, and the callers use the
    // result unchecked: renaming a widget or changing its class crashes the test instead of
    // failing an expectation.
    template <typename T> T *In(QWidget *window, const char *name) const { return window->findChild<T *>(QLatin1String(name)); }
    // The top-level window of that name that is shown.
    QWidget *Shown(const char *name) const
    {
        // A window that was closed but still awaits its deferred deletion remains in this list, so
        // the name alone is not enough: it must be visible too.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name) && w->isVisible())
                return w;
        return nullptr;
    }

    bool settled = false;
    // Must stand before the windows member, which takes its address. Members are destroyed in
    // reverse order, so the owner also outlives the windows object.
    QMainWindow owner;
    // Built after the EngineOnSim base, whose root and prompt it uses, but before the
    // constructor's body runs.
    DistressWindows windows{{Root().Distress(), Root().Latest(), Root().Engine().Session(), Root().Configuration(),
                             Root().Texts(), t.prompt},
                            &owner};
};
}

// The menu first shows a notice, the notice's OK asks the unit for its settings, and only the
// unit's report opens the set-up window. OK in that window sends the settings and asks for a
// report again.
TEST(DistressWindows, TheMenuTheNoticeAndTheReportOpenTheSetUpFilledWithItsValues)
{
    WindowsOnSim rig;
    ASSERT_TRUE(rig.settled);
    rig.sim.Unit().Identity().model = "";   // an older maritime unit: its region's list alone
    // These two values must come back in the window: station 102 as the list's current item, and
    // nature F as the option button for flooding.
    rig.sim.Unit().Distress().les = "102";
    rig.sim.Unit().Distress().nature = "F";

    rig.windows.DistressGeneratorMenu_Click();
    QWidget *notice = rig.Shown("DistressInfoForm");
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->windowTitle(), QStringLiteral("Distress Info."));
    rig.In<QPushButton>(notice, "OKButton")->click();
    EXPECT_FALSE(rig.Shown("DistressInfoForm"));
    // The wait window stands from the notice's OK until the report is in; its absence is checked
    // again once the set-up window is open.
    EXPECT_TRUE(rig.Engine().Waits().WaitFormShown());
    // The report arrives only as the engine ticks, so the window cannot be expected right after
    // the click. The pointer is tested first because it is null until then.
    ASSERT_TRUE(rig.TickUntil([&] { return rig.SetUp() && rig.SetUp()->isVisible(); }));

    DistressGeneratorForm *form = rig.SetUp();
    EXPECT_FALSE(rig.Engine().Waits().WaitFormShown());
    EXPECT_TRUE(rig.In<QRadioButton>(form, "ReasonOption2")->isChecked()) << "Flooding";
    EXPECT_EQ(rig.In<QLineEdit>(form, "LatDegText")->text(), QStringLiteral("55"));
    EXPECT_EQ(rig.In<QLineEdit>(form, "OestVestText")->text(), QStringLiteral("E"));
    EXPECT_EQ(rig.In<QLineEdit>(form, "SpeedText")->text(), QStringLiteral("12"));
    auto *east = rig.In<QComboBox>(form, "DistressLesList1");
    EXPECT_TRUE(east->isVisible());
    EXPECT_EQ(east->currentText(), QStringLiteral("102, Burum"));
    // Seven stations and the automatic item make eight.
    EXPECT_EQ(east->count(), 8) << "the automatic item and the stations of the unit's list";
    for (const char *hidden : {"DistressLesList0", "DistressLesList2", "DistressLesList3"})
        EXPECT_FALSE(rig.In<QComboBox>(form, hidden)->isVisible()) << hidden;
    // On an ocean whose list is hidden, this label says instead that the transceiver picks the
    // station.
    EXPECT_TRUE(rig.In<QLabel>(form, "LabelAutoLes0")->isVisible());
    EXPECT_FALSE(rig.In<QCheckBox>(form, "RadioUseGPS")->isVisible());

    // The operator sets a course and another station; OK sends them and the report follows.
    ASSERT_TRUE(rig.Settle());
    // Cleared only after the engine has settled, so that the list compared below holds nothing but
    // what OK sends.
    rig.sim.ClearCommandLog();
    rig.In<QLineEdit>(form, "CourseText")->setText(QStringLiteral("271"));
    // findText gives -1 for a missing item, which would leave the list with no choice; the 104 in
    // the command below proves the item was found.
    east->setCurrentIndex(east->findText(QStringLiteral("104, Eik")));
    rig.In<QRadioButton>(form, "ReasonOption6")->click();
    rig.In<QPushButton>(form, "OKButton")->click();
    // Qt deletes a deleteLater object only when its DeferredDelete event is delivered, and no
    // event loop runs here to do so. Without this line the window would still exist at the next
    // check.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(rig.SetUp()) << "closed and released";
    ASSERT_TRUE(rig.Settle());
    // Station 104, nature S for sinking, 55 deg. 40.12 N, 12 deg. 30.45 E, 08:00, course 271,
    // speed 12. Only station, nature and course were changed in the window; the rest goes back as
    // reported. The bare "se -g" then asks for the report.
    EXPECT_EQ(rig.ReceivedTexts(), (QList<QByteArray>{"se -g 104,S,N,55,40,12,E,12,30,45,08,00,271,12", "se -g"}));
    // The answer to that second command has arrived by now. It must not open the window again,
    // since the operator has just closed it.
    EXPECT_FALSE(rig.SetUp()) << "a report nobody asked for opens nothing";
}

// Covers three stages: what a field accepts while typing, what OK refuses, and what happens to
// valid values when there is no transceiver. In each the command queue must stay empty.
TEST(DistressWindows, ABadFieldIsShownInItsBoxAndKeepsTheWindowOpen)
{
    WindowsOnSim rig;
    ASSERT_TRUE(rig.settled);
    // No report has been asked for here, so the ocean whose station list is shown comes from the
    // configuration.
    rig.Root().Configuration().SetLastOcean(1);
    rig.windows.ShowDistressGeneratorForm();
    DistressGeneratorForm *form = rig.SetUp();
    // Keys a field does not take are dropped; N, S, E and W are taken in either case.
    const struct
    {
        const char *field;
        const char *keys;
        QString shown;
    } typed[] = {{"NordSydText", "xs", "S"}, {"OestVestText", "w", "W"}, {"LatDegText", "5a-51", "551"}, {"SpeedText", "1234", "1234"}};
    // Typing filters characters but does not check the range: "5a-51" loses the letter and the
    // dash and leaves 551, far above 90 degrees. The range is checked only at OK.
    for (const auto &t : typed) {
        auto *field = rig.In<QLineEdit>(form, t.field);
        field->clear();
        // Sent as key presses because setText would bypass the filtering of typed input.
        QTest::keyClicks(field, QLatin1String(t.keys));
        EXPECT_EQ(field->text(), t.shown) << t.field;
        // Leaves the field empty for the OK below, which must then complain about the latitude
        // degrees.
        field->clear();
    }
    // An empty field is refused and named like one out of range.
    rig.In<QPushButton>(form, "OKButton")->click();
    // Several fields are empty at this point, yet there is one message: checking stops at the
    // first bad field.
    ASSERT_EQ(rig.t.prompt.shown.size(), 1);
    EXPECT_EQ(rig.t.prompt.shown[0].text, QStringLiteral("Error: Latitude degrees field must contain a value between 0 and 90"));
    EXPECT_TRUE(rig.Engine().Queue().Text().isEmpty());
    // The prompt keeps each message it was shown, so it is emptied for the next count to start
    // from zero.
    rig.t.prompt.shown.clear();

    const std::pair<const char *, const char *> good[] = {
        {"LatDegText", "55"}, {"LatMinText", "40"}, {"LatHundText", "12"}, {"LonDegText", "12"}, {"LonMinText", "35"},
        {"LonHundText", "50"}, {"SpeedText", "12"}, {"CourseText", "270"}, {"TOPMinText", "05"}};
    for (const auto &[name, value] : good)
        rig.In<QLineEdit>(form, name)->setText(QLatin1String(value));
    auto *hour = rig.In<QLineEdit>(form, "TOPHourText");
    // 24 is the first value above the allowed range of 0 to 23.
    hour->setText(QStringLiteral("24"));
    rig.In<QPushButton>(form, "OKButton")->click();

    ASSERT_EQ(rig.t.prompt.shown.size(), 1);
    EXPECT_EQ(rig.t.prompt.shown[0].text, QStringLiteral("Error: Hour field must contain a value between 0 and 23"));
    EXPECT_EQ(rig.t.prompt.shown[0].title, QStringLiteral("Validation error"));
    EXPECT_EQ(hour->selectedText(), QStringLiteral("24")) << "the field is selected for the correction";
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(rig.Engine().Queue().Text().isEmpty());

    // Without a transceiver the window stays and says nothing was sent.
    hour->setText(QStringLiteral("23"));
    rig.Engine().Session().SetMesConnected(false);
    rig.In<QPushButton>(form, "OKButton")->click();
    // Two, because the hour's message is still in the list. The new one is at index 1.
    ASSERT_EQ(rig.t.prompt.shown.size(), 2);
    EXPECT_EQ(rig.t.prompt.shown[1].text, QStringLiteral("No transceiver is connected: the distress generator settings were not sent."));
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(rig.Engine().Queue().Text().isEmpty());
}

// The session's product and mobile type decide which controls appear and which are enabled, so
// both are set before the window is opened.
TEST(DistressWindows, WhatTheSetUpOffersByProductAndMobileType)
{
    WindowsOnSim rig;
    ASSERT_TRUE(rig.settled);
    CSession &session = rig.Engine().Session();
    session.SetProductType(5);
    session.SetMobileType(5);
    rig.Root().Configuration().SetLastOcean(1);
    rig.windows.ShowDistressGeneratorForm();
    DistressGeneratorForm *form = rig.SetUp();

    // All four oceans offer a list here, unlike the unit in the first test, which has just one.
    // The temporary byte array holding the name lives until the whole call is over, so the pointer
    // passed on stays valid.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(rig.In<QComboBox>(form, QStringLiteral("DistressLesList%1").arg(i).toLatin1())->isVisible()) << i;
    auto *gps = rig.In<QCheckBox>(form, "RadioUseGPS");
    EXPECT_TRUE(gps->isVisible());
    EXPECT_TRUE(gps->isChecked());
    // While the GPS position is used, the position cannot be typed; clearing the box below opens
    // the field again.
    EXPECT_FALSE(rig.In<QLineEdit>(form, "LatDegText")->isEnabled());
    EXPECT_TRUE(rig.In<QRadioButton>(form, "ReasonOption0")->isChecked()) << "no report yet: Undesignated";
    // Selected but greyed out: the operator can see the current nature but cannot pick it again
    // once he has left it.
    EXPECT_FALSE(rig.In<QRadioButton>(form, "ReasonOption0")->isEnabled());
    EXPECT_TRUE(rig.In<QRadioButton>(form, "ReasonOption10")->isEnabled()) << "Piracy alone";

    gps->setChecked(false);
    EXPECT_TRUE(rig.In<QLineEdit>(form, "LatDegText")->isEnabled());
    // Clearing the GPS box frees the position only. The natures of distress stay restricted as
    // before.
    EXPECT_FALSE(rig.In<QRadioButton>(form, "ReasonOption1")->isEnabled());

    // Cancel sends nothing.
    rig.In<QPushButton>(form, "CancelButton")->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(rig.SetUp());
    EXPECT_TRUE(rig.Engine().Queue().Text().isEmpty());
}

// An open set-up window says in the new language that the transceiver picks the station, on
// the oceans without a list and as the first choice of the list shown.
TEST(DistressWindows, TheAutomaticStationFollowsALanguageChange)
{
    WindowsOnSim rig;
    ASSERT_TRUE(rig.settled);
    const WholeWindowTitles titles;   // every window as wide as its title, as in the program
    rig.Root().Configuration().SetLastOcean(1);
    rig.windows.ShowDistressGeneratorForm();
    DistressGeneratorForm *form = rig.SetUp();
    ASSERT_TRUE(form);
    auto *automatic = rig.In<QLabel>(form, "LabelAutoLes0");
    auto *east = rig.In<QComboBox>(form, "DistressLesList1");
    ASSERT_TRUE(automatic->isVisible());
    ASSERT_TRUE(east->isVisible());
    // The last item, not the automatic one at index 0: if a language change refilled the list and
    // lost the operator's choice, the index would no longer match.
    const int chosen = east->count() - 1;
    east->setCurrentIndex(chosen);
    // English comes last so that it too is reached by a real change of language.
    const struct
    {
        int language;
        const char *text;
    } cases[] = {{Localisation::French, "LES choisie automatiquement par le mobile"},
                 {Localisation::Russian, "БЗС выбирается терминалом автоматически"},
                 {Localisation::English, "LES automatically selected by mobile"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        rig.Root().Texts().SetLanguage(c.language);
        EXPECT_EQ(automatic->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(east->itemText(0), QString::fromUtf8(c.text));
        EXPECT_EQ(east->currentIndex(), chosen);
        // Both show the text whole.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // Holds only after the layout request has been delivered; until then the label keeps the
        // width it had for the previous text.
        EXPECT_GE(automatic->width(), automatic->sizeHint().width());
        QStyleOptionComboBox box;
        box.initFrom(east);
        // The part of the box left for the text, without frame and arrow. Comparing with the full
        // width of the box would pass even where the arrow cuts the text off.
        const QRect field = east->style()->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, east);
        EXPECT_GE(field.width(), east->fontMetrics().horizontalAdvance(east->itemText(0)));
    }
}

// The set-up window speaks the crew's language: its frames, the ocean regions, the position's
// units and every nature of distress, and it follows a change.
TEST(DistressWindows, TheSetUpWindowIsInTheLanguageOfTheMoment)
{
    WindowsOnSim rig;
    ASSERT_TRUE(rig.settled);
    const WholeWindowTitles titles;   // every window as wide as its title, as in the program
    rig.Root().Configuration().SetLastOcean(1);
    // Set before the window is opened, so that the title check below shows the language is applied
    // on opening and not just on a change.
    rig.Root().Texts().SetLanguage(Localisation::Russian);
    rig.windows.ShowDistressGeneratorForm();
    DistressGeneratorForm *form = rig.SetUp();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Настройка сигнала бедствия")) << "opened in Russian";
    // Each row gives an object name and its English, French and Russian caption; the empty name
    // stands for the window itself and its title. The doubled ampersand in "Disabled && adrift" is
    // how Qt writes a literal one, as a single one would mark a shortcut key.
    ExpectCaptionsInEachLanguage(
        form, rig.Root().Texts(),
        {{"", "Distress Alert Setup", "Configuration de l'alerte de détresse", "Настройка сигнала бедствия"},
         {"LESFrame", "Land Earth Stations:", "Stations terriennes terrestres :", "Береговые земные станции:"},
         {"LabelLES0", "Atlantic Ocean Region West:", "Région Atlantique Ouest :", "Район Западной Атлантики:"},
         {"LabelLES1", "Atlantic Ocean Region East:", "Région Atlantique Est :", "Район Восточной Атлантики:"},
         {"LabelLES2", "Pacific Ocean Region:", "Région océan Pacifique :", "Район Тихого океана:"},
         {"LabelLES3", "Indian Ocean Region:", "Région océan Indien :", "Район Индийского океана:"},
         {"PositionFrame", "Position", "Position", "Местоположение"},
         {"LabelLatDeg", "Latitude: Deg.", "Latitude : Deg.", "Широта: Град."},
         {"LabelLatHund", "Min/100", "Min/100", "Мин/100"},
         {"LabelLonDeg", "Longitude: Deg.", "Longitude : Deg.", "Долгота: Град."},
         {"LabelHour", "Updated at UTC: Hour", "Mis à jour à (UTC) : Heure", "Обновлено (UTC): Час"},
         {"LabelMin", "Min.", "Min.", "Мин."},
         {"LabelCourseDeg", "Course: Deg.", "Cap : Deg.", "Курс: Град."},
         {"LabelSpeedKnots", "Speed: Knots", "Vitesse : Nœuds", "Скорость: Узлы"},
         {"RadioUseGPS", "Always use latest position from GPS", "Toujours utiliser la dernière position du GPS",
          "Всегда брать последние координаты от GPS"},
         {"ReasonFrame", "Nature of Distress:", "Nature de la détresse :", "Характер бедствия:"},
         {"ReasonOption0", "Undesignated", "Non désignée", "Неопределённое бедствие"},
         {"ReasonOption1", "Explosion/Fire", "Explosion/incendie", "Взрыв/пожар"},
         {"ReasonOption2", "Flooding", "Voie d'eau", "Затопление"},
         {"ReasonOption3", "Collision", "Abordage", "Столкновение"},
         {"ReasonOption4", "Grounding", "Échouement", "Посадка на мель"},
         {"ReasonOption5", "Listing", "Gîte", "Крен"},
         {"ReasonOption6", "Sinking", "Naufrage", "Судно тонет"},
         {"ReasonOption7", "Disabled && adrift", "Désemparé et à la dérive", "Потеря хода, дрейф"},
         {"ReasonOption8", "Abandoning ship", "Abandon du navire", "Оставление судна"},
         {"ReasonOption9", "Req. assistance", "Demande d'assistance", "Требуется помощь"},
         {"ReasonOption10", "Piracy", "Piraterie", "Пиратство"},
         {"OKButton", "OK", "OK", "OK"},
         {"CancelButton", "Cancel", "Annuler", "Отмена"}});
}

TEST(DistressWindows, TheLatestDistressWindowShowsTheOutcomesAfreshEachTime)
{
    WindowsOnSim rig;
    ASSERT_TRUE(rig.settled);
    // Only the alert has an outcome; the test alert is left unset and must read "none".
    rig.sim.Unit().Distress().latestAlert = "accepted";
    rig.windows.mnuLatestDistress_Click();
    ASSERT_TRUE(rig.TickUntil([&] { return rig.Shown("LatestDistressForm") != nullptr; }));
    QWidget *form = rig.Shown("LatestDistressForm");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Latest distress info"));
    EXPECT_EQ(rig.In<QLabel>(form, "LatestDistressField")->text(), QStringLiteral("received by MRCC"));
    EXPECT_EQ(rig.In<QLabel>(form, "LatestDistressTestField")->text(), QStringLiteral("none"));
    // A QPointer turns null when its object is destroyed, which tells a released window from one
    // that is merely hidden.
    QPointer<QWidget> first = form;
    rig.In<QPushButton>(form, "OKButton")->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first) << "released";

    // The test outcome changes between the two openings, so a window that kept its old labels
    // would still say "none" here.
    rig.sim.Unit().Distress().latestTest = "rejected";
    rig.windows.mnuLatestDistress_Click();
    ASSERT_TRUE(rig.TickUntil([&] { return rig.Shown("LatestDistressForm") != nullptr; }));
    EXPECT_EQ(rig.In<QLabel>(rig.Shown("LatestDistressForm"), "LatestDistressTestField")->text(), QStringLiteral("rejected"));
}

// An answer that comes while the window is open refills that window: one window, showing the
// transceiver's latest word.
TEST(DistressWindows, ASecondAnswerRefillsTheOpenLatestDistressWindow)
{
    WindowsOnSim rig;
    ASSERT_TRUE(rig.settled);
    rig.windows.mnuLatestDistress_Click();
    ASSERT_TRUE(rig.TickUntil([&] { return rig.Shown("LatestDistressForm") != nullptr; }));
    QWidget *first = rig.Shown("LatestDistressForm");

    rig.sim.Unit().Distress().latestAlert = "rejected";
    rig.sim.Unit().Distress().latestTest = "accepted";
    rig.windows.mnuLatestDistress_Click();
    // Waiting for the window to be shown would end at once, as it is open already. Settling lets
    // the second answer come in.
    ASSERT_TRUE(rig.Settle());
    EXPECT_FALSE(rig.Engine().Waits().WaitFormShown());
    int shown = 0;
    // Counted by hand because Shown stops at the first match and would not notice a second window.
    for (QWidget *w : QApplication::topLevelWidgets())
        shown += w->objectName() == QStringLiteral("LatestDistressForm") && w->isVisible();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(rig.Shown("LatestDistressForm"), first);
    EXPECT_EQ(rig.In<QLabel>(first, "LatestDistressField")->text(), QStringLiteral("rejected"));
    // The same word from the unit reads differently in the two fields: "accepted" is "successful"
    // for a test, but "received by MRCC" for a real alert.
    EXPECT_EQ(rig.In<QLabel>(first, "LatestDistressTestField")->text(), QStringLiteral("successful"));
}

TEST(DistressEditorInfo, TheAnswerOfEachPrompt)
{
    const Localisation texts(Localisation::BuiltInTables());
    const struct
    {
        DistressEditorInfo::Kind kind;
        // Null stands for closing the prompt without pressing a button; the caption is then not
        // looked at.
        const char *button;
        int result;
        const char *caption;
    } cases[] = {
        {DistressEditorInfo::Kind::YesNo, "OKButton", 1, "Yes"},
        {DistressEditorInfo::Kind::YesNo, "CancelButton", 2, "No"},
        {DistressEditorInfo::Kind::Notice, "OKButton", 1, "OK"},
        {DistressEditorInfo::Kind::YesNo, nullptr, 0, nullptr},
    };
    for (const auto &c : cases) {
        DistressEditorInfo prompt(c.kind, texts);
        prompt.SetText(QStringLiteral("Continue to Distress Message Editor ?"));
        prompt.show();
        // 0 means no answer yet, and it is also the result when the prompt is closed unanswered,
        // as the last case shows.
        EXPECT_EQ(prompt.Result(), 0);
        if (c.button) {
            auto *button = prompt.findChild<QPushButton *>(QLatin1String(c.button));
            EXPECT_EQ(button->text(), QLatin1String(c.caption));
            button->click();
        } else {
            prompt.close();
        }
        EXPECT_FALSE(prompt.isVisible());
        EXPECT_EQ(prompt.Result(), c.result);
        EXPECT_EQ(prompt.findChild<QLabel *>(QStringLiteral("DistressEditorInfoText"))->text(),
                  QStringLiteral("Continue to Distress Message Editor ?"));
    }
    // A notice has no second button at all, not just a hidden one. The temporary prompt lives
    // until the comparison is done.
    EXPECT_EQ(DistressEditorInfo(DistressEditorInfo::Kind::Notice, texts).findChild<QPushButton *>(QStringLiteral("CancelButton")),
              nullptr);
}
