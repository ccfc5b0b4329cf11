/*
 * Lets the operator choose a serial port or a network address and hands the choice to
 * ConnectionSetup, which does the connecting. Each showing takes hold of the link, reads the
 * stored way and, if needed, starts a discovery; hiding gives the link back. OK on the network way
 * may only begin a wait: the buttons then stay off until the setup object's Finished signal
 * reaches OnFinished, while a timer started by WaitStarted limits the wait. m_searching marks a
 * discovery this window asked for, so that only its result refills the address list.
 */
#include "CommSettingsForm.h"

#include "ButtonRow.h"

#include "reporting_windows/OkCancelButtons.h"
#include "ui_support/Caption.h"
#include "ui_support/CentreOverMainWindow.h"
#include "ui_support/GrowToContents.h"

#include "transport/ComPortSettings.h"
#include "transport/ConnectionSetup.h"
#include "transport/DeviceDiscovery.h"

#include "l10n/Localisation.h"
#include "settings/CConfiguration.h"
#include "settings/SettingsTable.h"
#include "text/TextHelpers.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
// Ids of the translated texts. Captions pass through Caption together with an English wording,
// while messages and placeholders are loaded by id alone.
enum TextId
{
    Cancel = 9,
    InfoCaption = 12,
    Ok = 1906,
    Clear = 2197,
    MinicSilent = 3048,
    TcpTimeOut = 3049,
    SelectFromList = 3056,
    AddressRefused = 3207,
    FixedAddressRefused = 3208,
    RebootQuestion = 3209,
    WindowCaption = 4951,
    SerialFrame = 4952,
    LanFrame = 4953,
    PortLabel = 4954,
    BaudLabel = 4955,
    SerialOption = 4956,
    LanOption = 4957,
    PcAddressLabel = 4958,
    TcuAddressLabel = 4959,
    FixedFrame = 5110,
    SetFixed = 5111,
    UseFixed = 5112,
    GettingAddresses = 5113,
    SelectSerialPort = 5114
};

// Also the delay before the timer's first tick after a showing, which is why ApplyLanWay writes
// the address once by itself.
constexpr int PcAddressRefreshMs = 5000;

// The address box's texts that are no address: "<" and ">" around them.
QString Placeholder(const Localisation &texts, int id)
{
    return u'<' + texts.LoadResString(id) + u'>';
}
}

CommSettingsForm::CommSettingsForm(Services services, QWidget *mainWindow)
    : QDialog(mainWindow), m_services(services), m_mainWindow(mainWindow), m_timeOutTimer(new QTimer(this)),
      m_pcAddressTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("CommSettingsForm"));
    // The controls must exist before SetCaptions writes into them and before the stored values are
    // filled in below.
    BuildControls();
    SetCaptions();
    m_timeOutTimer->setObjectName(QStringLiteral("TimeOutTimer"));
    m_timeOutTimer->setSingleShot(true);
    m_pcAddressTimer->setObjectName(QStringLiteral("Timer1"));
    m_pcAddressTimer->setInterval(PcAddressRefreshMs);
    connect(m_timeOutTimer, &QTimer::timeout, this, &CommSettingsForm::TimeOutTimer_Timer);
    connect(m_pcAddressTimer, &QTimer::timeout, this, &CommSettingsForm::Timer1_Timer);
    // The setup object decides how long to wait; a new WaitStarted restarts the single-shot timer
    // with the new length.
    connect(&services.setup, &ConnectionSetup::WaitStarted, m_timeOutTimer, [this](int ms) { m_timeOutTimer->start(ms); });
    connect(&services.setup, &ConnectionSetup::Finished, this, &CommSettingsForm::OnFinished);
    connect(&services.discovery, &DeviceDiscovery::Finished, this, [this] {
        // The exchange uses up the flag, so a discovery started elsewhere leaves the list alone.
        // If the operator has gone over to the serial way meanwhile, the flag is cleared but the
        // list is not refilled.
        if (std::exchange(m_searching, false) && m_lanOption->isChecked())
            FillTcuAddressList();
    });
    connect(&services.texts, &Localisation::LanguageChanged, this, &CommSettingsForm::SetCaptions);

    // This empties both serial lists, so it must run before FillComPortSettings, which adds the
    // speeds and selects the stored entries.
    FillComPortList();
    m_tcuAddresses->setEditText(services.settings.GetIniValue(QStringLiteral("[IP Settings]")));
    FillComPortSettings();
    // Only a first state: showEvent checks the button of the stored way. Checking from code emits
    // no clicked signal, so no discovery starts here.
    m_lanOption->setChecked(true);
    // Its whole contents: adjustSize would keep it to two thirds of a small screen, narrower
    // than the longer French and Russian captions ask.
    resize(sizeHint());
    CentreOverMainWindow(*this, mainWindow);
}

