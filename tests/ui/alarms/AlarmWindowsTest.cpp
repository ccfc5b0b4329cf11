/*
 * Checks the alarm popups, their sound, the sound test form and the placement of a second alarm
 * beside a standing one. The rig joins the windows to a recording sound output and to callbacks
 * that note what was asked for. Blinks and beeps are driven by calling the tick methods directly,
 * so no test waits for a timer; the timers are only asked for their interval and whether they run.
 * A closed window is deleted through a posted event, which the tests deliver by hand before they
 * expect it gone or raise a fresh one.
 */
#include "alarms/AlarmPlacement.h"
#include "alarms/AlarmPopup.h"
#include "alarms/AlarmWindows.h"
#include "alarms/TestSoundForm.h"

#include "l10n/Localisation.h"
#include "desktop/SoundFilePlayer.h"

#include "support/FileBytes.h"
#include "support/RecordingSoundOutput.h"
#include "support/ShownCaptions.h"
#include "support/TempDataFolder.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{
const QString Distress = QStringLiteral("DISTRESS PRIORITY MESSAGE");
const QString Urgency = QStringLiteral("URGENCY PRIORITY MESSAGE");

// The alarm windows over a program folder that holds "alarm.wav", with the sounds recorded
// and the views the acknowledgements asked for.
struct AlarmRig
{
    // Four bytes are enough, since the recorder only notes the path it is given; what counts is
    // that the file exists.
    AlarmRig() { WriteFileBytes(program.File(AlarmPopup::SoundFile), "RIFF"); }

    TempDataFolder program;
    Localisation texts{Localisation::BuiltInTables()};
    RecordingSoundOutput sound;
    SoundFilePlayer player{program.Path(), sound};
    QStringList shown;
    int screenSaverClosed = 0;
    // Declared last because it uses the members above, and so destroyed first, while its callbacks
    // still have their targets. The first callback runs at each blink, the second when the EGC
    // alarm is acknowledged, the third when the message alarm is.
    AlarmWindows alarms{{texts, player, nullptr, [this] { ++screenSaverClosed; }, [this] { shown << QStringLiteral("EGC list"); },
                         [this] { shown << QStringLiteral("inbox"); }}};
};

QTimer *TimerOf(AlarmPopup *popup, const char *name)
{
    // The lookup goes by object name and gives null when no timer has that name, so renaming a
    // timer in the popup breaks these tests.
    return popup->findChild<QTimer *>(QLatin1String(name));
}

QLabel *HeadlineOf(AlarmPopup *popup)
{
    return popup->findChild<QLabel *>(QStringLiteral("Label1"));
}
}

TEST(AlarmWindows, TheEgcAlarmShowsAtItsFirstBlinkAndBlinksOnTopUntilOk)
{
    AlarmRig r;
    // Raising creates the window and starts its timers but does not show it; the first blink does
    // that.
    r.alarms.RaiseEgcAlarm();
    AlarmPopup *popup = r.alarms.EgcAlarm();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->objectName(), QStringLiteral("EGC_DistressMsgForm"));
    EXPECT_EQ(popup->windowTitle(), QStringLiteral("EGC Distress/Urgent Message received!"));
    EXPECT_EQ(popup->Headline(), QStringLiteral("DISTRESS / URGENT EGC MESSAGE"));
    EXPECT_TRUE(popup->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(TimerOf(popup, "FlashTimer")->interval(), 333);
    EXPECT_TRUE(TimerOf(popup, "FlashTimer")->isActive());
    EXPECT_FALSE(popup->isVisible()) << "shown at the first blink";

    // The first blink shows the window with its headline hidden, the second brings the headline
    // back, so the two states alternate from there.
    popup->FlashTick();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_FALSE(HeadlineOf(popup)->isVisible());
    popup->FlashTick();
    EXPECT_TRUE(HeadlineOf(popup)->isVisible());
    // Once for each of the two blinks, not once for the alarm.
    EXPECT_EQ(r.screenSaverClosed, 2);
    EXPECT_TRUE(TimerOf(popup, "FlashTimer")->isActive());

    r.alarms.RaiseEgcAlarm();
    EXPECT_EQ(r.alarms.EgcAlarm(), popup) << "a second broadcast raises the same window";

    QTest::mouseClick(popup->findChild<QPushButton *>(QStringLiteral("OKButton")), Qt::LeftButton);
    EXPECT_EQ(r.shown, QStringList{QStringLiteral("EGC list")});
    // OK only posts the deletion and no event loop runs here, so it is delivered by hand; after
    // that the alarm reads as null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(r.alarms.EgcAlarm(), nullptr) << "released";

    r.alarms.RaiseEgcAlarm();
    ASSERT_NE(r.alarms.EgcAlarm(), nullptr);
    EXPECT_FALSE(r.alarms.EgcAlarm()->isVisible()) << "the next raise starts afresh";
}

