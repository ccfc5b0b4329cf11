// The connection set-up window as the operator uses it: against the simulated networked
// transceiver, a fake control unit that stays silent, no listener at all, and the simulator's
// pseudo-terminal on the serial way.
#include "SetupWindowsServices.h"
#include "setup_windows/CommSettingsForm.h"

#include "core/link/engine/PollTicks.h"

#include "support/FakeControlUnit.h"
#include "support/ReceivedInOrder.h"
#include "support/SavedEntry.h"
#include "support/ShownCaptions.h"
#include "support/TestRoot.h"
#include "transceiver_sim/TransceiverSim.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
// Control goes straight through ConnectionWindow(), so Open has to be called before Ok,
// TypeAddress, Box or any other lookup of a control.
struct CommWindowRig
{
    CommWindowRig() { t.root->Settings().SetIniValue(QStringLiteral("[AS IS Accepted?]"), QStringLiteral("YES"), true); }

    CommSettingsForm *Open()
    {
        windows.CommSettings_Click();
        return windows.ConnectionWindow();
    }
    // Finds a child by type and object name together and gives nullptr when there is none, which
    // is what Box polls for.
    template <typename T>
    T *Control(const char *name)
    {
        return windows.ConnectionWindow()->findChild<T *>(QLatin1String(name));
    }
    QPushButton *Ok() { return Control<QPushButton>("OKButton"); }
    // The network way with an address typed in.
    void TypeAddress(const QString &address)
    {
        // The network way is chosen first because the address list is disabled while the serial
        // way is selected. setEditText then accepts any text, whether or not the list offers it.
        Control<QRadioButton>("Option2")->click();
        Control<QComboBox>("TcuIpAdrList")->setEditText(address);
    }
    // For boxes that appear only after the event loop has run: waits up to 10 seconds and gives
    // nullptr on a timeout, so callers assert the result before using it. A box raised within the
    // click itself can be fetched with Control.
    QMessageBox *Box(const char *name) { return QTest::qWaitFor([&] { return Control<QMessageBox>(name) != nullptr; }, 10000) ? Control<QMessageBox>(name) : nullptr; }
    QString Saved(const QString &name) { return SavedEntry(*t.root, name); }
    // The engine is polled by hand on the root's own clock, so the expected lines arrive through
    // ticks and not through real waiting.
    bool TickUntilReceived(const TransceiverSim &sim, const QList<QByteArray> &lines)
    {
        return PollTicks{t.root->Engine(), *t.clock}.TickUntil([&] { return ReceivedInOrder(sim, lines); });
    }

    // Order matters: the folder has to exist before the root that keeps its data there, and the
    // root before the windows that use its services. Destruction runs the other way round.
    TempDataFolder data;
    TestRoot t{data.Path()};
    QWidget owner;
    SetupWindows windows{SetupServicesOf(*t.root), &owner};
};
}

TEST(CommSettingsFormOnSim, OkOnTheNetworkConnectsStartsTheTerminalProgramAndHidesTheWindow)
{
    CommWindowRig rig;
    TransceiverSim sim;
    ASSERT_TRUE(sim.StartTcp());
    CommSettingsForm *form = rig.Open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(rig.t.root->Engine().Lan().Held()) << "the network link leaves the connection to the window";
    EXPECT_FALSE(rig.Control<QGroupBox>("FixedTcuAddressFrame")->isEnabled()) << "no control unit connected yet";
    // The port is known only after StartTcp, and it stays part of the address, so the saved entry
    // is expected to hold host and port together.
    const QString address = QStringLiteral("127.0.0.1:%1").arg(sim.TcpPort());
    rig.TypeAddress(address);

    QTest::mouseClick(rig.Ok(), Qt::LeftButton);
    // The click returns while the connection is still being made, which is why the disabled
    // buttons can be seen here. Hiding the window needs the event loop, hence the wait that
    // follows.
    EXPECT_FALSE(rig.Ok()->isEnabled()) << "while it connects";
    EXPECT_FALSE(rig.Control<QPushButton>("CancelButton")->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); }, 10000));
    EXPECT_TRUE(rig.Ok()->isEnabled());
    EXPECT_FALSE(rig.t.root->Engine().Lan().Held());
    EXPECT_EQ(rig.Saved(QStringLiteral("[HOST Interface]")), QStringLiteral("LAN"));
    EXPECT_EQ(rig.Saved(QStringLiteral("[IP Settings]")), address);
    // Besides proving that polling goes on after the window has hidden, this wait ensures the log
    // has entries, which first() and at(1) below need.
    ASSERT_TRUE(rig.TickUntilReceived(sim, {"st -v", "st -i"}));
    // A bare line end goes out ahead of the start command; the log keeps it as an empty command
    // with its terminator.
    EXPECT_EQ(sim.CommandLog().first(), (ReceivedLine{"", "\r\n"}));
    EXPECT_EQ(sim.CommandLog().at(1), (ReceivedLine{"minic -f", "\r\n"}));

    // Opened again, it is the same window with the fixed-address commands usable now.
    EXPECT_EQ(rig.Open(), form);
    EXPECT_TRUE(rig.Control<QGroupBox>("FixedTcuAddressFrame")->isEnabled());
    EXPECT_NE(rig.Control<QLabel>("PCIPAdr")->text(), QStringLiteral("0.0.0.0"));
}

