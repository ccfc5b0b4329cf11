/*
 * Asks for delivery confirmations of sent messages and checks each request by its outcome, the
 * text left in the command queue, the settings entry and the status in the index. An accepted
 * request queues a "co" command, then stores the message's file name in the settings and "ConfReq"
 * in its index line. That settings entry is shared state: while it holds a name, another request
 * is refused as Outstanding. Each test, and each refusal case, starts from a new
 * ConfirmationFolder.
 */
#include "SentItemsFolder.h"

#include "sent/ConfirmationRequest.h"

#include "engine/CommandQueue.h"

#include <gtest/gtest.h>

namespace
{
const QString OnlyOne = QStringLiteral(
    "Only one confirmation request can be sent at a time. Please wait until the response from the previous request has "
    "been received.");

struct ConfirmationFolder : SentItemsFolder
{
    ConfirmationFolder()
    {
        // The lines differ on purpose: the second has no reference yet, so it cannot be confirmed,
        // and the third is a deliverable neighbour with its own station number and reference.
        WriteIndex(IndexOf({SentLine("26121401.out", "112", "12345", "Delivered"), SentLine("26121402.out", "112", "<None>", "Initiated"),
                            SentLine("26121403.out", "044", "777", "Delivered")}));
    }
    ConfirmationRequest &Request() { return t.root->Confirmation(); }
    QString Queued() { return t.root->Engine().Queue().Text(); }
    QString ConfReq() { return t.root->Settings().GetIniValue(ConfirmationRequest::SettingName); }
    QString StatusOf(const QString &file) { return Store().GetIndexValue(OutboxIndexLine::FileNameField, file, OutboxIndexLine::StatusField); }
};
}

TEST(ConfirmationRequest, QueuesTheCommandAndThenStoresTheRequest)
{
    ConfirmationFolder f;
    // The command turns the last two arguments round: "112", "12345" becomes "co 12345 112".
    EXPECT_EQ(f.Request().Request("26121401.out", "112", "12345"), ConfirmationRequest::Outcome::Queued);
    EXPECT_EQ(f.Queued(), "co 12345 112\r\n");
    EXPECT_EQ(f.ConfReq(), "26121401.out");
    EXPECT_EQ(f.StatusOf("26121401.out"), "ConfReq");
    EXPECT_EQ(f.StatusOf("26121403.out"), "Delivered");
    EXPECT_TRUE(f.t.prompt.shown.isEmpty());
}

// Every refusal is shown, queues nothing and writes neither the settings entry nor a status.
TEST(ConfirmationRequest, RefusesWithoutQueuingOrWritingAnything)
{
    const struct
    {
        const char *file;
        const char *refNo;
        // File name put in the settings entry before the request; empty means no request is
        // waiting. The first case names a line that could be confirmed, so only this entry can
        // cause its refusal.
        const char *outstanding;
        ConfirmationRequest::Outcome outcome;
        QString text;
    } cases[] = {
        {"26121403.out", "777", "26121401.out", ConfirmationRequest::Outcome::Outstanding, OnlyOne},
        {"26121402.out", "<None>", "", ConfirmationRequest::Outcome::ReferenceUnknown,
         "The LES has not given this message a reference number yet. A confirmation can be requested once it has."},
        {"26121499.out", "555", "", ConfirmationRequest::Outcome::NotInIndex, "ConfReq of this message not possible"},
        {"", "", "", ConfirmationRequest::Outcome::NotInIndex, "ConfReq of this message not possible"},
        // A reference the index holds that would add options or a line to the command.
        {"26121401.out", "12345 -d", "", ConfirmationRequest::Outcome::ValueRefused,
         "\"12345 -d\" holds a blank, so the command was not sent to the transceiver."},
        {"26121401.out", "-d", "", ConfirmationRequest::Outcome::ValueRefused,
         "\"-d\" begins with \"-\", so the command was not sent to the transceiver."},
        {"26121401.out", "12345\r\nlo", "", ConfirmationRequest::Outcome::ValueRefused,
         "\"12345??lo\" holds a control character, so the command was not sent to the transceiver."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        ConfirmationFolder f;
        f.t.root->Settings().SetIniValue(ConfirmationRequest::SettingName, c.outstanding, false);
        const QByteArray index = f.IndexBytes();
        EXPECT_EQ(f.Request().Request(c.file, "112", c.refNo), c.outcome);
        // Must stop the case on failure, since the next lines read the first prompt.
        ASSERT_EQ(f.t.prompt.shown.size(), 1);
        EXPECT_EQ(f.t.prompt.shown[0].text, c.text);
        EXPECT_EQ(f.t.prompt.shown[0].title, "Confirmation Request");
        EXPECT_EQ(f.Queued(), "");
        // A refusal leaves an earlier request's entry in place, so that request is still the one
        // waited for.
        EXPECT_EQ(f.ConfReq(), c.outstanding);
        EXPECT_EQ(f.IndexBytes(), index);
    }
}

// The second request while the first waits for its outcome; once the transceiver has told
// it, a new one goes out.
TEST(ConfirmationRequest, OnlyOneRequestIsOutstanding)
{
    ConfirmationFolder f;
    ASSERT_EQ(f.Request().Request("26121401.out", "112", "12345"), ConfirmationRequest::Outcome::Queued);
    EXPECT_EQ(f.Request().Request("26121403.out", "044", "777"), ConfirmationRequest::Outcome::Outstanding);
    EXPECT_EQ(f.Queued(), "co 12345 112\r\n");
    EXPECT_EQ(f.StatusOf("26121403.out"), "Delivered");
    ASSERT_EQ(f.t.prompt.shown.size(), 1);
    EXPECT_EQ(f.t.prompt.shown[0].text, OnlyOne);

    // Emptying the entry stands in for the transceiver's outcome. The first line's status is not
    // reset, so it is the entry alone that holds back a new request.
    f.t.root->Settings().SetIniValue(ConfirmationRequest::SettingName, QString(), false);
    EXPECT_EQ(f.Request().Request("26121403.out", "044", "777"), ConfirmationRequest::Outcome::Queued);
    EXPECT_EQ(f.Queued(), "co 12345 112\r\nco 777 044\r\n");
}

// While the program closes the queue takes no new commands: no "ConfReq" is stored for a
// request that never goes out.
TEST(ConfirmationRequest, ACommandTheQueueRefusesStoresNothing)
{
    ConfirmationFolder f;
    // The request below is the one accepted in the first test, so only the closing queue can
    // refuse it.
    f.t.root->Engine().Queue().SetClosing(true);
    const QByteArray index = f.IndexBytes();
    EXPECT_EQ(f.Request().Request("26121401.out", "112", "12345"), ConfirmationRequest::Outcome::NotQueued);
    EXPECT_EQ(f.Queued(), "");
    // A name stored here would make later requests Outstanding, with no command sent that could
    // bring an outcome.
    EXPECT_EQ(f.ConfReq(), "");
    EXPECT_EQ(f.IndexBytes(), index);
    ASSERT_EQ(f.t.prompt.shown.size(), 1);
    EXPECT_EQ(f.t.prompt.shown[0].text, "ConfReq of this message not possible");
}
