// The forms server on a real socket, with the program's core on the simulated transceiver:
// what a browser gets, and what a submitted form makes the transceiver do.
#include "FormsServerClient.h"

#include "FormsHttpListener.h"

#include "core/messages/sending/SendingOnSim.h"

#include "sending/MessageSending.h"

#include "l10n/Localisation.h"
#include "text/TextCodec.h"

#include "settings/AppName.h"

#include <QTcpServer>
#include <gtest/gtest.h>

namespace
{
// Step handed to Settle before a test looks at what the transceiver received or at the index.
constexpr int TickMs = 20;
// LocalPort and LocalIP are written and read back under this section, so it has to be the one the
// server itself uses.
const QString Section = QStringLiteral("ElectronicForms");

// The program on the simulator with its forms server listening on a free port.
struct FormsServerOnSim
{
    // Port "0" lets the system choose a free port, so runs do not collide; a test that needs a
    // certain port passes it as text. The setting must be stored before the start, which takes its
    // port from it. When the simulator is not ready the constructor returns early and listening
    // stays false, so a test that asserts listening stops on either failure.
    explicit FormsServerOnSim(const QString &port = QStringLiteral("0"))
    {
        if (!s.ready)
            return;
        s.Root().User().WriteSetting(AppName, Section, QStringLiteral("LocalPort"), port);
        QDir().mkpath(Forms());
        listening = Server().StartFormsHttpServer();
    }

    FormsHttpListener &Server() { return s.Root().FormsServer(); }
    // The port really bound. With the setting at "0" it can be learnt only from the listening
    // server, so it has no use before a successful start.
    quint16 Port() { return Server().Address().port; }
    // The folder the pages are served from. Tests write their forms here after the server has
    // started, so a page is found at the time of the request, not at the start.
    QString Forms() { return s.rig.data.File(QStringLiteral("html")); }
    bool WriteForm(const QString &name, const QByteArray &bytes) { return WriteFileBytes(Forms() + u'/' + name, bytes); }
    // Uses a new client for each request, because the server closes the connection after its
    // answer and the client takes that close as the end of the answer. The result is empty when
    // the connection fails or is not closed in time.
    QByteArray Exchange(const QByteArray &request)
    {
        FormsServerClient client;
        return client.Exchange(Port(), request);
    }
    // A whole header line with its own line end, so callers can add further headers after it and
    // must close the request with one more empty line. The bound port is part of it.
    QByteArray Host() { return "Host: 127.0.0.1:" + QByteArray::number(Port()) + "\r\n"; }

