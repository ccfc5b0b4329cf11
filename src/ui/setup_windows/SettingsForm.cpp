/*
 * Edits the program's own settings on four tab pages: printer, messages, electronic forms and
 * miscellaneous. ShowValues copies a SettingsWindowValues from ProgramSettings into the controls,
 * and OKButton_Click gathers the same members again, saves them and emits Saved; until then edits
 * live in the widgets alone. The hotlist reset stands apart and acts through its own callback once
 * confirmed. On the printer page, an event filter and the fields' change signals keep a help text
 * in step with the item in use.
 */
#include "SettingsForm.h"

#include "ButtonRow.h"

#include "egcsetup/TypedKeyFilter.h"
#include "reporting_windows/OkCancelButtons.h"
#include "ui_support/Caption.h"
#include "ui_support/CentreOverMainWindow.h"

#include "ElectronicFormsSettings.h"
#include "setupvalues/ProgramSettings.h"

#include "l10n/Localisation.h"
#include "text/Conversions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{
// Numbers of the translated texts. Captions and tips are fetched through Caption with an English
// wording beside them; the printer help texts, among them the pieces And, PageLinesHelpEnd and
// CharactersHelpEnd, are loaded by number alone.
enum TextId
{
    Cancel = 9,
    Messages = 2087,
    Address = 2313,
    Ok = 1906,
    WindowCaption = 2457,
    PrinterTab = 2458,
    SetToDefault = 2459,
    Help = 2460,
    UseMobilePrinter = 2461,
    LinesOnPage = 2465,
    LineWidthCaption = 2466,
    WrapMarginCaption = 2467,
    UsePcPrinter = 2468,
    AllowRemoteConfig = 2469,
    PrintEgcs = 2470,
    PrintConfirmations = 2471,
    PrintIncoming = 2472,
    NewMessageInfo = 2473,
    PrintAutomatically = 2474,
    ElectronicForms = 2475,
    UserDialog = 2476,
    UpdateAddressBook = 2477,
    ServerSettings = 2480,
    Format = 2481,
    MsgType = 2482,
    DefaultSettings = 2483,
    ServerIp = 2484,
    Port = 2485,
    Misc = 2486,
    ShowInHarbour = 2487,
    ResetHotlist = 2488,
    ResetHotlistLabel = 2489,
    ResetHotlistQuestion = 2773,
    ResetHotlistTitle = 2774,
    PrinterTip = 2490,
    MessagesTip = 2491,
    FormsTip = 2492,
    MiscTip = 2493,
    MobilePrinterHelp = 2775,
    PcPrinterHelp = 2776,
    PageLinesHelp = 2777,
    PageLinesHelpEnd = 2778,
    LineWidthHelp = 2779,
    CharactersHelpEnd = 2780,
    And = 2781,
    WrapMarginHelp = 2782,
    PrinterFrame = 2949
};

// Whole numbers of a field as help texts read them: empty or no number counts 0.
long long FieldNumber(const QLineEdit &field)
{
    return static_cast<long long>(Conversions::LeadingNumber(field.text()));
}
}

// The widgets must exist before LocalizeForm and ShowValues run, and the captions must be in
// before adjustSize measures the window. The options and texts are kept as references, so both
// have to outlive the form. The hotlist callback may be empty.
SettingsForm::SettingsForm(ProgramSettings &options, const Localisation &texts, const UserSettings &user,
                           std::function<void()> resetHotList, QWidget *mainWindow)
    : QDialog(mainWindow), m_options(options), m_texts(texts), m_user(user), m_resetHotList(std::move(resetHotList))
{
    setObjectName(QStringLiteral("SettingsForm"));
    BuildControls();
    LocalizeForm();
    connect(&texts, &Localisation::LanguageChanged, this, &SettingsForm::LocalizeForm);
    ShowValues();
    adjustSize();
    CentreOverMainWindow(*this, mainWindow);
}

