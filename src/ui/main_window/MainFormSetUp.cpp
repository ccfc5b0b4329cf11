/*
 * Fits the main window's controls to its size and keeps its place and compact mode between runs.
 * MainFormSetUp lays out twice: ApplyLayout first refreshes m_logFrameBottom, then Form_Resize
 * judges by that figure whether compact mode must change, and lays out again. The layout is
 * reckoned in twips, and its results become pixels only when they are applied. m_resizing keeps
 * the passes from nesting, since moving, resizing and switching compact mode all lead back to
 * Form_Resize.
 */
#include "MainForm.h"

#include "MainFormPlacement.h"

#include "main_menus/MainMenus.h"
#include "ui_support/ButtonCaptionFit.h"
#include "ui_support/SavedWindowState.h"

#include "settings/SettingsTable.h"
#include "settings/UserSettings.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStatusBar>

namespace
{
constexpr int TwipsPerInch = 1440;
constexpr int SmallScreenHeight = 600;
constexpr int CompactModeHotListId = 2011;
const QString CompactModeEntry = QStringLiteral("[Compact Mode]");
}

// Taken from the screen the window is on at each call, so the figure must not be kept: at 96 dots
// per inch it is 1440 / 96 = 15 twips to a pixel, at 120 it is 12.
double MainForm::TwipsPerPixelX() const
{
    return TwipsPerInch / screen()->logicalDotsPerInchX();
}

double MainForm::TwipsPerPixelY() const
{
    return TwipsPerInch / screen()->logicalDotsPerInchY();
}

int MainForm::CaptionHeightPixels() const
{
    return geometry().top() - frameGeometry().top();
}

void MainForm::MainFormSetUp()
{
    // The provider is asked only after the start and only in the editor view. Otherwise the last
    // answer stands and goes on deciding the Cc and Bcc rows.
    if (m_started && m_view == View::Editor && m_services.hooks.readDefaultIsp)
        m_recipientFields = m_services.hooks.readDefaultIsp();
    ApplyLayout();
    Form_Resize();
    if (!m_editor->isHidden() && m_editor->isEnabled())
        m_editor->setFocus();
    RefreshStatusPanelSoon();
}

void MainForm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

// A minimised window keeps its layout; the size set here raises the event again, and that
// pass only lays the controls out.
void MainForm::Form_Resize()
{
    if (m_resizing || isMinimized())
        return;
    // The guard is undone on leaving by any path. A nested call returns at once, and the
    // ApplyLayout at the end of this one works with the final size and mode.
    const QScopedValueRollback resizing(m_resizing, true);
    if (!isMaximized() && !isFullScreen())
        if (const auto back = MainFormPlacement::BackOnScreen(frameGeometry(), CaptionHeightPixels(), screen()->size())) {
            move(back->topLeft());
            resize(back->size());
        }
    const double ty = TwipsPerPixelY();
    const MainFormLayout::CompactDecision decision = MainFormLayout::CheckCompactFit(
        m_logFrameBottom, qRound(frameGeometry().height() * ty), qRound(CaptionHeightPixels() * ty),
        Setting(CompactModeEntry) == QStringLiteral("1"), m_compactChecked);
    m_compactMenuEnabled = decision.menuEnabled;
    // An automatic switch is not saved, so the user's own choice stays in the settings.
    // SetCompactMode emits the menu signal itself, which is why only the other branch does so
    // here.
    if (decision.switchTo)
        SetCompactMode(*decision.switchTo, false);
    else
        emit CompactModeMenuChanged(m_compactChecked, m_compactMenuEnabled);
    ApplyLayout();
}

// The settings file is read by the start: before it, no entry is asked for, since asking
// would read (or create) the file ahead of the start's checks.
QString MainForm::Setting(const QString &name) const
{
    return m_started ? m_services.settings.GetIniValue(name) : QString();
}

MainFormLayout::Input MainForm::LayoutInput() const
{
    const double tx = TwipsPerPixelX();
    const double ty = TwipsPerPixelY();
    MainFormLayout::Input in;
    // The number is passed as it stands, so the window's View values must agree with those of
    // MainFormLayout::View.
    in.view = static_cast<int>(m_view);
    in.windowWidth = qRound(frameGeometry().width() * tx);
    in.windowHeight = qRound(frameGeometry().height() * ty);
    in.innerWidth = qRound(m_clientArea->width() * tx);
    // A hidden status bar keeps a height of its own, so it has to be counted as 0.
    in.innerHeight = qRound((m_clientArea->height() + (statusBar()->isHidden() ? 0 : statusBar()->height())) * ty);
    in.captionHeight = qRound(CaptionHeightPixels() * ty);
    in.statusBarTop = qRound(m_clientArea->height() * ty);
    in.bannerVisible = m_bannerShown;
    in.compact = m_compactChecked;
    in.ccAllowed = m_recipientFields.CcFieldVisible;
    in.bccAllowed = m_recipientFields.BCcFieldVisible;
    in.inHarbourButton = Setting(QStringLiteral("[InHarbourButton]")) == QStringLiteral("1");
    in.distressEditorButton = m_distressEditorShown;
    in.formsButton = m_menus->Item(QStringLiteral("mnuForms"))->isVisible();
    in.inboxOutboxButtonHeight = m_inboxOutboxButtonHeight;
    return in;
}

