/*
 * Drives cRemoteConfig through finding a packet in a text, checking its digest against the
 * transceiver's hour, splitting it into commands and logging the outcome. RemotePacket::Make
 * builds most texts from a digest, a command string and an optional body. A Decoder sets the
 * password and time before it decodes, and each one decodes a single packet, so its log file holds
 * that packet's lines alone. Results are judged by the returned packet and, where the order of the
 * steps matters, by the log lines. The marker search and the escape rules are also tested directly
 * through static functions.
 */
#include "remoteconfig/cRemoteConfig.h"

#include "l10n/Localisation.h"
#include "logs/cLog.h"
#include "system/Clock.h"

#include "support/RemotePacket.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

namespace
{
// Digests of "yyyymmddhh" and the password "secret", worked out apart from the program.
const QString Hour14 = QStringLiteral("b64a26e68de3ca62e95b9e2ce85f572e");   // 2013-03-01 14h
// The digest text mixes cases: a byte below 16 is written as 0 and an upper-case digit, here 0B,
// while the letters of larger bytes are lower case. The comparison is exact, so putting these
// constants into one case would break the accepted cases.
const QString Hour13 = QStringLiteral("68f9ea926c0B9bfbeb766e1ec8547ba4");   // 2013-03-01 13h
const QString Hour15 = QStringLiteral("f4f5545b5b6689f08747001a5dc89140");   // 2013-03-01 15h
const QString Hour12 = QStringLiteral("0E946ba87a2cf8c236c588b774856888");   // 2013-03-01 12h
// At 00:20 on 1 March the previous hour belongs to the day before, so the text hashed starts with
// 2013022823; stepping back the hour alone would keep the wrong date.
const QString Hour23Before = QStringLiteral("6daebf115f2d9f57b680c69f4291ca21");   // 2013-02-28 23h

const QString Found = QStringLiteral("Remote configuration packet found");
const QString PasswordOk = QStringLiteral("Password check OK");
const QString PasswordFailed = QStringLiteral("Error: password check failed");
const QString Decoded = QStringLiteral("Remote Configuration packet successfully decoded");
const QString MalformedLine = QStringLiteral("Error: Malformed remote configuration packet");

// Only the hour enters the digest: 14:37:12 gives 2013030114, and 2013030113 for the hour before.
const QDateTime Afternoon(QDate(2013, 3, 1), QTime(14, 37, 12), Qt::UTC);

// A decoder writing "RemoteLog.txt" in a folder of its own, with the transceiver's clock and
// the remote password set.
struct Decoder
{
    explicit Decoder(const QString &password = QStringLiteral("secret"), const std::optional<QDateTime> &utc = Afternoon)
    {
        log.SetLogFile(QStringLiteral("RemoteLog.txt"));
        config.SetPassword(password);
        // Passing std::nullopt leaves the decoder without time and date, which is how the case of
        // an unknown transceiver time is set up.
        if (utc) {
            config.SetUTCTime(utc->time());
            config.SetUTCDate(utc->date());
        }
    }
    RemoteConfigPacket Decode(const QString &text) { return config.DecodeConfig(text); }
    QStringList Lines() const { return RemotePacket::LogLines(data.File(QStringLiteral("RemoteLog.txt"))); }

    // The order of these members matters, since they are initialised as declared: the log needs
    // the folder's path, the clock and the texts, and the decoder needs the log.
    TempDataFolder data;
    // This clock is years away from the transceiver time in the cases, so a digest can match only
    // if the decoder uses the time given through SetUTCTime and SetUTCDate.
    ManualClock clock{QDateTime(QDate(2026, 12, 14), QTime(8, 0))};
    Localisation texts{Localisation::BuiltInTables()};
    cLog log{data.Path(), clock, texts};
    cRemoteConfig config{log};
};

QStringList Names(const RemoteConfigPacket &packet)
{
    QStringList names;
    for (const RemoteConfigCommand &command : packet.Commands)
        names.append(command.Name);
    return names;
}

QStringList ParamsOf(const RemoteConfigCommand &command)
{
    // Only the first ParamCount entries of Params belong to the command, so the rest are left out
    // of the comparison.
    return QStringList(command.Params.cbegin(), command.Params.cbegin() + command.ParamCount);
}
}

