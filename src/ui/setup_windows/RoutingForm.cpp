/*
 * Shows and edits the routing of the incoming streams, the local-printer setting and the three
 * program folders. The constructor builds the controls without captions, lets LocalizeForm fill
 * these in and ShowValues set the state from RoutingSetup. A stream's three boxes travel as one
 * bit mask, which ShowValues unpacks and OKButton_Click packs again, so the two must agree on the
 * bits. Ticks and the printer setting reach RoutingSetup on OK, while a folder choice is handed to
 * it as soon as the browser returns.
 */
#include "RoutingForm.h"

#include "ButtonRow.h"

#include "reporting_windows/OkCancelButtons.h"
#include "ui_support/Caption.h"
#include "ui_support/CentreOverMainWindow.h"

#include "routing/RoutingSetup.h"

#include "files/PathHelpers.h"
#include "l10n/Localisation.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace
{
// Numbers of the translated texts. LocalizeForm passes each with its English wording to Caption,
// so a number and its wording must be kept in step.
enum TextId
{
    Cancel = 9,
    WindowCaption = 321,
    Ok = 1906,
    InboxButton = 1932,
    EgcButton = 1936,
    Off = 2422,
    Modem = 2423,
    Pc = 2424,
    LocalPrinterSetting = 2425,
    SentItemsButton = 2426,
    ColumnHeads = 2432
};

const QString BrowseTitle = QStringLiteral("Select A Directory");

// The position in this table is the stream's index everywhere in the window: in m_rows, in the
// routes that ShowValues reads and in the masks that OKButton_Click hands over. Changing the order
// here without changing it in RoutingListing would put ticks on the wrong stream.
const struct
{
    const char *name;   // of the row's boxes: "Mail" gives "MailDisk", "MailLocalPrinter", "MailRemotePrinter"
    int captionId;
    const char *caption;
} Rows[RoutingListing::StreamCount] = {{"Mail", 2431, "Mail"},
                                       {"System", 2430, "EGC System Messages"},
                                       {"FleetNET", 2429, "EGC FleetNET Messages"},
                                       {"Safety", 2428, "EGC SafetyNET Safety"},
                                       {"Distress", 2427, "EGC SafetyNET Urgent+Distress"}};

// Positions in Rows, which must move with the table; BuildControls uses them to pick the two disk
// boxes that cannot be unticked by hand.
constexpr int SafetyRow = 3;
constexpr int DistressRow = 4;
}

// The order matters: LocalizeForm and ShowValues use the widgets that BuildControls makes, and the
// window takes its size after the captions are in, before it is centred.
RoutingForm::RoutingForm(RoutingSetup &routing, const Localisation &texts, FolderBrowser browse, QWidget *mainWindow)
    : QDialog(mainWindow), m_routing(routing), m_texts(texts), m_browse(std::move(browse))
{
    setObjectName(QStringLiteral("RoutingForm"));
    BuildControls();
    LocalizeForm();
    connect(&texts, &Localisation::LanguageChanged, this, &RoutingForm::LocalizeForm);
    ShowValues();
    // The next window starts from what the transceiver says then.
    connect(this, &QDialog::finished, &routing, &RoutingSetup::WindowClosed);
    adjustSize();
    CentreOverMainWindow(*this, mainWindow);
}