// Released while it holds the connection: the network link takes it back.
CommSettingsForm::~CommSettingsForm()
{
    // Needed besides hideEvent: once this destructor has run, hiding done by the base class no
    // longer reaches the override here.
    m_services.setup.HoldLanLink(false);
}

void CommSettingsForm::BuildControls()
{
    // Both radio buttons have the window as parent, which makes them exclude each other. Moved
    // into their group boxes, they could both be checked at once.
    m_serialOption = new QRadioButton(this);
    m_serialOption->setObjectName(QStringLiteral("Option1"));
    m_lanOption = new QRadioButton(this);
    m_lanOption->setObjectName(QStringLiteral("Option2"));

    m_serialFrame = new QGroupBox(this);
    m_serialFrame->setObjectName(QStringLiteral("Frame1"));
    m_portLabel = new QLabel(m_serialFrame);
    m_portLabel->setObjectName(QStringLiteral("Label1"));
    m_ports = new QComboBox(m_serialFrame);
    m_ports->setObjectName(QStringLiteral("ComPortList"));
    m_ports->setMinimumContentsLength(20);
    // The width follows the 20 characters set above and not the longest entry, so a long port name
    // cannot widen the window.
    m_ports->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_baudLabel = new QLabel(m_serialFrame);
    m_baudLabel->setObjectName(QStringLiteral("Label2"));
    m_bauds = new QComboBox(m_serialFrame);
    m_bauds->setObjectName(QStringLiteral("BaudRateList"));
    auto *serialGrid = new QGridLayout(m_serialFrame);
    serialGrid->addWidget(m_portLabel, 0, 0);
    serialGrid->addWidget(m_ports, 0, 1);
    serialGrid->addWidget(m_baudLabel, 1, 0);
    serialGrid->addWidget(m_bauds, 1, 1);
    serialGrid->setRowStretch(2, 1);

    m_lanFrame = new QGroupBox(this);
    m_lanFrame->setObjectName(QStringLiteral("Frame2"));
    m_tcuLabel = new QLabel(m_lanFrame);
    m_tcuLabel->setObjectName(QStringLiteral("Label7"));
    m_tcuAddresses = new QComboBox(m_lanFrame);
    m_tcuAddresses->setObjectName(QStringLiteral("TcuIpAdrList"));
    m_tcuAddresses->setEditable(true);
    // Enter in the edit field would otherwise add the typed text to the list of discovered
    // addresses.
    m_tcuAddresses->setInsertPolicy(QComboBox::NoInsert);
    m_tcuAddresses->setMinimumContentsLength(22);
    m_tcuAddresses->setEditText(Placeholder(m_services.texts, SelectFromList));
    m_pcLabel = new QLabel(m_lanFrame);
    m_pcLabel->setObjectName(QStringLiteral("Label6"));
    m_pcAddress = new QLabel(m_lanFrame);
    m_pcAddress->setObjectName(QStringLiteral("PCIPAdr"));
    m_pcAddress->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_fixedFrame = new QGroupBox(m_lanFrame);
    m_fixedFrame->setObjectName(QStringLiteral("FixedTcuAddressFrame"));
    m_useFixed = new QCheckBox(m_fixedFrame);
    m_useFixed->setObjectName(QStringLiteral("FFIP"));
    m_forcedIp = new QLineEdit(m_fixedFrame);
    m_forcedIp->setObjectName(QStringLiteral("ForcedIP"));
    m_forcedIp->setMaxLength(15);
    m_forcedIp->setMinimumWidth(m_forcedIp->fontMetrics().horizontalAdvance(QStringLiteral("255.255.255.255")) + 16);
    m_setFixed = new QPushButton(m_fixedFrame);
    m_setFixed->setObjectName(QStringLiteral("SetFixedIpButton"));
    m_setFixed->setAutoDefault(false);
    m_clearFixed = new QPushButton(m_fixedFrame);
    m_clearFixed->setObjectName(QStringLiteral("ClearFixedIpButton"));
    m_clearFixed->setAutoDefault(false);
    auto *fixedRow = new QHBoxLayout(m_fixedFrame);
    fixedRow->addWidget(m_useFixed);
    fixedRow->addWidget(m_forcedIp, 1);
    fixedRow->addWidget(m_setFixed);
    fixedRow->addWidget(m_clearFixed);

    auto *lanGrid = new QGridLayout(m_lanFrame);
    lanGrid->addWidget(m_tcuLabel, 0, 0);
    lanGrid->addWidget(m_tcuAddresses, 0, 1);
    lanGrid->addWidget(m_pcLabel, 1, 0);
    lanGrid->addWidget(m_pcAddress, 1, 1);
    lanGrid->addWidget(m_fixedFrame, 2, 0, 1, 2);

    const OkCancelButtons buttons(this, QString(), QString());
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;

    auto *ways = new QGridLayout;
    ways->addWidget(m_serialOption, 0, 0);
    ways->addWidget(m_lanOption, 0, 1);
    ways->addWidget(m_serialFrame, 1, 0);
    ways->addWidget(m_lanFrame, 1, 1);
    ways->setColumnStretch(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(ways);
    layout->addLayout(ButtonRow(m_ok, m_cancel));

    // The clicked signals come from the operator, not from setChecked. With toggled instead, the
    // setChecked calls in the constructor and in showEvent could start a discovery of their own.
    connect(m_serialOption, &QRadioButton::clicked, this, &CommSettingsForm::ApplySerialWay);
    connect(m_lanOption, &QRadioButton::clicked, this, &CommSettingsForm::Option2_Click);
    connect(m_useFixed, &QCheckBox::clicked, this, [this](bool fixed) { UseFixedTcuAddress(fixed); });
    connect(m_ok, &QPushButton::clicked, this, &CommSettingsForm::OKButton_Click);
    connect(m_setFixed, &QPushButton::clicked, this, &CommSettingsForm::SetFixedIpButton_Click);
    connect(m_clearFixed, &QPushButton::clicked, this, &CommSettingsForm::ClearFixedIpButton_Click);
}

// Runs once while the window is built and again at each language change, so it touches captions
// only and leaves lists, choices and typed addresses as they are.
void CommSettingsForm::SetCaptions()
{
    const Localisation &texts = m_services.texts;
    setWindowTitle(Caption(texts, WindowCaption, "Communication setup"));
    m_cancel->setText(Caption(texts, Cancel, "Cancel"));
    m_clearFixed->setText(Caption(texts, Clear, "Clear"));
    m_serialFrame->setTitle(Caption(texts, SerialFrame, "Serial Port Settings"));
    m_lanFrame->setTitle(Caption(texts, LanFrame, "LAN Port Settings"));
    m_portLabel->setText(Caption(texts, PortLabel, "Com port:"));
    m_baudLabel->setText(Caption(texts, BaudLabel, "Baud rate:"));
    m_serialOption->setText(Caption(texts, SerialOption, "Serial Communication"));
    m_lanOption->setText(Caption(texts, LanOption, "LAN Communication"));
    m_pcLabel->setText(Caption(texts, PcAddressLabel, "PC IP address:"));
    m_tcuLabel->setText(Caption(texts, TcuAddressLabel, "TCU IP address:"));
    m_fixedFrame->setTitle(Caption(texts, FixedFrame, "Set fixed TCU IP address"));
    m_useFixed->setText(Caption(texts, UseFixed, "Fixed address:"));
    m_setFixed->setText(Caption(texts, SetFixed, "Set"));
    m_ok->setText(Caption(texts, Ok, "OK"));
    // Fills the label the first time only; a later language change keeps the address already
    // shown.
    if (m_pcAddress->text().isEmpty())
        m_pcAddress->setText(QStringLiteral("0.0.0.0"));
    GrowToContents(*this);
}

// The ports are looked for without disturbing the one open for the transceiver.
void CommSettingsForm::FillComPortList()
{
    m_ports->clear();
    m_bauds->clear();
    const QString stored = ComPortSettings::DeviceName(m_services.settings.GetIniValue(QStringLiteral("[COM port]")));
    // The stored name goes along with the request, as FillComPortSettings looks for that same name
    // among the choices.
    m_ports->addItems(ConnectionSetup::ComPortChoices(stored));
}

void CommSettingsForm::FillComPortSettings()
{
    m_bauds->addItems(ConnectionSetup::BaudRates());
    SettingsTable &settings = m_services.settings;
    const int port = m_ports->findText(ComPortSettings::DeviceName(settings.GetIniValue(QStringLiteral("[COM port]"))));
    // The stored port if it is listed, otherwise the first one; -1, no selection, when the list is
    // empty.
    m_ports->setCurrentIndex(port >= 0 ? port : (m_ports->count() > 0 ? 0 : -1));
    const QString baud = TextHelpers::GetField(1, QStringLiteral(","), settings.GetIniValue(QStringLiteral("[COM Settings]")));
    const int speed = m_bauds->findText(baud);
    // An unknown or absent speed selects the first entry. This changes only what is shown; nothing
    // is written to the settings here.
    m_bauds->setCurrentIndex(speed >= 0 ? speed : 0);
}

// Replaces the whole list with the addresses the configuration holds now. Text typed into the box
// is lost, so this runs at a showing or when a discovery ends, not while the operator is editing.
void CommSettingsForm::FillTcuAddressList()
{
    m_tcuAddresses->clear();
    const QStringList found = m_services.configuration.SlpTcuAddresses();
    for (const QString &address : found)
        if (!address.isEmpty())
            m_tcuAddresses->addItem(address);
    const QString stored = m_services.settings.GetIniValue(QStringLiteral("[IP Settings]"));
    // Must come after the items: the first item added to an empty combo box becomes current and
    // puts its own text in the field. The stored address is shown even if the discovery did not
    // find it.
    m_tcuAddresses->setEditText(stored.isEmpty() ? Placeholder(m_services.texts, SelectFromList) : stored);
}

// Each showing takes the stored way; the units are looked for only when none is known.
void CommSettingsForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Paired with the release in hideEvent; each way of hiding the window passes through there.
    m_services.setup.HoldLanLink(true);
    m_pcAddressTimer->start();
    // Any value other than LAN, a missing one included, selects the serial way.
    if (m_services.settings.GetIniValue(QStringLiteral("[HOST Interface]")) == QStringLiteral("LAN")) {
        m_lanOption->setChecked(true);
        ApplyLanWay();
        if (m_services.configuration.SlpTcuAddressCount() == 0 && !m_searching) {
            // Set before the call, so that the result is recognised even if Finished were emitted
            // from within it.
            m_searching = true;
            m_services.discovery.FindSlpDevices();
        }
        // With a discovery running, the list waits for the Finished handler; otherwise the known
        // addresses are shown at once.
        if (!m_searching)
            FillTcuAddressList();
    } else {
        m_serialOption->setChecked(true);
        ApplySerialWay();
    }
    EnableFixedAddressFrame(m_services.setup.ControlUnitConnected());
}