    SendingOnSim s;
    bool listening = false;
};

// Builds the complete answer byte for byte, so a header that is added, dropped or moved fails the
// comparison. Content-Length counts the bytes of the body: "No data in file" gives 15. It fits
// only HTML pages in Windows-1252; the Russian pages and the plain-text refusals are checked piece
// by piece instead.
QByteArray Response(int status, const QByteArray &reason, const QByteArray &body)
{
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
           "\r\nContent-Type: text/html; charset=windows-1252\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}
}

// Walks through the plain page requests on one server: the start page, an empty file and two names
// that give 404, then the lines they leave in the debug log.
TEST(FormsHttpListenerOnSim, APageComesWithAStatusLineItsHeadersAndItsMarkersFilledIn)
{
    FormsServerOnSim f;
    ASSERT_TRUE(f.listening);
    // This number is what the REQUESTMOBILENO marker in the page below must turn into.
    f.s.Root().Engine().Session().SetMobileNumber(436599910);
    // The byte \xe9 is a single letter in Windows-1252. It must come out as the same one byte; a
    // page passed through UTF-8 would carry two and also change the Content-Length.
    ASSERT_TRUE(f.WriteForm(QStringLiteral("index.htm"), "<html><title>Noon</title>MES <%=REQUESTMOBILENO%> \xe9</html>"));
    ASSERT_TRUE(f.WriteForm(QStringLiteral("empty.htm"), ""));

    // The bare path "/" is answered with index.htm.
    EXPECT_EQ(f.Exchange("GET / HTTP/1.1\r\n" + f.Host() + "\r\n"),
              Response(200, "OK", "<html><title>Noon</title>MES 436599910 \xe9</html>"));
    // A file that exists but is empty is still a 200, with a fixed text for its body. This request
    // and the next two carry no Host header and are answered all the same.
    EXPECT_EQ(f.Exchange("GET /empty.htm HTTP/1.1\r\n\r\n"), Response(200, "OK", "No data in file"));
    EXPECT_EQ(f.Exchange("GET /missing.htm HTTP/1.1\r\n\r\n"), Response(404, "Not Found", "404: File missing.htm not found"));
    // A path that climbs out of the forms folder gets the same 404 as a name without a file, and
    // the text repeats the path without its leading slash.
    EXPECT_EQ(f.Exchange("GET /../Brevanto.ini HTTP/1.1\r\n\r\n"), Response(404, "Not Found", "404: File ../Brevanto.ini not found"));
    // The client may see the close before the server has let go of the connection, so the count is
    // awaited before the log is read for its closing line.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.Server().OpenConnections() == 0; }, FormsServerClient::TimeoutMs));
    const QString debug = f.s.Root().Debug().Text();
    for (const char *line : {"Winsock connection request...", "Winsock connection accepted", "Winsock data received...", "  /\r\n",
                             "Winsock response sent", "Winsock send complete and connection closed"})
        EXPECT_TRUE(debug.contains(QLatin1String(line))) << line;
}

// Refusals are sent as plain text, unlike pages, which are HTML. Each request here fails for one
// reason only: its form, its announced size or its Host.
TEST(FormsHttpListenerOnSim, WhatCannotBeReadIsRefusedWithItsStatus)
{
    FormsServerOnSim f;
    ASSERT_TRUE(f.listening);
    const QByteArray garbage = f.Exchange("GARBAGE\r\n\r\n");
    EXPECT_TRUE(garbage.startsWith("HTTP/1.1 400 Bad Request\r\n"));
    EXPECT_TRUE(garbage.contains("\r\nContent-Type: text/plain; charset=windows-1252\r\n")) << garbage.constData();
    // The header announces a million bytes but none follow. The refusal must therefore come from
    // the header alone: a server that waited for the body would not close, and Exchange would
    // return nothing.
    const QByteArray large = f.Exchange("POST /TXMESSAGE HTTP/1.1\r\nContent-Length: 1000000\r\n\r\n");
    EXPECT_TRUE(large.startsWith("HTTP/1.1 413 Payload Too Large\r\n"));
    EXPECT_TRUE(large.contains("\r\nContent-Type: text/plain; charset=windows-1252\r\n")) << large.constData();
    // The port is the right one, so it is the host name alone that gets the request refused.
    EXPECT_TRUE(f.Exchange("GET / HTTP/1.1\r\nHost: evil.example:" + QByteArray::number(f.Port()) + "\r\n\r\n")
                    .startsWith("HTTP/1.1 403 Forbidden\r\n"));
}

// The browser's request arrives in two pieces: it is read whole and answered once, and the
// message goes to the transceiver once, with all of its text.
TEST(FormsHttpListenerOnSim, AFormPostedInTwoWritesSendsOneMessageWithTheWholeText)
{
    FormsServerOnSim f;
    ASSERT_TRUE(f.listening);
    // The address and the subject become the TO and SUBJ lines of the message. The other two
    // fields have no meaning of their own to the server: only their values are sent, joined by a
    // comma in the order of the form.
    const QByteArray body = "MSGADDRESS=ops%40example.com&MSGSUBJECT=Noon+report&position=55N+010E&weather=calm+sea";
    // Content-Length gives the size of the whole body, which is how the server can tell that the
    // first piece is not yet everything.
    const QByteArray head = "POST /TXMESSAGE HTTP/1.1\r\n" + f.Host() + "Origin: http://127.0.0.1:" + QByteArray::number(f.Port()) +
                            "\r\nSec-Fetch-Site: same-origin\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
    FormsServerClient client;
    ASSERT_TRUE(client.Connect(f.Port()));
    // The first 20 bytes of the body end at "MSGADDRESS=ops%40exa", in the middle of the address.
    // A request acted on too early would go to a wrong address and lack its text.
    client.Write(head + body.left(20));
    // The second piece is held back until the server has read the first; written at once, both
    // could arrive in a single read and the test would prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.s.Root().Debug().Text().contains(QStringLiteral("Winsock data received...")); },
                                FormsServerClient::TimeoutMs));
    client.Write(body.mid(20));
    EXPECT_EQ(client.Answer(), Response(200, "OK", "<HTML><BODY>Your request is being processed...<br>Ref:26121401.out</BODY></HTML>"));
    EXPECT_EQ(f.s.Root().Debug().Text().count(QStringLiteral("Winsock response sent")), 1);

    ASSERT_TRUE(f.s.rig.Settle(TickMs));
    // These are 55 bytes: 20 for the address line, 18 for the subject line, each with its line
    // end, and 17 for the text. The upload command below must announce that same number after
    // "-b".
    const QByteArray text = "TO+ops@example.com\r\nSUBJ+Noon report\r\n55N 010E,calm sea";
    // The whole list is compared, so a second upload or a second transmission of the same message
    // would fail here.
    EXPECT_EQ(f.s.ReceivedLines(), (QList<QByteArray>{"tr 26121401.out -b " + QByteArray::number(text.size()) + "\r", "\r\n",
                                                      "ls 26121401.out\r\n", "tx 26121401.out -c 021 -s 0 -t 6 -l 0 -e 28 -n -v\r\n"}));
    EXPECT_EQ(f.s.Stored("26121401.out"), text);
    EXPECT_EQ(f.s.Index().count('\n'), 1);
}