void SettingsForm::BuildControls()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("TabStrip1"));
    // The order of these calls fixes the tab indexes: the table in LocalizeForm follows it, and
    // ShowValues opens index 0, the printer page. The pages are made without a parent, and addTab
    // hands them to the tab widget.
    m_tabs->addTab(BuildPrinterTab(), QString());
    m_tabs->addTab(BuildMessagesTab(), QString());
    m_tabs->addTab(BuildFormsTab(), QString());
    m_tabs->addTab(BuildMiscTab(), QString());

    // Built with empty captions, which LocalizeForm supplies together with the others.
    const OkCancelButtons buttons(this, QString(), QString());
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;
    connect(m_ok, &QPushButton::clicked, this, &SettingsForm::OKButton_Click);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(ButtonRow(m_ok, m_cancel));
}

// A frame filling its tab page.
static QGroupBox *TabFrame(QWidget *page, int index)
{
    // The frame is named after the number given, which counts from 1, while the tab indexes count
    // from 0: the printer page is tab 0 and holds "TabFrame_1".
    auto *frame = new QGroupBox(page);
    frame->setObjectName(QStringLiteral("TabFrame_%1").arg(index));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(frame);
    return frame;
}

// Builds the choice between the two printers, the three number fields that belong to the mobile's
// printer, and the help panel. No field gets a value here; that waits for ShowValues, because a
// change of text already writes to the help label, which is created further down.
QWidget *SettingsForm::BuildPrinterTab()
{
    auto *page = new QWidget;
    m_printerFrame = TabFrame(page, 1);
    m_mobilePrinter = new QRadioButton(m_printerFrame);
    m_mobilePrinter->setObjectName(QStringLiteral("PrintOption_0"));
    m_pcPrinter = new QRadioButton(m_printerFrame);
    m_pcPrinter->setObjectName(QStringLiteral("PrintOption_1"));

    // Makes one label and its field, storing both through the references to the member pointers.
    // Both get the event filter, so that either of them can bring up the help of the item.
    const auto field = [this](QLabel *&label, QLineEdit *&box, const char *labelName, const char *boxName, int maxLength) {
        label = new QLabel(m_printerFrame);
        label->setObjectName(QLatin1String(labelName));
        label->installEventFilter(this);
        box = new QLineEdit(m_printerFrame);
        box->setObjectName(QLatin1String(boxName));
        // The limit bounds the number as well as the text: two digits for page lines and line
        // width reach 99 at most, one digit for the wrap margin reaches 9. It also applies to text
        // set by the program.
        box->setMaxLength(maxLength);
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
        box->installEventFilter(this);
        new TypedKeyFilter(*box, TypedKeyFilter::Accepts::Digits);
    };
    field(m_pageLinesLabel, m_pageLines, "PageLinesLabel", "PageLines", 2);
    field(m_lineWidthLabel, m_lineWidth, "LineWidthLabel", "LineWidth", 2);
    field(m_wrapMarginLabel, m_wrapMargin, "WrapMarginLabel", "WrapMargin", 1);
    // textChanged comes for typing and for setText alike, so the help follows each new value, also
    // when ShowValues or DefaultButton_Click sets it.
    connect(m_pageLines, &QLineEdit::textChanged, this, [this] { UpdatePrinterHelpTexts(HelpItem::PageLines); });
    connect(m_lineWidth, &QLineEdit::textChanged, this, [this] { UpdatePrinterHelpTexts(HelpItem::LineWidth); });
    connect(m_wrapMargin, &QLineEdit::textChanged, this, [this] { UpdatePrinterHelpTexts(HelpItem::WrapMargin); });
    m_mobilePrinter->installEventFilter(this);
    m_pcPrinter->installEventFilter(this);
    // clicked is not emitted by setChecked, so code that marks a printer has to call
    // PrintOption_Click itself, as ShowValues and DefaultButton_Click do. The argument is 0 for
    // the mobile's printer and 1 for the PC's.
    connect(m_mobilePrinter, &QRadioButton::clicked, this, [this] { PrintOption_Click(0); });
    connect(m_pcPrinter, &QRadioButton::clicked, this, [this] { PrintOption_Click(1); });

    m_default = new QPushButton(m_printerFrame);
    m_default->setObjectName(QStringLiteral("DefaultButton"));
    // Keeps Enter from pressing this button and replacing the printer values when the crew means
    // to confirm the window.
    m_default->setAutoDefault(false);
    connect(m_default, &QPushButton::clicked, this, &SettingsForm::DefaultButton_Click);
    m_helpFrame = new QGroupBox(m_printerFrame);
    m_helpFrame->setObjectName(QStringLiteral("HelpFrame"));
    m_help = new QLabel(m_helpFrame);
    m_help->setObjectName(QStringLiteral("HelpLabel"));
    m_help->setWordWrap(true);
    m_help->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // Reserves about thirty characters by six lines, since the label is empty when the window is
    // measured for the first time or holds a text of another length later.
    m_help->setMinimumSize(m_help->fontMetrics().averageCharWidth() * 30, m_help->fontMetrics().lineSpacing() * 6);
    (new QVBoxLayout(m_helpFrame))->addWidget(m_help);

    auto *fields = new QGridLayout;
    fields->addWidget(m_pageLinesLabel, 0, 0);
    fields->addWidget(m_pageLines, 0, 1);
    fields->addWidget(m_lineWidthLabel, 1, 0);
    fields->addWidget(m_lineWidth, 1, 1);
    fields->addWidget(m_wrapMarginLabel, 2, 0);
    fields->addWidget(m_wrapMargin, 2, 1);
    fields->addWidget(m_default, 3, 0, 1, 2, Qt::AlignLeft);
    // The empty row below takes the spare height, so the fields stay together at the top.
    fields->setRowStretch(4, 1);
    auto *left = new QVBoxLayout;
    left->addWidget(m_mobilePrinter);
    left->addWidget(m_pcPrinter);
    left->addLayout(fields);
    auto *layout = new QHBoxLayout(m_printerFrame);
    layout->addLayout(left);
    layout->addWidget(m_helpFrame, 1);
    return page;
}