// Undoes what showEvent began. A running discovery is not stopped: m_searching stays set, and its
// result may fill the list while the window is hidden.
void CommSettingsForm::hideEvent(QHideEvent *event)
{
    m_pcAddressTimer->stop();
    m_services.setup.HoldLanLink(false);
    QDialog::hideEvent(event);
}

// The close box releases the window, but not while it waits for the control unit.
void CommSettingsForm::closeEvent(QCloseEvent *event)
{
    if (m_services.setup.Waiting()) {
        event->ignore();
        return;
    }
    // Set only now, because OK and Cancel merely hide the window and must leave it alive.
    // QDialog::closeEvent calls reject(), which hides the window; if it stayed visible, the close
    // would be ignored.
    setAttribute(Qt::WA_DeleteOnClose);
    QDialog::closeEvent(event);
}

// Escape arrives here too. The base method is not called, so the window hides without emitting
// rejected() or finished().
void CommSettingsForm::reject()
{
    if (!m_services.setup.Waiting())
        CancelButton_Click();
}

void CommSettingsForm::Timer1_Timer()
{
    // The timer rests while the window is hidden; the test also covers a direct call, since the
    // method is public.
    if (isVisible())
        m_pcAddress->setText(m_services.setup.PcAddress());
}

void CommSettingsForm::ApplySerialWay()
{
    // The casts give the braced list a single element type; with the mixed control types the loop
    // would not compile.
    for (QWidget *control : {static_cast<QWidget *>(m_ports), static_cast<QWidget *>(m_bauds), static_cast<QWidget *>(m_serialFrame),
                             static_cast<QWidget *>(m_portLabel), static_cast<QWidget *>(m_baudLabel)})
        control->setEnabled(true);
    for (QWidget *control : {static_cast<QWidget *>(m_tcuLabel), static_cast<QWidget *>(m_tcuAddresses), static_cast<QWidget *>(m_useFixed),
                             static_cast<QWidget *>(m_forcedIp), static_cast<QWidget *>(m_lanFrame), static_cast<QWidget *>(m_pcLabel),
                             static_cast<QWidget *>(m_pcAddress)})
        control->setEnabled(false);
    // The fixed-address frame lies inside the LAN frame, so even when enabled here it stays
    // unusable until the LAN frame is enabled again.
    EnableFixedAddressFrame(m_services.setup.ControlUnitConnected());
}

