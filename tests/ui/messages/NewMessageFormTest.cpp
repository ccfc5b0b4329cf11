#include "main_window/MainForm.h"
#include "ui/main_window/TestWindowOptions.h"
#include "messages/NewMessageForm.h"

#include "l10n/Localisation.h"

#include "core/link/engine/EngineOnSim.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

// The new-message window carries its texts and an icon for the notification area; nothing
// shows it, and OK would release it.
TEST(NewMessageForm, HasItsTextsAndAnIconAndOkReleasesIt)
{
    const Localisation texts(Localisation::BuiltInTables());
    QWidget main;
    QPointer<NewMessageForm> form = new NewMessageForm(texts, &main);
    EXPECT_EQ(form->objectName(), QStringLiteral("NewMessageForm"));
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Message Notification!"));
    EXPECT_EQ(form->findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("New Message Received!"));
    EXPECT_FALSE(form->windowIcon().isNull());

    form->show();
    form->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form);
}

// A routine message fetched from the simulated transceiver shows the notification icon: the
// main window then makes the new-message window, hidden, and keeps that one for the run.
TEST(NewMessageForm, IsMadeHiddenWhenAFetchedMessageFirstShowsTheNotificationIcon)
{
    EngineOnSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    rig.handlers.StopWatching();
    MainWindowAssembly program(*rig.t.root, TestWindowOptions(*rig.t.root));
    MainForm &window = program.Window();
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(window.findChild<NewMessageForm *>(), nullptr);

    const auto fetch = [&rig](qint32 reference) {
        ReceivedMessage message;
        message.reference = reference;
        message.content = "Arriving 0600\r\n";
        rig.sim.Unit().AddReceivedMessage(message);
        rig.Engine().Status().tick();
        return rig.TickUntil([&rig] {
            return rig.sim.Unit().Files().Matching("IN.*").isEmpty() && !rig.Engine().Session().ProcessingMsgs()
                && rig.Engine().Queue().Text().isEmpty();
        });
    };
    ASSERT_TRUE(fetch(4101));
    const QList<NewMessageForm *> forms = window.findChildren<NewMessageForm *>();
    ASSERT_EQ(forms.size(), 1);
    EXPECT_FALSE(forms[0]->isVisible());

    ASSERT_TRUE(fetch(4102));
    EXPECT_EQ(window.findChildren<NewMessageForm *>(), forms);
}
