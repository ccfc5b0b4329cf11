/*
 * Checks the main window's layout and placement as plain arithmetic on numbers, with no widget
 * made. The layout tests build an Input in twips with Window, alter the copy with With or Smaller,
 * and read the Result of LayOut, whose shown map gives each visible control its rectangle; a
 * control missing from the map is hidden. Rectangles of the view buttons count from the corner of
 * LogFrame and that of Infofield from InfoBox, the others from the client area. The compact mode
 * check takes bare numbers, and the placement tests work in pixels.
 */
#include "main_window/MainFormLayout.h"
#include "main_window/MainFormPlacement.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace
{
using namespace MainFormLayout;

// A window of 820 by 640 pixels with a border, a caption and a status bar (twips).
Input Window(int view)
{
    // At 15 twips to the pixel, 12300 by 9600 is 820 by 640. Fields not set here keep Input's
    // defaults, and tests that pass this result on unchanged rely on them: Cc, Bcc and the Forms
    // button on, compact mode and the in-harbour button off, inbox and outbox buttons 800 high.
    Input in;
    in.view = view;
    in.windowWidth = 12300;
    in.innerWidth = 12000;
    in.windowHeight = 9600;
    in.innerHeight = 8700;
    in.captionHeight = 450;
    in.statusBarTop = 8400;
    return in;
}

// One row of the table test. The two lists need not name every control: one in neither is only
// checked for having a known name if it is shown.
struct LayoutCase
{
    const char *what;
    Input input;
    QHash<QString, QRect> expected;   // controls that must be shown there
    QStringList hidden;
};

Input With(Input in, bool cc, bool bcc, bool banner, bool compact)
{
    in.ccAllowed = cc;
    in.bccAllowed = bcc;
    in.bannerVisible = banner;
    in.compact = compact;
    return in;
}

// 660 by 500 pixels. Only sizes change, so the view and the switches set by With survive in either
// order of the calls. Outer and inner width differ by 180 here and by 300 in Window, which shows
// up a formula that takes one width for the other.
Input Smaller(Input in)
{
    in.windowWidth = 9900;
    in.innerWidth = 9720;
    in.windowHeight = 7500;
    in.innerHeight = 6900;
    in.captionHeight = 300;
    in.statusBarTop = 6600;
    return in;
}
}