TEST(CommSettingsForm, ASilentTerminalProgramLeadsToAQuestionAndOnlyYesRestartsTheControlUnit)
{
    CommWindowRig rig;
    FakeControlUnit unit;
    CommSettingsForm *form = rig.Open();
    rig.TypeAddress(unit.Address());
    int connections = 0;
    // No is answered first, so a restart it caused would show up between the two connections in
    // the final comparison.
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        QTest::mouseClick(rig.Ok(), Qt::LeftButton);
        ++connections;
        // Received() keeps everything since the unit started, so the count must be 1 in the first
        // pass and 2 in the second. Waiting for it makes sure the start command has gone out
        // before the time-out is raised.
        ASSERT_TRUE(QTest::qWaitFor([&] { return unit.Received().count("minic -f\r\n") == connections; }, FakeControlUnit::TimeoutMs));
        // Calling the timer's handler directly brings on the time-out without waiting for it.
        form->TimeOutTimer_Timer();
        QMessageBox *question = rig.Box("RebootQuestionBox");
        ASSERT_NE(question, nullptr);
        EXPECT_TRUE(question->text().startsWith(QStringLiteral("Mini-C Terminal not responding, please try again")));
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(rig.Ok()->isEnabled());
        QTest::mouseClick(question->button(answer), Qt::LeftButton);
        // Removed by hand so that the lookup by name in the next pass cannot find the box already
        // answered.
        delete question;
    }
    // The command travels over the socket after the click, so its arrival is awaited before the
    // whole text is compared.
    ASSERT_TRUE(unit.WaitForEnd("reboot\r\n"));
    // Two connections, one restart: the one asked for.
    EXPECT_EQ(unit.Received(), QByteArrayLiteral("\r\nminic -f\r\n\r\nminic -f\r\nreboot\r\n"));
}

TEST(CommSettingsForm, WithoutAListenerTheTimeOutIsShownAndTheWindowStaysOpen)
{
    CommWindowRig rig;
    quint16 closedPort = 0;
    {
        // The unit lives only in this block: it supplies a port number, and once it is gone
        // nothing listens there.
        FakeControlUnit gone;
        closedPort = gone.Port();
    }
    CommSettingsForm *form = rig.Open();
    rig.TypeAddress(QStringLiteral("127.0.0.1:%1").arg(closedPort));
    QTest::mouseClick(rig.Ok(), Qt::LeftButton);
    QMessageBox *box = rig.Box("TimeOutBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("TCP/IP Timemout, please check IP address or try again"));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Info"));
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(rig.Ok()->isEnabled() && rig.Control<QPushButton>("CancelButton")->isEnabled());
}

TEST(CommSettingsForm, RefusedEntriesAreSaidAndChangeNothing)
{
    CommWindowRig rig;
    // A known address is stored beforehand, so that a refused entry overwriting it would be
    // noticed.
    rig.t.root->Settings().SetIniValue(QStringLiteral("[IP Settings]"), QStringLiteral("10.0.0.7"), true);
    CommSettingsForm *form = rig.Open();
    rig.TypeAddress(QStringLiteral("<Select From List>"));
    QTest::mouseClick(rig.Ok(), Qt::LeftButton);
    // Looked up without waiting: the refusal has to be there as soon as the click returns.
    QMessageBox *refused = rig.Control<QMessageBox>("AddressRefusedBox");
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(refused->text().startsWith(QStringLiteral("Please type the control unit's address")));
    // With the box gone, the second refusal starts from the window alone.
    delete refused;
    EXPECT_EQ(rig.Saved(QStringLiteral("[IP Settings]")), QStringLiteral("10.0.0.7"));
    EXPECT_FALSE(rig.t.root->Engine().Tcp().IsOpen());

    rig.Control<QRadioButton>("Option1")->click();
    // Emptying the list gives the case of a PC without serial ports, whatever ports the test
    // machine has.
    rig.Control<QComboBox>("ComPortList")->clear();
    QTest::mouseClick(rig.Ok(), Qt::LeftButton);
    QMessageBox *noPort = rig.Control<QMessageBox>("NoComPortBox");
    ASSERT_NE(noPort, nullptr);
    EXPECT_EQ(noPort->text(), QStringLiteral("Please select a serial port. If none is listed, connect the transceiver's serial or "
                                             "USB serial adapter to the PC."));
    EXPECT_NE(rig.Saved(QStringLiteral("[HOST Interface]")), QStringLiteral("COM"));
    EXPECT_TRUE(form->isVisible());
}

