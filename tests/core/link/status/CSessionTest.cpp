/*
 * Checks what the session remembers about the transceiver: its identity, ocean region, software
 * version, position and GPS state. The setters treat unusable input in different ways, and the
 * tests pin down which: some values fall back to zero, others keep what was there before. Several
 * tests carry one session through a series of calls, so an expected value may come from a call
 * further up and the order of the calls matters.
 */
#include "session/CSession.h"

#include <gtest/gtest.h>

TEST(CSession, ANewSessionAndAResetOneAreInTheInitialState)
{
    CSession session;
    // Everything is first given a value other than its initial one, so that the checks after Reset
    // can tell a restored member from one never touched. That is why the ATC type is set to 0: its
    // initial value is 1.
    session.LanLinkActive = session.TcpConnected = session.PromptSeen = true;
    session.SetMesConnected(true);
    session.SetTDMOrigin(112);
    session.SetAtcType(0);
    session.SetSystemTimeSet(true);
    session.SetProcessingMsgs(true);
    session.SetProductModel(7);
    ASSERT_TRUE(session.SetPos("55 40 12 N 12 30 45 E", "90", "12:00", "14", true));
    session.SetGpsStatus(QStringLiteral("OK"));

    session.Reset();
    EXPECT_FALSE(session.MesConnected());
    // Region 4 belongs to origin 0, so it agrees with the cleared TDM origin checked next.
    EXPECT_EQ(session.CurrentOcean(), 4);
    EXPECT_EQ(session.TDMOrigin(), 0);
    EXPECT_EQ(session.AtcType(), 1);
    EXPECT_EQ(session.SystemTime(), QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_FALSE(session.SystemTimeSet());
    EXPECT_FALSE(session.ProcessingMsgs());
    EXPECT_EQ(session.ProductModel(), 0);
    EXPECT_EQ(session.GetPosition().LatDeg, PositionRecord::NoPosition);
    EXPECT_FALSE(session.GpsStatus());
    // The network link owns its flags; course and speed outlive a reset.
    EXPECT_TRUE(session.LanLinkActive && session.TcpConnected && session.PromptSeen);
    EXPECT_EQ(session.CourseText(), QStringLiteral("90"));
    EXPECT_EQ(session.SpeedText(), QStringLiteral("14"));
}

TEST(CSession, TheTdmOriginNamesTheOceanRegion)
{
    // The hundreds of the origin give the region: 99 gives 0, 100 and 112 give 1, 399 gives 3.
    // Origin 0 is the exception and gives 4, the same as 400.
    const struct
    {
        int origin;
        int ocean;
    } cases[] = {{0, 4}, {44, 0}, {99, 0}, {100, 1}, {112, 1}, {250, 2}, {399, 3}, {400, 4}, {-5, 0}};
    for (const auto &c : cases) {
        CSession session;
        session.SetTDMOrigin(c.origin);
        EXPECT_EQ(session.CurrentOcean(), c.ocean) << c.origin;
    }
}

TEST(CSession, RangeLimitedValuesOutsideTheirRangeBecomeZero)
{
    CSession session;
    // Pointers to the setter and getter let one loop check every member against its own upper
    // limit.
    const struct
    {
        void (CSession::*set)(int);
        int (CSession::*get)() const;
        int highest;
    } members[] = {{&CSession::SetMobileType, &CSession::MobileType, 5},
                   {&CSession::SetProductType, &CSession::ProductType, 5},
                   {&CSession::SetProductModel, &CSession::ProductModel, 20},
                   {&CSession::SetAtcType, &CSession::AtcType, 1},
                   {&CSession::SetSolasType, &CSession::SolasType, 3}};
    // The highest value is accepted first, so the zero after highest + 1 shows that the value was
    // replaced, neither kept nor cut down to the limit. For the ATC type 2 gives 0, although a new
    // session has 1.
    for (const auto &m : members) {
        (session.*m.set)(m.highest);
        EXPECT_EQ((session.*m.get)(), m.highest);
        (session.*m.set)(m.highest + 1);
        EXPECT_EQ((session.*m.get)(), 0);
        (session.*m.set)(-1);
        EXPECT_EQ((session.*m.get)(), 0);
    }
}

TEST(CSession, TheSoftwareVersionIsReadPartByPart)
{
    CSession session;
    EXPECT_TRUE(session.SetSwVersion(QStringLiteral("2.05")));
    // The number is major times 100 plus minor: 2 * 100 + 5 = 205.
    EXPECT_EQ(session.SwVerInt(), 205);
    EXPECT_EQ(session.SwVerMajor(), 2);
    EXPECT_EQ(session.SwVerMinor(), 5);

    // The parts are taken one by one. "X" is no number, so the major and the combined number stay
    // at 2 and 205, while the text and the minor are replaced and the call still returns true.
    EXPECT_TRUE(session.SetSwVersion(QStringLiteral("X.1")));
    EXPECT_EQ(session.SwVerStr(), QStringLiteral("X.1"));
    EXPECT_EQ(session.SwVerMinor(), 1);
    EXPECT_EQ(session.SwVerInt(), 205);
    EXPECT_EQ(session.SwVerMajor(), 2);

    // Too large for the transceiver's version numbers: the old values stay.
    EXPECT_FALSE(session.SetSwVersion(QStringLiteral("9.99999")));
    EXPECT_EQ(session.SwVerInt(), 205);
    // The major was usable and is taken even though the call returns false; only the combined
    // number stays at 205.
    EXPECT_EQ(session.SwVerMajor(), 9);
}

TEST(CSession, APositionNeedsEightPartsAndKeepsWhatCannotBeConverted)
{
    CSession session;
    // Eight parts are degrees, minutes, seconds and hemisphere, twice. Minutes and seconds are
    // joined by a point, and "West" is cut to its first letter.
    ASSERT_TRUE(session.SetPos("55 40 12 S 12 30 45 West", "270", "08:15", "12", true));
    EXPECT_EQ(session.PositionText(), QStringLiteral("55,40.12S , 12,30.45W"));
    EXPECT_TRUE(session.GetPosition().Valid);

    ASSERT_TRUE(session.SetPos("55 40 12 s 12 30 45 E", "x", "08:16", "", false));
    EXPECT_EQ(session.PositionText(), QStringLiteral("55,40.12N , 12,30.45E"));
    EXPECT_EQ(session.CourseText(), QStringLiteral("270"));   // not numeric: kept

    // A part out of range keeps its old value and is reported; the others are taken.
    EXPECT_FALSE(session.SetPos("56 300 12 N 13 30 45 E", "99999", "08:17", "5", true));
    EXPECT_EQ(session.PositionText(), QStringLiteral("56,40.12N , 13,30.45E"));
    EXPECT_EQ(session.CourseText(), QStringLiteral("270"));
    EXPECT_EQ(session.SpeedText(), QStringLiteral("5"));

    // One part too few clears the position instead of keeping the old one, but course, time and
    // validity are still taken and the call returns true.
    ASSERT_TRUE(session.SetPos("55 40 12 N 12 30 45", "10", "08:18", "3", true));   // seven parts
    EXPECT_EQ(session.GetPosition().LatDeg, PositionRecord::NoPosition);
    EXPECT_EQ(session.CourseText(), QStringLiteral("10"));
    EXPECT_EQ(session.GetPosition().FixTime, QStringLiteral("08:18"));
    EXPECT_TRUE(session.GetPosition().Valid);
}

TEST(CSession, GpsStatusIsOnlyAnExactOk)
{
    CSession session;
    // Case and a trailing blank both matter.
    for (const char *text : {"ok", "OK ", "False"}) {
        session.SetGpsStatus(QString::fromLatin1(text));
        EXPECT_FALSE(session.GpsStatus()) << text;
    }
    session.SetGpsStatus(QStringLiteral("OK"));
    EXPECT_TRUE(session.GpsStatus());
}

TEST(CSession, AnotherMobileIsToldByModelVersionAndBoardNotByNumber)
{
    CSession session;
    session.SetProductModel(7);
    session.SetSwVersion(QStringLiteral("2.05"));
    // Taken while the mobile number is not yet set: a number learnt later must not make the same
    // unit look like another one, whereas a change of model from 7 to 8 does.
    IdentitySnapshot snapshot = session.Identity();
    EXPECT_FALSE(session.IsOtherMobile(snapshot));
    session.SetMobileNumber(492000001);
    EXPECT_FALSE(session.IsOtherMobile(snapshot));
    session.SetProductModel(8);
    EXPECT_TRUE(session.IsOtherMobile(snapshot));
}
