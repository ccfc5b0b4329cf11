// The pages of the forms folder with their markers, and the commands that show stored
// messages and the status of a sent one.
#include "HttpRig.h"

#include "logs/cErrorLog.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace
{
// An outbox index line is split by semicolons: the file name comes first and the status, here
// "Delivered", is the ninth field. The name occurs once, so replacing it gives a second entry that
// differs in nothing else.
const QByteArray SentLine = "26121401.out;ops@example.com;021;E-Mail 7 Bit;26-12-14;08:00; 35;4711;Delivered;0;0;0;0;14;12;08;00;Ops;;;Noon\r\n";
// An inbox index line is split by colons, and its time holds a colon too. The file name comes
// last, after the Yes or No that the list test uses to tell the two messages apart.
const QByteArray InboxLine = "IN.007:044:0:0:26-12-13 09:41:980:51:R1:No:26121301.in\r\n";
}

TEST(FormPages, TheIndexPageAnswersTheRootABlankPathAndAPathWithoutASlash)
{
    // In turn: the root, two blanks with nothing between them, a root with only a query, and a
    // path that lacks the leading slash. Each must be answered with index.htm.
    for (const char *request : {"GET / HTTP/1.1\r\n\r\n", "GET  HTTP/1.1\r\n\r\n", "GET /?x=1 HTTP/1.1\r\n\r\n", "GET x HTTP/1.1\r\n\r\n"}) {
        SCOPED_TRACE(request);
        HttpRig rig;
        ASSERT_TRUE(rig.WriteForm(QStringLiteral("index.htm"), "<html>Mobile <%=REQUESTMOBILENO%></html>"));
        // The number is set before the request, because the marker takes its value from the
        // session when the page is served.
        rig.Root().Engine().Session().SetMobileNumber(436599910);
        const cHttpServerProcessing::Answer answer = rig.Process(QLatin1String(request));
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.body, QStringLiteral("<html>Mobile 436599910</html>"));
    }
}

TEST(FormPages, MarkersInAnyCaseAreReplacedEachTime)
{
    HttpRig rig;
    AppRoot &root = rig.Root();
    CSession &session = root.Engine().Session();
    // UTC and local time are kept a minute apart, so a page that took both from the same source
    // would fail. The 30 seconds are cut off, not rounded: the page shows 07:59.
    session.SetSystemTime(QDateTime(QDate(2026, 12, 14), QTime(7, 59, 30), Qt::UTC));
    // The angle brackets here and the ampersand in the vessel name check that replaced values are
    // escaped for HTML.
    root.Settings().SetIniValue(QStringLiteral("[Signature]"), QStringLiteral("Master <M/V Example>"), false);
    rig.SetUser(QStringLiteral("Settings"), QStringLiteral("VesselName"), QStringLiteral("M/V Example & Co"));
    // The markers are written in capitals, small letters and a mixture. The position stands twice,
    // to show that replacing does not stop at the first hit.
    ASSERT_TRUE(rig.WriteForm(QStringLiteral("noon.htm"),
                              "<%=requestutctime%>|<%=REQUESTLOCALTIME%>|<%=RequestSignature%>|<%=REQUESTSHIPNAME%>|"
                              "<%=REQUESTSERVERIP%>:<%=REQUESTSERVERPORT%>|<%=REQUESTSPEED%>/<%=REQUESTCOURSE%>|"
                              "<%=REQUESTPOSITION%>|<%=REQUESTPOSITION%>"));
    // The query is not part of the file name. Speed, course and position were never set, so they
    // show 0, 0 and the text for no position.
    EXPECT_EQ(rig.Get(QStringLiteral("/noon.htm?ignored=1")),
              QStringLiteral("2026-12-14 07:59|2026-12-14 08:00|Master &lt;M/V Example&gt;|M/V Example &amp; Co|127.0.0.1:8080|0/0|"
                             "No position available|No position available"));
}

