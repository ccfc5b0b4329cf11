/*
 * Hands ready-made packets to cRemoteConfigProcess and checks what a command leaves behind: its
 * result, the files or settings in a fresh data folder, and the log lines. ProcessRig sets up the
 * program, Run builds the packet as the decoder would and calls ProcessConfig, and small helpers
 * read the folder and the log back. A command that is started logs "Processing command ..." first,
 * so checks on what it said begin at index 1 of the log. The table cases build a new ProcessRig
 * inside the loop, because files, settings and the log outlast a run.
 */
#include "remoteconfig/cRemoteConfig.h"
#include "remoteconfig/cRemoteConfigProcess.h"

#include "l10n/Localisation.h"
#include "logs/DebugLog.h"
#include "les_isp/IspList.h"
#include "text/TextCodec.h"

#include "core/messages/sending/TransmissionRig.h"
#include "support/RemotePacket.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
// The processor on the sending side of a fresh data folder (see TransmissionRig), logging to
// "RemoteLog.txt", with an address book of one entry.
struct ProcessRig
{
    // With oceanKnown false the sending side has no ocean region in which to find a provider, and
    // a send fails with error 1001. The default lets messages reach the queue.
    explicit ProcessRig(bool oceanKnown = true) : rig(oceanKnown)
    {
        // The entry is added only if the sending side came up, so ready covers both. Tests that
        // send to "Fleet Office" or compare the address book assert it first, since a failed setup
        // would otherwise look like a failed command.
        ready = rig.ready && rig.Add(QStringLiteral("Fleet Office"), 0, 1, QStringLiteral("ops@example.com"));
        // GETREMCONFLOG looks for this very file name even when the processor logs elsewhere, so
        // another name here would make that command fail.
        process.SetLogFile(QStringLiteral("RemoteLog.txt"));
    }

    // The commands, each its name and parameters, as the decoder hands them over.
    bool Run(const QList<QStringList> &commands, const QString &body = {})
    {
        // An inner list needs at least the name, because first() may not be called on an empty
        // list. Empty strings count as parameters: {"SETDEFLES", "", "", "", ""} gives a
        // ParamCount of 4, the number that command demands.
        RemoteConfigPacket packet;
        packet.PasswordOK = true;
        packet.Body = body;
        for (const QStringList &c : commands) {
            RemoteConfigCommand command;
            command.Name = c.first();
            // The flag comes from the program's own check, which minds case: "SAVEHTML" passes,
            // while "savehtml" and "REBOOT" do not.
            command.Valid = cRemoteConfig::IsValidCommand(command.Name);
            for (const QString &param : c.mid(1))
                command.Params[command.ParamCount++] = param;
            packet.Commands.append(command);
        }
        return process.ProcessConfig(packet);
    }

    QString File(const QString &name) const { return rig.data.File(name); }
    // The lines come back without their time stamps, so the tests can compare whole texts. The
    // stamps are still in the file itself, as the log sent by GETREMCONFLOG shows.
    QStringList Lines() const { return RemotePacket::LogLines(File(QStringLiteral("RemoteLog.txt"))); }
    QString Setting(const QString &name) { return rig.Root().Settings().GetIniValue(name); }
    // Every file below the data folder's "html" folder, relative to it; links are not followed.
    QStringList HtmlFiles() const { return FilesBelow(File(QStringLiteral("html"))); }
    // Goes down folder by folder and puts the folder's name before what it finds: "page.htm" in
    // "dir" in "sub" becomes "sub/dir/page.htm". A link is listed by its own name and not entered,
    // and QDir::System keeps links whose target is gone in the listing. A missing folder and an
    // empty one both give an empty list.
    static QStringList FilesBelow(const QString &folder)
    {
        QStringList files;
        for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
            if (!info.isDir() || info.isSymLink()) {
                files.append(info.fileName());
                continue;
            }
            for (const QString &inner : FilesBelow(info.filePath()))
                files.append(info.fileName() + u'/' + inner);
        }
        return files;
    }

    // The order of these members matters: they are initialised from top to bottom, root refers
    // into rig, and process is built from what root hands out. Moving process up would use root
    // before it is bound.
    TransmissionRig rig;
    AppRoot &root = rig.Root();
    cRemoteConfigProcess process{{root.Settings(), root.Configuration(), root.State().Folders, root.Addresses(), root.Texts(),
                                  root.Clock(), root.Sending()}};
    bool ready = false;
};

