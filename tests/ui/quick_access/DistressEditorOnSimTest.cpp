// The distress message editor on a connected SOLAS unit: confirmed, it locks the address,
// writes the unit's position, mobile number and the vessel at the top, gives the crew's texts
// back when left, and its message goes out as one telex of distress priority.
#include "QuickAccessOnSim.h"

#include "compose/EditorText.h"
#include "egc_distress/DistressEditorInfo.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace
{
// Answers the open prompt of the distress editor (Yes or OK: the first button; No: the second).
bool Answer(QuickAccessOnSim &q, const char *prompt, const char *button)
{
    // Prompts answered before are released a moment later.
    for (auto *dialog : q.window.findChildren<DistressEditorInfo *>(QLatin1String(prompt))) {
        if (dialog->isVisible()) {
            dialog->findChild<QPushButton *>(QLatin1String(button))->click();
            return true;
        }
    }
    return false;
}

void Enter(QuickAccessOnSim &q)
{
    q.window.findChild<QPushButton *>(QStringLiteral("DistressEditorButton"))->click();
    ASSERT_TRUE(Answer(q, "DistressEditorInfo1", "OKButton"));
    ASSERT_TRUE(Answer(q, "DistressEditorInfo2", "OKButton"));
}
}

TEST(DistressEditorOnSim, TheEditorTakesTheFieldsWritesTheUnitsLinesAndSendsOneDistressTelex)
{
    QuickAccessOnSim q;
    ASSERT_TRUE(q.ready);
    AppRoot &root = q.s.Root();
    CSession &session = root.Engine().Session();
    // The unit says what it is, its mobile number and its position, with a single-digit hundredth.
    q.s.Unit().Status().position = "55 41 5 N 12 30 45 E";
    for (const char *query : {"st -i", "st -w", "se -p"})
        root.Commands().SendCommand(QLatin1String(query), true, false);
    ASSERT_TRUE(q.s.rig.Settle(ComposeOnSim::TickMs));
    ASSERT_TRUE(session.IsSolasDistressTerminal());
    // The status reply named the unit's own ocean; the sending set-up is for the West Atlantic.
    root.Configuration().SetLastOcean(0);
    for (const auto &[key, value] : {std::pair{"VesselName", "Nordlys"}, std::pair{"VesselType", "Trawler"}})
        root.User().WriteSetting(QStringLiteral("Brevanto"), QStringLiteral("Settings"), QLatin1String(key), QLatin1String(value));
    q.Field("ToFieldText")->setText(QStringLiteral("Alice;"));
    q.Field("CCFieldText")->setText(QStringLiteral("Bob;"));
    q.Field("SubjectFieldText")->setText(QStringLiteral("Noon report"));
    q.Editor()->setPlainText(QStringLiteral("Fire in the engine room"));

    // No: nothing changes and nothing is counted.
    q.window.findChild<QPushButton *>(QStringLiteral("DistressEditorButton"))->click();
    ASSERT_TRUE(Answer(q, "DistressEditorInfo1", "CancelButton"));
    EXPECT_EQ(session.MessagePriority(), 0);
    EXPECT_EQ(q.Field("ToFieldText")->text(), QStringLiteral("Alice;"));
    EXPECT_TRUE(q.HotList().isEmpty());

    Enter(q);
    EXPECT_EQ(session.MessagePriority(), 1);
    EXPECT_EQ(q.Field("ToFieldText")->text(), QStringLiteral("SEARCH & RESCUE;"));
    EXPECT_TRUE(q.Field("ToFieldText")->isReadOnly());
    EXPECT_EQ(q.Field("ToFieldText")->palette().color(QPalette::Text), QColor(255, 0, 0));
    for (const char *name : {"CCFieldText", "BccFieldText", "SubjectFieldText"}) {
        EXPECT_TRUE(q.Field(name)->text().isEmpty()) << name;
        EXPECT_FALSE(q.Field(name)->isEnabled()) << name;
    }
    EXPECT_EQ(EditorText(*q.Editor()).toStdString(),
              "Position: 55,41.05N , 12,30.45E\r\nMobile No.: 492512345\r\nVessel name: Nordlys\r\nVessel type: Trawler\r\n"
              "Fire in the engine room");
    EXPECT_EQ(q.HotList(), (QList<std::tuple<int, int, int>>{{2002, 0, 0}, {1990, 1989, 0}, {1993, 1989, 0}, {1997, 1989, 0}}));

    // Away to the inbox and back: the crew's texts return; a second entry keeps them again.
    q.window.findChild<QPushButton *>(QStringLiteral("InboxButton"))->click();
    EXPECT_EQ(session.MessagePriority(), 0);
    q.window.findChild<QPushButton *>(QStringLiteral("EditorButton"))->click();
    EXPECT_EQ(q.Field("ToFieldText")->text(), QStringLiteral("Alice;"));
    EXPECT_EQ(q.Field("CCFieldText")->text(), QStringLiteral("Bob;"));
    EXPECT_EQ(q.Field("SubjectFieldText")->text(), QStringLiteral("Noon report"));
    EXPECT_FALSE(q.Field("ToFieldText")->isReadOnly());

    Enter(q);
    q.Editor()->setPlainText(QStringLiteral("Mayday Nordlys"));
    root.Engine().MobileStatus().SetMobileStatus(3);   // logged in
    q.window.findChild<QPushButton *>(QStringLiteral("SendButton"))->click();
    SendingForm *dialog = q.compose->Send().SendDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
    ASSERT_TRUE(q.s.rig.Settle(ComposeOnSim::TickMs));
    QList<QByteArray> transmissions;
    for (const QByteArray &line : q.s.ReceivedLines())
        if (line.startsWith("tx "))
            transmissions.append(line);
    ASSERT_EQ(transmissions.size(), 1);
    EXPECT_EQ(transmissions[0].toStdString(), "tx 26121401.out -c 002 -s 0 -t 0 -l 0 -a -n -v\n");
    EXPECT_EQ(q.s.Stored("26121401.out").toStdString(), "00000+\r\n\r\nMayday Nordlys");
    EXPECT_EQ(session.MessagePriority(), 0);
}
