// The whole road of a remote-configuration packet: the simulated transceiver holds a message
// or an EGC whose text carries it, the status burst fetches it, and the program carries it out
// instead of storing it, deletes the file on the transceiver and sends the log it was asked for.
#include "inbox/InboxStore.h"
#include "files/FileLookup.h"
#include "l10n/LanguageChoice.h"
#include "logs/DebugLog.h"
#include "settings/AppName.h"
#include "settings/UserSettings.h"
#include "text/TextCodec.h"

#include "core/messages/sending/SendingOnSim.h"
#include "support/RemotePacket.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <memory>

namespace
{
std::string Lines(const QStringList &lines)
{
    return lines.join(u'\n').toStdString();
}

std::string Lines(const QList<QByteArray> &lines)
{
    return lines.join('\n').toStdString();
}

// Time moves on while the uploads pause, as it does on a real link.
constexpr int TickMs = 20;

const QDateTime TransceiverUtc(QDate(2026, 12, 14), QTime(7, 50), Qt::UTC);
const QString Password = QStringLiteral("sesame");
const QByteArray Page = "<html><head><title>Noon report</title></head></html>\r\n";
const QStringList LesEntries{"[Default LES West]", "[Default LES East]", "[Default LES Pacific]", "[Default LES Indian]"};

// The program on the simulated transceiver, ready to send (see SendingOnSim), with the
// transceiver's clock at TransceiverUtc, a remote password and a debug log.
struct RemoteOnSim
{
    RemoteOnSim()
    {
        s.Unit().SetClock(TransceiverUtc);
        passwordSet = Root().Passwords().Remote().Write(Password);
        debugLog = QByteArray("2026-12-14 07:40:00  TCP listener started\r\n").repeated(20) + "2026-12-14 07:49:59  last line\r\n";
        WriteFileBytes(DataFile(DebugLog::FileName), debugLog);
        for (const QString &entry : LesEntries)
            lesBefore.append(Root().Settings().GetIniValue(entry));
    }

    AppRoot &Root() { return s.Root(); }
    QString DataFile(const QString &name) const { return s.rig.data.File(name); }
    // The inbox index, empty when nothing was stored.
    QByteArray Inbox() const
    {
        const QByteArray index = FileBytes(InboxStore(s.rig.t.root->State().Folders.InboxDir).IndexPath());
        return index == "<missing>" ? QByteArray() : index;
    }
    // What the user was told, the power advice of the first status aside.
    QStringList Told()
    {
        QStringList told = s.Posted();
        told.removeIf([](const QString &text) { return text.startsWith(QStringLiteral("When using Brevanto")); });
        return told;
    }
    QStringList RemoteLog() const { return RemotePacket::LogLines(DataFile(QStringLiteral("RemoteLog.txt"))); }
    qsizetype OnTransceiver(const char *pattern) { return s.Unit().Files().Matching(pattern).size(); }
    bool Sent(const QByteArray &start) const
    {
        const QList<QByteArray> lines = s.rig.ReceivedTexts();
        return std::any_of(lines.cbegin(), lines.cend(), [&](const QByteArray &line) { return line.startsWith(start); });
    }
    QStringList Les()
    {
        QStringList values;
        for (const QString &entry : LesEntries)
            values.append(Root().Settings().GetIniValue(entry));
        return values;
    }
    // The status poll and its burst, then every command until the fetches are done.
    bool FetchAll(const char *pattern)
    {
        s.rig.Engine().Status().tick();
        return s.rig.TickUntil(
            [&] {
                const CSession &session = s.rig.Engine().Session();
                return OnTransceiver(pattern) == 0 && !session.ProcessingMsgs() && !session.ProcessingEgcs()
                       && s.rig.Engine().Queue().Text().isEmpty();
            },
            TickMs);
    }

