// A change of language on a ship with years of sent items: 5,000 sent messages and their index,
// 1,000 address-book entries and the signature, every file holding "€" (0x80 in Windows-1252,
// 0x88 in Windows Cyrillic), so that each is converted. Beside it, in the same run, one plain
// pass over the same files: each read and written once, and one sync of the disk at the end.
// The change, from the press of OK to its outcome, must take at most twice that pass (medians
// of five of each); the longest stretch for which the windows' thread was held meanwhile is
// counted too, since the status poll waits for it. The run fails when the change did not go
// through, took longer, or held the windows' thread past the status poll's 15 s.
#include "LanguageChange.h"
#include "LanguageChangeFiles.h"

#include "files/FileSync.h"
#include "l10n/LanguageChoice.h"
#include "text/TextCodec.h"

#include "support/FileBytes.h"
#include "support/TestRoot.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

namespace
{
constexpr int SentItems = 5000;
constexpr int BookEntries = 1000;
// A message of 24 lines of 60 characters: a noon report, some 1.5 KB.
constexpr int TextLines = 24;
constexpr double MostTimesThePlainPass = 2.0;
// The status poll's period and what the link allows it to be late.
constexpr double MostStallMs = 15000;

QByteArray Cp1252(const QString &text)
{
    return TextCodec::Encode(text, CodePage::Windows1252);
}

// A French ship's program on a data folder of its own, with a serial link to a port that does
// not exist: nothing but the change runs.
struct Ship
{
    Ship()
    {
        {
            TestRoot first(data.Path());
            SettingsTable &settings = first.root->Settings();
            ready = LanguageChoice(first.root->User()).Store(Localisation::French, false)
                && settings.SetIniValue(QStringLiteral("[AS IS Accepted?]"), QStringLiteral("YES"), true)
                && settings.SetIniValue(QStringLiteral("[HOST Interface]"), QStringLiteral("COM"), true)
                && settings.SetIniValue(QStringLiteral("[COM port]"), data.File(QStringLiteral("no-such-port")), true)
                && settings.SetIniValue(QStringLiteral("[SETPCTIME]"), QStringLiteral("No"), true);
        }
        t = std::make_unique<TestRoot>(data.Path());
        ready = ready && StartUp(Root()).Run({}, [] { return true; }) == StartUpOutcome::Started
            && Root().Texts().Language() == Localisation::French && WriteSentItems() && WriteAddressBook()
            && Root().Settings().SetIniValue(SettingsTable::SignatureName, QStringLiteral("Capt. Lefebvre – € «Volga»"), true);
    }

    AppRoot &Root() { return *t->root; }

    bool WriteSentItems()
    {
        const QString outbox = Root().State().Folders.OutboxDir;
        QByteArray index;
        QString text;
        for (int line = 1; line <= TextLines; ++line)
            text += QStringLiteral("Noon %1: position 47 N 005 W, dues € 40, «ETA» – 18:00.").arg(line, 2).leftJustified(58, u'.')
                + QStringLiteral("\r\n");
        for (int i = 1; i <= SentItems; ++i) {
            const QString name = QStringLiteral("%1.out").arg(26000000 + i);
            const QByteArray message = Cp1252(QStringLiteral("TO+crew%1@port.example\r\nSUBJ+Dues € %1\r\n").arg(i) + text);
            if (!WriteFileBytes(QDir(outbox).filePath(name), message))
                return false;
            index += Cp1252(QStringLiteral("%1;crew%2@port.example;021;E-Mail 8 Bit;26-12-14;08:00;%3;%4;Delivered;0;0;0;0;14;12;"
                                           "08;00;Port «Nord» € %2;;;Dues € %2\r\n")
                                .arg(name)
                                .arg(i)
                                .arg(message.size(), 5)
                                .arg(1000 + i));
        }
        return WriteFileBytes(Root().SentItems().IndexPath(), index);
    }

    bool WriteAddressBook()
    {
        QByteArray book;
        for (int i = 1; i <= BookEntries; ++i)
            book += Cp1252(QStringLiteral("Port «Nord» € %1:Email:8:crew%1@port.example\r\n").arg(i, 4, 10, QLatin1Char('0')));
        if (!WriteFileBytes(Root().Book().FilePath(), book))
            return false;
        Root().Book().ReadAddressBookFile();
        return Root().Book().Entries().size() == BookEntries;
    }

