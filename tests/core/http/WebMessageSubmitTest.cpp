// A form submits a message: its fields become one message, checked as every sent message is,
// and the answer says what became of it.
#include "HttpRig.h"
#include "WebMessageSubmit.h"

#include "l10n/Localisation.h"

#include <gtest/gtest.h>

namespace
{
// The tests compare the page as a whole, so the wording, the tags and the reference must all match
// to the letter.
const QString Accepted = QStringLiteral("<HTML><BODY>Your request is being processed...<br>Ref:26121401.out</BODY></HTML>");
// This page stands both for fields refused before sending and for result codes without a text of
// their own, so a test that expects it for a refusal must also check that nothing was sent.
const QString UnknownError = QStringLiteral("<HTML><BODY>Unknown error occurred when sending message.</BODY></HTML>");
}

// Each row sends one request and compares the whole message that reaches the sender. Query and
// body fields end up in one text: fields that are not known by name give only their values, joined
// with commas, so lat=55N and lon=010E become "55N,010E".
TEST(WebMessageSubmit, TheFieldsOfAFormBecomeOneMessage)
{
    const struct
    {
        const char *name;
        bool post;
        const char *target;
        const char *body;
        // In order: recipient, presentation, subject and text. The presentation is 0 for 5-bit, 1
        // for 7-bit and 2 for 8-bit. An address-book entry goes out as "entry:" and its name, with
        // -1 in place of a presentation.
        WebSend sent;
    } cases[] = {
        {"only a text, in lower case, goes to the default address in seven bits", false, "/txmessage?msgtext=All%20well", "",
         {"ops@example.com", 1, "", "All well"}},
        {"a form body: the at sign escaped, + for a blank, the further fields joined", true, "/TXMESSAGE",
         "MSGADDRESS=master%40ship.example&MSGSUBJECT=Noon+report&lat=55N&lon=010E",
         {"master@ship.example", 1, "Noon report", "55N,010E"}},
        {"a further field without value is left out, an empty text adds an empty part", true, "/TXMESSAGE",
         "a=one&b=&c=two&MSGTEXT=", {"ops@example.com", 1, "", "one,two,"}},
        {"query before body", true, "/TXMESSAGE?MSGTEXT=first", "MSGTEXT=second", {"ops@example.com", 1, "", "first,second"}},
        {"8-BIT in capitals", false, "/TXMESSAGE?MSGFORMAT=8-BIT&MSGTEXT=x", "", {"ops@example.com", 2, "", "x"}},
        {"5-bit", false, "/TXMESSAGE?MSGFORMAT=5-bit&MSGTEXT=x", "", {"ops@example.com", 0, "", "x"}},
        {"any other format is seven bits", false, "/TXMESSAGE?MSGFORMAT=9-bit&MSGTEXT=x", "", {"ops@example.com", 1, "", "x"}},
        {"the message type changes nothing", false, "/TXMESSAGE?MSGTYPE=telex&MSGTEXT=x", "", {"ops@example.com", 1, "", "x"}},
        {"an entry given after the address wins", false, "/TXMESSAGE?MSGADDRESS=a%40b.example&MSGADRBOOKENTRY=Office&MSGTEXT=x", "",
         {"entry:Office", -1, "", "x"}},
        {"an address given after the entry wins", false, "/TXMESSAGE?MSGADRBOOKENTRY=Office&MSGADDRESS=a%40b.example&MSGTEXT=x", "",
         {"a@b.example", 1, "", "x"}},
        {"a text keeps its line breaks", true, "/TXMESSAGE", "MSGTEXT=line+1%0D%0Aline+2", {"ops@example.com", 1, "", "line 1\r\nline 2"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig for each row keeps the sends of one case out of the count of the next.
        HttpRig rig;
        // The default address is set for all rows. Rows that name no recipient must fall back to
        // it, and rows with an address or an entry show that the form overrides it.
        rig.SetUser(QStringLiteral("Settings"), QStringLiteral("DefaultMsgAddress"), QStringLiteral("ops@example.com"));
        const QString page = c.post ? rig.Post(QLatin1String(c.target), QLatin1String(c.body)) : rig.Get(QLatin1String(c.target));
        EXPECT_EQ(page, Accepted);
        // This has to be an ASSERT: first() on the next line must not be called on an empty list.
        ASSERT_EQ(rig.sender.sends.size(), 1);
        EXPECT_EQ(rig.sender.sends.first(), c.sent);
        // A row for which no network was recorded passes too; if one was recorded, it must be the
        // single value 0.
        EXPECT_TRUE(rig.sender.networks.isEmpty() || rig.sender.networks == QList<int>{0}) << "always e-mail";
    }
}

TEST(WebMessageSubmit, TheDefaultFormatAppliesUntilTheFormGivesOne)
{
    HttpRig rig;
    rig.SetUser(QStringLiteral("Settings"), QStringLiteral("DefaultMsgAddress"), QStringLiteral("ops@example.com"));
    // With this default the first request, which names no format, must go out as 2. The second
    // names 5-bit and must go out as 0, so the form's own field wins over the setting.
    rig.SetUser(QStringLiteral("Settings"), QStringLiteral("DefaultMsgFormat"), QStringLiteral("8-bit"));
    rig.Get(QStringLiteral("/TXMESSAGE?MSGTEXT=x"));
    rig.Get(QStringLiteral("/TXMESSAGE?MSGFORMAT=5-bit&MSGTEXT=x"));
    ASSERT_EQ(rig.sender.sends.size(), 2);
    EXPECT_EQ(rig.sender.sends[0].presentation, 2);
    EXPECT_EQ(rig.sender.sends[1].presentation, 0);
}

// A browser encodes a form's fields in the code page of the page it was served: the Russian
// interface serves Windows-1251, the others Windows-1252.
TEST(WebMessageSubmit, TheFieldsAreReadInTheCodePageOfTheServedPage)
{
    const struct
    {
        int language;
        const char *body;
        QString subject;
        QString text;
    } cases[] = {
        {Localisation::English, "MSGSUBJECT=Caf%E9&MSGTEXT=%80+5", QStringLiteral("Caf\u00e9"), QStringLiteral("\u20ac 5")},
        {Localisation::Russian, "MSGSUBJECT=%CF%F0%E8%E2%E5%F2&MSGTEXT=%EC%E8%F0+%B9+1", QStringLiteral("Привет"),
         QStringLiteral("мир № 1")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        HttpRig rig;
        // The language must be set before the request, because it decides how the escaped bytes of
        // the body are read.
        rig.Root().Texts().SetLanguage(c.language);
        rig.SetUser(QStringLiteral("Settings"), QStringLiteral("DefaultMsgAddress"), QStringLiteral("ops@example.com"));
        // The body is plain ASCII with percent escapes, so the bytes above 127 come into being
        // only when the fields are unescaped.
        rig.Post(QStringLiteral("/TXMESSAGE"), QLatin1String(c.body));
        ASSERT_EQ(rig.sender.sends.size(), 1);
        EXPECT_EQ(rig.sender.sends.first(), (WebSend{"ops@example.com", 1, c.subject, c.text}));
    }
}

// A letter the message file's code page has no byte for would go out as "?": the message is
// not sent and the answer names what could not go, as references any browser shows.
TEST(WebMessageSubmit, ALetterTheCodePageCannotHoldSendsNothingAndIsNamed)
{
    // The subject is searched before the text, and each character is named once, where it first
    // appears. In the first row the last word adds only 1084, since its other two letters were
    // named already. In the second the ship is a surrogate pair in the QString but gives one
    // reference, 128674, while "<1>" fits the code page and is not named.
    const struct
    {
        int language;
        QString subject;
        QString text;
        QString named;
    } cases[] = {
        {Localisation::English, QStringLiteral("Noon"), QStringLiteral("Привет, мир"),
         QStringLiteral("&#1055;&#1088;&#1080;&#1074;&#1077;&#1090;&#1084;")},
        {Localisation::Russian, QStringLiteral("Caf\u00e9 <1>"), QStringLiteral("Ship \U0001F6A2 \U0001F6A2"),
         QStringLiteral("&#233;&#128674;")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        HttpRig rig;
        rig.Root().Texts().SetLanguage(c.language);
        // Send is called directly, because a form read in the code page of the served page could
        // not deliver these letters in the first place.
        WebMessageSubmit::Message message;
        message.address = QStringLiteral("ops@example.com");
        message.subject = c.subject;
        message.text = c.text;
        const QString page = WebMessageSubmit::Send(message, rig.sender, rig.Root().Texts());
        // The expected page is built from string 4200 in the row's own language, with the
        // references in place of %0, so the table need not repeat each translation.
        EXPECT_EQ(page, QStringLiteral("<HTML><BODY>")
                            + rig.Root().Texts().LoadResString(4200).replace(QStringLiteral("%0"), c.named)
                            + QStringLiteral("</BODY></HTML>"));
        EXPECT_TRUE(rig.sender.sends.isEmpty());
    }
    // The loop above would pass with any wording of string 4200, so the English text, which a rig
    // without a set language gives, is pinned here once.
    HttpRig english;
    EXPECT_EQ(english.Root().Texts().LoadResString(4200),
              QStringLiteral("The message was not sent: these characters cannot be sent to the transceiver: %0"));
}

// What a form may not send: nothing goes to the transmission, and the answer is the general
// error of a refused address.
TEST(WebMessageSubmit, FieldsThatCouldSplitOrInjectAreRefused)
{
    // The escapes hide the characters that matter: %3B is a semicolon, which would make two
    // recipients, %0D%0A is a line break, and %01 and %1A are control characters. Only a request
    // without parameters gets an answer of its own.
    const struct
    {
        const char *name;
        const char *target;
        QString answer;
    } cases[] = {
        {"no parameters at all", "/TXMESSAGE", QStringLiteral("Error, missing parameter(s).")},
        {"two addresses", "/TXMESSAGE?MSGADDRESS=a%40b.example%3Bc%40d.example&MSGTEXT=x", UnknownError},
        {"an address with a line break", "/TXMESSAGE?MSGADDRESS=a%40b.example%0D%0Ads&MSGTEXT=x", UnknownError},
        {"no address at all", "/TXMESSAGE?MSGTEXT=x", UnknownError},
        {"not an e-mail address", "/TXMESSAGE?MSGADDRESS=0047123456&MSGTEXT=x", UnknownError},
        {"a subject that starts a header line", "/TXMESSAGE?MSGADDRESS=a%40b.example&MSGSUBJECT=Hi%0D%0ABCC%2Bx%40y.example&MSGTEXT=x",
         UnknownError},
        {"two address-book entries", "/TXMESSAGE?MSGADRBOOKENTRY=Office%3BAgent&MSGTEXT=x", UnknownError},
        {"an entry with a control character", "/TXMESSAGE?MSGADRBOOKENTRY=Off%01ice&MSGTEXT=x", UnknownError},
        {"a text with an end-of-file character", "/TXMESSAGE?MSGADDRESS=a%40b.example&MSGTEXT=x%1Ay", UnknownError},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // No default address is set here. That is why "/TXMESSAGE?MSGTEXT=x" is refused, while a
        // text without an address goes out in the tests that set one.
        HttpRig rig;
        EXPECT_EQ(rig.Get(QLatin1String(c.target)), c.answer);
        // The general error page also follows some failed sends, so the page alone does not prove
        // that the sender was left alone.
        EXPECT_TRUE(rig.sender.sends.isEmpty());
    }
}

TEST(WebMessageSubmit, TheResultPageSaysWhatBecameOfTheMessage)
{
    // Code 1000 is success and shows the reference. 1001 and 1002 have texts of their own, and
    // 1003 and 1022 stand for codes that fall back to the general error.
    const struct
    {
        int code;
        QString page;
    } cases[] = {
        {1000, Accepted},
        {1001, QStringLiteral("<HTML><BODY>Error 1001: Inmarsat Service Provider does not exist in this ocean, please choose another "
                              "ISP or log into another ocean.</BODY></HTML>")},
        {1002, QStringLiteral("<HTML><BODY>Error 1002: Land Earth Station does not exist in this ocean, please choose another LES "
                              "or log into another ocean.</BODY></HTML>")},
        {1003, UnknownError},
        {1022, UnknownError},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        HttpRig rig;
        // The sender's result must be in place before the request, since the answer page is made
        // while the request is handled.
        rig.sender.code = c.code;
        EXPECT_EQ(rig.Get(QStringLiteral("/TXMESSAGE?MSGADDRESS=a%40b.example&MSGTEXT=x")), c.page);
    }
}

// A message that another site's page made the browser submit is not sent.
TEST(WebMessageSubmit, ARequestFromAnotherSiteSendsNothing)
{
    // The same target is accepted in the result page test above, so the 403 cannot come from the
    // fields.
    HttpRig rig;
    const cHttpServerProcessing::Answer answer =
        rig.Process(QStringLiteral("GET /TXMESSAGE?MSGADDRESS=a%40b.example&MSGTEXT=x HTTP/1.1\r\n\r\n"), false);
    EXPECT_EQ(answer.status, 403);
    EXPECT_TRUE(rig.sender.sends.isEmpty());
}

// A 5-bit or 7-bit message cannot carry letters beyond 7 bits: the page says nothing was sent
// and names the letters, each once.
TEST(WebMessageSubmit, LettersBeyondSevenBitsAreNamedOnThePage)
{
    // The text decodes to a word ending in an accented e and one that begins and ends with it.
    // That letter occurs three times, yet the page lists &#233; once, after the fixed text of
    // error 1024.
    HttpRig rig;
    rig.sender.code = 1024;
    const QString page = rig.Get(QStringLiteral("/TXMESSAGE?MSGADDRESS=a%40b.example&MSGTEXT=Caf%E9+%E9t%E9"));
    EXPECT_EQ(page, QStringLiteral("<HTML><BODY>Error 1024: Nothing was sent: a 5-bit or 7-bit message cannot carry letters beyond "
                                   "7 bits (Cyrillic or accented letters, for example). Send it in 8 bits, or write it without "
                                   "these letters. (&#233;)</BODY></HTML>"));
}
