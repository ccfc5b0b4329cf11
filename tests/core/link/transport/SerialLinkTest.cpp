/*
 * Checks, on a simulated pseudo-terminal, that the port test reports whether a port exists rather
 * than whether it can be opened, and that testing leaves an open link alone.
 */
#include "transport/SerialLink.h"

#include "transceiver_sim/TransceiverSim.h"

#include <QSerialPort>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SerialLink, TestComPortFindsAPortThatExistsEvenWhenItIsHeld)
{
    TransceiverSim sim;
    ASSERT_TRUE(sim.StartPty()) << sim.ErrorString().toStdString();
    const QString port = sim.SlavePath();
    EXPECT_TRUE(SerialLink::TestComPort(port));

    // Held by the program's own link: present, and the link stays open.
    SerialLink link;
    ASSERT_TRUE(link.OpenComPort(port, QStringLiteral("115200,n,8,1")));
    EXPECT_TRUE(SerialLink::TestComPort(port));
    EXPECT_TRUE(link.IsOpen());

    // A fresh temporary directory is empty, so this path is certain not to exist.
    QTemporaryDir dir;
    EXPECT_FALSE(SerialLink::TestComPort(dir.filePath(QStringLiteral("ttyNOSUCH0"))));
}
