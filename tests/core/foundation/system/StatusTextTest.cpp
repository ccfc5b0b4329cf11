/*
 * Drives a status line with a hand-set clock and checks the stamped text and its change signal.
 */
#include "system/Clock.h"
#include "system/StatusText.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(StatusText, StampsTheTextAndKeepsItOnOneLine)
{
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(9, 5, 7)));
    StatusText status(clock);
    QSignalSpy changed(&status, &StatusText::Changed);

    // CR LF becomes one space, as does LF with the control character after it; the trailing
    // control character leaves nothing.
    status.ShowStatusText(QStringLiteral("INFO 552: x\r\ny\rz\n\x02w\x03"));
    const QString expected = QStringLiteral("2024-03-01 09:05:07: INFO 552: x y z w");
    EXPECT_EQ(status.Text(), expected);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), expected);

    // Fifteen hours after 09:05:07 is 00:05:07 the next day.
    clock.AdvanceSecs(3600 * 15);
    status.ShowStatusText(QStringLiteral("New ENID Downloaded"));
    EXPECT_EQ(status.Text(), QStringLiteral("2024-03-02 00:05:07: New ENID Downloaded"));
}
