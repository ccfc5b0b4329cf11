/*
 * Works out where the main window's controls stand, in twips, by arithmetic on the input alone; no
 * widget is touched here. LayOut goes down the window: top strip, banner, recipient rows, then the
 * view with the button column beside it, where each visible part pushes the following ones down.
 * Its result maps control names to rectangles, and a control that is not to be shown is simply
 * absent from the map. CheckCompactFit takes the column's bottom edge as LayOut reports it and
 * decides whether the window has room for the column.
 */
#include "MainFormLayout.h"

#include <algorithm>


namespace MainFormLayout
{
namespace
{
constexpr int TopStripTop = 60;
constexpr int TopButtonWidth = 900;
constexpr int TopButtonHeight = 825;
constexpr int AddrbookLeft = 945;
constexpr int InHarbourLeft = 1845;
constexpr int InHarbourWidth = 870;
// The status frame makes room for the in-harbour button beside the address-book button.
constexpr int StatusFrameLeft = 1845;
// The in-harbour button ends at 1845 + 870 = 2715, which leaves a gap of 15 before the frame.
constexpr int StatusFrameLeftBesideHarbour = 2730;
constexpr int StatusFrameWidth = 3480;
constexpr int StatusFrameHeight = 930;
// Just below the status frame, which ends at 930.
constexpr int BannerTop = 975;
constexpr int RowButtonHeight = 330;
constexpr int FieldHeight = 315;
constexpr int LabelHeight = 285;
constexpr int ViewButtonLeft = 120;   // inside the column, 150 from the window's edge
constexpr int ViewButtonWidth = 900;
constexpr int ViewButtonsTop = 240;   // below the column's caption
constexpr int ViewButtonGap = 30;
constexpr int ViewButtonsBottomMargin = 60;
// The lowest a view button gets in a low window: its caption or picture still shows whole.
constexpr int SmallestViewButtonHeight = 600;

// One recipient or subject line: the button or label at the left and its field. The offset shifts
// only the left part against the row's top, to line it up with the field.
struct Row
{
    const char *button;
    const char *field;
    int buttonOffset;
    int buttonHeight;
};
// LayOut pairs these by index with its row flags, so both must keep the order To, Cc, Bcc,
// Subject.
constexpr Row Rows[] = {{"ToButton", "ToFieldText", ButtonOffset, RowButtonHeight},
                        {"CCButton", "CCFieldText", ButtonOffset, RowButtonHeight},
                        {"BccButton", "BccFieldText", ButtonOffset, RowButtonHeight},
                        {"SubjectLabel", "SubjectFieldText", LabelOffset, LabelHeight}};
// Indexed by the view number, so the order must follow the view constants.
constexpr const char *ViewControls[] = {"Editor", "InboxMSGrid", "OutboxMSGrid", "EGCMSGrid", "MessageGrid", "oWebBrowser"};
}

// Names everything LayOut can put into its map, so that a caller can also find the controls a
// layout leaves out. The list is built on the first call and shared afterwards.
const QStringList &PlacedControls()
{
    static const QStringList names = [] {
        QStringList list{QStringLiteral("SendButton"), QStringLiteral("AddrbookButton"), QStringLiteral("InHarbourButton"),
                         QStringLiteral("StatusFrame"), QStringLiteral("InfoBox"), QStringLiteral("Infofield"),
                         QStringLiteral("LogFrame"), QStringLiteral("EditorButton"), QStringLiteral("DistressEditorButton"),
                         QStringLiteral("InboxButton"), QStringLiteral("OutboxButton"), QStringLiteral("EGCButton"),
                         QStringLiteral("FormsButton")};
        for (const Row &row : Rows)
            list << QLatin1String(row.button) << QLatin1String(row.field);
        for (const char *control : ViewControls)
            list << QLatin1String(control);
        return list;
    }();
    return names;
}

QString ViewControl(int view)
{
    // A number outside the views gives an empty name, and LayOut then places no view control.
    if (view < EditorView || view > FormView)
        return {};
    return QLatin1String(ViewControls[view]);
}

Result LayOut(const Input &in)
{
    Result out;
    // The banner moves the rows and the view down by its height and a gap; without it they close
    // up.
    const int bannerBand = in.bannerVisible ? in.bannerHeight + BannerGap : 0;
    const int origin = RowOrigin + bannerBand;
    const auto rowTop = [origin](int k) { return origin + RowPitch * k; };

    out.shown.insert(QStringLiteral("SendButton"), QRect(LeftColumn, TopStripTop, TopButtonWidth, TopButtonHeight));
    out.shown.insert(QStringLiteral("AddrbookButton"), QRect(AddrbookLeft, TopStripTop, TopButtonWidth, TopButtonHeight));
    if (in.inHarbourButton)
        out.shown.insert(QStringLiteral("InHarbourButton"), QRect(InHarbourLeft, TopStripTop, InHarbourWidth, TopButtonHeight));
    out.shown.insert(QStringLiteral("StatusFrame"),
                     QRect(in.inHarbourButton ? StatusFrameLeftBesideHarbour : StatusFrameLeft, 0, StatusFrameWidth, StatusFrameHeight));

    out.logFrameVisible = !in.compact;
    const bool editor = in.view == EditorView;
    out.toFieldVisible = editor;
    out.subjectFieldVisible = editor;
    out.ccFieldVisible = editor && in.ccAllowed && !in.compact;
    out.bccFieldVisible = editor && in.bccAllowed && !in.compact;

    const int logFrameWidth = out.logFrameVisible ? ColumnWidth : 0;
    // The window width cancels out: what remains is the inner width less the column and the
    // margin.
    const int editorWidth = in.windowWidth - logFrameWidth - (in.windowWidth - in.innerWidth) - EditorRightMargin;
    const bool rowFlags[] = {out.toFieldVisible, out.ccFieldVisible, out.bccFieldVisible, out.subjectFieldVisible};
    // Counts only the visible rows, so hidden ones leave no hole: with Cc refused and Bcc allowed,
    // To, Bcc and Subject take slots 0, 1 and 2. Outside the editor it stays 0 and the view starts
    // at the first row's place.
    int rows = 0;
    for (int i = 0; i < 4; ++i) {
        if (!rowFlags[i])
            continue;
        const Row &row = Rows[i];
        out.shown.insert(QLatin1String(row.button),
                         QRect(LeftColumn, rowTop(rows) + row.buttonOffset, ColumnWidth, row.buttonHeight));
        out.shown.insert(QLatin1String(row.field), QRect(FieldLeft, rowTop(rows), in.windowWidth - FieldMargin, FieldHeight));
        ++rows;
    }

    const int left = out.logFrameVisible ? FieldLeft : LeftColumn;
    const int top = rowTop(rows);
    int viewHeight = 0;
    switch (in.view) {
    case EditorView:
        viewHeight = in.statusBarTop - top;
        break;
    case InfoLogView:
        // The window height cancels out here too, so the info log is measured from the inner
        // height, unlike the other lists.
        viewHeight = in.windowHeight - in.captionHeight - bannerBand - (in.windowHeight - in.innerHeight) - InfoLogHeightAllowance;
        break;
    default:
        viewHeight = in.windowHeight - in.captionHeight - bannerBand - ListHeightAllowance;
        break;
    }
    // The status bar stays over whatever the window's proportions give a view: a list running
    // under it would hide its last row and its horizontal scroll bar.
    if (in.statusBarTop > top)
        viewHeight = std::min(viewHeight, in.statusBarTop - top);
    if (const QString control = ViewControl(in.view); !control.isEmpty())
        out.shown.insert(control, QRect(left, top, editorWidth, viewHeight));

    if (out.logFrameVisible) {
        QList<std::pair<const char *, int>> buttons{{"EditorButton", ViewButtonHeight}};
        if (in.distressEditorButton)
            buttons.append({"DistressEditorButton", ViewButtonHeight});
        buttons.append({{"InboxButton", in.inboxOutboxButtonHeight},
                        {"OutboxButton", in.inboxOutboxButtonHeight},
                        {"EGCButton", ViewButtonHeight}});
        if (in.formsButton)
            buttons.append({"FormsButton", ViewButtonHeight});
        // The column ends above the status bar: in a window too low for the buttons' own
        // heights (one language's inbox and outbox buttons are taller, the Cc and Bcc rows push
        // the column down, the lamps' strip above takes its height from the window) they share
        // the room left, none below the smallest height.
        int wanted = 0;
        for (const auto &button : buttons)
            wanted += button.second;
        // Uses the full button heights even when the buttons are squeezed below. Otherwise a
        // squeezed column would seem to fit, and CheckCompactFit could not tell that the window is
        // too low.
        out.logFrameBottom = top + ViewButtonsTop + wanted + ViewButtonGap * int(buttons.size()) + ViewButtonsBottomMargin;
        const int room = in.statusBarTop - top - ViewButtonsTop - ViewButtonsBottomMargin - ViewButtonGap * int(buttons.size());
        // Buttons shrink only when the room is short, never stretch to fill it. A status bar at or
        // above the column's top gives no usable room, so the full heights stay.
        const bool shared = in.statusBarTop > top && room < wanted;
        int buttonTop = ViewButtonsTop;
        for (const auto &[name, designHeight] : buttons) {
            // Each button shrinks in proportion: with 3000 left of 4000 wanted, one of 800 gets
            // 600, while one of 700 would get 525 and is raised to 600. Buttons raised this way
            // can make the column longer than the room.
            const int height = shared ? std::max(SmallestViewButtonHeight, designHeight * room / wanted) : designHeight;
            // The position is relative to LogFrame, not to the window; Infofield is placed within
            // InfoBox in the same way.
            out.shown.insert(QLatin1String(name), QRect(ViewButtonLeft, buttonTop, ViewButtonWidth, height));
            buttonTop += height + ViewButtonGap;
        }
        out.shown.insert(QStringLiteral("LogFrame"), QRect(LeftColumn, top, ColumnWidth, buttonTop + ViewButtonsBottomMargin));
    }

    if (in.bannerVisible) {
        const int bannerWidth = in.windowWidth - BannerMargin;
        out.shown.insert(QStringLiteral("InfoBox"), QRect(LeftColumn, BannerTop, bannerWidth, in.bannerHeight));
        out.shown.insert(QStringLiteral("Infofield"), QRect(0, 0, bannerWidth, in.bannerHeight));
    }

    out.statusPanelWidths = {FieldLeft, in.windowWidth - FieldLeft - StatusPanel2Allowance, StatusPanel3Width};
    return out;
}

CompactDecision CheckCompactFit(int logFrameBottom, int windowHeight, int captionHeight, bool savedCompact, bool compactOn)
{
    CompactDecision decision;
    // Compares the column's full-height bottom with the usable height; an exact fit counts as
    // fitting.
    const bool fits = logFrameBottom <= windowHeight - captionHeight - CompactAllowance;
    decision.menuEnabled = fits;
    // A saved compact choice is left alone. Otherwise a switch is due when the mode contradicts
    // the room: compact although the column fits, or not compact although it does not. In the
    // remaining cases switchTo is not assigned.
    if (!savedCompact && compactOn == fits)
        decision.switchTo = !fits;
    return decision;
}
}