// Only whole markers are replaced: an opening that starts no known marker, or one cut short,
// stays as the page has it, and a marker right after it is still found.
TEST(FormPages, TextThatOnlyLooksLikeAMarkerStays)
{
    HttpRig rig;
    rig.SetUser(QStringLiteral("Settings"), QStringLiteral("VesselName"), QStringLiteral("Polar Star"));
    // The first opening is followed at once by a real marker. The search must go on directly
    // behind the text it leaves alone, otherwise the ship's name would be skipped. The lone
    // opening at the very end checks that nothing is read past the page.
    ASSERT_TRUE(rig.WriteForm(QStringLiteral("noon.htm"), "<%=<%=requestShipName%>|<%=REQUESTSHIP|<%=NOTAMARKER%>|<%="));
    EXPECT_EQ(rig.Get(QStringLiteral("/noon.htm")), QStringLiteral("<%=Polar Star|<%=REQUESTSHIP|<%=NOTAMARKER%>|<%="));
}

TEST(FormPages, ListMarkersTakeTheirNumbersOrDefaults)
{
    const QStringList bothSent{"26121401.out", "26121402.out"};
    const QStringList bothReceived{"26121299.in", "26121301.in"};
    // The first number limits how many messages are listed, and 0 lists none. A second number of 1
    // keeps only the inbox message marked No. The order is turned round by the third number for
    // the outbox and by the fourth for the inbox. Extra blanks around the numbers do no harm, and
    // two markers on a page each give their own list.
    const struct
    {
        const char *page;
        QStringList linked;   // the names linked, top down
    } cases[] = {
        {"<%=REQUESTOUTBOX%>", bothSent},
        {"<%=REQUESTOUTBOX 0%>", {}},
        {"<%=requestoutbox  1 0 1 %>", {"26121402.out"}},
        {"<%=REQUESTOUTBOX 5 0 1%><%=REQUESTINBOX 1%>", {"26121402.out", "26121401.out", "26121301.in"}},
        {"<%=REQUESTINBOX%>", bothReceived},
        {"<%=REQUESTINBOX 10 1%>", {"26121301.in"}},
        {"<%=REQUESTINBOX 10 0 0 1%>", {"26121301.in", "26121299.in"}},
        {"<%=REQUESTINBOX%><%=REQUESTINBOX%>", bothReceived + bothReceived},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        HttpRig rig;
        ASSERT_TRUE(rig.WriteOutbox(QStringLiteral("OUT.IDX"), SentLine + QByteArray(SentLine).replace("26121401", "26121402")));
        // The second line is a copy with another name and Yes for No. The message marked No is
        // 26121301.in, the only one left by "REQUESTINBOX 10 1".
        ASSERT_TRUE(rig.WriteInbox(QStringLiteral("IN.IDX"),
                                   InboxLine + QByteArray(InboxLine).replace(":No:", ":Yes:").replace("26121301", "26121299")));
        ASSERT_TRUE(rig.WriteForm(QStringLiteral("list.htm"), QByteArray("<p>") + c.page + "</p>"));
        const QString page = rig.Get(QStringLiteral("/list.htm"));
        QStringList linked;
        // Each name is cut out between "?ID=", which is four characters long, and the next quote.
        // Searching on from at + 1 moves past the link just read, and indexOf returns -1 when
        // there are no more.
        for (qsizetype at = page.indexOf(QStringLiteral("?ID=")); at >= 0; at = page.indexOf(QStringLiteral("?ID="), at + 1))
            linked.append(page.mid(at + 4, page.indexOf(u'"', at) - at - 4));
        EXPECT_EQ(linked, c.linked);
        EXPECT_TRUE(page.startsWith(QStringLiteral("<p>")) && page.endsWith(QStringLiteral("</p>")));
        // A leftover "%>" would mean that a marker was replaced without its numbers or its end.
        EXPECT_FALSE(page.contains(QStringLiteral("%>")));
    }
}