    // The files the change converts, as it lists them.
    QStringList Files()
    {
        AppRoot &root = Root();
        QStringList paths;
        for (const auto &file : LanguageChangeFiles{data.Path(), root.Settings().FilePath(), root.Book().FilePath(),
                                                    root.State().Folders.OutboxDir}
                                    .List(root.Texts(), root.Texts().TextCodePage()))
            if (QFileInfo(file.path).isFile())
                paths.append(file.path);
        return paths;
    }

    TempDataFolder data;
    std::unique_ptr<TestRoot> t;
    bool ready = false;
};

// Each file read and written once, then one sync: the least any change of them costs.
double PlainPass(const QStringList &paths)
{
    QElapsedTimer clock;
    clock.start();
    for (const QString &path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite))
            return -1;
        const QByteArray bytes = file.readAll();
        if (!file.seek(0) || file.write(bytes) != bytes.size())
            return -1;
    }
    if (!SyncWrittenFiles(paths))
        return -1;
    return clock.nsecsElapsed() / 1e9;
}

struct Timed
{
    bool changed = false;
    QString text;
    double seconds = 0;
    double longestStallMs = 0;
};

// From the press of OK to the outcome, with the event loop running as the program's does; a
// timer asking to run every millisecond measures how long the loop was held at a stretch.
Timed ChangeLanguage(LanguageChange &change, int lcid)
{
    Timed timed;
    QEventLoop loop;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer pulse;
    pulse.setTimerType(Qt::PreciseTimer);
    QObject::connect(&pulse, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    bool finished = false;
    QObject::connect(&change, &LanguageChange::Finished, &loop, [&](bool changed, const QString &text) {
        timed.changed = changed;
        timed.text = text;
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    clock.start();
    pulse.start(1);
    change.Change(lcid);
    if (!finished)
        loop.exec();
    const qint64 now = clock.nsecsElapsed();
    timed.seconds = now / 1e9;
    timed.longestStallMs = std::max(longest, now - last) / 1e6;
    return timed;
}

double Median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

void LanguageChangeWithYearsOfSentItems(benchmark::State &state)
{
    Ship ship;
    if (!ship.ready) {
        state.SkipWithError("the program did not start on the ship's files");
        return;
    }
    const QStringList files = ship.Files();
    if (files.size() < SentItems + 2) {
        state.SkipWithError("the change does not list the sent messages");
        return;
    }
    // What the setting up wrote reaches the disk first, so that no pass pays for it.
    if (!SyncWrittenFiles(files)) {
        state.SkipWithError("the disk could not be synced");
        return;
    }
    QList<double> plain;
    QList<double> changing;
    double longestStallMs = 0;
    int lcid = Localisation::French;
    for (auto _ : state) {
        const double pass = PlainPass(files);
        if (pass < 0) {
            state.SkipWithError("the plain pass could not read or write a file");
            return;
        }
        lcid = lcid == Localisation::French ? Localisation::Russian : Localisation::French;
        const Timed change = ChangeLanguage(ship.Root().Language(), lcid);
        if (!change.changed) {
            state.SkipWithError(("the change did not go through: " + change.text).toStdString().c_str());
            return;
        }
        state.SetIterationTime(change.seconds);
        plain.append(pass);
        changing.append(change.seconds);
        longestStallMs = std::max(longestStallMs, change.longestStallMs);
    }
    const QByteArray index = FileBytes(ship.Root().SentItems().IndexPath());
    const QByteArray euro = TextCodec::Encode(QStringLiteral("€"), Localisation::CodePageOf(lcid));
    if (ship.Root().Texts().Language() != lcid || index.count(euro) != 2 * SentItems) {
        state.SkipWithError("the sent items' index is not in the code page of the language chosen");
        return;
    }
    // Medians: a pass that met the machine's other work now and then does not decide.
    const double times = Median(changing) / Median(plain);
    state.counters["plain_pass_s"] = Median(plain);
    state.counters["change_s"] = Median(changing);
    state.counters["times_plain"] = times;
    state.counters["longest_stall_ms"] = longestStallMs;
    if (times > MostTimesThePlainPass)
        state.SkipWithError(QStringLiteral("the change took %1 times the plain pass").arg(times, 0, 'f', 2).toStdString().c_str());
    else if (longestStallMs > MostStallMs)
        state.SkipWithError(QStringLiteral("the windows' thread was held %1 ms").arg(longestStallMs, 0, 'f', 0).toStdString().c_str());
}
// Each iteration changes between French and Russian, both ways converting every file.
BENCHMARK(LanguageChangeWithYearsOfSentItems)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
}
