/*
 * Shows one message file in a window of its own, from which it can be saved, printed or passed to
 * the main window's editor. LoadText is the way in: it reads the file into m_text, displays it,
 * updates the read mark where the kind has one, and brings the window up if all went well. A new
 * code page, font size or window size goes through CalcNewTextWidth, which wraps again before
 * showing. LayOutControls works in twips and has to follow a change of caption. Closing deletes
 * the window, and Form_Unload saves its placement once.
 */
#include "MessageForm.h"

#include "NamedControl.h"
#include "ViewerButtonIcons.h"
#include "ViewerWindowPlacement.h"

#include "main_window/MainForm.h"
#include "ui_support/Caption.h"
#include "ui_support/CommonDialogs.h"
#include "ui_support/ScreenTwips.h"

#include "egc/EgcIndexLine.h"
#include "inbox/InboxIndexLine.h"
#include "viewer/ViewerPlacement.h"

#include "files/DataFolders.h"
#include "files/MessageIndexEdits.h"
#include "files/FileLookup.h"
#include "files/PathHelpers.h"
#include "l10n/Localisation.h"
#include "logs/ErrorReport.h"
#include "logs/cErrorQueue.h"
#include "settings/AppName.h"
#include "settings/UserSettings.h"
#include "desktop/UserPrompt.h"
#include "desktop/cFont.h"
#include "text/Conversions.h"
#include "text/TextHelpers.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace
{
enum TextId
{
    OkCaption = 3,
    CancelCaption = 4,
    CancelTip = 9,
    // DefineSignatureForm uses this same id as the caption of its OK button, so a changed text
    // shows in both windows.
    OkTip = 1906,
    SaveCaption = 1980,
    WindowCaption = 2353,
    HTileTip = 2354,
    VTileTip = 2355,
    PrevTip = 2356,
    NextTip = 2357,
    WrapCaption = 2358,
    ForwardCaption = 2359,
    ForwardTip = 2360,
    SaveTip = 2361,
    PrintCaption = 2362,
    PrintTip = 2363,
    ErrorTitle = 2544,
    ManuallyDeleted = 2575,
    EditorNotEmpty = 2749,
    SaveDraftHint = 2750,
    ReplaceEditorTitle = 2751,
    SaveDiskFull = 2752,
    MessageNotSaved = 2753,
    DoesNotExist = 2754,
    CouldNotOpen = 2755,
    ReplyCaption = 2954,
    MessageCaption = 2955,
    SaveTitle = 5128,
    TextFiles = 5129,
    InFiles = 5130,
    OutFiles = 5131,
    EgcFiles = 5132,
    AllFiles = 5133
};

using TextHelpers::CrLf;

// Lengths here and in LayOutControls are twips, 1440 to the inch. At 96 dots per inch 15 of them
// make a pixel, so a ButtonSize of 1095 by 375 covers 73 by 25 pixels.
constexpr int Margin = 120;
constexpr QSize ButtonSize(1095, 375);
constexpr QSize TileButtonSize(495, 375);
constexpr QSize ArrowButtonSize(510, 435);
constexpr QSize CheckWrapSize(1815, 255);
constexpr QSize CodePageListSize(2895, 315);
constexpr int SaveButtonLeft = 1320;
constexpr int ForwardButtonLeft = 2520;
constexpr int CheckWrapLeft = 3705;
// The room between neighbours of the top row, as the design places them.
constexpr int ButtonGap = SaveButtonLeft - Margin - ButtonSize.width();
// 3705 - 2520 - 1095 leaves 90; ButtonGap comes out at 1320 - 120 - 1095 = 105 in the same way.
constexpr int CheckWrapGap = CheckWrapLeft - ForwardButtonLeft - ButtonSize.width();
constexpr int TileButtonGap = 100;
const QString WrapTextKey = QStringLiteral("WrapText");

// The row number is what SetCodePage receives, 0 for the first and 1 for the second, so the order
// of these items carries meaning.
const QStringList CodePageItems{QStringLiteral("Windows 1251 Cyrillic"), QStringLiteral("IBM/DOS 866 Cyrillic")};
// The kinds of file the Save chooser offers, text files first.
constexpr int SaveFileTypes[] = {TextFiles, InFiles, OutFiles, EgcFiles, AllFiles};

// What the window manager's frame adds to the content: a frame of 816 by 639 around 800 by 600
// gives 16 by 39. The size limits need it because Qt sets them for the content only.
QSize FrameExtent(const QWidget &window)
{
    return window.frameGeometry().size() - window.geometry().size();
}
}