void CommSettingsForm::ApplyLanWay()
{
    for (QWidget *control : {static_cast<QWidget *>(m_lanFrame), static_cast<QWidget *>(m_useFixed), static_cast<QWidget *>(m_pcLabel),
                             static_cast<QWidget *>(m_pcAddress)})
        control->setEnabled(true);
    // The address label and list are missing from the loop above because the check box decides
    // about them. The LAN frame has to be enabled first, as a control in a disabled frame cannot
    // take the focus.
    UseFixedTcuAddress(m_useFixed->isChecked());
    EnableFixedAddressFrame(m_services.setup.ControlUnitConnected());
    for (QWidget *control : {static_cast<QWidget *>(m_portLabel), static_cast<QWidget *>(m_ports), static_cast<QWidget *>(m_baudLabel),
                             static_cast<QWidget *>(m_bauds), static_cast<QWidget *>(m_serialFrame)})
        control->setEnabled(false);
    // Shown at once instead of after the timer's next tick, up to 5 seconds later.
    m_pcAddress->setText(m_services.setup.PcAddress());
}

// Unlike showEvent, this searches even when addresses are known, and also when the LAN button was
// already checked. The placeholder stands in the field until FillTcuAddressList replaces it.
void CommSettingsForm::Option2_Click()
{
    ApplyLanWay();
    m_tcuAddresses->setEditText(Placeholder(m_services.texts, GettingAddresses));
    m_searching = true;
    m_services.discovery.FindSlpDevices();
}