// Address fields and banner take their width from the outer width: 12300 - 170 - 1260 = 10870 for
// a field. The view's control takes it from the inner width: 12000 - 1260 - 15 = 10725, or 12000 -
// 90 = 11910 in compact mode, where it starts at 30 because the button column is gone.
TEST(MainFormLayout, ReproducesTheRowTableForEachViewSizeAndMode)
{
    // Rows start at 960 and follow every 375; a hidden row gives up its place. With Cc only, the
    // subject stands at 960 + 2 * 375 = 1710 and the editor at 2085, reaching down to the status
    // bar: 8400 - 2085 = 6315. The banner moves everything below it down by 675, so the subject
    // goes from 2085 to 2760. Compact mode drops the Cc and Bcc rows even when they are allowed.
    const LayoutCase cases[] = {
        {"editor, all rows",
         With(Window(0), true, true, false, false),
         {{"ToButton", {30, 980, 1185, 330}},
          {"ToFieldText", {1260, 960, 10870, 315}},
          {"CCFieldText", {1260, 1335, 10870, 315}},
          {"BccFieldText", {1260, 1710, 10870, 315}},
          {"SubjectLabel", {30, 2115, 1185, 285}},
          {"SubjectFieldText", {1260, 2085, 10870, 315}},
          {"Editor", {1260, 2460, 10725, 5940}},
          {"LogFrame", {30, 2460, 1185, 4450}}},
         {"InboxMSGrid", "InfoBox", "DistressEditorButton", "InHarbourButton"}},
        {"editor, the default provider hides Cc and Bcc",
         With(Window(0), false, false, false, false),
         {{"ToFieldText", {1260, 960, 10870, 315}},
          {"SubjectFieldText", {1260, 1335, 10870, 315}},
          {"Editor", {1260, 1710, 10725, 6690}},
          {"LogFrame", {30, 1710, 1185, 4450}}},
         {"CCButton", "CCFieldText", "BccButton", "BccFieldText"}},
        {"editor, Cc only",
         With(Window(0), true, false, false, false),
         {{"CCButton", {30, 1355, 1185, 330}}, {"SubjectFieldText", {1260, 1710, 10870, 315}}, {"Editor", {1260, 2085, 10725, 6315}}},
         {"BccButton", "BccFieldText"}},
        {"editor with the banner",
         With(Window(0), true, true, true, false),
         {{"InfoBox", {30, 975, 12100, 600}},
          {"Infofield", {0, 0, 12100, 600}},
          {"ToFieldText", {1260, 1635, 10870, 315}},
          {"SubjectFieldText", {1260, 2760, 10870, 315}},
          {"Editor", {1260, 3135, 10725, 5265}},
          {"LogFrame", {30, 3135, 1185, 4450}}},
         {}},
        {"editor, compact",
         With(Window(0), true, true, false, true),
         {{"ToFieldText", {1260, 960, 10870, 315}}, {"SubjectFieldText", {1260, 1335, 10870, 315}}, {"Editor", {30, 1710, 11910, 6690}}},
         {"LogFrame", "CCFieldText", "BccFieldText", "EditorButton"}},
        {"editor, compact, banner, smaller window",
         With(Smaller(Window(0)), true, true, true, true),
         {{"InfoBox", {30, 975, 9700, 600}}, {"SubjectFieldText", {1260, 2010, 8470, 315}}, {"Editor", {30, 2385, 9630, 4215}}},
         {"LogFrame"}},
        // The window's proportions would run the list 30 twips under the status bar: it ends
        // at the status bar's top, so its last row and horizontal scroll bar stay in sight.
        {"inbox",
         With(Window(1), true, true, false, false),
         {{"InboxMSGrid", {1260, 960, 10725, 7440}}, {"LogFrame", {30, 960, 1185, 4450}}},
         {"ToFieldText", "ToButton", "SubjectLabel", "SubjectFieldText", "CCFieldText", "Editor"}},
        {"sent items with the banner, smaller window",
         With(Smaller(Window(2)), true, true, true, false),
         {{"OutboxMSGrid", {1260, 1635, 8445, 4845}}, {"LogFrame", {30, 1635, 1185, 4450}}},
         {"ToFieldText", "Editor"}},
        {"EGC list, compact",
         With(Window(3), false, false, false, true),
         {{"EGCMSGrid", {30, 960, 11910, 7440}}},
         {"LogFrame", "ToFieldText"}},
        {"info log",
         With(Window(4), true, true, false, false),
         {{"MessageGrid", {1260, 960, 10725, 7320}}},
         {"ToFieldText"}},
        {"info log with the banner",
         With(Window(4), true, true, true, false),
         {{"MessageGrid", {1260, 1635, 10725, 6645}}},
         {}},
        {"electronic form, compact, smaller window",
         With(Smaller(Window(5)), true, true, false, true),
         {{"oWebBrowser", {30, 960, 9630, 5520}}},
         {"LogFrame"}},
    };
    for (const LayoutCase &c : cases) {
        const Result result = LayOut(c.input);
        // A control that is not shown yields a null rectangle here, so it fails the comparison as
        // a wrong position would.
        for (auto it = c.expected.constBegin(); it != c.expected.constEnd(); ++it)
            EXPECT_EQ(result.shown.value(it.key()), it.value()) << c.what << ": " << it.key().toStdString();
        for (const QString &name : c.hidden)
            EXPECT_FALSE(result.shown.contains(name)) << c.what << ": " << name.toStdString();
        // A name LayOut returns but PlacedControls lacks fails here; a new control has to be added
        // to both.
        for (const QString &name : result.shown.keys())
            EXPECT_TRUE(PlacedControls().contains(name)) << name.toStdString();
    }
}