TEST(FormPages, AListMarkerWithoutItsEndListsNothingAndTheExpansionEnds)
{
    HttpRig rig;
    // Only the opening with its name disappears. The blank before it and the one after it both
    // stay, which makes the two blanks in the expected text.
    ASSERT_TRUE(rig.WriteForm(QStringLiteral("a.htm"), "before <%=REQUESTOUTBOX 5 after"));
    EXPECT_EQ(rig.Get(QStringLiteral("/a.htm")), QStringLiteral("before  5 after"));
}

TEST(FormPages, AMissingOrEmptyPage)
{
    // An existing page of zero bytes is a success with an empty body, not a missing page. For a
    // missing page the answer shows the unescaped path without its leading slash: "%20" becomes a
    // blank and the subfolder is kept.
    HttpRig rig;
    ASSERT_TRUE(rig.WriteForm(QStringLiteral("empty.htm"), ""));
    const cHttpServerProcessing::Answer empty = rig.Process(QStringLiteral("GET /empty.htm HTTP/1.1\r\n\r\n"));
    EXPECT_EQ(empty.status, 200);
    EXPECT_EQ(empty.body, QString());
    const cHttpServerProcessing::Answer missing = rig.Process(QStringLiteral("GET /forms/noon%20report.htm HTTP/1.1\r\n\r\n"));
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, QStringLiteral("404: File forms/noon report.htm not found"));
}

TEST(FormPages, ASubFolderAndAnEscapedNameAreReached)
{
    HttpRig rig;
    QDir().mkpath(rig.Forms() + QStringLiteral("/fleet"));
    // The name on disk holds a real blank, so the request finds it only if "%20" is decoded before
    // the file is looked up.
    ASSERT_TRUE(rig.WriteForm(QStringLiteral("fleet/noon report.htm"), "noon"));
    EXPECT_EQ(rig.Get(QStringLiteral("/fleet/noon%20report.htm")), QStringLiteral("noon"));
}

// No request reaches a file outside the forms folder, and no answer shows where the data
// folder is.
TEST(FormPages, APathThatLeavesTheFormsFolderIsNotFound)
{
    HttpRig rig;
    // The secret really exists one level above the forms folder, so a 404 means that the path was
    // refused and not merely that no file was there.
    ASSERT_TRUE(WriteFileBytes(rig.data.File(QStringLiteral("secret.htm")), "secret"));
    ASSERT_TRUE(QFile::link(rig.data.File(QStringLiteral("secret.htm")), rig.Forms() + QStringLiteral("/link.htm")));
    // This page exists so that "/./ok.htm" and "/ok.htm%00.txt" would succeed if the path were
    // tidied up or cut at the null character. They must fail as well.
    ASSERT_TRUE(rig.WriteForm(QStringLiteral("ok.htm"), "ok"));
    // The list mixes plain and escaped dots, an escaped slash, a backslash, a doubled slash, a
    // drive letter and a link. "%252e" decodes once to "%2e", and must not be decoded a second
    // time into a dot.
    for (const char *path : {"/../Brevanto.ini", "/%2e%2e/Brevanto.ini", "/%2E%2E%2FBrevanto.ini", "/sub/../../secret.htm",
                             "/./ok.htm", "/a//ok.htm", "//etc/passwd", "/..\\secret.htm", "/ok.htm%00.txt", "/C:/secret.htm",
                             "/link.htm", "/%252e%252e/secret.htm"}) {
        SCOPED_TRACE(path);
        const cHttpServerProcessing::Answer answer = rig.Process(QStringLiteral("GET ") + QLatin1String(path) + QStringLiteral(" HTTP/1.1\r\n\r\n"));
        EXPECT_EQ(answer.status, 404);
        EXPECT_TRUE(answer.body.startsWith(QStringLiteral("404: File "))) << answer.body.toStdString();
        EXPECT_FALSE(answer.body.contains(rig.data.Path())) << answer.body.toStdString();
    }
}