// The Russian interface serves its pages in Windows-1251, and the browser sends a form's
// fields in it: the letters of an 8-bit message reach the transceiver in the code page chosen
// for the upload.
TEST(FormsHttpListenerOnSim, ARussianFormUploadsItsLettersInTheChosenCodePage)
{
    using Page = MessageSending::SendCodePage;
    // The form's bytes are the same in both rounds; only the code page chosen for the upload
    // differs, and with it the bytes expected at the transceiver.
    for (const auto &[chosen, wire] : {std::pair{Page::Windows1251, CodePage::Windows1251}, std::pair{Page::Dos866, CodePage::Dos866}}) {
        SCOPED_TRACE(int(wire));
        FormsServerOnSim f;
        ASSERT_TRUE(f.listening);
        // The language changes while the server is already listening, so the charset checked below
        // has to follow the language in force at the request.
        f.s.Root().Texts().SetLanguage(Localisation::Russian);
        f.s.Root().Sending().SetSendCodePage(chosen);
        ASSERT_TRUE(f.WriteForm(QStringLiteral("report.htm"), "<form method=post action=/TXMESSAGE></form>"));
        EXPECT_TRUE(f.Exchange("GET /report.htm HTTP/1.1\r\n" + f.Host() + "\r\n")
                        .contains("\r\nContent-Type: text/html; charset=windows-1251\r\n"));

        // MSGFORMAT is needed here, as the message would otherwise go in 7 bits and be refused for
        // its letters. The percent escapes are Windows-1251 bytes, as a browser sends them from a
        // page in that charset.
        const QByteArray body = "MSGADDRESS=ops%40example.com&MSGFORMAT=8-bit&MSGSUBJECT=%CF%F0%E8%E2%E5%F2&MSGTEXT=%EC%E8%F0+5";
        const QByteArray answer = f.Exchange("POST /TXMESSAGE HTTP/1.1\r\n" + f.Host() + "Origin: http://127.0.0.1:" +
                                             QByteArray::number(f.Port()) + "\r\nContent-Length: " +
                                             QByteArray::number(body.size()) + "\r\n\r\n" + body);
        EXPECT_TRUE(answer.endsWith("<br>Ref:26121401.out</BODY></HTML>")) << answer.constData();

        ASSERT_TRUE(f.s.rig.Settle(TickMs));
        // The text is decoded from the page's charset and encoded again for the upload. The first
        // letter of the subject arrives as CF and must be stored as CF in Windows-1251, but as 8F
        // in DOS 866.
        EXPECT_EQ(f.s.Stored("26121401.out"), "TO+ops@example.com\r\nSUBJ+" + TextCodec::Encode(QStringLiteral("Привет"), wire)
                                                  + "\r\n" + TextCodec::Encode(QStringLiteral("мир 5"), wire));
        EXPECT_EQ(f.s.Unit().TransmissionsUnderWay(), 1);
    }
}