TEST(MainFormLayout, EachViewShowsExactlyItsControlAndTheComposeRowsOnlyInTheEditor)
{
    // The order is that of the view numbers 0 to 5, since the loops use the number as the index.
    const QStringList viewControls{"Editor", "InboxMSGrid", "OutboxMSGrid", "EGCMSGrid", "MessageGrid", "oWebBrowser"};
    for (int view = 0; view <= 5; ++view) {
        const Result result = LayOut(Window(view));
        for (int other = 0; other <= 5; ++other)
            EXPECT_EQ(result.shown.contains(viewControls[other]), other == view) << view << " " << other;
        for (const char *row : {"ToButton", "ToFieldText", "SubjectLabel", "SubjectFieldText", "CCFieldText", "BccFieldText"})
            EXPECT_EQ(result.shown.contains(QLatin1String(row)), view == 0) << view << " " << row;
        EXPECT_EQ(result.toFieldVisible, view == 0);
        EXPECT_TRUE(result.logFrameVisible);
    }
    // Numbers just outside 0 to 5 give an empty name.
    EXPECT_TRUE(ViewControl(6).isEmpty());
    EXPECT_TRUE(ViewControl(-1).isEmpty());
}

TEST(MainFormLayout, TheTopStripTheViewButtonsAndTheStatusPanels)
{
    Input in = Window(1);
    in.inHarbourButton = true;
    in.distressEditorButton = true;
    // The taller buttons push down what follows: inbox at 1900, outbox at 1900 + 890 + 30 = 2820,
    // the EGC button at 3740, Forms at 3740 + 800 + 30 = 4570.
    in.inboxOutboxButtonHeight = 890;
    const Result result = LayOut(in);
    EXPECT_EQ(result.shown.value("SendButton"), QRect(30, 60, 900, 825));
    EXPECT_EQ(result.shown.value("AddrbookButton"), QRect(945, 60, 900, 825));
    EXPECT_EQ(result.shown.value("InHarbourButton"), QRect(1845, 60, 870, 825));
    // 1845 + 870 + 15 = 2730.
    EXPECT_EQ(result.shown.value("StatusFrame").left(), 2730) << "moved aside for the in-harbour button";
    EXPECT_EQ(LayOut(Window(1)).shown.value("StatusFrame").left(), 1845);
    EXPECT_EQ(result.shown.value("EditorButton"), QRect(120, 240, 900, 800));
    EXPECT_EQ(result.shown.value("DistressEditorButton"), QRect(120, 1070, 900, 800));
    EXPECT_EQ(result.shown.value("InboxButton"), QRect(120, 1900, 900, 890));
    EXPECT_EQ(result.shown.value("OutboxButton"), QRect(120, 2820, 900, 890));
    EXPECT_EQ(result.shown.value("FormsButton"), QRect(120, 4570, 900, 800));
    EXPECT_EQ(result.shown.value("LogFrame").height(), 5460);
    // The three widths add up to 11900, which is 100 less than the inner width.
    const std::array<int, 3> panels{1260, 10040, 600};
    EXPECT_EQ(result.statusPanelWidths, panels);

    // Without the Forms menu the Forms button goes and the column is shorter by it.
    in.formsButton = false;
    const Result withoutForms = LayOut(in);
    EXPECT_FALSE(withoutForms.shown.contains("FormsButton"));
    // 830 is one button of 800 and its gap of 30.
    EXPECT_EQ(withoutForms.shown.value("LogFrame").height(), 5460 - 830);
}

