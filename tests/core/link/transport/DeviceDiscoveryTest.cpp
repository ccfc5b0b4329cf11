/*
 * Runs the device search against responders on loopback addresses and checks which units end up in
 * the result and in the configuration. A search sends a service request, asks the announced hosts
 * for their attributes, and reports through the Finished signal once a Tick sees that the time on
 * the clock is up. Two kinds of time are at work: replies arrive in real time while the test spins
 * the event loop, but the collecting time and the limit move only when a test advances the manual
 * clock. So a test first waits for the traffic it needs, then advances the clock, then calls Tick.
 */
#include "transport/DeviceDiscovery.h"
#include "transport/SlpClient.h"
#include "transport/SlpPacket.h"

#include "settings/CConfiguration.h"
#include "system/Clock.h"

#include "support/SlpResponder.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
// Real milliseconds, used only as an upper bound for event loop waits. It has no bearing on
// CollectMs or WaitMs, which are measured on the manual clock.
constexpr int WaitLimitMs = 5000;
const QString Model6490 = QStringLiteral("(device-model=6490),(device-sw-version=1.12)");
const QString Model6410 = QStringLiteral("(device-model=6410),(device-sw-version=3.01)");

QString UrlOf(const QString &host)
{
    return DeviceDiscovery::ServiceType + QStringLiteral("://") + host;
}

// The client sends its requests to a responder on 127.0.0.1; a second unit answers on
// 127.0.0.2 at the same port, which is where attribute requests for that address go.
class DeviceDiscoveryTest : public ::testing::Test
{
protected:
    // A failed assertion here keeps the test body from running. The second responder can fail to
    // bind even when the first succeeded, because it needs the very port the first one got, on
    // another address.
    void SetUp() override
    {
        ASSERT_TRUE(first.IsBound());
        ASSERT_TRUE(second.IsBound());
        client.SetTarget(first.Address(), first.Port());
    }

    // Starts a search, waits until the given number of units told their attributes, and
    // ends it at the close of the collecting time.
    QStringList Search(int attributeRepliesExpected)
    {
        // The spy counts replies from the start of the test, not from this call, so the expected
        // number is a running total for a test that searches more than once.
        discovery.FindSlpDevices();
        EXPECT_TRUE(QTest::qWaitFor([&] { return attributeReplies.count() >= attributeRepliesExpected; }, WaitLimitMs));
        // Only now does the collecting time pass. Advancing the clock before the replies were
        // handled could end the search without them.
        clock.AdvanceMs(DeviceDiscovery::CollectMs);
        discovery.Tick();
        // A marker no real result can equal. An empty list would be easy to confuse with the
        // outcome of a search that found nothing, which is a list holding one empty string.
        if (finished.isEmpty())
            return {QStringLiteral("not finished")};
        return finished.constLast().first().toStringList();
    }

    // The order of these members matters, since they are constructed from top to bottom: the
    // second responder reads the port of the first, the discovery takes references to the client,
    // configuration and clock, and the spies need the objects they watch.
    CConfiguration configuration;
    ManualClock clock;
    SlpResponder first{QHostAddress(QStringLiteral("127.0.0.1"))};
    SlpResponder second{QHostAddress(QStringLiteral("127.0.0.2")), first.Port()};
    SlpClient client;
    DeviceDiscovery discovery{client, configuration, clock};
    // Connected after the discovery, so a reply counted here has been handled there.
    QSignalSpy attributeReplies{&client, &SlpClient::AttributeReplyReceived};
    // The single argument of the signal is the address list, which Search reads back with
    // first().toStringList().
    QSignalSpy finished{&discovery, &DeviceDiscovery::Finished};
};
}

TEST_F(DeviceDiscoveryTest, SendsAServiceRequestForTheControlUnitsWithoutTheMulticastBitToALoopbackTarget)
{
    discovery.FindSlpDevices();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !first.Requests().isEmpty(); }, WaitLimitMs));
    QByteArray request = first.Requests().first();
    // 54 bytes: 16 for the header with "en", 2 for the empty responder list, 2 + 21 for the
    // service type, 2 + 7 for "DEFAULT", and 2 each for the empty predicate and security parameter
    // index. The size must be asserted before bytes 10 and 11 are overwritten.
    ASSERT_EQ(request.size(), 54);
    request[10] = 0;   // the XID is the client's choice
    request[11] = 0;
    EXPECT_EQ(request, SlpPacket::ServiceRequest(0, "service:device.vindel", {}, false));
}