    SendingOnSim s;
    QByteArray debugLog;
    QStringList lesBefore;
    bool passwordSet = false;
};

QString Packet(const QString &digest)
{
    return QStringLiteral("Message from fleet office\r\n")
           + RemotePacket::Make(digest, QStringLiteral(R"($SAVEHTML#sub\dir\page$SETDEFLES#12&&&$GETDEBUGLOG#Alice&100)"),
                                QString::fromLatin1(Page));
}

ReceivedMessage MessageWith(const QString &text)
{
    ReceivedMessage m;
    m.les = 44;
    m.reference = 51;
    m.content = text.toLatin1();
    return m;
}

EgcBroadcast EgcWith(const QString &text)
{
    EgcBroadcast egc;
    egc.les = 102;
    egc.service = 31;
    egc.priority = 0;
    egc.sequence = 2001;
    egc.content = text.toLatin1();
    return egc;
}

QStringList CarriedOutLines(const QString &origin)
{
    return {"Remote configuration packet found",
            "Password check OK",
            "Remote Configuration packet successfully decoded",
            "Packet accepted from " + origin,
            "Processing command SAVEHTML...",
            "SAVEHTML:Filename has no extension. Default extension .htm added",
            "SAVEHTML:Creating file 'page.htm'",
            "SAVEHTML:Saved file page.htm",
            "Command SAVEHTML completed sucessfully",
            "Processing command SETDEFLES...",
            "Command SETDEFLES completed sucessfully",
            "Processing command GETDEBUGLOG...",
            "GETDEBUGLOG: Your request is being processed...<br>Ref:26121401.out",
            "Command GETDEBUGLOG completed sucessfully",
            "Remote configuration completed successfully"};
}

// What carrying out the packet leaves: the page, the West default LES alone, and the last 100
// characters of the debug log on their way to Alice through the default provider.
void ExpectCarriedOut(RemoteOnSim &r)
{
    EXPECT_EQ(FileBytes(r.DataFile(QStringLiteral("html/sub/dir/page.htm"))), Page);
    QStringList les = r.lesBefore;
    les[0] = QStringLiteral("12");
    EXPECT_EQ(r.Les(), les);

    const QByteArray text = "TO+alice@example.com\r\nSUBJ+Brevanto debug log\r\n" + r.debugLog.right(100);
    EXPECT_TRUE(r.Sent("tr 26121401.out -b " + QByteArray::number(text.size())));
    EXPECT_TRUE(r.Sent("ls 26121401.out"));
    // Through the default provider's LES of the ocean region the transceiver is in.
    const QByteArray ispLes = r.Root().Configuration().DefaultISPLes(r.Root().Configuration().LastOcean()).toLatin1();
    EXPECT_TRUE(r.Sent("tx 26121401.out -c " + ispLes + " -s 0 -t 6 -l 0 -e 28 -n -v")) << Lines(r.s.rig.ReceivedTexts());
    EXPECT_EQ(r.s.Stored("26121401.out"), text);
    EXPECT_TRUE(r.s.Index().startsWith("26121401.out;alice@example.com;" + ispLes + ";E-Mail 7 Bit;")) << r.s.Index().toStdString();
    EXPECT_EQ(r.s.Index().count('\n'), 1);
    EXPECT_EQ(Lines(r.Told()), "Remote configuration completed successfully.");
}
}

TEST(RemoteConfigOnSim, AMessageHoldingAPacketIsCarriedOutDeletedAndNeverStored)
{
    RemoteOnSim r;
    ASSERT_TRUE(r.s.ready && r.passwordSet);
    r.s.Unit().AddReceivedMessage(MessageWith(Packet(RemotePacket::Digest(TransceiverUtc, Password))));
    ASSERT_TRUE(r.FetchAll("IN.*"));

    EXPECT_TRUE(r.Sent("ty IN.001 -b -k"));
    EXPECT_TRUE(r.Sent("delete IN.001"));
    EXPECT_EQ(r.OnTransceiver("IN.*"), 0);
    EXPECT_EQ(r.Inbox(), QByteArray()) << "no IN.IDX line";
    EXPECT_TRUE(QDir(r.Root().State().Folders.InboxDir).entryList({QStringLiteral("*.in")}, QDir::Files).isEmpty());
    EXPECT_EQ(Lines(r.RemoteLog()), Lines(CarriedOutLines(QStringLiteral("IN.001, LES 044, reference 51"))));
    ExpectCarriedOut(r);
}