void RoutingForm::BuildControls()
{
    auto *streams = new QGridLayout;
    for (int column = 0; column < 3; ++column) {
        m_columnHeads[column] = new QLabel(this);
        m_columnHeads[column]->setObjectName(QStringLiteral("ColumnHead_%1").arg(column));
        // Grid row 0 and column 0 are taken by the heads and the stream captions, hence the added
        // 1 here and in the rows below.
        streams->addWidget(m_columnHeads[column], 0, column + 1, Qt::AlignHCenter);
    }
    for (int i = 0; i < RoutingListing::StreamCount; ++i) {
        const QString name = QLatin1String(Rows[i].name);
        Row &row = m_rows[i];
        row.caption = new QLabel(this);
        row.disk = new QCheckBox(this);
        row.disk->setObjectName(name + QStringLiteral("Disk"));
        row.localPrinter = new QCheckBox(this);
        row.localPrinter->setObjectName(name + QStringLiteral("LocalPrinter"));
        row.remotePrinter = new QCheckBox(this);
        row.remotePrinter->setObjectName(name + QStringLiteral("RemotePrinter"));
        streams->addWidget(row.caption, i + 1, 0);
        streams->addWidget(row.disk, i + 1, 1, Qt::AlignHCenter);
        streams->addWidget(row.localPrinter, i + 1, 2, Qt::AlignHCenter);
        streams->addWidget(row.remotePrinter, i + 1, 3, Qt::AlignHCenter);
    }
    // The safety and distress broadcasts always go to the transceiver's disk.
    for (QCheckBox *disk : {m_rows[SafetyRow].disk, m_rows[DistressRow].disk})
        connect(disk, &QCheckBox::clicked, disk, [disk](bool checked) {
            // The tick is put back after the click has cleared it. The signal clicked comes from
            // the user's action and not from setChecked, so this does not call itself, and
            // ShowValues sets the box without passing through here.
            if (!checked)
                disk->setChecked(true);
        });

    m_printerGroup = new QGroupBox(this);
    m_printerGroup->setObjectName(QStringLiteral("LocalPrinterFrame"));
    // The group is exclusive, so choosing one setting clears the other two. It may also stand with
    // none chosen, until the first choice is made.
    m_printerChoice = new QButtonGroup(this);
    m_pc = new QRadioButton(m_printerGroup);
    m_pc->setObjectName(QStringLiteral("OptionPC"));
    m_modem = new QRadioButton(m_printerGroup);
    m_modem->setObjectName(QStringLiteral("OptionModem"));
    m_off = new QRadioButton(m_printerGroup);
    m_off->setObjectName(QStringLiteral("OptionOFF"));
    auto *printerRow = new QHBoxLayout(m_printerGroup);
    for (QRadioButton *option : {m_pc, m_modem, m_off}) {
        m_printerChoice->addButton(option);
        printerRow->addWidget(option);
    }
    printerRow->addStretch();
    // These handlers hear clicks but not setChecked, which is why ShowValues calls
    // EnableLocalPrinters itself after marking a setting.
    connect(m_pc, &QRadioButton::clicked, this, [this] { EnableLocalPrinters(true); });
    connect(m_modem, &QRadioButton::clicked, this, [this] { EnableLocalPrinters(true); });
    connect(m_off, &QRadioButton::clicked, this, [this] { EnableLocalPrinters(false); });

    auto *folders = new QGridLayout;
    // The field and button are taken as references to the member pointers, so that the call stores
    // the new widgets in the form as well as in the grid.
    const auto folderRow = [this, folders](int row, QLineEdit *&field, QPushButton *&button, const char *fieldName,
                                           const char *buttonName) {
        field = new QLineEdit(this);
        field->setObjectName(QLatin1String(fieldName));
        // The path cannot be typed: it changes through ChooseFolder, which shows what RoutingSetup
        // returns.
        field->setReadOnly(true);
        field->setMinimumWidth(field->fontMetrics().averageCharWidth() * 40);
        button = new QPushButton(this);
        button->setObjectName(QLatin1String(buttonName));
        // Without this, Enter could press a folder button in the dialog and open the browser
        // instead of confirming the window.
        button->setAutoDefault(false);
        folders->addWidget(button, row, 0);
        folders->addWidget(field, row, 1);
    };
    folderRow(0, m_inboxPath, m_inboxButton, "InboxPath", "InboxPathButton");
    folderRow(1, m_outboxPath, m_outboxButton, "OutboxPath", "OutboxPathButton");
    folderRow(2, m_egcPath, m_egcButton, "EGCPath", "EGCPathButton");
    connect(m_inboxButton, &QPushButton::clicked, this, &RoutingForm::InboxPathButton_Click);
    connect(m_outboxButton, &QPushButton::clicked, this, &RoutingForm::OutboxPathButton_Click);
    connect(m_egcButton, &QPushButton::clicked, this, &RoutingForm::EGCPathButton_Click);

    // The captions are left empty here because LocalizeForm sets them, at the start and after a
    // change of language.
    const OkCancelButtons buttons(this, QString(), QString());
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;
    connect(m_ok, &QPushButton::clicked, this, &RoutingForm::OKButton_Click);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(streams);
    layout->addWidget(m_printerGroup);
    layout->addLayout(folders);
    layout->addLayout(ButtonRow(m_ok, m_cancel));
}

// Runs once from the constructor and again on LanguageChanged. It touches captions alone, so
// ticks, paths and the printer setting not yet confirmed survive a change of language.
void RoutingForm::LocalizeForm()
{
    const Localisation &t = m_texts;
    setWindowTitle(Caption(t, WindowCaption, "Routing"));
    // One text heads the three columns, its words apart by runs of blanks.
    const QStringList heads = Caption(t, ColumnHeads, "Disk          Local Printer   Remote Printer")
                                  .split(QRegularExpression(QStringLiteral("\\s{2,}")), Qt::SkipEmptyParts);
    // The split needs two or more blanks, so the single one inside "Local Printer" stays: the
    // English text gives "Disk", "Local Printer" and "Remote Printer". If a translation yields
    // fewer parts, value() returns an empty string and the head is blank.
    for (int column = 0; column < 3; ++column)
        m_columnHeads[column]->setText(heads.value(column));
    for (int i = 0; i < RoutingListing::StreamCount; ++i)
        m_rows[i].caption->setText(Caption(t, Rows[i].captionId, Rows[i].caption));
    m_printerGroup->setTitle(Caption(t, LocalPrinterSetting, "Local Printer Setting:"));
    m_pc->setText(Caption(t, Pc, "PC"));
    m_modem->setText(Caption(t, Modem, "Modem"));
    m_off->setText(Caption(t, Off, "OFF"));
    m_inboxButton->setText(Caption(t, InboxButton, "Inbox"));
    m_outboxButton->setText(Caption(t, SentItemsButton, "Sent Items"));
    m_egcButton->setText(Caption(t, EgcButton, "EGC"));
    m_ok->setText(Caption(t, Ok, "OK"));
    m_cancel->setText(Caption(t, Cancel, "Cancel"));
}