// A form's message goes in 7 bits unless it says otherwise; a 7-bit path would garble its
// Cyrillic letters, so nothing is uploaded and the page says why, naming the letters.
TEST(FormsHttpListenerOnSim, ARussianFormInSevenBitsSendsNothingAndNamesTheLetters)
{
    FormsServerOnSim f;
    ASSERT_TRUE(f.listening);
    f.s.Root().Texts().SetLanguage(Localisation::Russian);
    ASSERT_TRUE(f.WriteForm(QStringLiteral("report.htm"), "<form method=post action=/TXMESSAGE></form>"));
    // The same text as in the 8-bit test, but without MSGFORMAT. The subject is plain ASCII, so
    // only the text can be the cause of the refusal.
    const QByteArray body = "MSGADDRESS=ops%40example.com&MSGSUBJECT=Noon&MSGTEXT=%EC%E8%F0+5";
    const QByteArray answer = f.Exchange("POST /TXMESSAGE HTTP/1.1\r\n" + f.Host() + "Origin: http://127.0.0.1:" +
                                         QByteArray::number(f.Port()) + "\r\nContent-Length: " + QByteArray::number(body.size()) +
                                         "\r\n\r\n" + body);
    EXPECT_TRUE(answer.contains("Error 1024: " + TextCodec::Encode(QStringLiteral("Ничего не отправлено"), CodePage::Windows1251)))
        << answer.constData();
    // The letters are written as character references: 1084, 1080 and 1088 are the code points of
    // "м", "и" and "р", and 32 is the space between them. The digit 5, which 7 bits can carry, is
    // not named.
    EXPECT_TRUE(answer.contains("(&#1084;&#32;&#1080;&#32;&#1088;)")) << answer.constData();
    ASSERT_TRUE(f.s.rig.Settle(TickMs));
    // Checked after Settle, so that an upload which was merely waiting its turn would show up
    // here.
    EXPECT_TRUE(f.s.ReceivedLines().isEmpty());
    EXPECT_EQ(f.s.Index().count('\n'), 0);
}