void MainForm::ApplyLayout()
{
    // The client area takes its size from the window before the window is first shown too.
    layout()->activate();
    const MainFormLayout::Result layout = MainFormLayout::LayOut(LayoutInput());
    const double tx = TwipsPerPixelX();
    const double ty = TwipsPerPixelY();
    const auto pixels = [tx, ty](const QRect &twips) {
        return QRect(qRound(twips.left() / tx), qRound(twips.top() / ty), qRound(twips.width() / tx), qRound(twips.height() / ty));
    };
    for (const QString &name : MainFormLayout::PlacedControls()) {
        // The result is used without a test: each name in PlacedControls must belong to a control
        // somewhere under the client area.
        QWidget *control = m_clientArea->findChild<QWidget *>(name);
        const auto place = layout.shown.constFind(name);
        if (place == layout.shown.constEnd()) {
            control->hide();
            continue;
        }
        control->setGeometry(pixels(*place));
        control->show();
    }
    // A layout without the view-button column leaves the last known bottom in place, so the
    // compact check still has a figure to go by.
    if (layout.logFrameVisible)
        m_logFrameBottom = layout.logFrameBottom;
    m_statusBarPanel1->setFixedWidth(qRound(layout.statusPanelWidths[0] / tx));
    m_statusBarPanel3->setFixedWidth(qRound(layout.statusPanelWidths[2] / tx));
    FitButtonCaptions();
}

void MainForm::FitButtonCaptions()
{
    // The design size is the window's; the family is the one the language chose.
    const double designSize = m_clientArea->font().pointSizeF();
    for (const QString &name : MainFormLayout::PlacedControls()) {
        auto *button = m_clientArea->findChild<QAbstractButton *>(name);
        if (!button || button->isHidden() || button->text().isEmpty())
            continue;
        QFont design = button->font();
        // Each fit starts from the design size and not from the button's present one, so a caption
        // made smaller for a low button can grow again with it.
        design.setPointSizeF(designSize);
        ButtonCaptionFit::Fit(*button, design);
    }
}

void MainForm::SetCompactMode(bool compact, bool save)
{
    // Set before the signal and the set-up, because LayoutInput reads this flag.
    m_compactChecked = compact;
    if (save)
        m_services.settings.SetIniValue(CompactModeEntry, compact ? QStringLiteral("1") : QStringLiteral("0"), false);
    emit CompactModeMenuChanged(m_compactChecked, m_compactMenuEnabled);
    MainFormSetUp();
}

void MainForm::mnuCompactMode_Click()
{
    SetCompactMode(!m_compactChecked, true);
    CountUse(CompactModeHotListId);
}

// The compact layout of the start: the saved choice, and always on a low screen.
void MainForm::ApplyStartCompactMode()
{
    // Read straight from the settings, because Setting gives an empty text until m_started is set.
    SetCompactMode(m_services.settings.GetIniValue(CompactModeEntry) == QStringLiteral("1"), true);
    if (screen()->size().height() < SmallScreenHeight) {
        SetCompactMode(true, true);
        // Switched off only after SetCompactMode, whose set-up runs Form_Resize and may write this
        // flag from its own decision. The signal is then sent again with the final value.
        m_compactMenuEnabled = false;
        emit CompactModeMenuChanged(m_compactChecked, m_compactMenuEnabled);
    }
}

QRect MainForm::NormalGeometryTwips() const
{
    // For a minimised or maximised window this is the place it returns to. Its present geometry
    // would otherwise be saved as the normal size.
    const QRect normal = isMinimized() || isMaximized() ? normalGeometry() : geometry();
    const double tx = TwipsPerPixelX();
    const double ty = TwipsPerPixelY();
    return QRect(qRound(normal.left() * tx), qRound(normal.top() * ty), qRound(normal.width() * tx), qRound(normal.height() * ty));
}

void MainForm::RestoreWindowPlacement()
{
    const auto saved = MainFormPlacement::Read(m_services.user, {NormalGeometryTwips(), SavedWindowState::From(windowState())});
    if (!saved) {
        SetDefaultWindowSize();
        return;
    }
    const double tx = TwipsPerPixelX();
    const double ty = TwipsPerPixelY();
    // The state is cleared first so that the rectangle becomes the window's normal geometry. The
    // saved state follows, and a window restored as maximised still has that rectangle to return
    // to.
    setWindowState(Qt::WindowNoState);
    setGeometry(qRound(saved->twips.left() / tx), qRound(saved->twips.top() / ty), qRound(saved->twips.width() / tx),
                qRound(saved->twips.height() / ty));
    setWindowState(SavedWindowState::ToQt(saved->windowState));
}

void MainForm::SetDefaultWindowSize()
{
    setWindowState(Qt::WindowNoState);
    setGeometry(MainFormPlacement::DefaultGeometry(screen()->size()));
}

void MainForm::SaveWindowPlacement()
{
    MainFormPlacement::Save(m_services.user, {NormalGeometryTwips(), SavedWindowState::From(windowState())});
}