TEST(AlarmWindows, TheSoundIsAskedAgainASecondAfterEachSoundEndsUntilAcknowledged)
{
    AlarmRig r;
    r.alarms.RaiseEgcAlarm();
    AlarmPopup *popup = r.alarms.EgcAlarm();
    QTimer *beep = TimerOf(popup, "BeepTimer");
    EXPECT_EQ(beep->interval(), 1000);
    ASSERT_TRUE(beep->isActive());

    // A beep stops its own timer and the end of the sound starts it again, so the second is
    // counted from the end: a sound of three seconds would come again about every four.
    for (int sound = 1; sound <= 3; ++sound) {
        popup->BeepTick();
        EXPECT_EQ(r.sound.played.size(), sound);
        EXPECT_EQ(r.sound.played.last(), r.program.File(QStringLiteral("alarm.wav")));
        EXPECT_FALSE(beep->isActive()) << "no second sound while one plays";
        r.sound.EndSound();
        EXPECT_TRUE(beep->isActive()) << "the next a second after the end";
    }

    // Starts a fourth sound, so that the popup is closed while one is still playing.
    popup->BeepTick();
    popup->close();
    EXPECT_FALSE(beep->isActive());
    EXPECT_FALSE(TimerOf(popup, "FlashTimer")->isActive());
    // The closed popup still exists, as its deletion has not been delivered, so the end of the
    // sound can still reach it and must not restart the timer.
    r.sound.EndSound();
    EXPECT_FALSE(beep->isActive()) << "a sound that ends after OK starts no other";
    EXPECT_EQ(r.shown, QStringList{QStringLiteral("EGC list")}) << "closing acknowledges as OK does";
}

TEST(AlarmWindows, WithoutTheSoundFileThePopupStillBlinksAndWaits)
{
    AlarmRig r;
    QFile::remove(r.program.File(AlarmPopup::SoundFile));
    r.alarms.RaiseEgcAlarm();
    AlarmPopup *popup = r.alarms.EgcAlarm();
    popup->BeepTick();
    EXPECT_TRUE(r.sound.played.isEmpty());
    // Nothing was played, so no end of a sound will come to restart the timer; it has to keep
    // running by itself.
    EXPECT_TRUE(TimerOf(popup, "BeepTimer")->isActive());
    popup->FlashTick();
    EXPECT_TRUE(popup->isVisible());
}

TEST(AlarmWindows, TheMessageAlarmHeadlineFollowsPriorityButDistressIsNeverRelabelled)
{
    // The priorities are raised in the order given. With 2 then 3 the headline rises to distress;
    // with 3 then 2 it stays there, however many urgent messages follow.
    const struct
    {
        QList<int> priorities;
        QString headline;
    } cases[] = {
        {{2}, Urgency},
        {{3}, Distress},
        {{2, 3}, Distress},
        {{3, 2}, Distress},
        {{3, 2, 2}, Distress},
    };
    for (const auto &c : cases) {
        // A fresh rig for each case, because a standing window keeps its distress headline and
        // would carry it into the next case.
        AlarmRig r;
        for (int priority : c.priorities)
            r.alarms.RaiseMessageAlarm(priority, priority == 3 ? Distress : Urgency);
        AlarmPopup *popup = r.alarms.MessageAlarm();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->objectName(), QStringLiteral("DistressMessageForm"));
        // The title does not depend on the priority: the case with priority 2 alone expects it
        // too. Only the headline tells the two apart.
        EXPECT_EQ(popup->windowTitle(), QStringLiteral("Message with distress priority received"));
        EXPECT_EQ(popup->Headline(), c.headline) << c.priorities.size();
        EXPECT_TRUE(TimerOf(popup, "BeepTimer")->isActive());
    }
}