// Builds the check boxes for messages. Whether the three print boxes can be used is not settled
// here but in ShowValues, which asks ProgramSettings.
QWidget *SettingsForm::BuildMessagesTab()
{
    auto *page = new QWidget;
    m_messagesFrame = TabFrame(page, 2);
    const auto box = [this](const char *name) {
        auto *check = new QCheckBox(m_messagesFrame);
        check->setObjectName(QLatin1String(name));
        return check;
    };
    m_allowRemoteConfig = box("CheckAllowRemoteConfig");
    m_newMessageInfo = box("CheckNewMessageInfoBox");
    m_printLabel = new QLabel(m_messagesFrame);
    m_printLabel->setObjectName(QStringLiteral("MsgPrintLabel"));
    m_printIncoming = box("CheckPrintIncomingMsg");
    m_printEgcs = box("CheckPrintEgcs");
    m_printConfirmations = box("CheckPrintMsgConf");
    auto *layout = new QVBoxLayout(m_messagesFrame);
    layout->addWidget(m_allowRemoteConfig);
    layout->addWidget(m_newMessageInfo);
    layout->addSpacing(8);
    layout->addWidget(m_printLabel);
    for (QCheckBox *check : {m_printIncoming, m_printEgcs, m_printConfirmations})
        layout->addWidget(check);
    layout->addStretch();
    return page;
}