TEST(RemoteConfigOnSim, AnEgcHoldingAPacketIsCarriedOutDeletedAndNeverStored)
{
    RemoteOnSim r;
    ASSERT_TRUE(r.s.ready && r.passwordSet);
    r.s.Unit().AddEgc(EgcWith(Packet(RemotePacket::Digest(TransceiverUtc.addSecs(-3600), Password))));
    ASSERT_TRUE(r.FetchAll("EGC.*"));

    EXPECT_TRUE(r.Sent("ty EGC.001"));
    EXPECT_TRUE(r.Sent("delete EGC.001"));
    EXPECT_EQ(r.OnTransceiver("EGC.*"), 0);
    const QString folder = r.Root().State().Folders.EgcDir;
    EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("*.egc")}, QDir::Files).isEmpty());
    const QByteArray index = FileBytes(FileLookup::ResolveIgnoringCase(folder, QStringLiteral("egc.idx")));
    EXPECT_TRUE(index.isEmpty() || index == "<missing>") << index.toStdString();
    EXPECT_EQ(r.Root().Settings().GetIniValue(QStringLiteral("[LastEgcNumber]")), QString()) << "a packet does not move the mark";
    EXPECT_EQ(Lines(r.RemoteLog()), Lines(CarriedOutLines(QStringLiteral("EGC.001, LES 102, reference 2001"))));
    ExpectCarriedOut(r);
}

TEST(RemoteConfigOnSim, APacketThatMayNotOrCannotRunChangesNothingButIsDeletedAllTheSame)
{
    const QString good = RemotePacket::Digest(TransceiverUtc, Password);
    const struct
    {
        const char *what;
        const char *allow;
        QString text;
        QStringList log;
        QStringList posted;
    } cases[] = {
        {"remote configuration not allowed", "0", Packet(good), {}, {}},
        {"a digest made with another password", "1", Packet(RemotePacket::Digest(TransceiverUtc, QStringLiteral("guess"))),
         {"Remote configuration packet found", "Error: password check failed", "Error: Remote configuration failed. Password not valid "},
         {"Error: Remote configuration failed. Password not valid.\r\nPlease refer to 'RemoteLog.txt' for details."}},
        {"a page path that climbs out of the html folder", "1",
         RemotePacket::Make(good, QStringLiteral(R"($SAVEHTML#..\..\x)"), QString::fromLatin1(Page)),
         {"Remote configuration packet found", "Password check OK", "Remote Configuration packet successfully decoded",
          "Packet accepted from IN.001, LES 044, reference 51", "Processing command SAVEHTML...",
          R"(SAVEHTML:Error: illegal character(s) in file path (..\..\))", "Command SAVEHTML failed",
          "Error: Remote configuration failed"},
         {"Error: Remote configuration failed.\r\nPlease refer to 'RemoteLog.txt' for details."}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        RemoteOnSim r;
        ASSERT_TRUE(r.s.ready && r.passwordSet);
        r.Root().User().WriteSetting(AppName, QStringLiteral("Settings"), QStringLiteral("AllowRemoteConfig"), QLatin1String(c.allow));
        r.s.Unit().AddReceivedMessage(MessageWith(c.text));
        ASSERT_TRUE(r.FetchAll("IN.*"));

        EXPECT_TRUE(r.Sent("delete IN.001"));
        EXPECT_EQ(r.OnTransceiver("IN.*"), 0);
        EXPECT_EQ(r.Inbox(), QByteArray());
        EXPECT_EQ(Lines(r.RemoteLog()), Lines(c.log));
        EXPECT_EQ(Lines(r.Told()), Lines(c.posted));
        EXPECT_FALSE(r.Sent("tr ")) << "no log was sent";
        EXPECT_EQ(r.Les(), r.lesBefore);
        EXPECT_FALSE(QFileInfo::exists(r.DataFile(QStringLiteral("html/sub/dir/page.htm"))));
        // "..\..\x" from the html folder would have named the folder above the data folder.
        EXPECT_FALSE(QFileInfo::exists(r.DataFile(QStringLiteral("../x.htm"))));
        EXPECT_FALSE(QFileInfo::exists(r.DataFile(QStringLiteral("x.htm"))));
        EXPECT_TRUE(QDir(r.DataFile(QStringLiteral("html"))).isEmpty());
    }
}

namespace
{
QByteArray Cyrillic(const QString &text)
{
    return TextCodec::Encode(text, CodePage::Windows1251);
}

// RemoteOnSim's program after the crew chose Russian and started it again: the shore writes
// the names in a packet in the Windows Cyrillic code page, as the ship's files hold them, and
// the address book holds the master's entry under a Cyrillic name, sent to in 8 bits.
struct RussianRemoteOnSim
{
    static inline const QString Master = QStringLiteral("Капитан");

    RussianRemoteOnSim()
    {
        if (!r->s.ready || !r->passwordSet || !LanguageChoice(r->Root().User()).Store(Localisation::Russian, false))
            return;
        dataPath = r->s.rig.data.Path();
        r->s.rig.t.root.reset();
        run = std::make_unique<StartedAgainOnSim>(dataPath);
        ready = run->started && Root().Texts().Language() == Localisation::Russian
            && Root().Book().AddEntry({Master, 0, 2, QStringLiteral("master@fleet.example"), {}}) == AddressBook::AddResult::Added;
    }

    AppRoot &Root() { return run->Root(); }
    SimulatedUnit &Unit() { return r->s.Unit(); }
    // The packet arrives in a message whose bytes are the shore's.
    bool Fetch(const QString &commands, const QByteArray &body)
    {
        ReceivedMessage message;
        message.les = 44;
        message.reference = 52;
        message.content = Cyrillic(RemotePacket::Make(RemotePacket::Digest(TransceiverUtc, Password), commands)) + body;
        Unit().AddReceivedMessage(message);
        CommandEngine &engine = Root().Engine();
        engine.Status().tick();
        return run->TickUntil([&] {
            return Unit().Files().Matching("IN.*").isEmpty() && !engine.Session().ProcessingMsgs()
                && engine.Queue().Text().isEmpty() && engine.Poll().CurrentState() == PollLoop::State::Idle;
        });
    }
    QByteArray RemoteLog() { return FileBytes(r->DataFile(QStringLiteral("RemoteLog.txt"))); }

    std::unique_ptr<RemoteOnSim> r = std::make_unique<RemoteOnSim>();
    QString dataPath;
    std::unique_ptr<StartedAgainOnSim> run;
    bool ready = false;
};
}

// The page's name and folder come in the shore's Cyrillic bytes: the page is stored under
// them as the Russian program names its files, never under the letters the same bytes make in
// Windows-1252.
TEST(RemoteConfigOnSim, ACyrillicPageNameInTheRussianProgramIsStoredAsSent)
{
    RussianRemoteOnSim p;
    ASSERT_TRUE(p.ready);
    ASSERT_TRUE(p.Fetch(QStringLiteral(R"($SAVEHTML#формы\форма.htm)"), Page));

    const QString html = p.r->DataFile(QStringLiteral("html"));
    EXPECT_EQ(FileBytes(html + QStringLiteral("/формы/форма.htm")), Page);
    EXPECT_EQ(QDir(html).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"формы"});
}

