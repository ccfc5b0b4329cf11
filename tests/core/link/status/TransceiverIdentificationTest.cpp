/*
 * Checks how the text of a transceiver's replies is turned into its identity in a CSession.
 * ParseSoftwareVersion is given "st -v" replies and judged by the 6410AB flag; DecodeIdentity is
 * given identification text and judged by four numbers read back from the session. The flag that
 * the first function sets is an input of the second, so the table test sets it before decoding.
 * That test also starts from known values, which tells a member that a rule leaves alone from one
 * it changes.
 */
#include "session/CSession.h"
#include "status/TransceiverIdentification.h"

#include <gtest/gtest.h>

using namespace TransceiverIdentification;

namespace
{
// The four numbers are compared as one value, so a case also fails when a rule changes a member it
// should have left alone.
struct Identity
{
    int mobileType;
    int productType;
    int productModel;
    int solasType;
    bool operator==(const Identity &) const = default;
};

Identity Of(const CSession &s)
{
    return {s.MobileType(), s.ProductType(), s.ProductModel(), s.SolasType()};
}

// Found by argument-dependent lookup because it shares the unnamed namespace with Identity; gtest
// then prints a mismatch as {2,5,14,1} instead of raw bytes.
std::ostream &operator<<(std::ostream &out, const Identity &i)
{
    return out << "{" << i.mobileType << "," << i.productType << "," << i.productModel << "," << i.solasType << "}";
}

// A session that has already identified something, so that untouched members show.
CSession Identified()
{
    CSession session;
    session.SetMobileType(3);
    session.SetProductType(3);
    session.SetProductModel(6);
    session.SetSolasType(2);
    return session;
}
}

TEST(TransceiverIdentification, TheSoftwareTitleOfA6410ABUnitIsRecognisedInAnyCase)
{
    // One session goes through all four replies, so each reply has to overwrite what the one
    // before it left in the flag.
    CSession session;
    ParseSoftwareVersion("st -v\r\nInmarsat-C Software version 4.1\r\ncan0:/$ ", session);
    EXPECT_TRUE(session.MobileType6410AB());
    ParseSoftwareVersion("st -v\nINMARSAT-C SOFTWARE\ncan0:/$ ", session);
    EXPECT_TRUE(session.MobileType6410AB());
    // The flag is still true from the previous reply, so false here shows that another title
    // clears it.
    ParseSoftwareVersion("st -v\r\nTransceiver application software version 2.05\r\ncan0:/$ ", session);
    EXPECT_FALSE(session.MobileType6410AB());
    // Raised by hand, since the previous reply left it false and the error reply could then not be
    // seen to clear it.
    session.SetMobileType6410AB(true);
    ParseSoftwareVersion("st -v\r\nERROR 101: unknown command\r\ncan0:/$ ", session);
    EXPECT_FALSE(session.MobileType6410AB());
}

// Every rule of the identification, and the cases where rules overlap.
TEST(TransceiverIdentification, EachRuleSetsItsIdentity)
{
    // The expected numbers stand in the order of Identity. With the starting values {3, 3, 6, 2},
    // "Option : SSAS" gives {5, 3, 6, 2}: only the mobile type was written. A text that matches no
    // rule gives the starting values back.
    const struct
    {
        const char *text;
        bool is6410AB;
        Identity expected;
    } cases[] = {
        {"Terminal class : Landmobile", true, {1, 1, 1, 1}},
        {"Terminal class : Landmobile", false, {1, 2, 3, 1}},
        {"Terminal class : Inmarsat-C (Aero)", false, {4, 3, 6, 1}},
        {"Terminal class : Maritime", true, {2, 1, 1, 2}},
        {"Terminal class : Maritime", false, {2, 1, 2, 3}},
        {"Terminal class : maritime", false, {2, 1, 2, 3}},
        {"Terminal class : Fishery", false, {3, 2, 4, 2}},
        {"Terminal class : Non-SOLAS Fishery", false, {3, 2, 4, 2}},
        {"Terminal class : Non-SOLAS Without Distress Fishery", false, {3, 2, 5, 1}},
        {"Terminal class : SOLAS Maritime", true, {2, 1, 2, 3}},
        {"Terminal type : 6450L", false, {1, 4, 7, 1}},
        {"Terminal type : 6450M", false, {2, 4, 8, 1}},
        {"Terminal type : 6450M SSAS", false, {5, 4, 9, 1}},
        {"Terminal type : 6450S", false, {2, 4, 10, 1}},
        {"Terminal type : 6450SD", false, {2, 4, 11, 2}},
        {"Terminal type : 6450D", false, {2, 4, 11, 2}},
        {"Terminal type : 6450C", false, {2, 4, 12, 3}},
        {"Terminal type : 6470L", false, {1, 5, 13, 1}},
        {"Terminal type : 6470M", false, {2, 5, 14, 1}},
        {"Terminal type : 6470M SSAS", false, {5, 5, 15, 1}},
        {"Terminal type : 6470GM", false, {2, 5, 20, 1}},
        {"Terminal type : 6470GM SSAS", false, {5, 5, 15, 1}},
        {"Terminal type : 6470LRIT", false, {2, 5, 16, 1}},
        {"Terminal type : 6470SD", false, {2, 5, 17, 2}},
        {"Terminal type : 6470D", false, {2, 5, 17, 2}},
        {"Terminal type : 6470GD", false, {2, 5, 19, 2}},
        {"Terminal type : 6470C", false, {2, 5, 18, 3}},
        {"Terminal type : 6470SSA", false, {2, 5, 15, 1}},
        {"Option : SSAS", false, {5, 3, 6, 2}},
        {"Class : SOLAS unit", false, {3, 3, 6, 3}},
        // Overlaps: the later, more specific rule wins.
        {"Terminal type : 6470C\r\nTerminal class : SOLAS Maritime", false, {2, 5, 18, 3}},
        {"Terminal type : 6470M\r\nTerminal class : Non-SOLAS Maritime", false, {2, 5, 14, 1}},
        {"Terminal class : Non-SOLAS Fishery SOLAS", false, {3, 2, 4, 2}},
        // Texts that must not match.
        {"Terminal type : 6450 SD", false, {3, 3, 6, 2}},
        {"Terminal class : Non-SOLAS Whatever", false, {3, 3, 6, 2}},
        {"", false, {3, 3, 6, 2}},
        {"st -i\r\n\x02\x03\xe9\xff garbage\r\ncan0:/$ ", false, {3, 3, 6, 2}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // Built anew for each row; otherwise a member that a rule leaves alone would show the
        // value of the row before.
        CSession session = Identified();
        session.SetMobileType6410AB(c.is6410AB);
        // Latin-1 maps each byte to one character, so the bytes 0xe9 and 0xff of the garbage row
        // reach the decoder as characters instead of as broken UTF-8.
        DecodeIdentity(QString::fromLatin1(c.text), session);
        EXPECT_EQ(Of(session), c.expected);
    }
}