QWidget *SettingsForm::BuildFormsTab()
{
    auto *page = new QWidget;
    m_formsFrame = TabFrame(page, 3);
    const auto label = [this](const char *name) {
        auto *text = new QLabel(m_formsFrame);
        text->setObjectName(QLatin1String(name));
        return text;
    };
    m_defaultsLabel = label("DefaultSettingsLabel");
    m_typeLabel = label("MsgTypeLabel");
    m_msgType = new QComboBox(m_formsFrame);
    m_msgType->setObjectName(QStringLiteral("MsgTypeCombo"));
    // Both lists are editable and only suggest values: ShowValues sets the edit text, so a stored
    // value outside the list is still shown, and OK saves whatever text stands there.
    m_msgType->setEditable(true);
    m_msgType->addItem(QStringLiteral("e-mail"));
    m_formatLabel = label("MsgFormatLabel");
    m_msgFormat = new QComboBox(m_formsFrame);
    m_msgFormat->setObjectName(QStringLiteral("MsgFormatCombo"));
    m_msgFormat->setEditable(true);
    m_msgFormat->addItems({QStringLiteral("5-bit"), QStringLiteral("7-bit"), QStringLiteral("8-bit")});
    m_addressLabel = label("MsgAddressLabel");
    m_msgAddress = new QLineEdit(m_formsFrame);
    m_msgAddress->setObjectName(QStringLiteral("MsgAddress"));
    m_msgAddress->setMaxLength(15);
    // Nothing stores these four: the address and port show the forms server's own settings,
    // which this window does not change.
    m_userDialog = new QCheckBox(m_formsFrame);
    m_userDialog->setObjectName(QStringLiteral("UserDialogCheck"));
    m_updateBook = new QCheckBox(m_formsFrame);
    m_updateBook->setObjectName(QStringLiteral("UpdateCheck"));
    m_serverLabel = label("Label1");
    m_ipLabel = label("IPLabel");
    // Address and port are read from the user settings once, while the page is built. ShowValues
    // does not fill them and OKButton_Click does not read them.
    m_ip = new QLineEdit(ElectronicFormsSettings::LocalIp(m_user), m_formsFrame);
    m_ip->setObjectName(QStringLiteral("IPText"));
    m_ip->setMaxLength(15);
    m_portLabel = label("PortLabel");
    m_port = new QLineEdit(ElectronicFormsSettings::LocalPortText(m_user), m_formsFrame);
    m_port->setObjectName(QStringLiteral("PortText"));
    m_port->setMaxLength(5);
    // The labels are disabled along with their controls, so the whole server part looks inactive.
    // The casts give the list one element type, which a braced list in a range-for needs.
    for (QWidget *unstored : {static_cast<QWidget *>(m_userDialog), static_cast<QWidget *>(m_updateBook), static_cast<QWidget *>(m_ip),
                              static_cast<QWidget *>(m_port), static_cast<QWidget *>(m_serverLabel), static_cast<QWidget *>(m_ipLabel),
                              static_cast<QWidget *>(m_portLabel)})
        unstored->setEnabled(false);

    auto *grid = new QGridLayout;
    grid->addWidget(m_typeLabel, 0, 0);
    grid->addWidget(m_msgType, 0, 1);
    grid->addWidget(m_formatLabel, 1, 0);
    grid->addWidget(m_msgFormat, 1, 1);
    grid->addWidget(m_addressLabel, 2, 0);
    grid->addWidget(m_msgAddress, 2, 1);
    grid->setColumnStretch(2, 1);
    auto *server = new QHBoxLayout;
    server->addWidget(m_ipLabel);
    server->addWidget(m_ip);
    server->addWidget(m_portLabel);
    server->addWidget(m_port);
    server->addStretch();
    auto *layout = new QVBoxLayout(m_formsFrame);
    layout->addWidget(m_defaultsLabel);
    layout->addLayout(grid);
    layout->addWidget(m_userDialog);
    layout->addWidget(m_updateBook);
    layout->addSpacing(8);
    layout->addWidget(m_serverLabel);
    layout->addLayout(server);
    layout->addStretch();
    return page;
}