MessageForm::MessageForm(Services services, MainForm &mainWindow)
    : QDialog(&mainWindow, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      m_services(std::move(services)), m_mainWindow(mainWindow)
{
    setObjectName(SectionName);
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    // The controls have to exist before LocalizeForm, which writes their captions and lays them
    // out.
    BuildControls();
    connect(&m_services.texts, &Localisation::LanguageChanged, this, &MessageForm::LocalizeForm);
    LocalizeForm();
    // The list is filled or hidden once, by the language at opening. An empty combo box has the
    // index -1, and LoadText then passes that value to SetCodePage.
    if (m_services.texts.Language() == Localisation::Russian) {
        m_selectCodePage->addItems(CodePageItems);
        m_selectCodePage->setCurrentIndex(0);
    } else {
        m_selectCodePage->hide();
    }
    const QString wrap = m_services.user.ReadSetting(AppName, SectionName, WrapTextKey, QStringLiteral("0"));
    // This has to come before SetTextSize below, which ends in ApplyWrap: that stores the state of
    // the check box, and a box not yet ticked would overwrite a saved "1" with "0". A value that
    // is not numeric counts as off.
    m_checkWrap->setChecked(Conversions::IsNumeric(wrap) && Conversions::LeadingNumber(wrap) == 1);
    ViewerWindowPlacement::SetDefault(*this);
    LayOutControls();
    SetTextSize(m_services.font.Size());
}

MessageForm::~MessageForm()
{
    // Covers a viewer destroyed without being closed, for instance together with its parent, the
    // main window.
    Form_Unload();
}

void MessageForm::BuildControls()
{
    m_messageText = Named<QPlainTextEdit>(this, QStringLiteral("MessageText"));
    // Long lines stay whole unless the viewer wraps them itself, as the check box says.
    m_messageText->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_messageText->setReadOnly(true);
    // The order matters: setReadOnly sets the interaction flags itself, so selecting by keyboard
    // has to be allowed after it.
    m_messageText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_messageText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_messageText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    m_messageText->setFont(font);
    // The filter sees the keys before the text box does, which is how MessageText_KeyDown gets the
    // first say.
    m_messageText->installEventFilter(this);

    m_checkWrap = Named<QCheckBox>(this, QStringLiteral("CheckWrap"));
    m_selectCodePage = Named<QComboBox>(this, QStringLiteral("SelectCodePage"));
    m_forwardButton = Named<QPushButton>(this, QStringLiteral("ForwardButton"));
    m_saveButton = Named<QPushButton>(this, QStringLiteral("SaveButton"));
    m_printButton = Named<QPushButton>(this, QStringLiteral("PrintButton"));
    m_okButton = Named<QPushButton>(this, QStringLiteral("OKButton"));
    m_cancelButton = Named<QPushButton>(this, QStringLiteral("CancelButton"));
    // Keeps Enter from pressing one of these as the dialog's automatic default.
    for (QPushButton *button : {m_forwardButton, m_saveButton, m_printButton, m_okButton, m_cancelButton})
        button->setAutoDefault(false);
    m_hTileButton = Named<QToolButton>(this, QStringLiteral("HTileButton"));
    m_vTileButton = Named<QToolButton>(this, QStringLiteral("VTileButton"));
    m_nextButton = Named<QToolButton>(this, QStringLiteral("NextButton"));
    m_prevButton = Named<QToolButton>(this, QStringLiteral("PrevButton"));
    m_hTileButton->setIcon(ViewerButtonIcons::SideBySide());
    m_vTileButton->setIcon(ViewerButtonIcons::Stacked());
    // The lists are newest first: the next message is the row below, the previous the row above.
    m_nextButton->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    m_prevButton->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));

    // clicked comes from the user and not from setChecked, so restoring the saved choice in the
    // constructor does not run the handler. The same holds for activated and setCurrentIndex
    // below.
    connect(m_checkWrap, &QCheckBox::clicked, this, &MessageForm::CheckWrap_Click);
    connect(m_selectCodePage, &QComboBox::activated, this, &MessageForm::SelectCodePage_Click);
    connect(m_forwardButton, &QPushButton::clicked, this, &MessageForm::ForwardButton_Click);
    connect(m_saveButton, &QPushButton::clicked, this, &MessageForm::SaveButton_Click);
    connect(m_printButton, &QPushButton::clicked, this, &MessageForm::PrintButton_Click);
    connect(m_hTileButton, &QToolButton::clicked, this, &MessageForm::HTileButton_Click);
    connect(m_vTileButton, &QToolButton::clicked, this, &MessageForm::VTileButton_Click);
    connect(m_nextButton, &QToolButton::clicked, this, &MessageForm::NextButton_Click);
    connect(m_prevButton, &QToolButton::clicked, this, &MessageForm::PrevButton_Click);
    connect(m_okButton, &QPushButton::clicked, this, &MessageForm::OKButton_Click);
    connect(m_cancelButton, &QPushButton::clicked, this, &MessageForm::CancelButton_Click);
}