// A message sent from a form of the Russian interface to an 8-bit address-book entry named in
// Cyrillic: the sent-items page shows the name and the sent message's page its letters, each
// in the page's own Windows Cyrillic code page.
TEST(FormsHttpListenerOnSim, TheRussianSentItemsPagesShowTheirLetters)
{
    FormsServerOnSim f;
    ASSERT_TRUE(f.listening);
    f.s.Root().Texts().SetLanguage(Localisation::Russian);
    f.s.Root().Book().ReadAddressBookFile();
    const QString dispatcher = QStringLiteral("Диспетчер");
    ASSERT_EQ(f.s.Root().Book().AddEntry({dispatcher, 0, 2, QStringLiteral("ops@port.example"), {}}), AddressBook::AddResult::Added);
    // The page consists of the marker alone, so everything in the answer's body comes from the
    // list that replaces it.
    ASSERT_TRUE(f.WriteForm(QStringLiteral("sent.htm"), "<%=REQUESTOUTBOX%>"));

    // Neither an address nor a format is given: both come from the address-book entry named here.
    // In the default 7 bits these letters would be refused, so the reference in the answer shows
    // that the entry's 8 bits were used.
    const QByteArray body = "MSGADRBOOKENTRY=%C4%E8%F1%EF%E5%F2%F7%E5%F0&MSGSUBJECT=%CF%F0%E8%E2%E5%F2&MSGTEXT=%EC%E8%F0";
    const QByteArray answer = f.Exchange("POST /TXMESSAGE HTTP/1.1\r\n" + f.Host() + "Origin: http://127.0.0.1:" +
                                         QByteArray::number(f.Port()) + "\r\nContent-Length: " +
                                         QByteArray::number(body.size()) + "\r\n\r\n" + body);
    ASSERT_TRUE(answer.endsWith("<br>Ref:26121401.out</BODY></HTML>")) << answer.constData();
    ASSERT_TRUE(f.s.rig.Settle(TickMs));

    const QByteArray list = f.Exchange("GET /sent.htm HTTP/1.1\r\n" + f.Host() + "\r\n");
    EXPECT_TRUE(list.contains("<td>" + TextCodec::Encode(dispatcher, CodePage::Windows1251) + "</td>")) << list.constData();
    // The message is asked for by the reference its submit returned. The line end between subject
    // and text is shown as "<br>" on the page.
    const QByteArray message = f.Exchange("GET /REQUESTTXMSG?ID=26121401.out HTTP/1.1\r\n" + f.Host() + "\r\n");
    EXPECT_TRUE(message.contains(TextCodec::Encode(QStringLiteral("Привет<br>мир"), CodePage::Windows1251))) << message.constData();
}