// The button here is not tied to OK: its handler asks the crew and then runs the callback. The
// check box above it is stored with the other settings.
QWidget *SettingsForm::BuildMiscTab()
{
    auto *page = new QWidget;
    m_miscFrame = TabFrame(page, 4);
    m_inHarbourButton = new QCheckBox(m_miscFrame);
    m_inHarbourButton->setObjectName(QStringLiteral("CheckShowInHarbourButton"));
    m_resetHotlistLabel = new QLabel(m_miscFrame);
    m_resetHotlistLabel->setObjectName(QStringLiteral("LabelResetHotlist"));
    m_resetHotlist = new QPushButton(m_miscFrame);
    m_resetHotlist->setObjectName(QStringLiteral("ResetHotlistButton"));
    // As on the printer page, Enter must not set off this button by accident.
    m_resetHotlist->setAutoDefault(false);
    connect(m_resetHotlist, &QPushButton::clicked, this, &SettingsForm::ResetHotlistButton_Click);
    auto *reset = new QHBoxLayout;
    reset->addWidget(m_resetHotlistLabel);
    reset->addWidget(m_resetHotlist);
    reset->addStretch();
    auto *layout = new QVBoxLayout(m_miscFrame);
    layout->addWidget(m_inHarbourButton);
    layout->addLayout(reset);
    layout->addStretch();
    return page;
}