void MessageForm::LocalizeForm()
{
    const Localisation &texts = m_services.texts;
    // An id without a text leaves the control's present tip in place.
    const auto tip = [&texts](QWidget *control, int id) {
        if (const QString text = texts.LoadResString(id); !text.isEmpty())
            control->setToolTip(text);
    };
    setWindowTitle(Caption(texts, WindowCaption, "Message"));
    m_cancelButton->setText(Caption(texts, CancelCaption, "&Cancel"));
    tip(m_cancelButton, CancelTip);
    m_checkWrap->setText(Caption(texts, WrapCaption, "Wrap text"));
    m_forwardButton->setText(Caption(texts, ForwardCaption, "&Forward"));
    tip(m_forwardButton, ForwardTip);
    tip(m_hTileButton, HTileTip);
    tip(m_vTileButton, VTileTip);
    tip(m_nextButton, NextTip);
    tip(m_prevButton, PrevTip);
    m_okButton->setText(Caption(texts, OkCaption, "&OK"));
    tip(m_okButton, OkTip);
    m_printButton->setText(Caption(texts, PrintCaption, "&Print..."));
    tip(m_printButton, PrintTip);
    m_saveButton->setText(Caption(texts, SaveCaption, "&Save..."));
    tip(m_saveButton, SaveTip);
    // Captions of another length take other widths.
    LayOutControls();
}