// A link is followed while its real place stays in the forms folder, whether it stands for
// the page or for a folder on the way; one that leads out, at any depth, is not.
TEST(FormPages, LinksAreFollowedOnlyWhileTheyStayInsideTheFolder)
{
    HttpRig rig;
    const QString forms = rig.Forms();
    ASSERT_TRUE(WriteFileBytes(rig.data.File(QStringLiteral("secret.htm")), "secret"));
    ASSERT_TRUE(rig.WriteForm(QStringLiteral("ok.htm"), "ok"));
    ASSERT_TRUE(QDir().mkpath(forms + QStringLiteral("/sub")));
    ASSERT_TRUE(rig.WriteForm(QStringLiteral("sub/page.htm"), "sub page"));
    // A relative target counts from the folder that holds the link. This one leads to
    // forms/ok.htm, while "../../secret.htm" in forms/sub leads to the data folder.
    ASSERT_TRUE(QFile::link(QStringLiteral("ok.htm"), forms + QStringLiteral("/same.htm")));
    ASSERT_TRUE(QFile::link(QStringLiteral("sub"), forms + QStringLiteral("/alias")));
    ASSERT_TRUE(QFile::link(rig.data.Path(), forms + QStringLiteral("/out")));
    ASSERT_TRUE(QFile::link(QStringLiteral("../../secret.htm"), forms + QStringLiteral("/sub/up.htm")));
    // The 404 text repeats the path as it was asked for and not the place a link leads to. A
    // folder by itself, and a path that goes on behind a file, are not found either.
    const struct
    {
        const char *path;
        int status;
        const char *body;
    } cases[] = {
        {"/same.htm", 200, "ok"},
        {"/alias/page.htm", 200, "sub page"},
        {"/sub/page.htm", 200, "sub page"},
        {"/out/secret.htm", 404, "404: File out/secret.htm not found"},
        {"/sub/up.htm", 404, "404: File sub/up.htm not found"},
        {"/alias/up.htm", 404, "404: File alias/up.htm not found"},
        {"/sub", 404, "404: File sub not found"},
        {"/ok.htm/more", 404, "404: File ok.htm/more not found"},
    };
    for (const auto &c : cases) {
        const cHttpServerProcessing::Answer answer = rig.Process(QStringLiteral("GET ") + QLatin1String(c.path) + QStringLiteral(" HTTP/1.1\r\n\r\n"));
        EXPECT_EQ(answer.status, c.status) << c.path;
        EXPECT_EQ(answer.body, QLatin1String(c.body)) << c.path;
    }
}

TEST(FormCommands, ASentMessageComesWithTheDecodingScript)
{
    // The message must be shown with and without decode.js. Without it the script element stays
    // empty and the error log names the file.
    for (const bool script : {true, false}) {
        SCOPED_TRACE(script);
        HttpRig rig;
        ASSERT_TRUE(rig.WriteOutbox(QStringLiteral("OUT.IDX"), SentLine));
        // The text holds a line break and markup, so the page must show a <br> and escaped
        // brackets, not bold letters.
        ASSERT_TRUE(rig.WriteOutbox(QStringLiteral("26121401.out"), "TO+ops@example.com\r\n<b>x</b>"));
        if (script) {
            ASSERT_TRUE(rig.WriteForm(QStringLiteral("decode.js"), "function MainDecode(){}"));
        }
        EXPECT_EQ(rig.Get(QStringLiteral("/REQUESTTXMSG?ID=26121401.out")),
                  QStringLiteral("<script type=\"text/javascript\">") + (script ? QStringLiteral("function MainDecode(){}") : QString()) +
                      QStringLiteral("</script><html><body onload='MainDecode()'>TO+ops@example.com<br>&lt;b&gt;x&lt;/b&gt;</body></html>"));
        const QByteArray log = FileBytes(rig.data.File(cErrorLog::FileName));
        EXPECT_EQ(log.contains("LoadOutBoxHeader:Error, file 'decode.js' not found"), !script);
    }
}