// What a run logs in the Russian program is written in its code page, Cyrillic whole, and the
// log sent back to the shore carries those bytes over the link: the page's name as the shore
// wrote it and the status text of the send in Russian.
TEST(RemoteConfigOnSim, TheRemoteLogKeepsCyrillicAndGoesToTheShoreInTheSameBytes)
{
    RussianRemoteOnSim p;
    ASSERT_TRUE(p.ready);
    ASSERT_TRUE(p.Fetch(QStringLiteral("$SAVEHTML#форма$GETREMCONFLOG#") + RussianRemoteOnSim::Master + QStringLiteral("&10000"), Page));

    const QByteArray saved = Cyrillic(QStringLiteral("SAVEHTML:Saved file форма.htm\r\n"));
    const QByteArray queued = Cyrillic(QStringLiteral("GETREMCONFLOG: ") + p.Root().Texts().LoadResString(1000)
                                       + QStringLiteral("<br>Ref:26121401.out\r\n"));
    const QByteArray log = p.RemoteLog();
    EXPECT_TRUE(log.contains(saved)) << log.toStdString();
    EXPECT_TRUE(log.contains(queued)) << log.toStdString();
    EXPECT_FALSE(log.contains('?')) << log.toStdString();

    const QByteArray sent = p.r->s.Stored("26121401.out");
    EXPECT_TRUE(sent.startsWith("TO+master@fleet.example\r\nSUBJ+Brevanto remoteconfig log\r\n")) << sent.toStdString();
    EXPECT_TRUE(sent.contains(saved)) << sent.toStdString();
    EXPECT_TRUE(sent.endsWith(Cyrillic(QStringLiteral("Processing command GETREMCONFLOG...\r\n")))) << sent.toStdString();
}