// Exactly one of the two address fields is enabled: the typed fixed address when the box is
// checked, the list otherwise.
void CommSettingsForm::UseFixedTcuAddress(bool fixed)
{
    m_tcuLabel->setEnabled(!fixed);
    m_tcuAddresses->setEnabled(!fixed);
    m_forcedIp->setEnabled(fixed);
    // Comes after the enabling, since a disabled field refuses the focus.
    if (isVisible())
        (fixed ? static_cast<QWidget *>(m_forcedIp) : static_cast<QWidget *>(m_tcuAddresses))->setFocus();
}

// The fixed address can be set only over a connection to the control unit.
void CommSettingsForm::EnableFixedAddressFrame(bool enable)
{
    m_fixedFrame->setEnabled(enable);
    // The field needs both conditions: with a connection but the box unchecked, the two buttons
    // work while the field stays off.
    m_forcedIp->setEnabled(enable && m_useFixed->isChecked());
    m_setFixed->setEnabled(enable);
    m_clearFixed->setEnabled(enable);
}

void CommSettingsForm::SetButtonsEnabled(bool enabled)
{
    m_ok->setEnabled(enabled);
    m_cancel->setEnabled(enabled);
}

void CommSettingsForm::OKButton_Click()
{
    ConnectionSetup &setup = m_services.setup;
    // The method is public, so a disabled button alone would not keep a second attempt from
    // starting during a wait.
    if (setup.Waiting())
        return;
    const Localisation &texts = m_services.texts;
    if (m_serialOption->isChecked()) {
        // Without a port the window stays open for another choice; any other result closes it.
        if (setup.UseSerialPort(m_ports->currentText(), m_bauds->currentText()) == ConnectionSetup::SerialResult::NoPort) {
            ShowInfo(QStringLiteral("NoComPortBox"), texts.LoadResString(SelectSerialPort));
            return;
        }
        CancelButton_Click();
        return;
    }
    // The text goes over as it stands, be it picked, typed or a placeholder; the setup object
    // judges it, and a refusal leaves the window open for correction.
    switch (setup.UseControlUnit(m_tcuAddresses->currentText())) {
    case ConnectionSetup::LanResult::Refused:
        ShowInfo(QStringLiteral("AddressRefusedBox"), texts.LoadResString(AddressRefused));
        return;
    case ConnectionSetup::LanResult::AlreadyUp:
        CancelButton_Click();
        return;
    case ConnectionSetup::LanResult::Connecting:
        // The attempt goes on after this returns. Only OnFinished enables the buttons again, so
        // each attempt must end in a Finished signal.
        SetButtonsEnabled(false);
        return;
    }
}