TEST_F(DeviceDiscoveryTest, FindsOnlyTheUnitOfModel6490AndItsSoftwareVersionReachesTheConfiguration)
{
    // The unit of the wrong model is announced first, so a search that simply took the first
    // address would fail here.
    first.announcedUrls = {UrlOf("127.0.0.1"), UrlOf("127.0.0.2")};
    first.attributes = Model6410;
    second.attributes = Model6490;

    EXPECT_EQ(Search(2), QStringList{"127.0.0.2"});
    EXPECT_EQ(configuration.SlpTcuAddresses(), QStringList{"127.0.0.2"});
    EXPECT_EQ(configuration.SlpTcuAddressCount(), 1);

    discovery.GetSlpDeviceSwVersion(configuration.SlpTcuAddresses().first());
    // Two replies came from the search; the third answers the version query. Only after it has
    // been handled can the configuration hold version 1.12, split into 1 and 12.
    ASSERT_TRUE(QTest::qWaitFor([&] { return attributeReplies.count() == 3; }, WaitLimitMs));
    EXPECT_EQ(configuration.GetTcuSwMajor(), 1);
    EXPECT_EQ(configuration.GetTcuSwMinor(), 12);
}

TEST_F(DeviceDiscoveryTest, ListsTwoUnitsOfModel6490InTheOrderTheyWereAnnounced)
{
    // The repeated address must neither appear twice nor be asked twice, and the port in the
    // second URL must not reach the result. The order of first appearance counts, not the numeric
    // order of the addresses.
    first.announcedUrls = {UrlOf("127.0.0.2"), UrlOf("127.0.0.1:427"), UrlOf("127.0.0.2")};
    first.attributes = Model6490;
    second.attributes = Model6490;

    EXPECT_EQ(Search(2), QStringList({"127.0.0.2", "127.0.0.1"}));
    EXPECT_EQ(configuration.SlpTcuAddressCount(), 2);
    EXPECT_EQ(first.RequestCount(SlpPacket::AttributeRequestId), 1);
    EXPECT_EQ(second.RequestCount(SlpPacket::AttributeRequestId), 1);
}

TEST_F(DeviceDiscoveryTest, ASilentNetworkGivesOneEmptyAddressOnceTheCollectingTimeIsOver)
{
    // An address from an earlier search must not survive a search that finds nothing, hence the
    // count of 0 further down.
    configuration.SetSlpTcuAddresses({"left from before"});
    discovery.FindSlpDevices();
    // The limit is inclusive: at CollectMs - 1 the search is still open, and one millisecond later
    // the next Tick ends it.
    clock.AdvanceMs(DeviceDiscovery::CollectMs - 1);
    discovery.Tick();
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_TRUE(discovery.IsSearching());

    clock.AdvanceMs(1);
    discovery.Tick();
    ASSERT_EQ(finished.count(), 1);
    // The signal carries a list with one empty string, while the configuration counts 0 addresses.
    // Code that handles the signal therefore can't use the list's size to tell whether a unit was
    // found.
    EXPECT_EQ(finished.first().first().toStringList(), QStringList{QString()});
    EXPECT_EQ(configuration.SlpTcuAddressCount(), 0);
    EXPECT_FALSE(discovery.IsSearching());
}

TEST_F(DeviceDiscoveryTest, AUnitThatNeverTellsItsAttributesIsAskedAgainAndLeftOutAtTheLimit)
{
    first.announcedUrls = {UrlOf("127.0.0.2"), UrlOf("127.0.0.1")};
    // The second responder is given no attributes, so the only attribute reply to wait for is that
    // of 127.0.0.1.
    first.attributes = Model6490;

    // An announced unit whose attributes are still outstanding keeps the search open past the
    // collecting time.
    EXPECT_EQ(Search(1), QStringList{"not finished"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.RequestCount(SlpPacket::AttributeRequestId) >= 2; }, WaitLimitMs));

    // Search has already advanced the clock by CollectMs, so this step brings the total to exactly
    // WaitMs. The search then ends with the units that did answer.
    clock.AdvanceMs(DeviceDiscovery::WaitMs - DeviceDiscovery::CollectMs);
    discovery.Tick();
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.first().first().toStringList(), QStringList{"127.0.0.1"});
}

