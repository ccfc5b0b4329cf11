#pragma once

#include <QHash>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Where the main window's controls go, in twips (1/1440 inch) like every figure of the
// window's design; the window converts to pixels when it applies the result.
namespace MainFormLayout
{
constexpr int RowOrigin = 960;
constexpr int BannerGap = 75;
constexpr int RowPitch = 375;
constexpr int ButtonOffset = 20;
constexpr int LabelOffset = 30;
constexpr int LeftColumn = 30;
constexpr int ColumnWidth = 1185;
constexpr int FieldLeft = 1260;
constexpr int EditorRightMargin = 90;
constexpr int BannerMargin = 200;
constexpr int FieldMargin = 1430;
constexpr int ListHeightAllowance = 1680;
constexpr int InfoLogHeightAllowance = 930;
constexpr int CompactAllowance = 700;
constexpr int StatusPanel2Allowance = 1000;
constexpr int StatusPanel3Width = 600;
constexpr int DefaultBannerHeight = 600;
constexpr int ViewButtonHeight = 800;

enum View
{
    EditorView = 0,
    InboxView = 1,
    SentItemsView = 2,
    EgcView = 3,
    InfoLogView = 4,
    FormView = 5
};

struct Input
{
    int view = EditorView;
    int windowWidth = 0;    // outer size of the window
    int windowHeight = 0;
    int innerWidth = 0;     // the client area, status bar included
    int innerHeight = 0;
    int captionHeight = 0;
    int statusBarTop = 0;   // in client coordinates
    bool bannerVisible = false;
    int bannerHeight = DefaultBannerHeight;
    bool compact = false;                 // the compact-mode check mark
    bool ccAllowed = true;                // the default service provider's answer
    bool bccAllowed = true;
    bool inHarbourButton = false;         // "[InHarbourButton]" is "1"
    bool distressEditorButton = false;
    bool formsButton = true;   // shown while the Forms menu is
    int inboxOutboxButtonHeight = ViewButtonHeight;   // by language
};

struct Result
{
    // The wanted visibility of the rows and the view-button column.
    bool toFieldVisible = false;
    bool ccFieldVisible = false;
    bool bccFieldVisible = false;
    bool subjectFieldVisible = false;
    bool logFrameVisible = false;
    // Every control shown, by object name; a control of the layout that is missing is hidden.
    // The buttons of the view-button column and the banner's label are placed inside their frame.
    QHash<QString, QRect> shown;
    std::array<int, 3> statusPanelWidths{};
    // Where the view-button column would end with its buttons at their own heights: whether
    // it fits the window goes by this, however low the buttons were made to fit.
    int logFrameBottom = 0;
};

// The names of the controls the layout shows or hides.
const QStringList &PlacedControls();
// The control that shows a view; empty for a view that does not exist.
QString ViewControl(int view);

// The layout for the view, the window's size and the row flags (the set-up and resize of
// the window in one).
Result LayOut(const Input &input);

struct CompactDecision
{
    std::optional<bool> switchTo;   // compact mode to set, not saved
    bool menuEnabled = true;
};

// Whether the view-button column still fits the window; a compact mode the user saved is
// never switched off here.
CompactDecision CheckCompactFit(int logFrameBottom, int windowHeight, int captionHeight, bool savedCompact,
                                bool compactOn);
}