TEST(AlarmWindows, AfterADistressAlarmIsAcknowledgedAnUrgentOneShowsItsOwnHeadline)
{
    AlarmRig r;
    r.alarms.RaiseMessageAlarm(3, Distress);
    r.alarms.MessageAlarm()->close();
    EXPECT_EQ(r.shown, QStringList{QStringLiteral("inbox")});
    // Removes the acknowledged window, so that the next raise builds a new one with no distress
    // headline to hold on to.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    r.alarms.RaiseMessageAlarm(2, Urgency);
    EXPECT_EQ(r.alarms.MessageAlarm()->Headline(), Urgency);
}

TEST(AlarmWindows, EnterSpaceAndEscapeDoNotAcknowledgeAFreshPopup)
{
    AlarmRig r;
    r.alarms.RaiseMessageAlarm(3, Distress);
    r.alarms.RaiseEgcAlarm();
    for (AlarmPopup *popup : {r.alarms.MessageAlarm(), r.alarms.EgcAlarm()}) {
        // The popup is hidden until its first blink, and a hidden window could not show whether a
        // key closes it.
        popup->FlashTick();
        ASSERT_TRUE(popup->isVisible());
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape}) {
            // The key goes to the child that has the focus, where a focused button would take
            // Space as a press; with no such child it goes to the popup itself.
            QWidget *focus = popup->focusWidget() ? popup->focusWidget() : popup;
            QTest::keyClick(focus, key);
            EXPECT_TRUE(popup->isVisible()) << popup->objectName().toStdString() << " key " << key;
        }
    }
    EXPECT_TRUE(r.shown.isEmpty());
    EXPECT_NE(r.alarms.EgcAlarm(), nullptr);
    EXPECT_NE(r.alarms.MessageAlarm(), nullptr) << "the two stand side by side";
}

TEST(AlarmWindows, TheSoundTestPlaysEachSecondBetweenStartAndStopAndReopensStopped)
{
    AlarmRig r;
    TestSoundForm *form = r.alarms.OpenTestSound();
    // Captures the form pointer by reference, as does the next lambda, so after the form is
    // reopened below both read the new one.
    const auto status = [&] { return form->findChild<QLabel *>(QStringLiteral("StatusLabel"))->text(); };
    const auto button = [&](const char *name) { return form->findChild<QPushButton *>(QLatin1String(name)); };
    QTimer *timer = form->findChild<QTimer *>(QStringLiteral("Timer1"));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Test sound"));
    EXPECT_EQ(status(), QStringLiteral("Sound stopped"));
    EXPECT_TRUE(button("StartButton")->isEnabled());
    EXPECT_FALSE(button("StopButton")->isEnabled());
    EXPECT_FALSE(timer->isActive());

    QTest::mouseClick(button("StartButton"), Qt::LeftButton);
    EXPECT_EQ(status(), QStringLiteral("Sound playing..."));
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_FALSE(button("StartButton")->isEnabled());
    EXPECT_TRUE(button("StopButton")->isEnabled());
    form->Tick();
    form->Tick();
    // Two ticks with no end of the sound between them give one sound; only after the end does a
    // further tick play the second.
    EXPECT_EQ(r.sound.played.size(), 1) << "a sound still playing fills the next second";
    r.sound.EndSound();
    form->Tick();
    EXPECT_EQ(r.sound.played.size(), 2);

    QTest::mouseClick(button("StopButton"), Qt::LeftButton);
    EXPECT_EQ(status(), QStringLiteral("Sound stopped"));
    EXPECT_FALSE(timer->isActive());
    // Started again so that the form is closed while playing, the state that must not survive into
    // the next opening.
    QTest::mouseClick(button("StartButton"), Qt::LeftButton);

    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    // Delivers the posted deletion first, so that the next opening does not meet the closed form.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    form = r.alarms.OpenTestSound();
    timer = form->findChild<QTimer *>(QStringLiteral("Timer1"));
    EXPECT_EQ(status(), QStringLiteral("Sound stopped")) << "closed while playing, reopened stopped";
    EXPECT_FALSE(timer->isActive());
}