// Returns true on failure, not on success. A file that is missing or unreadable, or an index that
// cannot be marked, is reported and the window is not brought up; the step buttons are set in
// either case.
bool MessageForm::LoadText(const QString &folder, const QString &fileName, bool hasNext, bool hasPrev, Kind kind)
{
    m_kind = kind;
    // Set before anything can fail, because the error reports name this path. It keeps the name as
    // given, while the file is read from the path resolved without regard to case.
    m_filePath = PathHelpers::AddBackslash(folder) + fileName;
    m_mainWindow.RemoveNewMessageIcon();
    const QString path = FileLookup::ResolveIgnoringCase(folder, fileName);
    bool failed = true;
    if (fileName.isEmpty() || !QFileInfo(path).isFile()) {
        m_services.messages.PostMessageBox(u'\'' + m_filePath + m_services.texts.LoadResString(DoesNotExist) + CrLf
                                               + m_services.texts.LoadResString(ManuallyDeleted),
                                           QStringLiteral("Information!"), cErrorQueue::Information);
    } else if (const auto error = m_text.Load(path, m_services.texts.TextCodePage())) {
        ReportLoadError(*error);
    } else {
        // The saved placement is applied only to a viewer not yet on screen; stepping to another
        // message leaves an open one where the user put it.
        if (!isVisible()) {
            ViewerWindowPlacement::Restore(*this, m_services.user);
            LayOutControls();
        }
        // Has to follow Load: it sets the code page on the new text, then wraps and displays it.
        SetCodePage(m_selectCodePage->currentIndex());
        setWindowTitle(m_services.texts.LoadResString(MessageCaption) + QStringLiteral(": ") + fileName);
        // A received message is answered, the other kinds are forwarded. The caption may need
        // another width, hence the layout after it.
        m_forwardButton->setText(m_services.texts.LoadResString(kind == Kind::ReceivedMessage ? ReplyCaption : ForwardCaption));
        LayOutControls();
        // Clears the minimised bit alone, so a window that was maximised before comes back
        // maximised.
        if (isMinimized())
            setWindowState(windowState() & ~Qt::WindowMinimized);
        failed = MarkRead(folder, fileName, kind);
    }
    if (!failed) {
        show();
        raise();
        activateWindow();
    }
    SetStepsAvailable(hasNext, hasPrev);
    return failed;
}

void MessageForm::SetStepsAvailable(bool hasNext, bool hasPrev)
{
    m_nextButton->setEnabled(hasNext);
    m_prevButton->setEnabled(hasPrev);
}

// Like LoadText, returns true on failure. Received messages use the inbox line shape, the
// remaining kind the EGC one.
bool MessageForm::MarkRead(const QString &folder, const QString &fileName, Kind kind)
{
    // A sent item has no read mark: its index is never rewritten for being shown.
    if (kind == Kind::SentItem)
        return false;
    const MessageIndexEdits::ReadMarkResult marked
        = MessageIndexEdits::MarkRead(folder, kind == Kind::ReceivedMessage ? InboxIndexLine::Shape() : EgcIndexLine::Shape(), fileName);
    // A full disk is no reason to withhold the message: it is shown without a report, and LoadText
    // counts it as a success.
    if (!marked.error || marked.error->IsDiskFull())
        return false;
    ReportLoadError(*marked.error);
    return true;
}

// Serves both a failed read and a failed read mark, and relies on m_filePath having been set by
// LoadText.
void MessageForm::ReportLoadError(const RuntimeError &error)
{
    const Localisation &texts = m_services.texts;
    m_services.messages.PostMessageBox(ErrorReport::Plain(texts, QStringLiteral("MessageForm.LoadText"), error) + CrLf
                                           + ErrorReport::FileErrorText(texts, error.number, m_filePath) + CrLf
                                           + texts.LoadResString(CouldNotOpen),
                                       QStringLiteral("Error ") + QString::number(error.number));
}

void MessageForm::ShowText(bool wrap)
{
    const QString &text = wrap ? m_text.Wrapped() : m_text.Shown();
    // The box holds LF line ends; the same text again leaves it, and its scrolling, alone.
    QString lines = text;
    lines.replace(CrLf, QStringLiteral("\n"));
    if (m_messageText->toPlainText() != lines)
        m_messageText->setPlainText(lines);
}

// The wrap width depends on the box's width and on the font's point size, so a change of either
// has to come through here. ShowText alone would display the lines of the previous wrap.
void MessageForm::CalcNewTextWidth()
{
    m_text.Wrap(ViewedText::WrapWidthOf(ScreenTwips(*this).TwipsOf(m_messageText->rect()).width(), m_messageText->font().pointSize()));
    ApplyWrap();
}

void MessageForm::SetCodePage(int codePage)
{
    m_text.SetCodePage(codePage);
    CalcNewTextWidth();
}