// Plain ASCII, so toLatin1() gives exactly the bytes expected on disk, line end included.
const QString Page = QStringLiteral("<html><title>Noon report</title></html>\r\n");
}

// One failed command makes the whole result false but does not stop the ones after it, and a
// packet without commands succeeds. SETDEFLES with four empty codes serves as the command that
// works, since it changes no setting.
TEST(cRemoteConfigProcess, TheRunnerLogsEachCommandAndReportsWhetherAllSucceeded)
{
    const struct
    {
        const char *what;
        QList<QStringList> commands;
        bool ok;
        QStringList lines;
    } cases[] = {
        {"no commands", {}, true, {}},
        {"one that succeeds", {{"SETDEFLES", "", "", "", ""}}, true,
         {"Processing command SETDEFLES...", "Command SETDEFLES completed sucessfully"}},
        {"one that fails, and the next still runs", {{"SETDEFISP", "Nobody"}, {"SETDEFLES", "", "", "", ""}}, false,
         {"Processing command SETDEFISP...", "SETDEFISP:Error processing command. New ISP name not found in list",
          "Command SETDEFISP failed", "Processing command SETDEFLES...", "Command SETDEFLES completed sucessfully"}},
        {"too few and too many parameters", {{"SAVEHTML"}, {"SETDEFISP", "a", "b"}, {"SETDEFLES", "", "", "", ""}}, false,
         {"Error in command 'SAVEHTML': Wrong number of parameters", "Error in command 'SETDEFISP': Wrong number of parameters",
          "Processing command SETDEFLES...", "Command SETDEFLES completed sucessfully"}},
        // The decoder has already logged a name that is not a command.
        {"a name that is not a command", {{"REBOOT"}, {"savehtml", "a.htm"}}, false, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ProcessRig rig;
        ASSERT_TRUE(rig.ready);
        EXPECT_EQ(rig.Run(c.commands), c.ok);
        // The whole log is compared, so the cases also pin what is not written: a wrong number of
        // parameters is noticed before "Processing command" is logged, and an unknown name adds no
        // line.
        EXPECT_EQ(rig.Lines(), c.lines);
    }
}

TEST(cRemoteConfigProcess, ACommandTheDecoderDidNotValidateIsNotRun)
{
    ProcessRig rig;
    RemoteConfigPacket packet;
    RemoteConfigCommand command;
    command.Name = QStringLiteral("SETDEFLES");
    // The count and the code would both pass, so it is the Valid flag, left unset, that the log
    // names as the reason. An unknown name is passed over silently, but a known one without the
    // flag gets this line.
    command.ParamCount = 4;
    command.Params[0] = QStringLiteral("12");
    packet.Commands.append(command);
    EXPECT_FALSE(rig.process.ProcessConfig(packet));
    EXPECT_EQ(rig.Lines(), QStringList{QStringLiteral("Error processing command 'SETDEFLES': Command not valid")});
    EXPECT_NE(rig.Setting(QStringLiteral("[Default LES West]")), QStringLiteral("12"));
}

// The text after the last backslash is the filename and the rest is the folder, and the two are
// refused with different messages. In "sub\dir\page" the folder is "sub\dir\" and the file becomes
// "page.htm". Leading and doubled backslashes are dropped, but a slash does not separate:
// "a/b.htm" is one filename with an illegal character. Extensions are matched with their case, so
// ".htm" passes and ".HTM" does not.
TEST(cRemoteConfigProcess, SaveHtmlWritesTheBodyBelowTheHtmlFolderOnly)
{
    const QString saved = QStringLiteral("Command SAVEHTML completed sucessfully");
    const QString failed = QStringLiteral("Command SAVEHTML failed");
    const QString defaultExtension = QStringLiteral("SAVEHTML:Filename has no extension. Default extension .htm added");
    const struct
    {
        QString name;
        // An empty list means the name is refused, so this field gives both the expected result
        // and the expected files.
        QStringList files;
        QStringList lines;
    } cases[] = {
        {"noon.htm", {"noon.htm"}, {"SAVEHTML:Creating file 'noon.htm'", "SAVEHTML:Saved file noon.htm", saved}},
        {R"(sub\dir\page)", {"sub/dir/page.htm"},
         {defaultExtension, "SAVEHTML:Creating file 'page.htm'", "SAVEHTML:Saved file page.htm", saved}},
        {R"(\forms\\style.css)", {"forms/style.css"}, {"SAVEHTML:Creating file 'style.css'", "SAVEHTML:Saved file style.css", saved}},
        {"report.html", {"report.html"}, {"SAVEHTML:Creating file 'report.html'", "SAVEHTML:Saved file report.html", saved}},
        {"page.HTM", {}, {"SAVEHTML:Error: file extension (.HTM) not allowed", failed}},
        {"notes.txt", {}, {"SAVEHTML:Error: file extension (.txt) not allowed", failed}},
        {"", {}, {"SAVEHTML:Error: filename is empty.", failed}},
        {R"(forms\)", {}, {"SAVEHTML:Error: filename is empty.", failed}},
        {"a/b.htm", {}, {"SAVEHTML:Error: illegal character(s) in filename (a/b.htm)", failed}},
        {"what?.htm", {}, {"SAVEHTML:Error: illegal character(s) in filename (what?.htm)", failed}},
        {"x\r\nCommand SAVEHTML completed sucessfully.htm", {},
         {R"(SAVEHTML:Error: illegal character(s) in filename (x\r\nCommand SAVEHTML completed sucessfully.htm))", failed}},
        {R"(C:\Windows\evil.htm)", {}, {R"(SAVEHTML:Error: illegal character(s) in file path (C:\Windows\))", failed}},
        {R"(..\..\x)", {}, {R"(SAVEHTML:Error: illegal character(s) in file path (..\..\))", failed}},
        {R"(forms\.\..\x.htm)", {}, {R"(SAVEHTML:Error: illegal character(s) in file path (forms\.\..\))", failed}},
        {R"(/etc\x.htm)", {}, {R"(SAVEHTML:Error: illegal character(s) in file path (/etc\))", failed}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        ProcessRig rig;
        ASSERT_TRUE(rig.ready);
        EXPECT_EQ(rig.Run({{"SAVEHTML", c.name}}, Page), !c.files.isEmpty());
        // This is the folder's full content, so a page written under a second name or in another
        // subfolder fails the case as well.
        EXPECT_EQ(rig.HtmlFiles(), c.files);
        for (const QString &file : c.files)
            EXPECT_EQ(FileBytes(rig.File(QStringLiteral("html/") + file)), Page.toLatin1());
        // A line break inside a name is logged as the visible characters \r\n, so such a name
        // stays within one log line and cannot add an entry of its own.
        EXPECT_EQ(rig.Lines(), QStringList{QStringLiteral("Processing command SAVEHTML...")} + c.lines);
    }
}

TEST(cRemoteConfigProcess, SaveHtmlOverwritesAPageAndWritesTheSameBodyAsSaveIsp)
{
    ProcessRig rig;
    // The folder exists as "Forms" while the packet says "forms". On a file system that minds
    // case, a second folder would appear if the existing one were not looked up first.
    ASSERT_TRUE(QDir(rig.File({})).mkpath(QStringLiteral("html/Forms")));
    ASSERT_TRUE(WriteFileBytes(rig.File(QStringLiteral("html/Forms/noon.htm")), "old"));
    // Both commands take the one body of the packet, so it has to be a complete provider file:
    // SAVEHTML stores what it gets, but SAVEISP would refuse an ordinary page.
    const QString body = QStringLiteral("VERSION 116\r\nShore ISP|001|101|201|301|TO:|CC:||SUBJECT:|STX:|SAC|28|;||||\r\n");
    EXPECT_TRUE(rig.Run({{"SAVEHTML", R"(forms\noon.htm)"}, {"SAVEISP"}}, body));
    EXPECT_EQ(rig.HtmlFiles(), QStringList{QStringLiteral("Forms/noon.htm")}) << "the folder is found in any case";
    EXPECT_EQ(FileBytes(rig.File(QStringLiteral("html/Forms/noon.htm"))), body.toLatin1());
    EXPECT_EQ(FileBytes(rig.File(QStringLiteral("isp.dat"))), body.toLatin1());
    EXPECT_EQ(rig.Lines().mid(1, 2), (QStringList{"SAVEHTML:File 'noon.htm' already exists. Overwriting...", "SAVEHTML:Saved file noon.htm"}));
}

TEST(cRemoteConfigProcess, SaveHtmlDoesNotFollowALinkOutOfTheHtmlFolder)
{
    // One outside folder serves the four cases, so a file that slips into it in one case also
    // fails the later ones.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(WriteFileBytes(elsewhere.filePath(QStringLiteral("kept.htm")), "kept"));
    // The links stand in four places: as the folder of the page, above a folder still to be made,
    // as the page itself, and as the page with a target that does not exist. The last would create
    // a new file outside if it were opened for writing.
    const struct
    {
        const char *link;
        QString target;
        QString name;
        const char *line;
    } cases[] = {
        {"out", elsewhere.path(), R"(out\page.htm)", R"(SAVEHTML:Error: illegal character(s) in file path (out\))"},
        {"out", elsewhere.path(), R"(out\new\page.htm)", R"(SAVEHTML:Error: illegal character(s) in file path (out\new\))"},
        {"kept.htm", elsewhere.filePath(QStringLiteral("kept.htm")), "kept.htm", "SAVEHTML:Error: illegal character(s) in file path ()"},
        {"gone.htm", elsewhere.filePath(QStringLiteral("gone.htm")), "gone.htm", "SAVEHTML:Error: illegal character(s) in file path ()"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        ProcessRig rig;
        ASSERT_TRUE(QDir(rig.File({})).mkpath(QStringLiteral("html")));
        ASSERT_TRUE(QFile::link(c.target, rig.File(QStringLiteral("html/")) + QLatin1String(c.link)));
        EXPECT_FALSE(rig.Run({{"SAVEHTML", c.name}}, Page));
        // The refusal is at index 2, whereas a badly written path is refused at index 1: these
        // names look fine as text, and another line is logged before the link is noticed. For a
        // link in the html folder itself the path shown is empty.
        EXPECT_EQ(rig.Lines().at(2), QLatin1String(c.line));
        // Neither "page.htm", "new" nor "gone.htm" may have appeared outside.
        EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("kept.htm")});
        EXPECT_EQ(FileBytes(elsewhere.filePath(QStringLiteral("kept.htm"))), "kept");
    }
}

TEST(cRemoteConfigProcess, SaveIspReplacesTheProviderFileWholeAndKeepsTheOldOne)
{
    // The cases cut this text by length. "VERSION 116" and its line end are 13 bytes, so mid(13)
    // leaves the providers alone. chopped(10) takes "28|;||||" and the line end off the last
    // provider while the first stays whole, so checking the version line and the first provider
    // would not be enough.
    const QByteArray list = "VERSION 116\r\nShore ISP|001|101|201|301|TO:|CC:||SUBJECT:|STX:|SAC|28|;||||\r\n"
                            "Other ISP|002|102|202|302|TO:|CC:||SUBJECT:|STX:|SAC|28|;||||\r\n";
    const struct
    {
        const char *what;
        QByteArray body;
        bool replaced;
    } cases[] = {
        {"a whole list", list, true},
        {"a whole list with line feeds alone and a blank line", "VERSION 116\n\nShore ISP|001|101|201|301|TO:|CC:||SUBJECT:|STX:|SAC|28|;||||\n",
         true},
        {"a list cut short", list.chopped(10), false},
        {"no version line", list.mid(13), false},
        {"an older layout", "VERSION 115\r\n" + list.mid(13), false},
        {"something else", "Dear captain, see attached list.\r\n", false},
        {"nothing", "", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ProcessRig rig;
        // The file a fresh rig starts with is the one that must survive a refused body, or turn up
        // as the backup after an accepted one.
        const QByteArray old = FileBytes(rig.File(QStringLiteral("isp.dat")));
        ASSERT_TRUE(old.startsWith("VERSION 116"));
        EXPECT_EQ(rig.Run({{"SAVEISP"}}, QString::fromLatin1(c.body)), c.replaced);
        EXPECT_EQ(FileBytes(rig.File(QStringLiteral("isp.dat"))), c.replaced ? c.body : old);
        // FileBytes answers "<missing>" for a file that is not there, so a refused body must not
        // leave a backup either.
        EXPECT_EQ(FileBytes(rig.File(QStringLiteral("isp.dat.bak"))), c.replaced ? old : QByteArray("<missing>"));
        EXPECT_EQ(rig.Lines().at(1), c.replaced ? QStringLiteral("SAVEISP:File 'isp.dat' already exists. Overwriting...")
                                                : QStringLiteral("SAVEISP:Error: the body is not a complete service-provider file. "
                                                                 "File 'isp.dat' was not changed"));
    }

    // With no provider file to begin with, the same body creates it, and there is nothing to keep
    // as "isp.dat.bak".
    ProcessRig fresh;
    ASSERT_TRUE(QFile::remove(fresh.File(QStringLiteral("isp.dat"))));
    EXPECT_TRUE(fresh.Run({{"SAVEISP"}}, QString::fromLatin1(list)));
    EXPECT_EQ(FileBytes(fresh.File(QStringLiteral("isp.dat"))), list);
    EXPECT_FALSE(QFile::exists(fresh.File(QStringLiteral("isp.dat.bak"))));
    EXPECT_EQ(fresh.Lines().at(1), QStringLiteral("SAVEISP:Creating file 'isp.dat'"));
}

// The parameters are name, type, a number, address and an optional last part that is appended
// after a colon when given. The type is read in any case and stored in the book's own spelling,
// "mobile" as "InmC"; an "sms" address with an @ is stored as Email, and a bare number is refused.
// The number is rounded, 7.5 to 8. Colons separate the fields in the file and line breaks the
// entries, so a parameter holding one would be read back as something else and is refused.
TEST(cRemoteConfigProcess, SaveContactAddsAnEntryWhoseFieldsAndAddressHold)
{
    const QStringList refused{"SAVECONTACT:Error occurred. Address validation failed", "SAVECONTACT:Address book was not updated"};
    const QStringList added{"SAVECONTACT:Address book successfully updated"};
    const struct
    {
        QStringList params;
        const char *line;   // the entry added, or empty
        QStringList lines;
    } cases[] = {
        {{"Agent", "email", "7", "agent@example.com", ""}, "Agent:Email:7:agent@example.com", added},
        {{"Agent", "EMAIL", "7.5", "agent@example.com", ""}, "Agent:Email:8:agent@example.com", added},
        {{"Bridge", "Mobile", "8", "580412345678", ""}, "Bridge:InmC:8:580412345678", added},
        {{"Fleet", "dnid", "8", "12345", "017"}, "Fleet:DNID:8:12345:017", added},
        {{"Coast", "telex", "5", "0047 123456", "12"}, "Coast:Telex:5:0047 123456:12", added},
        {{"Net", "x25", "8", "2040123", "01"}, "Net:X25:8:2040123:01", added},
        {{"Text", "sms", "7", "4790000000", ""}, "", refused},
        {{"Text", "sms", "7", "text@sms.example.com", ""}, "Text:Email:7:text@sms.example.com", added},
        {{"Bridge", "mobile", "8", "581112345678", ""}, "", refused},
        {{"Fleet", "dnid", "8", "123456", ""}, "", refused},
        {{"Agent", "email", "6", "agent@example.com", ""}, "", refused},
        {{"Agent", "email", "70000", "agent@example.com", ""}, "", refused},
        {{"Agent:Email:7:evil@example.com", "email", "7", "agent@example.com", ""}, "", refused},
        {{"Agent;Fleet Office", "email", "7", "agent@example.com", ""}, "", refused},
        {{"Agent", "email", "7", "agent@example.com\r\nEvil:Email:7:evil@example.com", ""}, "", refused},
        {{"Agent", "email\t", "7", "agent@example.com", ""}, "", refused},
        {{"Fleet", "dnid", "8", "12345", "01\n7"}, "", refused},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.params.join(u'|').toStdString());
        ProcessRig rig;
        ASSERT_TRUE(rig.ready);
        const QString book = rig.root.State().Folders.AddressBookDir + QStringLiteral("/address.dat");
        const QByteArray before = FileBytes(book);
        EXPECT_EQ(rig.Run({QStringList{"SAVECONTACT"} + c.params}), *c.line != 0);
        // The new entry directly follows the old bytes and has no line end after it. When refused,
        // the file must be the same to the byte.
        EXPECT_EQ(FileBytes(book).toStdString(), (*c.line ? before + c.line : before).toStdString());
        EXPECT_EQ(rig.Lines().mid(1, c.lines.size()), c.lines);
    }
}

TEST(cRemoteConfigProcess, SaveContactForANameAlreadyThereSucceedsAndKeepsTheOldEntry)
{
    ProcessRig rig;
    ASSERT_TRUE(rig.ready);
    const QString book = rig.root.State().Folders.AddressBookDir + QStringLiteral("/address.dat");
    const QByteArray before = FileBytes(book);
    // "fleet office" matches "Fleet Office", so names are compared without case. The command still
    // reports success though the new address is dropped, and the packet as a whole does not fail.
    EXPECT_TRUE(rig.Run({{"SAVECONTACT", "fleet office", "email", "7", "new@example.com", ""}}));
    // Trimmed on both sides, so that line ends around the entries do not count.
    EXPECT_EQ(FileBytes(book).trimmed().toStdString(), before.trimmed().toStdString());
    EXPECT_EQ(rig.Lines(), (QStringList{"Processing command SAVECONTACT...", "Address already exists and will not be overwritten",
                                        "SAVECONTACT:Address book successfully updated", "Command SAVECONTACT completed sucessfully"}));
}

// The Russian program keeps its address book in Windows Cyrillic: a packet's name goes in with
// the bytes it came with, reads as the Cyrillic name, and is the same name in any case.
TEST(cRemoteConfigProcess, SaveContactKeepsThePacketsLettersInARussianAddressBook)
{
    ProcessRig rig;
    ASSERT_TRUE(rig.ready);
    // The language decides how the name's bytes are read, so it has to be set before the first
    // packet runs.
    rig.root.Texts().SetLanguage(Localisation::Russian);
    const QString book = rig.root.State().Folders.AddressBookDir + QStringLiteral("/address.dat");
    // As the link reads them: each byte one character of Windows-1252.
    const auto overLink = [](const QByteArray &bytes) { return TextCodec::Decode(bytes); };
    // The link turns these five bytes into Windows-1252 characters, the first of them a
    // multiplication sign. Writing those characters as Cyrillic text would lose the name, so the
    // original bytes have to be recovered first.
    const QByteArray gull = "\xd7\xc0\xc9\xca\xc0";   // "ЧАЙКА"
    EXPECT_TRUE(rig.Run({{"SAVECONTACT", overLink(gull), "email", "7", "gull@port.example", ""}}));
    const QByteArray withGull = FileBytes(book);
    EXPECT_TRUE(withGull.endsWith("\r\n" + gull + ":Email:7:gull@port.example")) << withGull.toStdString();

    // The same name in small letters, each byte 0x20 higher. As Windows-1252, 0xd7 and 0xf7 are
    // the multiplication and division signs, which are no pair of capital and small letter, so the
    // match works only when the names are compared as Cyrillic.
    EXPECT_TRUE(rig.Run({{"SAVECONTACT", overLink("\xf7\xe0\xe9\xea\xe0"), "email", "7", "other@port.example", ""}}));
    EXPECT_EQ(FileBytes(book), withGull) << "\"чайка\" is the same name";
    // Reading the file again makes the lookup depend on the bytes on disk and not on what the
    // command left in memory.
    rig.root.Book().ReadAddressBookFile();
    EXPECT_GE(rig.root.Book().FindAddressBookEntry(QStringLiteral("Чайка"), false), 0);
}

// The codes are checked in a first pass and stored in a second. With "12" for West and "164" for
// East, the first is good, but neither is stored because the second is refused. An empty code
// leaves its ocean as it was, so four empty ones succeed without a change. The accepted codes
// differ by a hundred per ocean: 12 for West, 163 for East, 201 for Pacific, 363 for Indian.
TEST(cRemoteConfigProcess, SetDefLesChecksEveryOceanBeforeStoringAny)
{
    // In the order of the command's parameters; the index is also the ocean number in the error
    // line, so "ocean 1" is East.
    const char *const entries[] = {"[Default LES West]", "[Default LES East]", "[Default LES Pacific]", "[Default LES Indian]"};
    const struct
    {
        QStringList codes;
        bool ok;
        QStringList stored;   // per ocean; empty: unchanged
        QStringList lines;
    } cases[] = {
        {{"12", "", "", ""}, true, {"12", "", "", ""}, {}},
        {{"1", "163", "201", "363"}, true, {"1", "163", "201", "363"}, {}},
        {{"12", "164", "", ""}, false, {"", "", "", ""},
         {"SETDEFLES:Error '0' ", "Error occurred processing SETDEFLES. Could not validate data for ocean 1"}},
        {{"64", "", "", ""}, false, {"", "", "", ""},
         {"SETDEFLES:Error '0' ", "Error occurred processing SETDEFLES. Could not validate data for ocean 0"}},
        {{"", "", "300", ""}, false, {"", "", "", ""},
         {"SETDEFLES:Error '0' ", "Error occurred processing SETDEFLES. Could not validate data for ocean 2"}},
        {{"", "", "", "abc"}, false, {"", "", "", ""},
         {"SETDEFLES:Error '0' ", "Error occurred processing SETDEFLES. Could not validate data for ocean 3"}},
        {{"", "", "", ""}, true, {"", "", "", ""}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.codes.join(u',').toStdString());
        ProcessRig rig;
        QStringList before;
        for (const char *entry : entries)
            before.append(rig.Setting(QLatin1String(entry)));
        EXPECT_EQ(rig.Run({QStringList{"SETDEFLES"} + c.codes}), c.ok);
        for (int ocean = 0; ocean < 4; ++ocean)
            EXPECT_EQ(rig.Setting(QLatin1String(entries[ocean])), c.stored[ocean].isEmpty() ? before[ocean] : c.stored[ocean]) << ocean;
        // For the cases that succeed the list is empty and this compares nothing; their result and
        // settings carry the check.
        EXPECT_EQ(rig.Lines().mid(1, c.lines.size()), c.lines);
        // What was stored is in the settings file, not only in memory.
        EXPECT_EQ(FileBytes(rig.File(QStringLiteral("Brevanto.ini"))).contains("[Default LES West]\r\n12\r\n"), c.stored[0] == "12");
    }
}

TEST(cRemoteConfigProcess, SetDefIspTakesOnlyAProviderOfTheFile)
{
    const struct
    {
        const char *what;
        // Null and empty differ here: {} is null and keeps the rig's own file, while "" is empty
        // but not null and overwrites it with nothing.
        QByteArray file;   // "<none>": no file
        QString name;
        bool ok;
        QString line;
    } cases[] = {
        {"a provider of the file", {}, "Vizada SkyFile C 01", true, "Command SETDEFISP completed sucessfully"},
        {"another case", {}, "vizada skyfile c 01", false, "SETDEFISP:Error processing command. New ISP name not found in list"},
        {"part of a name", {}, "Vizada", false, "SETDEFISP:Error processing command. New ISP name not found in list"},
        {"no file", "<none>", "Vizada SkyFile C 01", false, "SETDEFISP:Error processing command. File 'isp.dat' not found"},
        {"an empty file", "", "Vizada SkyFile C 01", false, "SETDEFISP:Error '62' Input past end of file"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ProcessRig rig;
        const QString isp = rig.File(QStringLiteral("isp.dat"));
        if (c.file == "<none>") {
            ASSERT_TRUE(QFile::remove(isp));
        } else if (!c.file.isNull()) {
            ASSERT_TRUE(WriteFileBytes(isp, c.file));
        }
        const QString before = rig.Setting(QStringLiteral("[Default ISP]"));
        EXPECT_EQ(rig.Run({{"SETDEFISP", c.name}}), c.ok);
        // A refused name leaves the earlier default in place. The name has to match a provider in
        // full and with its case, so "Vizada" alone is not enough.
        EXPECT_EQ(rig.Setting(QStringLiteral("[Default ISP]")), c.ok ? c.name : before);
        EXPECT_EQ(rig.Lines().at(1), c.line);
    }
}

TEST(cRemoteConfigProcess, GetDebugLogSendsTheEndOfTheLogAsAMessageToAnAddressBookEntry)
{
    QString debug;
    // A line is 32 characters long, so 1200 of them make 38400, well above the 10000 that is the
    // most one request sends.
    for (int i = 0; i < 1200; ++i)
        debug += QStringLiteral("2026-12-14 07:%1:00  line %2\r\n").arg(i % 60, 2, 10, QChar(u'0')).arg(i, 4, 10, QChar(u'0'));
    ASSERT_GT(debug.size(), 10000);
    const struct
    {
        const char *count;
        qsizetype sent;
    } cases[] = {{"300", 300}, {"2.5", 2}, {"3.5", 4}, {"0", 10000}, {"-5", 10000}, {"many", 10000}, {"20000", 10000}, {"10000", 10000}};
    // Halves are rounded to the even number: "2.5" sends 2 characters, here just the last line
    // end, and "3.5" sends 4. Zero, a negative number, a word and anything above the limit give
    // 10000.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.count);
        ProcessRig rig;
        ASSERT_TRUE(rig.ready);
        ASSERT_TRUE(WriteFileBytes(rig.File(DebugLog::FileName), debug.toLatin1()));
        EXPECT_TRUE(rig.Run({{"GETDEBUGLOG", "Fleet Office", c.count}}));
        const QByteArray header = "TO+ops@example.com\r\nSUBJ+Brevanto debug log\r\n";
        // The file is named after the rig's date, 2026-12-14, and a running number, which starts
        // at 01 again because the rig is new. A line end is added after the piece of the log.
        EXPECT_EQ(rig.rig.SentFile(QStringLiteral("26121401.out")), header + debug.right(c.sent).toLatin1() + "\r\n");
        EXPECT_TRUE(rig.rig.Queue().contains(QStringLiteral("tx 26121401.out -c 021"))) << rig.rig.Queue().toStdString();
        EXPECT_EQ(rig.Lines(), (QStringList{"Processing command GETDEBUGLOG...",
                                            "GETDEBUGLOG: Your request is being processed...<br>Ref:26121401.out",
                                            "Command GETDEBUGLOG completed sucessfully"}));
    }
}

TEST(cRemoteConfigProcess, GetRemConfLogSendsThisRunsOwnLinesUpToItsOwnStart)
{
    ProcessRig rig;
    ASSERT_TRUE(rig.ready);
    // The count exceeds the length of this short log, so it goes out whole. SETDEFLES runs first
    // to give the log something to show.
    EXPECT_TRUE(rig.Run({{"SETDEFLES", "12", "", "", ""}, {"GETREMCONFLOG", "Fleet Office", "10000"}}));
    const QByteArray sent = rig.rig.SentFile(QStringLiteral("26121401.out"));
    EXPECT_TRUE(sent.startsWith("TO+ops@example.com\r\nSUBJ+Brevanto remoteconfig log\r\n")) << sent.toStdString();
    // The log is read while the command is still running, so its own opening line is the last one
    // in it and its completion line is absent. This needs lines to reach the file as they are
    // logged. The second line end is the one added to the message.
    EXPECT_TRUE(sent.endsWith("Command SETDEFLES completed sucessfully\r\n2026-12-14 08:00:00  Processing command GETREMCONFLOG...\r\n\r\n"))
        << sent.toStdString();
}

TEST(cRemoteConfigProcess, ALogThatCannotBeSentIsLoggedWithWhy)
{
    const QString debugNotSent = QStringLiteral("GETDEBUGLOG:Debug log might not have been sent");
    const struct
    {
        const char *what;
        QStringList command;
        // An empty string is not the same as nullptr: it creates an empty file, which fails on
        // reading and not on the check that the file exists.
        const char *debugLog;   // nullptr: no file
        bool oceanKnown;
        QStringList lines;      // after "Processing command"
    } cases[] = {
        {"no debug log", {"GETDEBUGLOG", "Fleet Office", "10"}, nullptr, true,
         {"GETDEBUGLOG:Error executing command. File 'DebugLog.txt' does not exist", "Command GETDEBUGLOG failed"}},
        {"an empty debug log", {"GETDEBUGLOG", "Fleet Office", "10"}, "", true,
         {"GETDEBUGLOG:Error '62' Input past end of file", debugNotSent, "Command GETDEBUGLOG failed"}},
        {"a recipient not in the address book", {"GETDEBUGLOG", "Nobody", "10"}, "log line\r\n", true,
         {"GETDEBUGLOG:Error '326' Resource with identifier '1022' not found", debugNotSent, "Command GETDEBUGLOG failed"}},
        {"no ocean region known", {"GETDEBUGLOG", "Fleet Office", "10"}, "log line\r\n", false,
         {"GETDEBUGLOG:Error 1001: Inmarsat Service Provider does not exist in this ocean, please choose another ISP or log into "
          "another ocean.",
          "Command GETDEBUGLOG failed"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ProcessRig rig(c.oceanKnown);
        ASSERT_TRUE(rig.ready);
        if (c.debugLog) {
            ASSERT_TRUE(WriteFileBytes(rig.File(DebugLog::FileName), c.debugLog));
        }
        EXPECT_FALSE(rig.Run({c.command}));
        EXPECT_EQ(rig.Lines().mid(1), c.lines);
        // Whatever the reason, nothing may be left waiting for the transceiver.
        EXPECT_TRUE(rig.rig.Queue().isEmpty());
    }

    // "RemoteLog.txt" missing (the processor logs elsewhere): the command fails without a line.
    ProcessRig rig;
    ASSERT_TRUE(rig.ready);
    // Switched before the first run, so no line has gone to "RemoteLog.txt" and the file does not
    // exist yet.
    rig.process.SetLogFile(QStringLiteral("OtherLog.txt"));
    EXPECT_FALSE(rig.Run({{"GETREMCONFLOG", "Fleet Office", "10"}}));
    EXPECT_EQ(RemotePacket::LogLines(rig.File(QStringLiteral("OtherLog.txt"))),
              (QStringList{"Processing command GETREMCONFLOG...", "Command GETREMCONFLOG failed"}));
    EXPECT_TRUE(rig.rig.Queue().isEmpty());
}
