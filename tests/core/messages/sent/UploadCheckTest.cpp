/*
 * Checks how a directory listing read back from the transceiver decides whether an upload arrived
 * at its full size, and that a delete command is queued. ListingReply builds well-formed replies
 * with the simulator's own renderer, so reader and simulator must agree on both layouts, while
 * broken replies are written out by hand. The last test looks just at the text waiting in the
 * queue.
 */
#include "sent/UploadCheck.h"

#include "engine/CommandQueue.h"
#include "session/CSession.h"

#include "transceiver_sim/DirectoryListing.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace
{
// The reply to "ls <name>" in a layout of the transceiver, lines ended by lineEnd.
QString ListingReply(ListingStyle style, const QByteArray &name, qsizetype size, const QByteArray &lineEnd)
{
    const SimFile file{name, QByteArray(size, 'x'), QDateTime(QDate(2026, 12, 14), QTime(8, 0), Qt::UTC)};
    // The echo of the command comes first and holds the name too, so a reader that stopped at the
    // first place the name occurs would find no size behind it.
    QByteArray reply = "ls " + name + lineEnd;
    for (const QByteArray &line : DirectoryListing::Render(style, {file}, 123456))
        reply += line + lineEnd;
    return QString::fromLatin1(reply + "> ");
}
}

TEST(CheckUploadedFileSize, ReadsTheSizeInBothListingLayouts)
{
    for (const ListingStyle style : {ListingStyle::Bytes, ListingStyle::BytesFree}) {
        for (const QByteArray &lineEnd : {QByteArray("\n"), QByteArray("\r\n"), QByteArray("\r\r\n")}) {
            // One, three and five digits fill the size column to different widths. A size off by
            // one either way must fail, so for 1 both 2 and 0 are refused.
            for (const qsizetype size : {1, 120, 12345}) {
                SCOPED_TRACE(ListingReply(style, "26121401.out", size, lineEnd).toStdString());
                const QString reply = ListingReply(style, "26121401.out", size, lineEnd);
                EXPECT_TRUE(CheckUploadedFileSize(reply, "26121401.out", size));
                EXPECT_FALSE(CheckUploadedFileSize(reply, "26121401.out", size + 1));
                EXPECT_FALSE(CheckUploadedFileSize(reply, "26121401.out", size - 1));
            }
        }
    }
}

TEST(CheckUploadedFileSize, AReplyOfAnotherShapeCountsAsAFaultyUpload)
{
    const struct
    {
        const char *reply;
        qint64 size;
        bool matches;
    } cases[] = {
        {"ls 26121401.out", 120, false},   // no line end: nothing listed
        {"ls 26121401.out\r\n26121401.out: file not found\r\n> ", 120, false},
        {"ls 26121401.out\r\n> ", 120, false},
        {"ls 26121401.out\r\n     26121401.out                   26-12-14  08:00     120\r\n> ", 120, false},   // no " bytes"
        {"ls 26121401.out\r\n     26121401.out                   26-12-14  08:00     120 bytes\r\n> ", 120, true},
        {"ls 26121401.out\r\n26121401 out       12  26-12-14  08:00\r\n       1 file(s)      123456 bytes free\r\n> ", 12, true},
        // The size must stand in the size column: a match inside the name does not count.
        {"ls 1 2.out\r\n1 2 out            7  26-12-14  08:00\r\n       1 file(s)      123456 bytes free\r\n> ", 2, false},
        {"ls 26121401.out\r\n26121401 out      120\r\n       1 file(s)      123456 bytes free\r\n> ", 120, false},   // no ":"
    };
    for (const auto &c : cases)
        EXPECT_EQ(CheckUploadedFileSize(QLatin1String(c.reply), "26121401.out", c.size), c.matches) << c.reply;
}

TEST(DeleteTransceiverFile, QueuesTheDeleteEvenWhenOneWaits)
{
    CSession session;
    CommandQueue queue(session);
    // The same command already waits, yet DeleteTransceiverFile adds a second one, so the queue
    // text holds it twice.
    queue.SendCommand("delete 26121401.out", false, false);
    DeleteTransceiverFile(queue, "26121401.out");
    EXPECT_EQ(queue.Text(), QStringLiteral("delete 26121401.out\r\ndelete 26121401.out\r\n"));
}
