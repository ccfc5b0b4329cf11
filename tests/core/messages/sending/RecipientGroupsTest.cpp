/*
 * Checks how a transmission picks its recipients out of the matrix of names and turns them into
 * addresses. BuildTransmissions takes one group out of the names and returns the rest, which goes
 * into the next transmission until no addresses are found. ConvertAddresses then rewrites the
 * group's names as addresses for its network, or refuses the group. The entries come from the
 * rig's address book, so they must be in it before a group is built.
 */
#include "TransmissionRig.h"

#include "sending/RecipientTypes.h"

#include <gtest/gtest.h>

namespace
{
// One address book entry of a test case, in the order in which the rig's Add takes its values.
struct Entry
{
    const char *name;
    int network;
    int presentation;
    const char *address;
    // The member number for a DNID entry and the dialling prefix for fax or X.25; empty for an
    // entry with neither.
    const char *memberOrPrefix;
};

// One group as BuildTransmissions forms it: its network and presentation index, the names of
// its To, Cc and Bcc cells, and the destination and service it is sent with.
struct Group
{
    quint8 network;
    quint8 presentation;
    QString to;
    QString cc;
    QString bcc;
    quint8 destinationType;
    QString destinationParameter;
    quint8 service;

    bool operator==(const Group &) const = default;
};

// GoogleTest finds this overload by the type's namespace and prints a failing group with it. The
// quint8 values are cast to int because a stream would write them as characters.
void PrintTo(const Group &g, std::ostream *os)
{
    *os << int(g.network) << "/" << int(g.presentation) << " to=" << g.to.toStdString() << " cc=" << g.cc.toStdString()
        << " bcc=" << g.bcc.toStdString() << " -t " << int(g.destinationType) << " -e "
        << g.destinationParameter.toStdString() << " -s " << int(g.service);
}

// Every group the send dialog's loop would form, in order, until none is found (at most ten,
// so a loop that never ends shows as ten groups).
QList<Group> Groups(TransmissionRig &rig, RecipientMatrix names)
{
    QList<Group> groups;
    for (int pass = 0; pass < 10; ++pass) {
        CTransmission transmission = rig.New();
        transmission.SetParameters(QStringLiteral("Vizada SkyFile C 21"), false, false, false);
        // The names left over replace the input, so each pass sees only what earlier passes did
        // not take. With D1 and D3 under member 1 and D2 under member 2, the first pass takes
        // D1;D3 and the second D2.
        names = transmission.BuildTransmissions(names);
        // The loop ends here when the names are used up, and also when a group cannot be formed
        // because a name is missing from the book.
        if (!transmission.AddressesFound())
            break;
        const auto [network, presentation] = transmission.CurrentGroup();
        const CMessage &m = transmission.Message();
        groups.append({network, presentation, m.GetRecipients(network, presentation, 0),
                       m.GetRecipients(network, presentation, 1), m.GetRecipients(network, presentation, 2),
                       transmission.DestinationType(), transmission.DestinationParameter(), transmission.Service()});
    }
    return groups;
}
}

