/*
 * Shows and removes a tray icon through a fake that records each call as text, and checks the
 * shown state between the two calls.
 */
#include "desktop/ITrayIcon.h"
#include "desktop/NewMessageTrayIcon.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace
{
struct RecordingTrayIcon final : ITrayIcon
{
    void Add(const QString &tip) override { calls << QStringLiteral("add ") + tip; }
    void Remove() override { calls << QStringLiteral("remove"); }
    QStringList calls;
};
}

TEST(NewMessageTrayIcon, IsShownFromAStoredMessageUntilTheOperatorClicksIt)
{
    RecordingTrayIcon icon;
    NewMessageTrayIcon tray(icon);
    EXPECT_FALSE(tray.IsShown());

    tray.ShowTrayIcon();
    EXPECT_TRUE(tray.IsShown());
    tray.RemoveTrayIcon();
    EXPECT_FALSE(tray.IsShown());

    // The whole list is compared, so a repeated add or an extra remove would fail too.
    EXPECT_EQ(icon.calls, (QStringList{QStringLiteral("add New messages in Brevanto inbox"), QStringLiteral("remove")}));
}