// The reset acts at once, after the crew said yes: OK and Cancel no longer matter to it.
void SettingsForm::ResetHotlistButton_Click()
{
    // The box lives on the heap because open() returns at once and the answer comes later through
    // finished; WA_DeleteOnClose then frees it. Having this window as parent, it also goes if the
    // form is destroyed first.
    auto *box = new QMessageBox(QMessageBox::Question, Caption(m_texts, ResetHotlistTitle, "Reset HotList ?"),
                                Caption(m_texts, ResetHotlistQuestion, "Are you sure you want to reset the hotlist ?"),
                                QMessageBox::Yes | QMessageBox::No, this);
    box->setObjectName(QStringLiteral("ResetHotlistQuestion"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // No is the default, so a hasty Enter leaves the hotlist as it is.
    box->setDefaultButton(QMessageBox::No);
    // The answer is read from the button clicked, and anything but Yes does nothing. An empty
    // callback is passed over, as calling an empty std::function would throw.
    connect(box, &QMessageBox::finished, this, [this, box] {
        if (box->standardButton(box->clickedButton()) == QMessageBox::Yes && m_resetHotList)
            m_resetHotList();
    });
    box->open();
}

// Runs at construction and on every LanguageChanged. Captions, titles and tips are replaced, while
// typed numbers, ticks and the open tab stay as they are.
void SettingsForm::LocalizeForm()
{
    const Localisation &t = m_texts;
    setWindowTitle(Caption(t, WindowCaption, "Brevanto settings"));
    // One entry for each tab, in the order in which BuildControls adds them; a page moved there
    // has to move here too, or it would carry another page's caption and tip.
    const struct
    {
        int captionId;
        const char *caption;
        int tipId;
        const char *tip;
    } tabs[] = {{PrinterTab, "Printer", PrinterTip, "Printer settings"},
                {Messages, "Messages", MessagesTip, "Message settings"},
                {ElectronicForms, "Electronic forms", FormsTip, "Electronic form settings"},
                {Misc, "Misc", MiscTip, "Misc settings"}};
    for (int i = 0; i < 4; ++i) {
        m_tabs->setTabText(i, Caption(t, tabs[i].captionId, tabs[i].caption));
        m_tabs->setTabToolTip(i, Caption(t, tabs[i].tipId, tabs[i].tip));
    }
    m_printerFrame->setTitle(Caption(t, PrinterFrame, "Printer"));
    m_messagesFrame->setTitle(Caption(t, Messages, "Messages"));
    m_formsFrame->setTitle(Caption(t, ElectronicForms, "Electronic forms"));
    m_miscFrame->setTitle(Caption(t, Misc, "Misc"));
    m_mobilePrinter->setText(Caption(t, UseMobilePrinter, "Use printer connected to mobile"));
    m_pcPrinter->setText(Caption(t, UsePcPrinter, "Use printer connected to PC"));
    m_pageLinesLabel->setText(Caption(t, LinesOnPage, "Lines on page:"));
    m_lineWidthLabel->setText(Caption(t, LineWidthCaption, "Line width (chars):"));
    m_wrapMarginLabel->setText(Caption(t, WrapMarginCaption, "Line wrap margin:"));
    m_default->setText(Caption(t, SetToDefault, "Set to default"));
    m_helpFrame->setTitle(Caption(t, Help, "Help"));
    m_allowRemoteConfig->setText(Caption(t, AllowRemoteConfig, "Allow Brevanto Remote Configuration"));
    m_newMessageInfo->setText(Caption(t, NewMessageInfo, "Show info box when new message is received"));
    m_printLabel->setText(Caption(t, PrintAutomatically, "Print the following message types automatically:"));
    m_printIncoming->setText(Caption(t, PrintIncoming, "Print incoming messages"));
    m_printEgcs->setText(Caption(t, PrintEgcs, "Print EGC messages"));
    m_printConfirmations->setText(Caption(t, PrintConfirmations, "Print confirmation on sent messages"));
    m_defaultsLabel->setText(Caption(t, DefaultSettings, "Default transmission settings:"));
    m_typeLabel->setText(Caption(t, MsgType, "Msg type:"));
    m_formatLabel->setText(Caption(t, Format, "Format:"));
    m_addressLabel->setText(Caption(t, Address, "Address:"));
    m_userDialog->setText(Caption(t, UserDialog, "Show user dialog before sending a message."));
    m_updateBook->setText(Caption(t, UpdateAddressBook, "Automatically update address book when sending message."));
    m_serverLabel->setText(Caption(t, ServerSettings, "Inm-C Network Interface Server settings:"));
    m_ipLabel->setText(Caption(t, ServerIp, "Server IP:"));
    m_portLabel->setText(Caption(t, Port, "Port:"));
    m_inHarbourButton->setText(Caption(t, ShowInHarbour, "Show In Harbour Button"));
    m_resetHotlistLabel->setText(Caption(t, ResetHotlistLabel, "Reset HotList"));
    m_resetHotlist->setText(Caption(t, ResetHotlist, "Reset"));
    m_ok->setText(Caption(t, Ok, "OK"));
    m_cancel->setText(Caption(t, Cancel, "Cancel"));
}

// Copies the stored settings into the controls. Setting the number fields fires textChanged and so
// writes the help label, which means the printer page must be complete by now.
void SettingsForm::ShowValues()
{
    const SettingsWindowValues values = m_options.Load();
    m_pageLines->setText(values.pageLines);
    m_lineWidth->setText(values.lineWidth);
    m_wrapMargin->setText(values.wrapMargin);
    m_newMessageInfo->setChecked(values.newMessageNotify);
    m_allowRemoteConfig->setChecked(values.allowRemoteConfig);
    m_msgAddress->setText(values.defaultMsgAddress);
    m_msgType->setEditText(values.defaultMsgType);
    m_msgFormat->setEditText(values.defaultMsgFormat);
    // Where automatic printing is not offered, the boxes are disabled but still get their stored
    // ticks. OKButton_Click reads ticks whether or not a box is enabled, so the stored choice is
    // saved back unchanged instead of being lost.
    const bool automaticPrint = m_options.AutomaticPrintOffered();
    for (QCheckBox *check : {m_printIncoming, m_printEgcs, m_printConfirmations})
        check->setEnabled(automaticPrint);
    m_printIncoming->setChecked(values.printIncomingMsg);
    m_printEgcs->setChecked(values.printEgcs);
    m_printConfirmations->setChecked(values.printMsgConf);
    m_inHarbourButton->setChecked(values.showInHarbourButton);
    m_tabs->setCurrentIndex(0);
    m_mobilePrinter->setEnabled(m_options.MobilePrinterOffered());
    // setChecked sends no click, so the matching PrintOption_Click is called by hand to enable or
    // disable the fields. A stored choice of the mobile's printer is shown as chosen even when
    // that printer is not offered and its button is disabled.
    if (values.useMesPrinter) {
        m_mobilePrinter->setChecked(true);
        PrintOption_Click(0);
    } else {
        m_pcPrinter->setChecked(true);
        PrintOption_Click(1);
    }
}

// Page lines, line width and wrap margin can be edited with index 0, the mobile's printer, and are
// disabled with index 1. Whether the mobile's printer may be chosen is asked anew on each call, so
// the button follows the current answer.
void SettingsForm::PrintOption_Click(int index)
{
    EnablePrinterFields(index == 0);
    m_mobilePrinter->setEnabled(m_options.MobilePrinterOffered());
}

// Switches the fields together with their labels and leaves the text in them untouched, so the
// numbers are back in use when the mobile's printer is chosen again.
void SettingsForm::EnablePrinterFields(bool enable)
{
    for (QWidget *control : {static_cast<QWidget *>(m_pageLines), static_cast<QWidget *>(m_lineWidth), static_cast<QWidget *>(m_wrapMargin),
                             static_cast<QWidget *>(m_pageLinesLabel), static_cast<QWidget *>(m_lineWidthLabel),
                             static_cast<QWidget *>(m_wrapMarginLabel)})
        control->setEnabled(enable);
}

// Writes the help of one item, with the current field values set into it. It is reached from
// textChanged, from eventFilter and from DefaultButton_Click; the last call decides what the panel
// shows.
void SettingsForm::UpdatePrinterHelpTexts(HelpItem item)
{
    const Localisation &t = m_texts;
    switch (item) {
    case HelpItem::MobilePrinter:
        m_help->setText(t.LoadResString(MobilePrinterHelp));
        return;
    case HelpItem::PcPrinter:
        m_help->setText(t.LoadResString(PcPrinterHelp));
        return;
    case HelpItem::PageLines:
        // The number is inserted as typed between two pieces of text, so an empty field leaves
        // nothing between them.
        m_help->setText(t.LoadResString(PageLinesHelp) + m_pageLines->text() + t.LoadResString(PageLinesHelpEnd));
        return;
    case HelpItem::LineWidth: {
        // The help names the range of line lengths that the margin allows: a width of 70 with a
        // margin of 3 gives 70 - 3 = 67 and 70 + 3 = 73. Numbers are needed here rather than the
        // raw text, and an empty field counts as 0, so an empty margin gives 70 twice.
        const long long width = FieldNumber(*m_lineWidth);
        const long long margin = FieldNumber(*m_wrapMargin);
        m_help->setText(t.LoadResString(LineWidthHelp) + QString::number(width - margin) + u' ' + t.LoadResString(And) + u' '
                        + QString::number(width + margin) + t.LoadResString(CharactersHelpEnd));
        return;
    }
    case HelpItem::WrapMargin:
        m_help->setText(t.LoadResString(WrapMarginHelp) + m_wrapMargin->text() + t.LoadResString(CharactersHelpEnd));
        return;
    }
}

// The focus and the labels' clicks show the help of their item; a printer field left empty
// becomes 0.
bool SettingsForm::eventFilter(QObject *watched, QEvent *event)
{
    // Pairs each watched widget with its help item; a field and its label share one. A new printer
    // field needs its entries here as well as the installed filter, or its help will not appear on
    // focus.
    const struct
    {
        QObject *control;
        HelpItem item;
    } items[] = {{m_mobilePrinter, HelpItem::MobilePrinter}, {m_pcPrinter, HelpItem::PcPrinter},
                 {m_pageLines, HelpItem::PageLines},         {m_pageLinesLabel, HelpItem::PageLines},
                 {m_lineWidth, HelpItem::LineWidth},         {m_lineWidthLabel, HelpItem::LineWidth},
                 {m_wrapMargin, HelpItem::WrapMargin},       {m_wrapMarginLabel, HelpItem::WrapMargin}};
    // A QLabel takes no focus by default, so a mouse press on it counts instead. For the fields
    // and radio buttons the press is ignored, since FocusIn reports them, by mouse or by keyboard.
    const bool shows = event->type() == QEvent::FocusIn || (event->type() == QEvent::MouseButtonPress && qobject_cast<QLabel *>(watched));
    for (const auto &entry : items)
        if (entry.control == watched && shows)
            UpdatePrinterHelpTexts(entry.item);
    // The 0 is put in when the field is left, not while typing, so the crew can clear a field and
    // enter a new number. The setText also fires textChanged and shows that field's help; the
    // FocusIn of the next widget comes afterwards and replaces it if that widget has help of its
    // own.
    if (event->type() == QEvent::FocusOut)
        for (QLineEdit *field : {m_pageLines, m_lineWidth, m_wrapMargin})
            if (field == watched && field->text().isEmpty())
                field->setText(QStringLiteral("0"));
    // The event goes on to the base class and is not swallowed here, so the widgets still handle
    // their focus and clicks as usual.
    return QDialog::eventFilter(watched, event);
}

// Puts 53 lines, a width of 70 and a margin of 3 into the fields and chooses the PC's printer.
// Nothing is stored yet: Cancel still drops these values. The numbers are set although the choice
// of printer disables their fields, and OK saves them all the same.
void SettingsForm::DefaultButton_Click()
{
    m_pageLines->setText(QStringLiteral("53"));
    m_lineWidth->setText(QStringLiteral("70"));
    m_wrapMargin->setText(QStringLiteral("3"));
    m_pcPrinter->setChecked(true);
    PrintOption_Click(1);
    // The button is visible only while the window is shown with the printer page in front; at
    // other times the focus is left where it is.
    if (m_pcPrinter->isVisible())
        m_pcPrinter->setFocus();
    // Has to come last: each setText above that changed a field has put that field's help into the
    // panel. The direct call also covers the case where no FocusIn arrives, because the button was
    // not visible or already had the focus.
    UpdatePrinterHelpTexts(HelpItem::PcPrinter);
}

// Gathers the same members that ShowValues fills, from enabled and disabled controls alike. A
// setting added to one of the two needs its line in the other; left out here, it would reach Save
// with its default value.
void SettingsForm::OKButton_Click()
{
    SettingsWindowValues values;
    values.useMesPrinter = m_mobilePrinter->isChecked();
    values.pageLines = m_pageLines->text();
    values.lineWidth = m_lineWidth->text();
    values.wrapMargin = m_wrapMargin->text();
    values.newMessageNotify = m_newMessageInfo->isChecked();
    values.allowRemoteConfig = m_allowRemoteConfig->isChecked();
    values.printIncomingMsg = m_printIncoming->isChecked();
    values.printEgcs = m_printEgcs->isChecked();
    values.printMsgConf = m_printConfirmations->isChecked();
    values.defaultMsgAddress = m_msgAddress->text();
    values.defaultMsgType = m_msgType->currentText();
    values.defaultMsgFormat = m_msgFormat->currentText();
    values.showInHarbourButton = m_inHarbourButton->isChecked();
    // Saved follows Save, so whoever listens and reads the settings finds the new values, and it
    // precedes accept, so listeners run before the window closes.
    m_options.Save(values);
    emit Saved();
    accept();
}