TEST_F(DeviceDiscoveryTest, AClockSetBackEndsTheSearchInsteadOfHoldingItOpen)
{
    discovery.FindSlpDevices();
    // One hour back makes the elapsed time negative. A plain comparison with the limit would then
    // keep the search waiting until the clock had caught up.
    clock.AdvanceSecs(-3600);
    discovery.Tick();
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(DeviceDiscoveryTest, MalformedTruncatedForeignAndInvalidRepliesAreIgnored)
{
    first.announcedUrls = {UrlOf("127.0.0.1")};
    first.attributes = Model6490;
    // Supplies additional datagrams for a request, built from its XID so that most of them differ
    // from an acceptable reply in one respect only.
    first.noise = [](quint8 function, quint16 xid) {
        if (function == SlpPacket::AttributeRequestId) {
            // The foreign reply names the wrong model and would rule the unit out if it were
            // matched without its XID. The other one has the right XID but lacks its last byte.
            return QList<QByteArray>{SlpReplyBytes::AttributeReply(xid + 1, "(device-model=6410)"),
                                     SlpReplyBytes::AttributeReply(xid, Model6490).chopped(1)};
        }
        const QByteArray valid = SlpReplyBytes::ServiceReply(xid, {UrlOf("127.0.0.9")});
        QByteArray wrongVersion = valid;
        wrongVersion[0] = 1;
        // In order: an empty datagram, a bare version and function, a cut-off reply, surplus
        // bytes, version 1, a foreign XID, an attribute reply where a service reply is due, error
        // code 3, and a valid reply whose URLs are of another type or hold no usable host. The
        // differing addresses show which one slipped through.
        return QList<QByteArray>{
            QByteArray(),
            QByteArray("\x02\x02", 2),
            valid.chopped(3),
            valid + "tail",
            wrongVersion,
            SlpReplyBytes::ServiceReply(xid + 1, {UrlOf("127.0.0.8")}),
            SlpReplyBytes::AttributeReply(xid, UrlOf("127.0.0.7")),
            SlpReplyBytes::ServiceReply(xid, {UrlOf("127.0.0.6")}, 3),
            SlpReplyBytes::ServiceReply(xid, {"service:printer://127.0.0.5", UrlOf("bad host"), UrlOf("$(reboot)"),
                                              UrlOf("127.0.0.4 rm"), UrlOf("999.0.0.1")}),
        };
    };

    // Three well-formed attribute replies reach the client: one answering the service
    // request's XID, one of a foreign XID and the unit's own. Had any other unit been taken
    // up, its silence would hold the search open past the collecting time.
    EXPECT_EQ(Search(3), QStringList{"127.0.0.1"});
    EXPECT_EQ(first.RequestCount(SlpPacket::AttributeRequestId), 1);
}

TEST_F(DeviceDiscoveryTest, AVersionQueryWithoutAnAnswerStoresNothingAndEndsAtTheLimit)
{
    // A known version is set beforehand so that an unanswered query which stored zeros or anything
    // else would show at the end.
    configuration.SetTcuSwVersion(2, 5);
    discovery.GetSlpDeviceSwVersion(QStringLiteral("127.0.0.2"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.RequestCount(SlpPacket::AttributeRequestId) == 1; }, WaitLimitMs));
    // The clock has not moved, yet this tick leads to a second request: an unanswered query is
    // repeated until the limit is reached.
    discovery.Tick();
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.RequestCount(SlpPacket::AttributeRequestId) == 2; }, WaitLimitMs));

    clock.AdvanceMs(DeviceDiscovery::WaitMs);
    // The first tick ends the query at the limit; the second must find nothing left to repeat.
    discovery.Tick();
    discovery.Tick();
    // A new query, with a new XID, goes out after whatever those ticks sent: once it has
    // arrived, every repeat of the ended query would have arrived too.
    discovery.GetSlpDeviceSwVersion(QStringLiteral("127.0.0.2"));
    // Bytes 10 and 11 of a request hold the XID. Repeats keep the XID of their query, so a last
    // request that differs from the first belongs to the new query.
    auto xidOf = [](const QByteArray &request) { return request.mid(10, 2); };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return xidOf(second.Requests().constLast()) != xidOf(second.Requests().constFirst()); }, WaitLimitMs));
    // The first query, its one repeat and the new query. A repeat sent after the limit would make
    // it 4.
    EXPECT_EQ(second.RequestCount(SlpPacket::AttributeRequestId), 3);
    EXPECT_EQ(configuration.GetTcuSwMajor(), 2);
    EXPECT_EQ(configuration.GetTcuSwMinor(), 5);
}

TEST(DeviceDiscoveryVersion, ReadsTheVersionOfA6490Only)
{
    struct Case
    {
        const char *attributes;
        std::optional<std::pair<qint16, qint16>> version;
    };
    // One digit before the dot and at most two after it count: "10.034" gives 0 and 3, from "0"
    // and "03", and ".7" gives 0 and 7. The order of the attributes is free, but their names must
    // match in case, and without a dot there is no version.
    const Case cases[] = {
        {"(device-model=6490),(device-sw-version=1.12)", std::pair<qint16, qint16>{1, 12}},
        {"(device-sw-version=2.5),(device-model=6490)", std::pair<qint16, qint16>{2, 5}},
        {"(device-model=6490),(device-sw-version=10.034)", std::pair<qint16, qint16>{0, 3}},
        {"(device-model=6490),(device-sw-version=.7)", std::pair<qint16, qint16>{0, 7}},
        {"(device-model=6410),(device-sw-version=1.12)", std::nullopt},
        {"(device-model=6490),(device-sw-version=112)", std::nullopt},
        {"(device-model=6490)", std::nullopt},
        {"(Device-Model=6490),(device-sw-version=1.12)", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DeviceDiscovery::TcuSwVersion(c.attributes), c.version) << c.attributes;
}
