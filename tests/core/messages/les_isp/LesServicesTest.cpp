#include "les_isp/LesServices.h"

#include "core/link/engine/EngineOnSim.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
const QString Stx(QChar(2));
const QString Etx(QChar(3));
}

// The block of a station runs from "LES id ", STX and its id right-aligned in three
// characters to the next empty line; STX and ETX are taken out, the line endings stay.
TEST(LesServices, TheBlockOfTheAskedStationIsCutOut)
{
    const QString le = QStringLiteral("\r\n");
    const QString reply = QStringLiteral("status -n") + le + QStringLiteral("LES id ") + Stx + QStringLiteral("112") + Etx + le
        + QStringLiteral("Services: ") + Stx + QStringLiteral("Fax") + Etx + le + le + QStringLiteral("LES id ") + Stx
        + QStringLiteral("  1") + Etx + le + QStringLiteral("Services: Telex") + le + le + QStringLiteral("LES id ") + Stx
        + QStringLiteral(" 12") + Etx + le + QStringLiteral("Services: E-mail") + le + QStringLiteral("can0:/$ ");
    const struct
    {
        int code;
        std::optional<QString> block;
    } cases[] = {
        {112, QStringLiteral("LES id 112\r\nServices: Fax")},
        {1, QStringLiteral("LES id   1\r\nServices: Telex")},
        // The last block has no empty line after it; 12 is not found in 112.
        {12, std::nullopt},
        {2, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LesServices::ServicesOf(reply, c.code, le), c.block) << c.code;
}

// Info asks the simulated transceiver only about a station of the region it is logged into;
// the reply shows exactly that station's block, not the one of a station whose id ends the same.
TEST(LesServicesOnSim, TheAskedStationsServicesAreShown)
{
    for (const LineEnding ending : {LineEnding::Lf, LineEnding::CrLf, LineEnding::CrCrLf}) {
        SCOPED_TRACE(static_cast<int>(ending));
        EngineOnSim rig(ending);
        ASSERT_TRUE(rig.simStarted && rig.started);
        rig.handlers.StopWatching();
        TransceiverStatus &unit = rig.sim.Unit().Status();
        unit.tdmOrigin = 12;
        unit.lesIds = {"012", "112", "001"};
        unit.lesServices = {{"012", "Telex E-mail"}, {"112", "Fax"}};
        rig.Engine().Queue().SendCommand(QStringLiteral("st -w"), false, false);
        ASSERT_TRUE(rig.Settle());
        ASSERT_EQ(rig.Engine().Session().CurrentOcean(), 0);

        LesServices &services = rig.t.root->StationServices();
        QSignalSpy shown(&services, &LesServices::ServicesShown);
        EXPECT_FALSE(services.RequestLesServices()) << "no station is shown";
        services.SetShownStation(QStringLiteral("112"));
        EXPECT_FALSE(services.CanAskServices()) << "a station of another region";
        services.SetShownStation(QStringLiteral("012"));
        ASSERT_TRUE(services.CanAskServices());
        ASSERT_TRUE(services.RequestLesServices());
        ASSERT_TRUE(rig.Settle());
        EXPECT_EQ(rig.Received().count({"status -n", "\r\n"}), 1);
        ASSERT_EQ(shown.count(), 1);
        const QString le = rig.Engine().Format().LineEnd();
        EXPECT_EQ(shown[0].at(0).toString(),
                  QStringLiteral("LES id  12") + le + QStringLiteral("  Status   : Operational") + le + QStringLiteral("  Services : Telex E-mail"));

        // A reply that comes after the rename window has closed shows nothing.
        ASSERT_TRUE(services.RequestLesServices());
        services.ClearShownStation();
        ASSERT_TRUE(rig.Settle());
        EXPECT_EQ(shown.count(), 1);
    }
}