// A client area too low for the view buttons' own heights: they share the room down to the
// status bar, in the proportions of their own heights and none below 600 twips, while the
// column's fit is still judged by its own heights.
TEST(MainFormLayout, TheViewButtonsShareTheRoomAboveTheStatusBar)
{
    Input in = With(Window(0), true, true, false, false);
    in.distressEditorButton = true;
    in.inboxOutboxButtonHeight = 890;
    // Four rows, To, Cc, Bcc and the subject, stand above the column.
    const int top = 960 + 4 * 375;
    const int ownBottom = top + 240 + 4 * 800 + 2 * 890 + 6 * 30 + 60;
    // Leaves 4 * 600 + 2 * 668 = 3736 twips for buttons whose own heights add up to 4980. Each
    // gets its share rounded down: 800 * 3736 / 4980 gives 600 and 890 * 3736 / 4980 gives 667.
    in.statusBarTop = top + 240 + 4 * 600 + 2 * 668 + 6 * 30 + 60;
    const Result result = LayOut(in);
    EXPECT_EQ(result.logFrameBottom, ownBottom);
    const QRect column = result.shown.value("LogFrame");
    EXPECT_LE(column.bottom(), in.statusBarTop);
    EXPECT_EQ(result.shown.value("EditorButton").height(), 600);
    EXPECT_EQ(result.shown.value("InboxButton").height(), 667);
    // QRect's bottom() is top + height - 1, hence the 1; then come the gap of 30 and the margin of
    // 60.
    EXPECT_EQ(result.shown.value("FormsButton").bottom() + 1 + 30 + 60, column.height());

    in.statusBarTop = ownBottom;
    EXPECT_EQ(LayOut(in).shown.value("InboxButton").height(), 890) << "room enough: their own heights";
    // With practically no room left the smallest height wins, so the column then runs past the
    // status bar.
    in.statusBarTop = top + 1;
    EXPECT_EQ(LayOut(in).shown.value("InboxButton").height(), 600) << "never below the smallest";
}

TEST(MainFormLayout, CompactModeFollowsTheRoomForTheViewButtons)
{
    const struct
    {
        int bottom;
        bool saved;
        bool on;
        // Empty means the mode stays as it is, either because it already suits the room or because
        // it was saved.
        std::optional<bool> switchTo;
        // Depends on the fit alone: true up to a bottom of 8000, whatever is saved or on.
        bool menuEnabled;
    } cases[] = {
        {8000, false, false, std::nullopt, true},   // just fits: 9000 - 300 - 700
        {8001, false, false, true, false},
        {8001, false, true, std::nullopt, false},
        {7000, false, true, false, true},
        {8001, true, true, std::nullopt, false},
        {7000, true, true, std::nullopt, true},      // a saved choice is never switched off
    };
    for (const auto &c : cases) {
        const CompactDecision decision = CheckCompactFit(c.bottom, 9000, 300, c.saved, c.on);
        EXPECT_EQ(decision.switchTo, c.switchTo) << c.bottom << " " << c.saved << " " << c.on;
        EXPECT_EQ(decision.menuEnabled, c.menuEnabled) << c.bottom << " " << c.saved << " " << c.on;
    }
}

TEST(MainFormPlacement, TheFirstStartIsCentredAtItsSizeAndNeverLeftOrAboveTheScreen)
{
    // Halves are rounded down: (1920 - 821) / 2 gives 549 and (1080 - 655) / 2 gives 212. On the
    // smaller screen both would be negative and become 0, while the size stays the same, larger
    // than the screen.
    EXPECT_EQ(MainFormPlacement::DefaultGeometry({1920, 1080}), QRect(549, 212, 821, 655));
    EXPECT_EQ(MainFormPlacement::DefaultGeometry({800, 600}), QRect(0, 0, 821, 655));
}

TEST(MainFormPlacement, AWindowOffTheScreenComesBackAtTheMinimumSizeCentred)
{
    const QSize screen(1920, 1080);
    // (1920 - 640) / 2 = 640 and (1080 - 480) / 2 = 300.
    const QRect centred(640, 300, 640, 480);
    const struct
    {
        QRect frame;
        bool back;
    } cases[] = {
        {{100, 100, 800, 600}, false},
        {{100, -31, 800, 600}, true},       // above the screen by more than the caption
        {{100, -30, 800, 600}, false},
        {{-801, 100, 800, 600}, true},      // entirely left of the screen
        {{-800, 100, 800, 600}, false},
        {{0, 0, 800, 1081}, true},          // higher than the screen
        {{0, 0, 1921, 600}, true},          // wider
    };
    for (const auto &c : cases) {
        // An empty result means the frame may stay where it is. The limits themselves still pass:
        // y of -30 with a caption of 30, and x of -800 with a width of 800.
        const auto back = MainFormPlacement::BackOnScreen(c.frame, 30, screen);
        EXPECT_EQ(back.has_value(), c.back) << c.frame.x() << "," << c.frame.y();
        if (back) {
            EXPECT_EQ(*back, centred);
        }
    }
}
