// The EGC list as the fetch fills it on the simulated transceiver: a broadcast that the
// transceiver's EGC log does not name gets a row that says what is not known.
#include "ui/message_windows/ViewerRig.h"

#include "core/link/engine/EngineOnTcpSim.h"

#include <QTest>
#include <gtest/gtest.h>

namespace
{
using List = MainLists::List;

const QDateTime Received(QDate(2026, 12, 13), QTime(9, 41), Qt::UTC);

struct EgcListOnSim
{
    EgcListOnSim()
    {
        rig.UseUnitThatChecksSizes();
        viewer = std::make_unique<ViewerRig>(*rig.t.root, rig.t.prompt);
    }

    bool BringUp() { return rig.BringUpUntilSizesChecked(); }
    bool FetchAll()
    {
        rig.Engine().Status().tick();
        return rig.TickUntil([&] {
            return rig.sim.Unit().Files().Matching("EGC.*").isEmpty() && !rig.Engine().Session().ProcessingEgcs()
                && rig.Engine().Queue().Text().isEmpty();
        });
    }
    // The cells of the list's row of a transceiver file, without the stored file's name.
    QStringList RowOf(const char *transceiverFile)
    {
        const ListModel &model = viewer->lists->ListOf(List::Egc).Model();
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.data(model.index(row, 1)).toString() != QLatin1String(transceiverFile))
                continue;
            QStringList cells;
            for (int column = 1; column < model.columnCount(); ++column)
                cells.append(model.data(model.index(row, column)).toString());
            return cells;
        }
        return {};
    }

    EngineOnTcpSim rig;
    std::unique_ptr<ViewerRig> viewer;
};
}

TEST(EgcListOnSim, ABroadcastTheLogDoesNotNameIsListedWithItsUnknowns)
{
    EgcListOnSim s;
    ASSERT_TRUE(s.rig.simStarted && s.rig.started);
    ASSERT_TRUE(s.BringUp());
    s.viewer->window.EGCButton_Click();
    EgcBroadcast logged;
    logged.les = 321;
    logged.service = 31;
    logged.priority = 0;
    logged.sequence = 2001;
    logged.content = "NAVAREA I 123/26\r\n";
    logged.received = Received;
    s.rig.sim.Unit().AddEgc(logged);
    // A file of the transceiver's EGC folder that its log has no line for.
    s.rig.sim.Unit().Files().Store("EGC.900", "SECURITE\r\nBuoy adrift\r\n", Received);
    ASSERT_TRUE(s.FetchAll());

    EXPECT_EQ(s.RowOf("EGC.001"), (QStringList{"EGC.001", "321", "MET/NAV Warning/Forecast", "Routine", "7 Bit IA5",
                                               "2026-12-13 09:41", "18", "2001", "+M"}));
    EXPECT_EQ(s.RowOf("EGC.900"), (QStringList{"EGC.900", "Unk", "Unknown", "Unknown", "Unknown", "2026-12-13 09:41", "23",
                                               "Unknown", "Unknown"}));

    // Built again from the index, the list shows the stored sequence number as it stands.
    s.viewer->window.EGCButton_Click();
    EXPECT_EQ(s.RowOf("EGC.900").value(7), QStringLiteral("-1"));
}