void CommSettingsForm::OnFinished(ControlUnitHandshake::Outcome outcome)
{
    using Outcome = ControlUnitHandshake::Outcome;
    // Stopped first, so that a wait already over cannot run into its time-out afterwards.
    m_timeOutTimer->stop();
    SetButtonsEnabled(true);
    // The outcome may have changed whether the control unit is connected, and the fixed-address
    // controls depend on that.
    EnableFixedAddressFrame(m_services.setup.ControlUnitConnected());
    switch (outcome) {
    case Outcome::TerminalStarted:
        CancelButton_Click();
        return;
    case Outcome::NotConnected:
        ShowInfo(QStringLiteral("TimeOutBox"), m_services.texts.LoadResString(TcpTimeOut));
        return;
    case Outcome::TerminalSilent:
        AskToReboot();
        return;
    // Both ends of a fixed-address command leave the window open without a message; the steps
    // above have already refreshed the controls.
    case Outcome::FixedAddressAnswered:
    case Outcome::FixedAddressUnanswered:
        return;
    }
}

// A restart cuts off whatever the transceiver sends, a distress alert too: the operator decides.
void CommSettingsForm::AskToReboot()
{
    const Localisation &texts = m_services.texts;
    const QString text = texts.LoadResString(MinicSilent) + QStringLiteral("\n\n") + texts.LoadResString(RebootQuestion);
    auto *box = new QMessageBox(QMessageBox::Question, Caption(texts, InfoCaption, "Info"), text, QMessageBox::Yes | QMessageBox::No, this);
    box->setObjectName(QStringLiteral("RebootQuestionBox"));
    // Enter pressed out of habit then answers No.
    box->setDefaultButton(QMessageBox::No);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, this, [this, box] {
        // Only Yes restarts the transceiver; closing the box in another way counts as No.
        if (box->standardButton(box->clickedButton()) == QMessageBox::Yes)
            m_services.setup.Reboot();
    });
    // Returns at once and the answer arrives in the handler above, so timers and the link go on
    // while the question stands.
    box->open();
}

// Does not wait for the operator: the caller goes on while the box is open. The box deletes itself
// when closed, so no pointer to it may be kept.
void CommSettingsForm::ShowInfo(const QString &name, const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::NoIcon, Caption(m_services.texts, InfoCaption, "Info"), text, QMessageBox::Ok, this);
    box->setObjectName(name);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// The common way out, taken after a successful OK as well as by Cancel and Escape. hide() leads to
// hideEvent, which gives the link back. The serial lists are filled only in the constructor, so
// their selection lasts through the hiding.
void CommSettingsForm::CancelButton_Click()
{
    m_timeOutTimer->stop();
    hide();
}

void CommSettingsForm::SetFixedIpButton_Click()
{
    // Only a refusal is reported here; the later result of the command comes through OnFinished.
    if (m_services.setup.SetFixedAddress(m_forcedIp->text()) == ConnectionSetup::AddressResult::Refused)
        ShowInfo(QStringLiteral("FixedAddressRefusedBox"), m_services.texts.LoadResString(FixedAddressRefused));
}

void CommSettingsForm::ClearFixedIpButton_Click()
{
    // Takes no address: the text in the fixed-address field is neither used nor erased.
    m_services.setup.ClearFixedAddress();
}

void CommSettingsForm::TimeOutTimer_Timer()
{
    // The single-shot timer has stopped by itself when it calls this; after a direct call,
    // stopping it prevents a second time-out for the same wait.
    m_timeOutTimer->stop();
    m_services.setup.TimeOut();
}