// Only a request that shows it comes from this server's pages sends: an image that another
// site's page loads in an older browser carries no such header, or that page as "Referer".
TEST(FormsHttpListenerOnSim, ASubmitWithoutEvidenceOfThisServersPagesSendsNothing)
{
    FormsServerOnSim f;
    ASSERT_TRUE(f.listening);
    // An origin is scheme, host and port together, so the bound port has to be part of it.
    const QByteArray own = "http://127.0.0.1:" + QByteArray::number(f.Port());
    const QByteArray query = "MSGADDRESS=ops%40example.com&MSGTEXT=hello";
    const struct
    {
        const char *name;
        QByteArray method;
        // Complete header lines, each with its line end, put into the request as they stand.
        QByteArray headers;
        QByteArray status;
    } cases[] = {
        {"GET without origin headers", "GET", f.Host(), "403 Forbidden"},
        {"POST without origin headers", "POST", f.Host(), "403 Forbidden"},
        {"GET with another site's Referer", "GET", f.Host() + "Referer: http://evil.example/news.htm\r\n", "403 Forbidden"},
        {"POST with another site's Referer", "POST", f.Host() + "Referer: http://evil.example/news.htm\r\n", "403 Forbidden"},
        {"another site's Origin", "POST", f.Host() + "Origin: http://evil.example\r\nSec-Fetch-Site: cross-site\r\n", "403 Forbidden"},
        {"cross-site fetch", "POST", f.Host() + "Sec-Fetch-Site: cross-site\r\n", "403 Forbidden"},
        // What a browser sends for a link opened from a mail client or typed in.
        {"link from outside the browser", "GET", f.Host() + "Sec-Fetch-Site: none\r\n", "403 Forbidden"},
        {"two Host headers", "POST", f.Host() + "Host: evil.example\r\nOrigin: " + own + "\r\n", "400 Bad Request"},
        {"two Origin headers", "POST", f.Host() + "Origin: " + own + "\r\nOrigin: http://evil.example\r\n", "400 Bad Request"},
        {"own Origin then another", "GET", f.Host() + "Origin: http://evil.example\r\nOrigin: " + own + "\r\n", "400 Bad Request"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A GET carries the fields in its address and a POST in its body with a Content-Length, so
        // both ways of submitting meet the same checks.
        const QByteArray request = c.method == "GET"
            ? "GET /TXMESSAGE?" + query + " HTTP/1.1\r\n" + c.headers + "\r\n"
            : "POST /TXMESSAGE HTTP/1.1\r\n" + c.headers + "Content-Length: " + QByteArray::number(query.size()) + "\r\n\r\n" + query;
        const QByteArray answer = f.Exchange(request);
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 " + c.status + "\r\n")) << answer.constData();
    }
    // One look after all ten refusals is enough: a message let through by any of them would leave
    // a line at the transceiver or in the index.
    ASSERT_TRUE(f.s.rig.Settle(TickMs));
    EXPECT_TRUE(f.s.ReceivedLines().isEmpty());
    EXPECT_TRUE(f.s.Index().isEmpty());

    // The same submit from a page of this server goes out, by any one of the three signs.
    for (const QByteArray &evidence : {QByteArray("Sec-Fetch-Site: same-origin\r\n"), "Origin: " + own + "\r\n",
                                       "Referer: " + own + "/noon.htm\r\n"}) {
        // Each sign is sent alone and with GET, so none of them can lean on another.
        SCOPED_TRACE(evidence.constData());
        const QByteArray answer = f.Exchange("GET /TXMESSAGE?" + query + " HTTP/1.1\r\n" + f.Host() + evidence + "\r\n");
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 200 OK\r\n")) << answer.constData();
    }
    ASSERT_TRUE(f.s.rig.Settle(TickMs));
    // One index line for each of the three accepted submits; the refused ones before them added
    // none.
    EXPECT_EQ(f.s.Index().count('\n'), 3);
}

// The other server keeps its port for the whole test, so both attempts to start, the one in the
// constructor and the one below, meet the same busy port.
TEST(FormsHttpListenerOnSim, ABusyPortIsToldOnceAndNothingListens)
{
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost, 0));
    FormsServerOnSim f(QString::number(other.serverPort()));
    // Checked apart from listening, as a simulator that did not come up would also leave listening
    // false and make the test pass for the wrong reason.
    ASSERT_TRUE(f.s.ready);
    EXPECT_FALSE(f.listening);
    EXPECT_FALSE(f.Server().StartFormsHttpServer());
    const QStringList posted = f.s.Posted();
    // Two failed starts, but one message to the user.
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted.first(), QStringLiteral("Declaration and catch reporting located in the Forms menu \r\n"
                                             "is not supported as another program on this computer\r\n"
                                             "has blocked access to IP address '127.0.0.1' port '%1'.\r\n"
                                             "Full declaration and catch reporting funtionality is only possible\r\n"
                                             "if the program blocking access is closed.")
                                  .arg(other.serverPort()));
}