// Switches between the two texts m_text already holds, without wrapping again; ticking the box
// therefore needs no new width.
void MessageForm::ApplyWrap()
{
    ShowText(m_checkWrap->isChecked());
    const QString wrap = m_checkWrap->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    // Every resize runs this: the store is written only when the choice changed.
    if (m_services.user.ReadSetting(AppName, SectionName, WrapTextKey, QStringLiteral("0")) != wrap)
        m_services.user.WriteSetting(AppName, SectionName, WrapTextKey, wrap);
}

void MessageForm::SetTextSize(int points)
{
    QFont font = m_messageText->font();
    font.setPointSize(points);
    m_messageText->setFont(font);
    CalcNewTextWidth();
}

void MessageForm::CheckWrap_Click()
{
    ApplyWrap();
}

void MessageForm::SelectCodePage_Click()
{
    SetCodePage(m_selectCodePage->currentIndex());
}

void MessageForm::ForwardButton_Click()
{
    // The editor is found by its object name. Should that name change, the button does nothing and
    // gives no message.
    auto *editor = m_mainWindow.findChild<QPlainTextEdit *>(QStringLiteral("Editor"));
    if (!editor)
        return;
    // The answer to the prompt may come after the viewer has closed and deleted itself. The
    // guarded pointer is then null and the editor keeps its text.
    const QPointer<MessageForm> self(this);
    const auto replace = [self, editor] {
        if (!self)
            return;
        // The editor gets the text as displayed, including the line breaks of wrapping when that
        // is on. Closing the viewer comes last, as the steps before still use it.
        editor->setPlainText(self->m_messageText->toPlainText());
        self->m_mainWindow.EditorButton_Click();
        self->OKButton_Click();
    };
    if (editor->document()->isEmpty()) {
        replace();
        return;
    }
    // With no way to ask, the editor's text is kept and nothing is forwarded.
    if (!m_services.prompt)
        return;
    const Localisation &texts = m_services.texts;
    m_services.prompt->Show(texts.LoadResString(EditorNotEmpty) + CrLf + texts.LoadResString(SaveDraftHint),
                            texts.LoadResString(ReplaceEditorTitle), PromptButtons::YesNoCancel,
                            [replace](PromptAnswer answer) {
                                // No and Cancel have the same effect: editor and viewer both stay
                                // as they are.
                                if (answer == PromptAnswer::Yes)
                                    replace();
                            });
}

void MessageForm::SaveButton_Click()
{
    QString startFolder = m_services.folders.DraftsDir;
    const Localisation &texts = m_services.texts;
    QStringList fileTypes;
    for (const int type : SaveFileTypes)
        fileTypes.append(texts.LoadResString(type));
    // Saves the text without the viewer's wrapping, whatever the check box says, unlike printing
    // and forwarding, which take what the box displays.
    m_services.dialogs.SaveToFile(this, m_text.Shown(), QStringLiteral("message.txt"), texts.LoadResString(SaveTitle),
                                  startFolder, fileTypes,
                                  [this](const RuntimeError &error, const QString &path) { ReportSaveError(error, path); });
}

// Told after the click, as every notice of the viewer: a full disk once however often it
// happens, any other failure each time.
void MessageForm::ReportSaveError(const RuntimeError &error, const QString &path)
{
    const Localisation &texts = m_services.texts;
    if (error.IsDiskFull()) {
        m_services.messages.PostMessageBox(texts.LoadResString(SaveDiskFull) + CrLf + texts.LoadResString(MessageNotSaved),
                                           texts.LoadResString(ErrorTitle));
        return;
    }
    // Giving both arguments in one call fills the places in a single pass, so a "%1" inside the
    // reason text is not replaced in turn.
    m_services.messages.Enqueue(QStringLiteral("Error '%1': %2.").arg(QString::number(error.number), ErrorReport::Reason(texts, error))
                                + CrLf + ErrorReport::FileErrorText(texts, error.number, path));
}