// Fills the controls from RoutingSetup. What may be chosen and what is chosen are separate flags,
// so a setting can be shown as chosen while its button is disabled.
void RoutingForm::ShowValues()
{
    m_inboxPath->setText(m_routing.FolderOf(RoutingSetup::Folder::Inbox));
    m_outboxPath->setText(m_routing.FolderOf(RoutingSetup::Folder::Outbox));
    m_egcPath->setText(m_routing.FolderOf(RoutingSetup::Folder::Egc));
    const RoutingSetup::WindowValues &values = m_routing.Values();
    const PrinterChoices &printer = values.printer;
    m_pc->setEnabled(printer.PcAvailable);
    m_modem->setEnabled(printer.ModemAvailable);
    m_off->setEnabled(printer.OffAvailable);
    // The three tests are independent: with more than one flag set, the last one wins, and with
    // none the buttons stay clear and the local-printer boxes stay enabled as they were built.
    if (printer.PcChosen) {
        m_pc->setChecked(true);
        EnableLocalPrinters(true);
    }
    if (printer.ModemChosen) {
        m_modem->setChecked(true);
        EnableLocalPrinters(true);
    }
    if (printer.OffChosen) {
        m_off->setChecked(true);
        EnableLocalPrinters(false);
    }
    for (int i = 0; i < RoutingListing::StreamCount; ++i) {
        // Bit 1 is the disk, 2 the local printer and 4 the remote printer: a mask of 5 ticks disk
        // and remote printer and leaves the local printer clear.
        const int mask = values.routes[i];
        m_rows[i].disk->setChecked((mask & 1) != 0);
        m_rows[i].localPrinter->setChecked((mask & 2) != 0);
        m_rows[i].remotePrinter->setChecked((mask & 4) != 0);
    }
}

// A disabled box keeps its mark and still counts.
void RoutingForm::EnableLocalPrinters(bool enable)
{
    for (const Row &row : m_rows)
        row.localPrinter->setEnabled(enable);
}

// Packs the boxes by the same bits as ShowValues: disk and local printer ticked give 1 + 2 + 0 =
// 3. Disabled boxes are read like the others.
void RoutingForm::OKButton_Click()
{
    std::array<int, RoutingListing::StreamCount> masks{};
    for (int i = 0; i < RoutingListing::StreamCount; ++i)
        masks[i] = (m_rows[i].disk->isChecked() ? 1 : 0) + (m_rows[i].localPrinter->isChecked() ? 2 : 0)
            + (m_rows[i].remotePrinter->isChecked() ? 4 : 0);
    // None stays when no button is marked, as when the window opened without a known setting and
    // the crew chose nothing.
    RoutingSetup::LocalPrinter printer = RoutingSetup::LocalPrinter::None;
    if (m_pc->isChecked())
        printer = RoutingSetup::LocalPrinter::Pc;
    else if (m_modem->isChecked())
        printer = RoutingSetup::LocalPrinter::Modem;
    else if (m_off->isChecked())
        printer = RoutingSetup::LocalPrinter::Off;
    // Apply must come before accept, because accept emits finished, which tells RoutingSetup that
    // the window has closed.
    m_routing.Apply(masks, printer);
    accept();
}

// Runs the browser from the folder now shown and passes the outcome to RoutingSetup. An empty
// outcome, from the browser or because none was given, is passed on too; the field then shows
// whatever RoutingSetup answers.
void RoutingForm::ChooseFolder(RoutingSetup::Folder folder, QLineEdit *field)
{
    QString start = field->text();
    // One closing separator is dropped, so "C:\Mail\" starts the browser at "C:\Mail". The size
    // test keeps a lone "/" from becoming empty.
    if (start.size() > 1 && (start.endsWith(u'/') || start.endsWith(u'\\')))
        start.chop(1);
    const QString chosen = m_browse ? m_browse(this, BrowseTitle, start) : QString();
    field->setText(m_routing.ChooseFolder(folder, chosen));
}

void RoutingForm::InboxPathButton_Click()
{
    ChooseFolder(RoutingSetup::Folder::Inbox, m_inboxPath);
}

void RoutingForm::OutboxPathButton_Click()
{
    // The outbox folder is the one whose button reads "Sent Items".
    ChooseFolder(RoutingSetup::Folder::Outbox, m_outboxPath);
}

void RoutingForm::EGCPathButton_Click()
{
    ChooseFolder(RoutingSetup::Folder::Egc, m_egcPath);
}
