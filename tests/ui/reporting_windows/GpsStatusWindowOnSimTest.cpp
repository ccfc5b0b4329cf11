// The GPS status window on the simulated transceiver: its caption while a reply comes in and
// after, in the program's language, and its place on the screen.
#include "StationsOnSim.h"

#include "reporting_windows/GPSStatusForm.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <gtest/gtest.h>

namespace
{
// The status window opened from the menu on a connected transceiver, once its reply is in.
GPSStatusForm *OpenFromTheMenu(StationsOnSim &s)
{
    s.MenuItem("GPSStatusMenu")->trigger();
    if (!s.rig.Settle())
        return nullptr;
    return s.main.findChild<GPSStatusForm *>();
}

QString Text(GPSStatusForm *form)
{
    return form->findChild<QPlainTextEdit *>(QStringLiteral("statusoutput"))->toPlainText();
}

QString ButtonText(GPSStatusForm *form, const char *name)
{
    return form->findChild<QPushButton *>(QLatin1String(name))->text();
}
}

// A status burst while the window is open: the caption says it is updating, then gives the
// time of the update, and the text is the new one, without the operator doing anything.
TEST(GpsStatusWindowOnSim, AReplyWhileOpenShowsUpdatingThenTheTimeOfTheUpdate)
{
    StationsOnSim s;
    ASSERT_TRUE(s.ok);
    GPSStatusForm *form = OpenFromTheMenu(s);
    ASSERT_TRUE(form && form->isVisible());
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("GPS Status last updated at "))) << form->windowTitle().toStdString();
    EXPECT_TRUE(Text(form).contains(QStringLiteral("Test Summary: OK")));

    QStringList captions;
    QObject::connect(form, &QWidget::windowTitleChanged, form, [&captions](const QString &title) { captions.append(title); });
    s.rig.sim.Unit().Status().gpsStatus = "NG";
    s.rig.Engine().Queue().SendCommand(QStringLiteral("ru -g"), false, false);
    ASSERT_TRUE(s.rig.Settle());
    ASSERT_EQ(captions.size(), 2);
    EXPECT_EQ(captions[0], QStringLiteral("GPS Status Updating..."));
    EXPECT_TRUE(captions[1].startsWith(QStringLiteral("GPS Status last updated at "))) << captions[1].toStdString();
    EXPECT_EQ(form->windowTitle(), captions[1]);
    EXPECT_TRUE(Text(form).contains(QStringLiteral("Test Summary: NG")));
}

// A language change gives the window its plain caption and buttons in the new language until
// the next reply, which is told in that language too; a window opened later, with the link
// down, has the plain caption of the new language over the last text.
TEST(GpsStatusWindowOnSim, ALanguageChangeGivesThePlainCaptionUntilTheNextReply)
{
    StationsOnSim s;
    ASSERT_TRUE(s.ok);
    GPSStatusForm *form = OpenFromTheMenu(s);
    ASSERT_TRUE(form);
    Localisation &texts = s.rig.t.root->Texts();
    texts.SetLanguage(Localisation::French);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("État GPS"));
    EXPECT_EQ(ButtonText(form, "PrintButton"), QStringLiteral("Imprimer..."));
    EXPECT_EQ(ButtonText(form, "SaveButton"), QStringLiteral("Enregistrer..."));
    EXPECT_EQ(ButtonText(form, "CancelButton"), QStringLiteral("Annuler"));
    EXPECT_TRUE(Text(form).contains(QStringLiteral("Test Summary: OK")));

    s.rig.Engine().Queue().SendCommand(QStringLiteral("ru -g"), false, false);
    ASSERT_TRUE(s.rig.Settle());
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("État GPS mis à jour le "))) << form->windowTitle().toStdString();

    form->findChild<QPushButton *>(QStringLiteral("CancelButton"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(s.main.findChild<GPSStatusForm *>(), nullptr);
    s.rig.Engine().Queue().SendCommand(QStringLiteral("st -w"), false, false);
    ASSERT_TRUE(s.LoseTheLink());
    texts.SetLanguage(Localisation::English);
    s.MenuItem("GPSStatusMenu")->trigger();
    form = s.main.findChild<GPSStatusForm *>();
    ASSERT_TRUE(form && form->isVisible());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("GPS Status"));
    EXPECT_EQ(ButtonText(form, "PrintButton"), QStringLiteral("Print..."));
    EXPECT_TRUE(Text(form).contains(QStringLiteral("Test Summary: OK")));
}

// The window opens in the middle of the main window; one that would stand partly above or
// left of the screen is moved back so that its top-left corner shows.
TEST(GpsStatusWindowOnSim, TheWindowOpensOverTheMainWindowWithItsCornerOnTheScreen)
{
    // The window is placed by its inside before its frame is drawn around it.
    constexpr int FrameWidth = 3;
    const QPoint screenCorner = QGuiApplication::primaryScreen()->geometry().topLeft();
    const struct
    {
        QRect main;
        bool centred;
    } cases[] = {{QRect(100, 80, 1000, 800), true}, {QRect(-900, -700, 300, 200), false}, {QRect(-900, 300, 300, 400), false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.main.x());
        StationsOnSim s;
        ASSERT_TRUE(s.ok);
        s.main.setGeometry(c.main);
        GPSStatusForm *form = OpenFromTheMenu(s);
        ASSERT_TRUE(form);
        const QRect frame = form->frameGeometry();
        if (c.centred) {
            EXPECT_NEAR(frame.center().x(), s.main.frameGeometry().center().x(), FrameWidth);
            EXPECT_NEAR(frame.center().y(), s.main.frameGeometry().center().y(), FrameWidth);
        } else {
            EXPECT_EQ(frame.left(), screenCorner.x());
            EXPECT_GE(frame.top(), screenCorner.y());
            if (c.main.top() < 0) {
                EXPECT_EQ(frame.top(), screenCorner.y());
            } else {
                EXPECT_NEAR(frame.center().y(), s.main.frameGeometry().center().y(), FrameWidth) << "only the edge off the screen moves";
            }
        }
    }
}