void MessageForm::PrintButton_Click()
{
    // Prints what is on screen, wrapped or not, with the box's LF turned back into CR LF.
    m_services.dialogs.PrintText(this, m_messageText->toPlainText().replace(u'\n', CrLf));
}

void MessageForm::NextButton_Click()
{
    // The viewer does not know the list it was opened from: it passes its kind, and the callback
    // finds the neighbour. An unset callback makes the button do nothing.
    if (m_services.next)
        m_services.next(m_kind);
}

void MessageForm::PrevButton_Click()
{
    if (m_services.previous)
        m_services.previous(m_kind);
}

void MessageForm::OKButton_Click()
{
    CancelButton_Click();
}

void MessageForm::CancelButton_Click()
{
    close();
}

void MessageForm::reject()
{
    // Esc arrives here. Going through close() makes closeEvent run, which saves the placement.
    CancelButton_Click();
}

// Closing never asks: the dialog's own handling would go round through reject().
void MessageForm::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void MessageForm::Form_Unload()
{
    // Closing runs this first and the destructor again later. The flag lets only the first call
    // save, so the placement is that of the window as it closed.
    if (m_unloaded)
        return;
    m_unloaded = true;
    ViewerWindowPlacement::Save(*this, m_services.user);
}

void MessageForm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

void MessageForm::Form_Resize()
{
    // The layout goes first because CalcNewTextWidth measures the text box, which must already
    // have its new size.
    LayOutControls();
    CalcNewTextWidth();
}

void MessageForm::LayOutControls()
{
    // The window, frame and all, never gets smaller than the viewer's smallest size nor
    // larger than the screen.
    const ScreenTwips twips(*this);
    // A control is as wide as its caption needs in the language shown, the design's width at
    // least; the controls to its right move along, and the window never gets so narrow that
    // the tile buttons would cover the top row.
    const auto width = [&twips](const QWidget *control, int designWidth) {
        return std::max(designWidth, twips.TwipsOf(QRect(QPoint(), control->sizeHint())).width());
    };
    // At design widths the sums reproduce the design: 120 + 1095 + 105 = 1320 for Save. A print
    // caption needing 1500 moves Save to 1725, Forward to 2925 and the check box to 4110, if those
    // keep their widths. The top row then needs 4110 + 1815 + 100 + 990 + 100 + 120 = 7235 instead
    // of 6830.
    const int printWidth = width(m_printButton, ButtonSize.width());
    const int saveLeft = std::max(SaveButtonLeft, Margin + printWidth + ButtonGap);
    const int saveWidth = width(m_saveButton, ButtonSize.width());
    const int forwardLeft = std::max(ForwardButtonLeft, saveLeft + saveWidth + ButtonGap);
    const int forwardWidth = width(m_forwardButton, ButtonSize.width());
    const int checkWrapLeft = std::max(CheckWrapLeft, forwardLeft + forwardWidth + CheckWrapGap);
    const int checkWrapWidth = width(m_checkWrap, CheckWrapSize.width());
    const int topRowWidth = checkWrapLeft + checkWrapWidth + TileButtonGap + 2 * TileButtonSize.width() + TileButtonGap + Margin;

    const QSize frame = FrameExtent(*this);
    const QSize smallest(std::max(ViewerPlacement::MinimumWidth, topRowWidth), ViewerPlacement::MinimumHeight);
    // The limits are set before the client area is read below, since raising the minimum can
    // enlarge the window at once and the controls must be placed in the new size.
    setMinimumSize(twips.PixelsOf(QRect(QPoint(), smallest)).size() - frame);
    if (const QScreen *shown = screen())
        setMaximumSize(shown->geometry().size() - frame);

    const QSize client = twips.TwipsOf(rect()).size();
    const auto place = [&twips](QWidget *control, int left, int top, QSize size) {
        control->setGeometry(twips.PixelsOf(QRect(QPoint(left, top), size)));
    };
    const int top = Margin;
    place(m_printButton, Margin, top, QSize(printWidth, ButtonSize.height()));
    place(m_saveButton, saveLeft, top, QSize(saveWidth, ButtonSize.height()));
    place(m_forwardButton, forwardLeft, top, QSize(forwardWidth, ButtonSize.height()));
    // The tile buttons and, at the bottom, OK and Cancel are placed from the right edge, so they
    // follow it when the window widens.
    const int hTileLeft = client.width() - Margin - TileButtonSize.width();
    place(m_hTileButton, hTileLeft, top, TileButtonSize);
    place(m_vTileButton, hTileLeft - TileButtonSize.width() - TileButtonGap, top, TileButtonSize);
    place(m_checkWrap, checkWrapLeft, top + 85, QSize(checkWrapWidth, CheckWrapSize.height()));

    const int bottom = client.height() - ButtonSize.height() - Margin;
    const int cancelWidth = width(m_cancelButton, ButtonSize.width());
    const int cancelLeft = client.width() - Margin - cancelWidth;
    const int okWidth = width(m_okButton, ButtonSize.width());
    place(m_cancelButton, cancelLeft, bottom, QSize(cancelWidth, ButtonSize.height()));
    place(m_okButton, cancelLeft - okWidth - TileButtonGap, bottom, QSize(okWidth, ButtonSize.height()));
    // The arrows are 60 taller than the push buttons, so they start 60 higher to share the same
    // lower edge.
    const int arrowTop = bottom + ButtonSize.height() - ArrowButtonSize.height();
    place(m_nextButton, Margin, arrowTop, ArrowButtonSize);
    place(m_prevButton, Margin + ArrowButtonSize.width(), arrowTop, ArrowButtonSize);
    place(m_selectCodePage, Margin + 2 * ArrowButtonSize.width() + Margin, bottom, CodePageListSize);

    // The box begins at 375 + 240 = 615 and is 1310 shorter than the client area, so it ends 695
    // above the lower edge. The bottom buttons begin at 495 above it, which leaves 200 between.
    place(m_messageText, Margin, ButtonSize.height() + 240,
          QSize(client.width() - 2 * Margin, client.height() - 360 - 2 * ButtonSize.height() - 200));
}

