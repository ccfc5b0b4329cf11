/*
 * Checks how one line of the sent-items index is split at ";" into fields counted from 0, and how
 * a changed line is put together again. The Ref.No. is field 7, the status field 8 and the subject
 * field 20. Reading accepts a line of whatever length, while a change needs the line to be long
 * enough, which Updatable tells.
 */
#include "sent/StoredOutboxLine.h"

#include <gtest/gtest.h>

// A line reads field by field as written, however long or short; what lies past the line is
// empty.
TEST(StoredOutboxLine, ReadsTheFieldsOfAnyLine)
{
    const struct
    {
        const char *line;
        int fieldCount;
        const char *fileName;
        const char *refNo;
        const char *status;
        const char *subject;
        // True from ten fields on: the line ending in "Initiated;0" has ten and can be updated,
        // the one ending in "Initiated" has nine and cannot, though its Ref.No. and status can
        // both be read.
        bool updatable;
    } cases[] = {
        {"26121401.out;x;021;E-Mail 8 Bit;26-12-14;08:00; 9;4711;Delivered;0;0;0;0;14;12;08;00;Ops;;;Noon", 21, "26121401.out",
         "4711", "Delivered", "Noon", true},
        // A subject written with ";" runs on into further fields and reads up to the first.
        {"26121401.out;x;021;E-Mail 8 Bit;26-12-14;08:00; 9;4711;Delivered;0;0;0;0;14;12;08;00;Ops;;;Noon;day;2", 23, "26121401.out",
         "4711", "Delivered", "Noon", true},
        {"a;b;c;d;e;f;g;<None>;Initiated;0", 10, "a", "<None>", "Initiated", "", true},
        {"a;b;c;d;e;f;g;<None>;Initiated", 9, "a", "<None>", "Initiated", "", false},
        {"26121401.out", 1, "26121401.out", "", "", "", false},
        {"", 1, "", "", "", "", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        const QString text = QString::fromLatin1(c.line);
        const StoredOutboxLine line(text);
        EXPECT_EQ(line.FieldCount(), c.fieldCount);
        EXPECT_EQ(line.FileName(), QLatin1String(c.fileName));
        EXPECT_EQ(line.RefNo(), QLatin1String(c.refNo));
        EXPECT_EQ(line.Status(), QLatin1String(c.status));
        EXPECT_EQ(line.Subject(), QLatin1String(c.subject));
        EXPECT_EQ(line.Updatable(), c.updatable);
        // The index just past the last field and a negative one both read as empty. An empty line
        // still counts as one field, so there index 1 is the first one past the end.
        EXPECT_EQ(line.Field(c.fieldCount), QString());
        EXPECT_EQ(line.Field(-1), QString());
    }
    const QString longer = QStringLiteral("0;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;22");
    // Fields behind the subject, such as the rest of a subject containing ";", can still be read
    // by their own index.
    EXPECT_EQ(StoredOutboxLine(longer).Field(21), QStringLiteral("21"));
    EXPECT_EQ(StoredOutboxLine(longer).Field(22), QStringLiteral("22"));
}

// Only the Ref.No. and the status change; a text from the transceiver stays inside its field.
TEST(StoredOutboxLine, AChangeRewritesOnlyTheRefNoAndTheStatus)
{
    const QString text = QStringLiteral("26121401.out;x;021;E-Mail;26-12-14;08:00; 9;<None>;Initiated;1;0;0;0;14;12;08;00;Ops;;;Caf\u00e9;day");
    const StoredOutboxLine line(text);
    EXPECT_EQ(line.WithRefNoAndStatus(QStringLiteral("OUT.021"), QStringLiteral("Sending")),
              QStringLiteral("26121401.out;x;021;E-Mail;26-12-14;08:00; 9;OUT.021;Sending;1;0;0;0;14;12;08;00;Ops;;;Caf\u00e9;day"));
    // An empty Ref.No. is written as "<None>", not as an empty field.
    EXPECT_EQ(line.WithRefNoAndStatus(QString(), QStringLiteral("Failed. Error code: '12'")),
              QStringLiteral("26121401.out;x;021;E-Mail;26-12-14;08:00; 9;<None>;Failed. Error code: '12';1;0;0;0;14;12;08;00;Ops;;;Caf\u00e9;day"));
    // Each ";", carriage return and line feed becomes one space and nothing is trimmed, so
    // "47;11\r\n" ends in two spaces. Left as they are, they would shift the later fields or break
    // the line in two.
    EXPECT_EQ(line.WithRefNoAndStatus(QStringLiteral("47;11\r\n"), QStringLiteral("Sent\n")),
              QStringLiteral("26121401.out;x;021;E-Mail;26-12-14;08:00; 9;47 11  ;Sent ;1;0;0;0;14;12;08;00;Ops;;;Caf\u00e9;day"));
}

TEST(StoredOutboxLine, ADistressAlertIsToldByItsNamesWithoutColons)
{
    const struct
    {
        const char *toNames;
        bool alert;
    } cases[] = {{"SEARCH & RESCUE", true}, {"SEARCH :& RESCUE:", true}, {"search & rescue", false},
                 {"SEARCH & RESCUE,Ops", false}, {"", false}};
    for (const auto &c : cases) {
        // The names go into field 17. The message type and the subject are the same in each case,
        // so neither is enough to make an alert: the names must match as a whole and in upper case
        // once the colons are dropped.
        const QString text = QStringLiteral("-;MRCC;Auto;Distress Alert;26-12-14;08:00;-;-;Sending;0;0;0;0;0;0;0;0;")
            + QLatin1String(c.toNames) + QStringLiteral(";;;SEARCH & RESCUE");
        EXPECT_EQ(StoredOutboxLine(text).IsDistressAlert(), c.alert) << c.toNames;
    }
}