// Clients that open connections and send nothing never keep a request waiting: it is
// answered at once, with the clock standing, however many idle connections there are; the
// idle ones are closed after the time-out.
TEST(FormsHttpListenerOnSim, IdleConnectionsNeverDelayACompleteRequest)
{
    // The second count lies ten above the limit, so ten connections have to be closed to make
    // room; the minimum taken below covers both rounds.
    for (const int idleCount : {50, FormsHttpListener::MaxConnections + 10}) {
        SCOPED_TRACE(idleCount);
        FormsServerOnSim f;
        ASSERT_TRUE(f.listening);
        // A socket can be neither copied nor moved, so the vector holds pointers and may grow
        // while connections are open.
        std::vector<std::unique_ptr<FormsServerClient>> idle;
        for (int i = 0; i < idleCount; ++i) {
            idle.push_back(std::make_unique<FormsServerClient>());
            // Only starts connecting and does not wait, unlike Connect; the wait below covers all
            // the clients together.
            idle.back()->socket.connectToHost(QHostAddress::LocalHost, f.Port());
        }
        const int held = std::min(idleCount, FormsHttpListener::MaxConnections);
        // Every idle connection taken, those beyond the limit closed to make room.
        const auto closed = [&idle] {
            return std::count_if(idle.cbegin(), idle.cend(),
                                 [](const auto &client) { return client->socket.state() == QAbstractSocket::UnconnectedState; });
        };
        // Both sides are awaited: the server's count may be right before the clients that were
        // turned away have noticed their close.
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.Server().OpenConnections() == held && closed() == idleCount - held; },
                                    FormsServerClient::TimeoutMs))
            << f.Server().OpenConnections() << ' ' << closed();

        FormsServerClient browser;
        // No form was written, so 404 is the expected answer; what counts is that a complete
        // request gets one while the idle connections stay open.
        EXPECT_TRUE(browser.Exchange(f.Port(), "GET / HTTP/1.1\r\n" + f.Host() + "\r\n").startsWith("HTTP/1.1 404 Not Found\r\n"));

        // Tests the exact limit: one millisecond short of the time-out connections are still held,
        // and at the time-out itself all of them go. The first check asks only for more than none,
        // since the browser's connection may have taken the place of an idle one.
        f.s.rig.t.clock->AdvanceMs(FormsHttpListener::RequestTimeoutMs - 1);
        f.Server().DropStaleConnections();
        EXPECT_GT(f.Server().OpenConnections(), 0);
        f.s.rig.t.clock->AdvanceMs(1);
        f.Server().DropStaleConnections();
        EXPECT_EQ(f.Server().OpenConnections(), 0);
        for (const auto &client : idle)
            EXPECT_TRUE(QTest::qWaitFor([&] { return client->socket.state() == QAbstractSocket::UnconnectedState; },
                                        FormsServerClient::TimeoutMs));
    }
}

TEST(FormsHttpListenerOnSim, FormAddressesUseTheBoundPortAndLeaveOut80)
{
    FormsServerOnSim f;
    ASSERT_TRUE(f.listening);
    // The slash between folder and file is kept, while the space becomes %20.
    EXPECT_EQ(f.Server().FormUrl(QStringLiteral("fleet/noon report.htm")),
              QStringLiteral("http://127.0.0.1:%1/fleet/noon%20report.htm").arg(f.Port()));

    TempDataFolder data;
    TestRoot t(data.Path());
    FormsHttpListener &idle = t.root->FormsServer();
    EXPECT_EQ(idle.FormUrl(QStringLiteral("a.htm")), QStringLiteral("http://127.0.0.1/a.htm"));
    t.root->User().WriteSetting(AppName, Section, QStringLiteral("LocalPort"), QStringLiteral("8080"));
    t.root->User().WriteSetting(AppName, Section, QStringLiteral("LocalIP"), QStringLiteral("192.0.2.7"));
    EXPECT_EQ(idle.FormUrl(QStringLiteral("a.htm")), QStringLiteral("http://192.0.2.7:8080/a.htm"));
}

// Covers a number above the range, one below it and a text that is no number. The stored setting
// itself is corrected, even though the start then fails.
TEST(FormsHttpListenerOnSim, APortOutsideTheRangeIsPutRightTo80)
{
    for (const char *stored : {"70000", "-1", "eighty"}) {
        SCOPED_TRACE(stored);
        TempDataFolder data;
        TestRoot t(data.Path());
        AppRoot &root = *t.root;
        root.User().WriteSetting(AppName, Section, QStringLiteral("LocalPort"), QLatin1String(stored));
        // A documentation address that no interface holds: nothing is bound, whatever the port.
        root.User().WriteSetting(AppName, Section, QStringLiteral("LocalIP"), QStringLiteral("192.0.2.7"));
        EXPECT_FALSE(root.FormsServer().StartFormsHttpServer());
        // The fallback is an empty string, so "80" can only come from what the start stored.
        EXPECT_EQ(root.User().ReadSetting(AppName, Section, QStringLiteral("LocalPort"), QString()), QStringLiteral("80"));
    }
}