// The window speaks the crew's language, the fixed address of the control unit included, and
// follows a change; so does its word when no port is chosen.
TEST(CommSettingsForm, TheWindowIsInTheLanguageOfTheMoment)
{
    CommWindowRig rig;
    // With the serial way stored, the window opens on it, and OK further down asks for a port
    // without Option1 being clicked.
    rig.t.root->Settings().SetIniValue(QStringLiteral("[HOST Interface]"), QStringLiteral("COM"), true);
    Localisation &texts = rig.t.root->Texts();
    // Set before opening, so the first title check covers a window built in French, while the
    // table below covers changes made to an open one.
    texts.SetLanguage(Localisation::French);
    CommSettingsForm *form = rig.Open();
    ASSERT_TRUE(form && form->isVisible());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Configuration de la communication")) << "opened in French";
    // Each row holds an object name and its English, French and Russian captions; the empty name
    // stands for the form itself, whose title is compared.
    ExpectCaptionsInEachLanguage(
        form, texts,
        {{"", "Communication setup", "Configuration de la communication", "Настройка связи"},
         {"Option1", "Serial Communication", "Liaison série", "Последовательный порт"},
         {"Option2", "LAN Communication", "Liaison par réseau local", "Локальная сеть"},
         {"Frame1", "Serial Port Settings", "Paramètres du port série", "Параметры последовательного порта"},
         {"Frame2", "LAN Port Settings", "Paramètres du réseau local", "Параметры локальной сети"},
         {"Label1", "Com port:", "Port COM :", "COM-порт:"},
         {"Label2", "Baud rate:", "Débit (bauds) :", "Скорость (бод):"},
         {"Label7", "TCU IP address:", "Adresse IP du TCU :", "IP-адрес TCU:"},
         {"Label6", "PC IP address:", "Adresse IP du PC :", "IP-адрес ПК:"},
         {"FixedTcuAddressFrame", "Set fixed TCU IP address", "Fixer l'adresse IP du TCU", "Постоянный IP-адрес TCU"},
         {"FFIP", "Fixed address:", "Adresse fixe :", "Постоянный адрес:"},
         {"SetFixedIpButton", "Set", "Fixer", "Задать"},
         {"ClearFixedIpButton", "Clear", "Effacer", "Очистить"},
         {"OKButton", "OK", "OK", "OK"},
         {"CancelButton", "Cancel", "Annuler", "Отмена"}});

    // Chosen explicitly, so the message does not depend on the language the caption check ends
    // with.
    texts.SetLanguage(Localisation::Russian);
    rig.Control<QComboBox>("ComPortList")->clear();
    QTest::mouseClick(rig.Ok(), Qt::LeftButton);
    QMessageBox *noPort = rig.Control<QMessageBox>("NoComPortBox");
    ASSERT_NE(noPort, nullptr);
    EXPECT_EQ(noPort->text(), QStringLiteral("Выберите последовательный порт. Если список пуст, подключите к ПК последовательный "
                                             "или USB-адаптер приёмопередатчика."));
}

TEST(CommSettingsFormOnSim, TheSerialWayStoresThePortAndSpeedAndOpensThePort)
{
    CommWindowRig rig;
    TransceiverSim sim;
    // The link to the pseudo-terminal lies in the test's own folder, and the window has to offer
    // it because it is the stored port.
    const QString link = rig.data.File(QStringLiteral("ttySIM"));
    ASSERT_TRUE(sim.StartPty(link));
    SettingsTable &settings = rig.t.root->Settings();
    settings.SetIniValue(QStringLiteral("[HOST Interface]"), QStringLiteral("COM"), false);
    settings.SetIniValue(QStringLiteral("[COM port]"), link, false);
    // Parity and data bits deliberately differ from what the window writes. From "19200,e,7,1" it
    // takes 19200, the test picks 9600, and "9600,n,8,1" is saved, so the stored e and 7 do not
    // survive.
    settings.SetIniValue(QStringLiteral("[COM Settings]"), QStringLiteral("19200,e,7,1"), true);

    CommSettingsForm *form = rig.Open();
    EXPECT_TRUE(rig.Control<QRadioButton>("Option1")->isChecked());
    EXPECT_FALSE(rig.Control<QComboBox>("TcuIpAdrList")->isEnabled());
    EXPECT_EQ(rig.Control<QComboBox>("ComPortList")->currentText(), link);
    // Only the speed of the stored line settings is taken.
    EXPECT_EQ(rig.Control<QComboBox>("BaudRateList")->currentText(), QStringLiteral("19200"));
    rig.Control<QComboBox>("BaudRateList")->setCurrentText(QStringLiteral("9600"));
    QTest::mouseClick(rig.Ok(), Qt::LeftButton);

    // Checked with no wait, unlike the network way: the port is opened and the window hidden
    // within the click.
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(rig.t.root->Engine().Serial().IsOpen());
    EXPECT_EQ(rig.Saved(QStringLiteral("[HOST Interface]")), QStringLiteral("COM"));
    EXPECT_EQ(rig.Saved(QStringLiteral("[COM port]")), link);
    EXPECT_EQ(rig.Saved(QStringLiteral("[COM Settings]")), QStringLiteral("9600,n,8,1"));
    // The simulator holds the other end of the pseudo-terminal, so these lines show that the
    // engine really talks through the port just opened.
    ASSERT_TRUE(rig.TickUntilReceived(sim, {"st -v", "st -i"}));
}
