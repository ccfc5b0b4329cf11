#pragma once

#include "AppRoot.h"
#include "CommandEngine.h"
#include "main_window/MainForm.h"
#include "main_window/MessageBoxPrompt.h"

#include "core/link/engine/PollTicks.h"
#include "support/FileBytes.h"
#include "support/RecordingPcClock.h"
#include "support/TempDataFolder.h"
#include "support/TestRoot.h"
#include "support/TestSettings.h"
#include "transceiver_sim/TransceiverSim.h"
#include "ui/main_window/TestWindowOptions.h"

#include "l10n/LanguageChoice.h"

#include <QMessageBox>
#include <QTest>
#include <QPushButton>
#include <memory>

// The program as main() puts it together, on the simulated transceiver: the root on its data
// folder, the main window built over it with the message boxes of the desktop, and only then
// the start, which reads the settings file and fills the folders. The settings file is the
// one `scripts/run.sh` writes for a first run, with the disclaimer accepted: the serial link
// to the simulator's device, the built-in provider as the default and its stations as the
// default LESs. The unit serves LES 121 in the East Atlantic. Once started, the program has
// learnt the ocean region and the crew has OK'd the notices of a first start. Time stands
// still unless the test moves it.
struct StartedAsMainOnSim
{
    static constexpr int TickMs = 20;

    // moreSettings: lines of the settings file after the first run's entries, as written.
    explicit StartedAsMainOnSim(int language = Localisation::English, const QStringList &moreSettings = {})
    {
        prepared = sim.StartPty(data.File(QStringLiteral("transceiver"))) && WriteFirstRunSettings(moreSettings);
        {
            TestSettings stored(data.Path());
            LanguageChoice(stored.user).Store(language, false);
        }
        Start();
    }

    // The crew closes the program, answering Yes to the question, and starts it again on the
    // same data folder and transceiver; true once it has started and settled again.
    bool StartAgain()
    {
        Window().close();
        for (QMessageBox *box : Window().findChildren<QMessageBox *>())
            if (box->isVisible() && box->button(QMessageBox::Yes))
                box->button(QMessageBox::Yes)->click();
        if (!QTest::qWaitFor([this] { return !Window().isVisible(); }, PollTicks::TimeoutMs))
            return false;
        program.reset();
        root.reset();
        notices.clear();
        Start();
        return started && settled;
    }

    MainForm &Window() { return program->Window(); }
    bool Settle() { return PollTicks{root->Engine(), *clock}.Settle(TickMs); }
    // The status poll, which brings the transceiver's reports.
    bool Poll()
    {
        root->Engine().Queue().SendCommand(QStringLiteral("st -l"), false, false);
        return Settle();
    }

    // The message box over the main window whose text starts so, if one is open.
    QMessageBox *Box(const QString &start) const
    {
        for (QMessageBox *box : program ? program->Window().findChildren<QMessageBox *>() : QList<QMessageBox *>())
            if (box->isVisible() && box->text().startsWith(start))
                return box;
        return nullptr;
    }
    // Types text into a control key by key, as a keyboard of the text's script does: each key
    // is the letter's own, upper case, and carries the letter typed.
    static void Type(QWidget *control, const QString &text)
    {
        for (const QChar letter : text)
            QTest::sendKeyEvent(QTest::Click, control, Qt::Key(letter.toUpper().unicode()), QString(letter), Qt::NoModifier);
    }
    // The texts of the boxes open over the main window, one a line: what a failed step showed.
    std::string OpenBoxes() const
    {
        QStringList texts;
        for (const QMessageBox *box : program->Window().findChildren<QMessageBox *>())
            if (box->isVisible())
                texts.append(box->windowTitle() + QStringLiteral(": ") + box->text());
        return texts.join(u'\n').toStdString();
    }
    // OKs the notices queued for the crew (those of a first start), each once the window shows
    // it, until none waits: the crew reads them before anything else, as their boxes keep
    // the window waiting. Their texts are kept in notices.
    bool OkQueuedNotices()
    {
        return QTest::qWaitFor(
            [this] {
                for (QMessageBox *box : Window().findChildren<QMessageBox *>(QStringLiteral("QueuedMessageBox")))
                    if (box->isVisible()) {
                        notices.append(box->text());
                        box->button(QMessageBox::Ok)->click();
                        return false;
                    }
                if (root->ErrorQueue().Count() == 0)
                    return true;
                Window().ShowNextQueuedMessage();
                return false;
            },
            PollTicks::TimeoutMs);
    }
    // Answers the box whose text starts so with its OK button; false when none is open.
    bool Ok(const QString &start)
    {
        QMessageBox *box = Box(start);
        if (!box || !box->button(QMessageBox::Ok))
            return false;
        box->button(QMessageBox::Ok)->click();
        return true;
    }

    TempDataFolder data;
    TransceiverSim sim;
    MessageBoxPrompt boxes;
    RecordingPcClock pcClock;
    ManualClock *clock = nullptr;
    std::unique_ptr<AppRoot> root;
    std::unique_ptr<MainWindowAssembly> program;
    QStringList chooserFolders;   // where the open-file dialog opened, each time
    QString chosenFile;           // what it gives
    QStringList notices;          // the queued notices OK'd while the program started
    bool prepared = false;
    bool started = false;
    bool settled = false;

private:
    // The program put together and started on the data folder as it stands.
    void Start()
    {
        AppRootOptions options;
        options.dataPath = data.Path();
        options.prompt = &boxes;
        options.pcClock = &pcClock;
        root = MakeTestRoot(std::move(options), clock);

        MainWindowOptions windowOptions = TestWindowOptions(*root);
        windowOptions.messageBoxes = &boxes;
        windowOptions.chooseFile = [this](QWidget *, const QString &, const QString &startFolder, const QStringList &) {
            chooserFolders.append(startFolder);
            return chosenFile;
        };
        program = std::make_unique<MainWindowAssembly>(*root, windowOptions);
        started = prepared && Window().Start({});
        if (!started)
            return;
        Window().show();
        // The status polls of the program's timer until the unit has told its ocean region.
        settled = PollTicks{root->Engine(), *clock}.PollStatusUntil(
            [this] { return root->Configuration().LastOcean() < CConfiguration::NoOcean; }, TickMs)
            && OkQueuedNotices();
    }

    bool WriteFirstRunSettings(const QStringList &moreSettings)
    {
        const QString folder = data.Path() + u'/';
        QStringList lines = {
            "[Version]", "1. 0. 4", "",
            "[Default ISP]", "Vizada SkyFile C 21", "",
            "[AS IS Accepted?]", "YES", "",
            "[COM port]", data.File(QStringLiteral("transceiver")), "",
            "[COM Settings]", "115200,n,8,1", "",
            "[HOST Interface]", "COM", "",
            "[working dir]", folder, "",
            "[egc]", folder + "egc/", "",
            "[inbox]", folder + "inbox/", "",
            "[outbox]", folder + "sent items/", "",
            "[addressbook]", folder + "addressbook/", "",
            "[Drafts]", folder + "Drafts/", "",
            "[Saved files]", folder + "Saved files/", "",
            "[Default LES East]", "121", "",
            "[Default LES Pacific]", "221", "",
            "[Default LES Indian]", "321", "",
            "[Default LES West]", "021", "",
            "[Preferred Ocean]", "None", "",
            "[SETPCTIME]", "No", "",
            "[Signature]", "[End Of Signature]", ""};
        lines += moreSettings;
        lines.append(QStringLiteral("[End Of File]"));
        return WriteFileBytes(data.File(QStringLiteral("Brevanto.ini")), (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    }
};
