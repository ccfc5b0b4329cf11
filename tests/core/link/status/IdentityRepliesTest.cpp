/*
 * Sends "st -v" and "st -i" replies through the status handlers and checks the identity the
 * session takes from them, together with the advice and the notice queued for the user. What is
 * shown once per run is remembered by the handlers, so each case starts with a rig of its own.
 */
#include "StatusReplyRig.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
const QString PowerAdvice = QStringLiteral(
    "When using Brevanto, please make sure that :\r\n\r\n* PC sound is turned on\r\n* PC standby is disabled\r\n"
    "* PC hibernate is disabled\r\n* PC screensaver is not password protected\r\n");
const QString NotSupported = QStringLiteral("The transceiver is not supported by this version of Brevanto");
}

TEST(IdentityReplies, TheSoftwareTitleDecidesBetweenThe6410ABAndThe6410C)
{
    const struct
    {
        const char *software;
        int model;
        int solas;
    } cases[] = {{"Inmarsat-C Software version 4.12", 1, 2}, {"Transceiver application software version 2.05", 2, 3}};
    for (const QString &le : LineEnds) {
        for (const auto &c : cases) {
            SCOPED_TRACE(c.software);
            StatusReplyRig rig(le);
            QSignalSpy identity(&rig.Handlers(), &StatusReplies::IdentityChanged);
            // The software title has to arrive first: both cases get the same "6410" from "st -i",
            // so only the earlier reply can tell model 1 from model 2.
            rig.Reply(QStringLiteral("st -v"), {QString::fromLatin1(c.software)});
            rig.Reply(QStringLiteral("st -i"), {QStringLiteral("Terminal type    : 6410"), QStringLiteral("Terminal class   : Maritime")});
            EXPECT_EQ(rig.Session().ProductType(), 1);
            EXPECT_EQ(rig.Session().ProductModel(), c.model);
            EXPECT_EQ(rig.Session().SolasType(), c.solas);
            // Two replies were read, but the change of identity is announced once.
            EXPECT_EQ(identity.count(), 1);
        }
    }
}

TEST(IdentityReplies, ThePowerAdviceAndTheUnsupportedNoticeComeOncePerRun)
{
    const struct
    {
        const char *terminalClass;
        bool advice;
        bool notice;
    } cases[] = {
        {"6470C SOLAS Maritime", true, false},
        {"6470L Landmobile", false, false},
        {"6450D Non-SOLAS Maritime", true, true},
        {"6450L Landmobile", false, true},
        {"unknown unit", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.terminalClass);
        StatusReplyRig rig;
        // The second, identical reply must add nothing to the queue.
        for (int reply = 0; reply < 2; ++reply)
            rig.Reply(QStringLiteral("st -i"), {QString::fromLatin1(c.terminalClass)});
        cErrorQueue &queue = rig.Root().ErrorQueue();
        // For "6450D" this is 1 + 1 = 2, with the advice queued ahead of the notice; for "unknown
        // unit" it is 0.
        ASSERT_EQ(queue.Count(), (c.advice ? 1 : 0) + (c.notice ? 1 : 0));
        if (c.advice) {
            EXPECT_EQ(queue.Dequeue().toStdString(), PowerAdvice.toStdString());
        }
        if (c.notice) {
            EXPECT_EQ(queue.Dequeue(), NotSupported);
        }
        // The flag stays true while the advice is still to be given and turns false once it has
        // been queued.
        EXPECT_EQ(rig.Handlers().ShowPowerAdvice(), !c.advice);
        EXPECT_TRUE(rig.e.t.prompt.shown.isEmpty());
    }
}

TEST(IdentityReplies, TheAdviceWaitsForTheFirstUnitWithDistressFunctions)
{
    StatusReplyRig rig;
    // A land mobile gets no advice and does not use it up, so the next unit can still bring it.
    rig.Reply(QStringLiteral("st -i"), {QStringLiteral("6470L Landmobile")});
    EXPECT_EQ(rig.Root().ErrorQueue().Count(), 0);
    rig.Reply(QStringLiteral("st -i"), {QStringLiteral("6470D")});
    EXPECT_EQ(rig.Root().ErrorQueue().Count(), 1);
    // Losing the connection does not start a new run: the 6470C that follows brings no second
    // advice.
    rig.Engine().ReportLostConnection();
    rig.Reply(QStringLiteral("st -i"), {QStringLiteral("6470C")});
    rig.Reply(QStringLiteral("st -i"), {QStringLiteral("6450C")});
    cErrorQueue &queue = rig.Root().ErrorQueue();
    ASSERT_EQ(queue.Count(), 2);   // the advice once, then the notice about the 6450
    EXPECT_EQ(queue.Dequeue().toStdString(), PowerAdvice.toStdString());
    EXPECT_EQ(queue.Dequeue(), NotSupported);
    EXPECT_TRUE(rig.e.t.prompt.shown.isEmpty());
}