// The alarm windows speak the crew's language from the first blink, and follow a change.
TEST(AlarmWindows, AlarmTextsAreInTheUsersLanguage)
{
    const struct
    {
        int language;
        const char *egcTitle;
        const char *egcHeadline;
        const char *messageTitle;
        const char *received;
        // Only the beginning of the hint is given, and it is compared with startsWith.
        const char *hintStart;
    } cases[] = {
        {Localisation::Russian, "Принято сообщение EGC о бедствии/срочности!", "СООБЩЕНИЕ EGC О БЕДСТВИИ / СРОЧНОСТИ",
         "Принято сообщение с приоритетом бедствия", "ПРИНЯТО", "Сбросьте тревогу кнопкой Reset/Test"},
        {Localisation::French, "Message EGC de détresse/urgence reçu !", "MESSAGE EGC DE DÉTRESSE / URGENCE",
         "Message de priorité détresse reçu", "REÇU", "Arrêtez l'alarme avec le bouton Reset/Test"},
    };
    const auto label = [](AlarmPopup *popup, const char *name) { return popup->findChild<QLabel *>(QLatin1String(name))->text(); };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        AlarmRig r;
        // Set before the alarms are raised, so that the new windows have to come up in this
        // language without a later change.
        r.texts.SetLanguage(c.language);
        r.alarms.RaiseEgcAlarm();
        // The caller supplies the headline of a message alarm, here from the string table in the
        // current language; the EGC alarm finds its own.
        r.alarms.RaiseMessageAlarm(3, r.texts.LoadResString(2254));
        for (AlarmPopup *popup : {r.alarms.EgcAlarm(), r.alarms.MessageAlarm()}) {
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(label(popup, "Label2"), QString::fromUtf8(c.received));
            EXPECT_TRUE(label(popup, "Label3").startsWith(QString::fromUtf8(c.hintStart))) << label(popup, "Label3").toStdString();
        }
        EXPECT_EQ(r.alarms.EgcAlarm()->windowTitle(), QString::fromUtf8(c.egcTitle));
        EXPECT_EQ(r.alarms.EgcAlarm()->Headline(), QString::fromUtf8(c.egcHeadline));
        EXPECT_EQ(r.alarms.MessageAlarm()->windowTitle(), QString::fromUtf8(c.messageTitle));
        // Changed while both windows stand and without raising them again, so the open popup
        // itself has to take up the new texts.
        r.texts.SetLanguage(Localisation::English);
        EXPECT_EQ(label(r.alarms.EgcAlarm(), "Label2"), QStringLiteral("RECEIVED"));
        EXPECT_EQ(r.alarms.EgcAlarm()->Headline(), QStringLiteral("DISTRESS / URGENT EGC MESSAGE"));
    }
}

// The sound test speaks the crew's language from its opening and follows a change, stopped
// and playing.
TEST(AlarmWindows, TheSoundTestIsInTheLanguageOfTheMoment)
{
    AlarmRig r;
    r.texts.SetLanguage(Localisation::Russian);
    TestSoundForm *form = r.alarms.OpenTestSound();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Проверка звука")) << "opened in Russian";
    // Each row holds an object name and its English, French and Russian text; the first row is the
    // window title.
    ExpectCaptionsInEachLanguage(form, r.texts,
                                 {{"", "Test sound", "Test du son", "Проверка звука"},
                                  {"Label1", "Test the Brevanto alarm sound. ", "Tester le son d'alarme de Brevanto. ",
                                   "Проверка звука тревоги Brevanto. "},
                                  {"StatusLabel", "Sound stopped", "Son arrêté", "Звук остановлен"},
                                  {"StartButton", "Start sound", "Lancer le son", "Включить звук"},
                                  {"StopButton", "Stop sound", "Arrêter le son", "Выключить звук"},
                                  {"Command1", "Cancel", "Annuler", "Отмена"}});
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("StartButton")), Qt::LeftButton);
    // The status text depends on the state as well as the language, so it is checked again while
    // playing.
    ExpectCaptionsInEachLanguage(form, r.texts, {{"StatusLabel", "Sound playing...", "Son en cours...", "Звук воспроизводится..."}});
}