TEST(FormCommands, AReceivedMessageIsShownEscapedEvenBehindASubFolder)
{
    HttpRig rig;
    ASSERT_TRUE(rig.WriteInbox(QStringLiteral("IN.IDX"), InboxLine));
    ASSERT_TRUE(rig.WriteInbox(QStringLiteral("26121301.in"), "<script>alert(1)</script>\r\nLine 2"));
    const QString expected = QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;<br>Line 2");
    // A received message comes back as escaped text alone, without the script and the body that
    // wrap a sent one.
    EXPECT_EQ(rig.Get(QStringLiteral("/REQUESTRXMSG?ID=26121301.in")), expected);
    // The folder in front and the small letters of command and parameter change nothing: the last
    // part of the path picks the command.
    EXPECT_EQ(rig.Get(QStringLiteral("/forms/requestrxmsg?id=26121301.in")), expected);
}

// Only a bare name that the index lists is shown; anything else is a missing parameter.
TEST(FormCommands, AMessageNameTheIndexDoesNotListIsAMissingParameter)
{
    HttpRig rig;
    ASSERT_TRUE(rig.WriteOutbox(QStringLiteral("OUT.IDX"), SentLine));
    ASSERT_TRUE(rig.WriteInbox(QStringLiteral("IN.IDX"), InboxLine));
    // This file exists but has no line in OUT.IDX, so its refusal shows that the index decides and
    // not the folder.
    ASSERT_TRUE(rig.WriteOutbox(QStringLiteral("26121409.out"), "not listed"));
    // Besides missing and misnamed parameters, the targets try paths and a listed name with a line
    // feed added. That last one shows that a name must match the index exactly.
    for (const char *target : {"/REQUESTTXMSG", "/REQUESTTXMSG?NAME=26121401.out", "/REQUESTTXMSG?ID=26121409.out",
                               "/REQUESTTXMSG?ID=..%2FBrevanto.ini", "/REQUESTTXMSG?ID=..%2Fx", "/REQUESTRXMSG?ID=..%2Fx",
                               "/REQUESTRXMSG?ID=26121301.in%0A", "/REQUESTRXMSG?ID=%2Ftmp%2F26121301.in", "/REQUESTRXMSG"}) {
        SCOPED_TRACE(target);
        EXPECT_EQ(rig.Get(QLatin1String(target)), QStringLiteral("Error, function parameter missing."));
    }
}

TEST(FormCommands, TheStatusOfASentMessage)
{
    // A reference that is not listed is a normal answer with the status "not found", and the
    // reference is escaped before it is shown. A request with parameters but no REF gets the error
    // inside a page, while one without parameters gets the bare text.
    const struct
    {
        const char *target;
        QString page;
    } cases[] = {
        {"/REQUESTMSGSTATUS?REF=26121401.out", QStringLiteral("<HTML><BODY>Ref:26121401.out<br>Status:Delivered</BODY></HTML>")},
        {"/requestmsgstatus?ref=26121499.out", QStringLiteral("<HTML><BODY>Ref:26121499.out<br>Status:not found</BODY></HTML>")},
        {"/REQUESTMSGSTATUS?REF=%3Cb%3E", QStringLiteral("<HTML><BODY>Ref:&lt;b&gt;<br>Status:not found</BODY></HTML>")},
        {"/REQUESTMSGSTATUS?ID=26121401.out", QStringLiteral("<HTML><BODY>Error, function parameter missing.</BODY></HTML>")},
        {"/REQUESTMSGSTATUS", QStringLiteral("Error, function parameter missing.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.target);
        HttpRig rig;
        ASSERT_TRUE(rig.WriteOutbox(QStringLiteral("OUT.IDX"), SentLine));
        EXPECT_EQ(rig.Get(QLatin1String(c.target)), c.page);
    }
}

TEST(FormCommands, EveryPathGoesToTheDebugLog)
{
    HttpRig rig;
    rig.Get(QStringLiteral("/REQUESTMSGSTATUS?REF=x"));
    // The path is logged without its query and in a line of its own, even though the index holds
    // no message x.
    EXPECT_TRUE(rig.Root().Debug().Text().contains(QStringLiteral("  /REQUESTMSGSTATUS\r\n")));
}