TEST(RecipientGroups, EachGroupSharesNetworkPresentationAndDestinationAndTheLoopEnds)
{
    // Sharing a cell is not enough to share a group. X1 and X2 are both To names on X.25, but
    // their prefixes differ, so they go separately, while X1 and X3 go together with prefix 12
    // although one is To and the other Cc.
    const struct
    {
        const char *what;
        QList<Entry> entries;
        QStringList to, cc, bcc;
        QList<Group> groups;
    } cases[] = {
        {"e-mail A and B, telex C",
         {{"A", 0, 1, "a@example.com", ""}, {"B", 0, 1, "b@example.com", ""}, {"C", 1, 1, "123456", ""}},
         {"A", "B"},
         {"C"},
         {},
         {{0, 1, "A;B", "", "", 6, "28", 0}, {1, 1, "", "C", "", 0, "", 0}}},
        {"networks in ascending order, then presentations, kinds kept",
         {{"S", 8, 1, "4712345678", ""}, {"F", 2, 0, "4755", ""}, {"T5", 1, 0, "1", ""}, {"T7", 1, 1, "2", ""}},
         {"S", "T7"},
         {"F"},
         {"T5"},
         {{1, 0, "", "", "T5", 0, "", 0}, {1, 1, "T7", "", "", 0, "", 0}, {2, 0, "", "F", "", 1, "T30", 0},
          {8, 1, "S", "", "", 6, "28", 0}}},
        {"DNIDs by DNID and member",
         {{"D1", 6, 1, "12345", "1"}, {"D2", 6, 1, "12345", "2"}, {"D3", 6, 1, "12345", "1"}},
         {"D1", "D2", "D3"},
         {},
         {},
         {{6, 1, "D1;D3", "", "", 5, "12345,1", 0}, {6, 1, "D2", "", "", 5, "12345,2", 0}}},
        {"X.25 by prefix",
         {{"X1", 7, 1, "3111", "12"}, {"X2", 7, 1, "3112", ""}, {"X3", 7, 1, "3113", "12"}, {"X4", 7, 1, "3114", "34"}},
         {"X1", "X2"},
         {"X3", "X4"},
         {},
         {{7, 1, "X1", "X3", "", 3, "", 1}, {7, 1, "X2", "", "", 3, "", 0}, {7, 1, "", "X4", "", 3, "", 1}}},
        {"a two-digit prefix asks for service 1 on dialled networks",
         {{"F12", 2, 1, "4712", "12"}, {"M", 3, 2, "581234567890", ""}},
         {"F12", "M"},
         {},
         {},
         {{2, 1, "F12", "", "", 1, "T30", 1}, {3, 2, "M", "", "", 3, "", 0}}},
        {"a name no longer in the book forms no group", {{"A", 0, 1, "a@example.com", ""}}, {"A", "Gone"}, {}, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh rig for each case keeps the entries of one case out of the address book of the
        // next.
        TransmissionRig rig;
        ASSERT_TRUE(rig.ready);
        for (const Entry &e : c.entries)
            ASSERT_TRUE(rig.Add(e.name, e.network, e.presentation, e.address, e.memberOrPrefix));
        RecipientMatrix names;
        // The order must match the kind index used below: 0 is To, 1 is Cc and 2 is Bcc.
        const QStringList *fields[] = {&c.to, &c.cc, &c.bcc};
        for (quint8 kind = 0; kind < 3; ++kind)
            for (const QString &name : *fields[kind]) {
                // GetEntryTypes fills these in from the book. In the last case Gone is not there
                // and gets 0 and 1, the same cell as A, so the two stand together and not even A
                // forms a group.
                quint8 network = 0;
                quint8 presentation = 0;
                // A name no longer in the book keeps the place it had when the field was checked.
                if (!rig.Root().Book().GetEntryTypes(name, network, presentation))
                    network = 0, presentation = 1;
                names.Append(network, presentation, kind, name);
            }
        EXPECT_EQ(Groups(rig, names), c.groups);
    }
}

TEST(RecipientGroups, ADistressMessageIsOneTelexGroupToSearchAndRescue)
{
    TransmissionRig rig;
    ASSERT_TRUE(rig.ready);
    // The priority is set in the session before the names are distributed, and again on the
    // transmission itself before its group is built.
    rig.Root().Engine().Session().SetMessagePriority(1);
    RecipientMatrix names;
    ASSERT_TRUE(rig.Root().Book().DistributeRecipients({QStringLiteral("anyone")}, names, 0));

    CTransmission transmission = rig.New();
    transmission.SetPriority(1);
    // The names come back unchanged, unlike for an ordinary message, so feeding them into another
    // pass would not use them up.
    EXPECT_EQ(transmission.BuildTransmissions(names), names);
    ASSERT_TRUE(transmission.AddressesFound());
    EXPECT_EQ(transmission.CurrentGroup(), (std::pair<quint8, quint8>{1, 1}));
    EXPECT_EQ(transmission.Message().GetRecipients(1, 1, 0), QStringLiteral("00000"));
    // The group sits in the matrix at presentation 1, yet the transmission itself is sent with
    // presentation 0.
    EXPECT_EQ(transmission.Presentation(), 0);
    EXPECT_EQ(transmission.DestinationType(), 0);
    EXPECT_TRUE(transmission.DestinationParameter().isEmpty());
    ASSERT_TRUE(transmission.ConvertAddresses());
    // Conversion must leave these zeros alone, though an ordinary telex address loses a leading
    // 00.
    EXPECT_EQ(transmission.Message().GetRecipients(1, 1, 0), QStringLiteral("00000"));
}

// Dialled numbers lose a leading 00, + or 00+, and a fax prefix goes in front: 004755512345 with
// prefix 12 becomes 124755512345. On X.25 and eight-bit mobile a leading 58 becomes 111, so
// 00584234567890 first loses its 00 and then turns into 1114234567890. Seven-bit mobile keeps its
// 58, and e-mail, SMS, SAC and DNID addresses stay as stored.
TEST(RecipientGroups, AddressesAreConvertedForTheirNetworkOrRefused)
{
    const struct
    {
        Entry entry;
        const char *converted;   // null: refused
    } cases[] = {
        {{"telex 00", 1, 1, "0047123456", ""}, "47123456"},
        {{"telex +", 1, 1, "+47123456", ""}, "47123456"},
        {{"telex 00+", 1, 1, "00+47123456", ""}, "47123456"},
        {{"fax with prefix", 2, 1, "004755512345", "12"}, "124755512345"},
        {{"mobile eight-bit", 3, 2, "581234567890", ""}, "1111234567890"},
        {{"mobile eight-bit 584", 3, 2, "00584234567890", ""}, "1114234567890"},
        {{"mobile seven-bit", 3, 1, "581234567890", ""}, "581234567890"},
        {{"x.25", 7, 1, "5833112", ""}, "11133112"},
        {{"pstn", 4, 1, "+4755512345", ""}, "4755512345"},
        {{"e-mail as stored", 0, 1, "00ops@example.com", ""}, "00ops@example.com"},
        {{"sms as stored", 8, 1, "+4712345678", ""}, "+4712345678"},
        {{"sac as stored", 5, 1, "0028", ""}, "0028"},
        {{"dnid as stored", 6, 1, "12345", "7"}, "12345"},
        {{"telex with letters", 1, 1, "4712ab", ""}, nullptr},
        {{"telex with a blank", 1, 1, "4712 345", ""}, nullptr},
        {{"fax with a letter prefix", 2, 1, "4755512345", "x1"}, nullptr},
        {{"e-mail with a second address", 0, 1, "ops@example.com,evil@example.com", ""}, nullptr},
        {{"e-mail with a header marker", 0, 1, "ops@example.com<CR><LF>BCC+evil@example.com", ""}, nullptr},
        {{"e-mail with a marked header line", 0, 1, "ops@example.com<LF>CC+all", ""}, nullptr},
        {{"e-mail without a domain", 0, 1, "ops@", ""}, nullptr},
        {{"dnid member with a blank", 6, 1, "12345", "7 -a"}, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry.name);
        TransmissionRig rig;
        ASSERT_TRUE(rig.ready);
        // The book has to accept the bad addresses as well, so that the refusal below comes from
        // the conversion and not from adding the entry.
        ASSERT_TRUE(rig.Add(c.entry.name, c.entry.network, c.entry.presentation, c.entry.address, c.entry.memberOrPrefix));
        RecipientMatrix names;
        names.Append(c.entry.network, c.entry.presentation, 0, c.entry.name);
        CTransmission transmission = rig.New();
        transmission.BuildTransmissions(names);
        // The group is formed even for an address that will be refused, since grouping does not
        // check that the address can be sent.
        ASSERT_TRUE(transmission.AddressesFound());
        EXPECT_EQ(transmission.ConvertAddresses(), c.converted != nullptr);
        // A refused case has no converted address to compare with.
        if (c.converted) {
            EXPECT_EQ(transmission.Message().GetRecipients(c.entry.network, c.entry.presentation, 0),
                      QLatin1String(c.converted));
        }
    }
}

// Control characters cannot reach the address book's file, but an older file may hold one.
TEST(RecipientGroups, AnAddressWithAControlCharacterFromTheBooksFileIsRefused)
{
    TransmissionRig rig;
    ASSERT_TRUE(rig.ready);
    // The file is written directly, past the rig's Add. The telex literal is split after the 0b
    // because a hex escape would otherwise take the digits 345 as part of itself.
    ASSERT_TRUE(WriteFileBytes(rig.data.File(QStringLiteral("contacts/address.dat")),
                               "Ops:Email:7:ops@example.com\x1b[2J\r\nTlx:Telex:7:4712\x0b" "345\r\n"));
    // The book was loaded before the file was replaced, so it has to read it again to know the two
    // entries.
    rig.Root().Book().ReadAddressBookFile();
    for (const char *name : {"Ops", "Tlx"}) {
        SCOPED_TRACE(name);
        quint8 network = 0;
        quint8 presentation = 0;
        // Both entries must load in spite of the control character; otherwise the refusal below
        // could come from a missing name.
        ASSERT_TRUE(rig.Root().Book().GetEntryTypes(QLatin1String(name), network, presentation));
        RecipientMatrix names;
        names.Append(network, presentation, 0, QLatin1String(name));
        CTransmission transmission = rig.New();
        transmission.BuildTransmissions(names);
        EXPECT_FALSE(transmission.ConvertAddresses());
    }
}