TEST(AlarmWindows, WithoutAnAudioDeviceTheSoundTestSaysSoInTheUsersLanguage)
{
    const struct
    {
        int language;
        const char *status;
    } cases[] = {
        {Localisation::English, "No audio device: the sound cannot be heard."},
        {Localisation::French, "Aucun périphérique audio : le son ne peut pas être entendu."},
        {Localisation::Russian, "Нет звукового устройства: звук не будет слышен."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        AlarmRig r;
        r.texts.SetLanguage(c.language);
        // Taken away after the player was built but before Start is pressed; the status then has
        // to name the missing device instead of saying that the sound plays.
        r.sound.canPlay = false;
        TestSoundForm *form = r.alarms.OpenTestSound();
        QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("StartButton")), Qt::LeftButton);
        EXPECT_EQ(form->findChild<QLabel *>(QStringLiteral("StatusLabel"))->text(), QString::fromUtf8(c.status));
    }
}

TEST(AlarmPlacement, TheNewAlarmGoesBesideTheStandingOneAndStaysOnTheScreen)
{
    const QSize size(560, 260);
    // The sides are tried in the order right, left, below, above, with a gap of 8 pixels. Right:
    // 100 + 560 + 8 = 668, and 668 + 560 = 1228 fits into 1280. Left: from 700 the right side
    // would end at 1828, so the place is 700 - 8 - 560 = 132.
    const struct
    {
        const char *what;
        QRect standing;
        QRect available;
        // The top left corner of the new window. With the standing one at x 360 neither side has
        // room, so it goes below at 100 + 260 + 8 = 368. From y 500 that would end at 1028, past
        // 800, so it goes above at 500 - 8 - 260 = 232.
        QPoint expected;
    } cases[] = {
        {"right", QRect(100, 100, 560, 260), QRect(0, 0, 1280, 800), QPoint(668, 100)},
        {"left", QRect(700, 100, 560, 260), QRect(0, 0, 1280, 800), QPoint(132, 100)},
        {"below", QRect(360, 100, 560, 260), QRect(0, 0, 1280, 800), QPoint(360, 368)},
        {"above", QRect(360, 500, 560, 260), QRect(0, 0, 1280, 800), QPoint(360, 232)},
        // No room beside it: below, pushed up to the screen's edge over a strip of it.
        {"below, kept on the screen", QRect(120, 170, 560, 260), QRect(0, 0, 800, 600), QPoint(120, 340)},
    };
    // In the last case no side fits: below would start at 438 and end at 698 on a screen 600 high.
    // It is pushed up to 600 - 260 = 340 and covers the lowest 90 pixels of the standing window,
    // which ends at 430.
    for (const auto &c : cases)
        EXPECT_EQ(PlaceBesideStandingAlarm(c.standing, size, c.available), c.expected) << c.what;
}

TEST(AlarmWindows, TwoAlarmsRaisedTogetherAreBothInSight)
{
    AlarmRig r;
    r.alarms.RaiseMessageAlarm(AlarmWindows::DistressPriority, Distress);
    r.alarms.RaiseEgcAlarm();
    AlarmPopup *message = r.alarms.MessageAlarm();
    AlarmPopup *egc = r.alarms.EgcAlarm();
    ASSERT_TRUE(message && egc);
    // Both are shown before their places are compared, since a popup stays hidden until its first
    // blink.
    message->FlashTick();
    egc->FlashTick();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const AlarmPopup *popup : {message, egc})
        EXPECT_TRUE(screen.contains(popup->geometry()));
    // Each shows its headline and its OK, whichever stands on top.
    for (const QWidget *part : {static_cast<QWidget *>(HeadlineOf(message)), static_cast<QWidget *>(message->findChild<QPushButton *>(QStringLiteral("OKButton")))}) {
        // The part's position is relative to its parent, while the other window's frame is in
        // screen coordinates, so it is mapped before the two are compared.
        const QRect onScreen(part->mapToGlobal(QPoint(0, 0)), part->size());
        // The windows may overlap on a small screen, but the later EGC alarm must leave the
        // headline and OK of the message alarm clear. The frame counts too, as a title bar would
        // cover them just as well.
        EXPECT_FALSE(onScreen.intersects(egc->frameGeometry())) << part->objectName().toStdString();
    }
}