TEST(cRemoteConfig, ExistConfigWantsTheStartMarkerThenTheEndMarkerFollowedByCrLf)
{
    // Both markers are matched with their case, the end marker must come after the start marker,
    // and CR LF must follow it directly: a lone LF or a space in between is not enough. Text
    // before the start marker does no harm.
    const struct
    {
        const char *text;
        bool exists;
    } cases[] = {
        {"header\r\n$XYWGHJIP$digest$SAVEISP$PIJHGWYX$\r\nbody", true},
        {"$XYWGHJIP$digest$SAVEISP$PIJHGWYX$\r\n", true},
        {"$XYWGHJIP$digest$SAVEISP$PIJHGWYX$", false},
        {"$XYWGHJIP$digest$SAVEISP$PIJHGWYX$\nbody", false},
        {"$XYWGHJIP$digest$SAVEISP$PIJHGWYX$ \r\n", false},
        {"$PIJHGWYX$\r\n$XYWGHJIP$digest$SAVEISP", false},
        {"$xywghjip$digest$SAVEISP$PIJHGWYX$\r\n", false},
        {"Arriving Rotterdam 14 Dec 0600 UTC\r\n", false},
        {"", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(cRemoteConfig::ExistConfig(QLatin1String(c.text)), c.exists);
    }
}

// The transceiver's clock reads 14:37 on 1 March 2013 unless a case says otherwise.
TEST(cRemoteConfig, TheDigestOfTheCurrentOrThePreviousHourIsAccepted)
{
    const QStringList accepted{Found, PasswordOk, Decoded};
    // A refused packet ends its log at the failed check, without the line about successful
    // decoding.
    const QStringList refused{Found, PasswordFailed};
    const struct
    {
        const char *what;
        QString digest;
        QString password;
        std::optional<QDateTime> utc;
        bool ok;
        QStringList lines;
    } cases[] = {
        {"current hour", Hour14, "secret", Afternoon, true, accepted},
        {"previous hour", Hour13, "secret", Afternoon, true, accepted},
        {"the last second of the hour", Hour13, "secret", QDateTime(QDate(2013, 3, 1), QTime(14, 59, 59), Qt::UTC), true, accepted},
        {"next hour", Hour15, "secret", Afternoon, false, refused},
        {"two hours back", Hour12, "secret", Afternoon, false, refused},
        {"lower case where the digest has 0B", QStringLiteral("6835f6c88a653f416b3141f3db1eb19e"), "secret", Afternoon, false, refused},
        {"the digest in upper case", Hour14.toUpper(), "secret", Afternoon, false, refused},
        // "2013030113secret5" has the byte 0A, which the digest text writes in upper case.
        {"a digest with 0A", QStringLiteral("683Wipdp3ty19bw66vh8po8H20507m0n"), "secret5", Afternoon, true, accepted},
        {"lower case where the digest has 0A", QStringLiteral("684bcduw9nr99gl96ol2tl0G26572c4l"), "secret5", Afternoon, false,
         refused},
        {"the previous hour across midnight", Hour23Before, "secret", QDateTime(QDate(2013, 3, 1), QTime(0, 20), Qt::UTC), true,
         accepted},
        {"another password", Hour14, "Secret", Afternoon, false, refused},
        {"no remote password stored", Hour14, "", Afternoon, false, {Found, QStringLiteral("Error: No password set"), PasswordFailed}},
        {"the transceiver's time not known", Hour14, "secret", std::nullopt, false,
         {Found, QStringLiteral("Error: Transceiver time not known"), PasswordFailed}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Decoder decoder(c.password, c.utc);
        const RemoteConfigPacket packet = decoder.Decode(RemotePacket::Make(c.digest, QStringLiteral("$SAVEISP")));
        EXPECT_EQ(packet.PasswordOK, c.ok);
        EXPECT_EQ(packet.Password, c.digest);
        // Commands are split even when the password is refused; what the refusal changes is their
        // Valid flag. The assertion also guards the index used next.
        ASSERT_EQ(packet.Commands.size(), 1);
        EXPECT_EQ(packet.Commands[0].Valid, c.ok) << "a command counts as valid only after the password check";
        EXPECT_EQ(decoder.Lines(), c.lines);
    }
}

TEST(cRemoteConfig, CommandsParametersAndEscapes)
{
    // "#" opens the parameters and "&" separates them, so "$SAVEISP" has none, "$SAVEHTML#" has
    // one empty parameter, and "Ops&25&" gives three, the last one empty. A backslash takes the
    // special meaning from "$", "#", "&" or another backslash; before other characters, as in
    // "a\b", it stays in the value. In "end\\&7\\" each pair of backslashes stands for one, so the
    // "&" still separates and the "$" of the end marker still ends the command.
    const struct
    {
        const char *commands;
        QList<QStringList> decoded;   // name, then the parameters
    } cases[] = {
        {"$SAVEISP", {{"SAVEISP"}}},
        {"$SAVEHTML#", {{"SAVEHTML", ""}}},
        {"$GETDEBUGLOG#Ops&25&", {{"GETDEBUGLOG", "Ops", "25", ""}}},
        {"$SAVEISP$SAVEHTML#$GETDEBUGLOG#Ops&25&", {{"SAVEISP"}, {"SAVEHTML", ""}, {"GETDEBUGLOG", "Ops", "25", ""}}},
        {R"($SAVEHTML#forms\\page.htm)", {{"SAVEHTML", R"(forms\page.htm)"}}},
        {R"($SAVEHTML#cost\$5\&more$SETDEFISP#a\#b)", {{"SAVEHTML", "cost$5&more"}, {"SETDEFISP", "a#b"}}},
        {R"($GETREMCONFLOG#end\\&7\\)", {{"GETREMCONFLOG", R"(end\)", R"(7\)"}}},
        {R"($SAVEHTML#a\\\$b)", {{"SAVEHTML", R"(a\$b)"}}},
        {R"($SAVEHTML#a\b)", {{"SAVEHTML", R"(a\b)"}}},
        {"$SETDEFLES#1&2&3&4&5&6", {{"SETDEFLES", "1", "2", "3", "4", "5", "6"}}},
        // The name is taken as it stands, escapes and all.
        {R"($SAVE\#HTML#x)", {{R"(SAVE\#HTML)", "x"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.commands);
        Decoder decoder;
        const RemoteConfigPacket packet = decoder.Decode(RemotePacket::Make(Hour14, QLatin1String(c.commands), QStringLiteral("BODY")));
        ASSERT_TRUE(packet.PasswordOK);
        ASSERT_EQ(packet.Commands.size(), c.decoded.size());
        for (qsizetype i = 0; i < c.decoded.size(); ++i) {
            EXPECT_EQ(packet.Commands[i].Name, c.decoded[i].first());
            EXPECT_EQ(ParamsOf(packet.Commands[i]), c.decoded[i].mid(1));
        }
        EXPECT_EQ(packet.StartMarker, QStringLiteral("$XYWGHJIP$"));
        EXPECT_EQ(packet.EndMarker, QStringLiteral("$PIJHGWYX$"));
        EXPECT_EQ(packet.Body, QStringLiteral("BODY"));
        EXPECT_FALSE(packet.Malformed);
    }
}

TEST(cRemoteConfig, UnescapingAndTheSearchForAnUnescapedDelimiter)
{
    // The order of the replacements matters: if the doubled backslash were reduced before "\$" is
    // handled, "\\$" would become "\$" and then "$".
    EXPECT_EQ(cRemoteConfig::UnescapeParam(QStringLiteral(R"(\$\#\&\\)")), QStringLiteral(R"($#&\)"));
    // Each replacement passes once: "\\$" turns into "\$" by the last pass, not into "$".
    EXPECT_EQ(cRemoteConfig::UnescapeParam(QStringLiteral(R"(\\$)")), QStringLiteral(R"(\$)"));
    EXPECT_EQ(cRemoteConfig::UnescapeParam(QStringLiteral(R"(\x)")), QStringLiteral(R"(\x)"));

    // A delimiter counts as escaped when an odd number of backslashes stands right before it. In
    // "a\\$b" there are two, so the "$" at index 3 is found; in "a\\\$b" there are three, so the
    // result is -1. The index returned counts from the start of the text, not from the start
    // position, and a start beyond the end also gives -1.
    const struct
    {
        const char *text;
        qsizetype start;
        qsizetype found;
    } cases[] = {
        {"a$b", 0, 1},
        {R"(a\$b$)", 0, 4},
        {R"(a\\$b)", 0, 3},
        {R"(a\\\$b)", 0, -1},
        {R"(\$$)", 0, 2},
        {"$ab$", 1, 3},
        {"ab", 0, -1},
        {"$", 5, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(cRemoteConfig::FindUnescaped(QString::fromLatin1(c.text), u'$', c.start), c.found);
    }
}

TEST(cRemoteConfig, WhatTheDecoderLogsForEachPacket)
{
    // Long enough to keep at least 32 characters between the markers when the digest is empty; a
    // shorter command would fail the size check first, and the missing password would not be
    // reached.
    const QString longName = QStringLiteral("$SAVEHTML#a-page-name-long-enough-for-the-size.htm");
    // Two kinds of failure differ in what is left. After a password failure the commands that were
    // split stay in the packet, but a malformed packet loses them all, even a good "$SAVEISP"
    // before the bad one, and no password line is logged. Unknown names are neither: they stay in
    // the list, the packet still passes, and the log numbers commands from 0, so the second one is
    // "command(1". In the last two cases the final backslash escapes the "$" that opens the end
    // marker, so the command does not end there.
    const struct
    {
        const char *what;
        QString text;
        QStringList commands;
        bool ok;
        QStringList lines;
    } cases[] = {
        {"no packet", QStringLiteral("Pilot ordered\r\n"), {}, false, {QStringLiteral("Error: no configuration found")}},
        {"an end marker without CR LF", RemotePacket::Make(Hour14, QStringLiteral("$SAVEISP")).chopped(2), {}, false,
         {QStringLiteral("Error: no configuration found")}},
        {"no commands", RemotePacket::Make(Hour14, {}), {}, true, {Found, PasswordOk, QStringLiteral("No commands in packet"), Decoded}},
        {"lower-case and unknown names", RemotePacket::Make(Hour14, QStringLiteral("$SAVEISP$savehtml#x.htm$REBOOT")),
         {"SAVEISP", "savehtml", "REBOOT"}, true,
         {Found, PasswordOk, QStringLiteral("Error: command(1 not valid."), QStringLiteral("Error: command(2 not valid."), Decoded}},
        {"fewer than 32 characters between the markers", QStringLiteral("$XYWGHJIP$0123456789$SAVEISP$PIJHGWYX$\r\n"), {}, false,
         {Found, QStringLiteral("Error: Wrong size of remote configuration packet"), PasswordFailed}},
        {"an empty password field", RemotePacket::Make({}, longName), {"SAVEHTML"}, false,
         {Found, QStringLiteral("Error: Finding password"), PasswordFailed}},
        {"two packets: the first counts up to its end marker",
         RemotePacket::Make(Hour14, QStringLiteral("$SAVEISP")) + RemotePacket::Make(Hour14, QStringLiteral("$SETDEFISP#X")),
         {"SAVEISP"}, true, {Found, PasswordOk, Decoded}},
        {"a seventh parameter", RemotePacket::Make(Hour14, QStringLiteral("$SAVEISP$SETDEFLES#1&2&3&4&5&6&7")), {}, false,
         {Found, QStringLiteral("Error: More than 6 parameters in command(1"), MalformedLine}},
        {"an escaped end marker and no \"$\" after it", RemotePacket::Make(Hour14, QStringLiteral(R"($SAVEHTML#page\)")), {}, false,
         {Found, QStringLiteral("Error: End of command $ missing"), MalformedLine}},
        {"an escaped end marker and a \"$\" in the body",
         RemotePacket::Make(Hour14, QStringLiteral(R"($SAVEHTML#page\)"), QStringLiteral("cost $5")), {}, false,
         {Found, QStringLiteral("Error: Error in command"), MalformedLine}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Decoder decoder;
        const RemoteConfigPacket packet = decoder.Decode(c.text);
        EXPECT_EQ(Names(packet), c.commands);
        EXPECT_EQ(packet.PasswordOK, c.ok);
        EXPECT_EQ(decoder.Lines(), c.lines);
    }
}

TEST(cRemoteConfig, TwoHundredAndFiftyFiveCommandsAreDecodedAndOneMoreMakesThePacketMalformed)
{
    Decoder decoder;
    const RemoteConfigPacket most = decoder.Decode(RemotePacket::Make(Hour14, QStringLiteral("$SAVEISP").repeated(255)));
    EXPECT_EQ(most.Commands.size(), 255);
    EXPECT_TRUE(most.PasswordOK);

    Decoder over;
    const RemoteConfigPacket tooMany = over.Decode(RemotePacket::Make(Hour14, QStringLiteral("$SAVEISP").repeated(256)));
    EXPECT_TRUE(tooMany.Malformed);
    EXPECT_TRUE(tooMany.Commands.isEmpty());
    // The digest is right for the hour, yet PasswordOK stays false, because the packet is given up
    // before the password is checked.
    EXPECT_FALSE(tooMany.PasswordOK);
    EXPECT_EQ(over.Lines(), (QStringList{Found, QStringLiteral("Error: More than 255 commands in packet"), MalformedLine}));
}

TEST(cRemoteConfig, TheBodyStartsAfterTheCrLfThatFollowsTheFirstEndMarker)
{
    Decoder decoder;
    const RemoteConfigPacket packet = decoder.Decode(QStringLiteral("From: shore\r\n$XYWGHJIP$") + Hour14
                                                     + QStringLiteral("$SAVEISP$PIJHGWYX$ kept $PIJHGWYX$\r\nVERSION 116\r\n"));
    EXPECT_EQ(Names(packet), QStringList{QStringLiteral("SAVEISP")});
    // The first end marker closes the commands, but the field runs on to the CR LF, so it also
    // takes in the text between and the second marker. The body then starts cleanly on the next
    // line.
    EXPECT_EQ(packet.EndMarker, QStringLiteral("$PIJHGWYX$ kept $PIJHGWYX$"));
    EXPECT_EQ(packet.Body, QStringLiteral("VERSION 116\r\n"));
}