bool MessageForm::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true swallows the key, so the text box does not handle it a second time.
    if (watched == m_messageText && event->type() == QEvent::KeyPress && MessageText_KeyDown(*static_cast<QKeyEvent *>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

bool MessageForm::MessageText_KeyDown(const QKeyEvent &event)
{
    // The keypad flag is masked out, so it does not stop a Ctrl combination from being recognised.
    // Plain keys return false and reach the box as usual.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier) {
        // Ctrl with Shift or Alt selects nothing.
        return event.key() == Qt::Key_A && (event.modifiers() & Qt::ControlModifier);
    }
    switch (event.key()) {
    case Qt::Key_A: m_messageText->selectAll(); return true;
    // The size is stepped by the main window's menu commands, not set here directly.
    case Qt::Key_F1: m_mainWindow.mnuMsgTextSizeDec_Click(); return true;
    case Qt::Key_F2: m_mainWindow.mnuMsgTextSizeInc_Click(); return true;
    default: return false;
    }
}

void MessageForm::HTileButton_Click()
{
    Tile(true);
}

void MessageForm::VTileButton_Click()
{
    Tile(false);
}

void MessageForm::Tile(bool sideBySide)
{
    ViewerWindowPlacement::Tile(*this, m_mainWindow, sideBySide);
    // After tiling, the focus goes to a step button, so the space bar can walk through the
    // messages.
    FocusStepButton();
}

void MessageForm::FocusStepButton()
{
    // Next is preferred, then Previous. With neither enabled the focus stays where it was.
    if (m_nextButton->isEnabled())
        m_nextButton->setFocus();
    else if (m_prevButton->isEnabled())
        m_prevButton->setFocus();
}
