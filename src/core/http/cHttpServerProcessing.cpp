/*
 * Answers one request given as text: ProcessData() cuts the path, query and body out of it, lets
 * HandleRequestCommand() try the path as a command, and otherwise loads a page from the forms
 * folder and fills in its tags. A command's query and body become one list of pairs. The
 * stored-message and status pages look at the first pair alone, while a submit merges the whole
 * list. A refused submit gets status 403 and a page not found 404; the other error texts go out
 * with status 200.
 */
#include "cHttpServerProcessing.h"

#include "FormsFolderPage.h"
#include "ElectronicFormsSettings.h"
#include "PageTags.h"
#include "WebMessageSubmit.h"

#include "sent/cOutBox.h"
#include "session/CSession.h"

#include "files/WholeFile.h"
#include "l10n/Localisation.h"
#include "logs/DebugLog.h"
#include "logs/cErrorLog.h"
#include "settings/AppName.h"
#include "settings/CConfiguration.h"
#include "settings/SettingsTable.h"
#include "settings/UserSettings.h"
#include "system/Clock.h"
#include "text/TextCodec.h"

#include <QDir>
#include <QFileInfo>
#include <exception>

namespace
{
const QString ParametersMissing = QStringLiteral("Error, missing parameter(s).");
const QString ParameterMissing = QStringLiteral("Error, function parameter missing.");
const QString Refused = QStringLiteral("Error, the request did not come from a form of this server.");
const QString HeadEnd = QStringLiteral("\r\n\r\n");

// What the path asks for; None sends the request on to the forms folder.
enum class Command
{
    None,
    TxMessage,
    RequestTxMessage,
    RequestRxMessage,
    RequestStatus
};

// The word may stand anywhere in the path and in any case: "/forms/requesttxmsg.htm" is taken as
// RequestTxMessage, so a forms page of that name is never loaded. When a path holds two of the
// words, the one earlier in the table wins.
Command CommandOf(const QString &path)
{
    const std::pair<const char *, Command> words[] = {{"/TXMESSAGE", Command::TxMessage},
                                                      {"REQUESTTXMSG", Command::RequestTxMessage},
                                                      {"REQUESTRXMSG", Command::RequestRxMessage},
                                                      {"/REQUESTMSGSTATUS", Command::RequestStatus}};
    for (const auto &[word, command] : words)
        if (path.contains(QLatin1String(word), Qt::CaseInsensitive))
            return command;
    return Command::None;
}

// The request line's target: after its first blank and up to the next.
QString Target(const QString &request)
{
    QString s = request;
    // "GET /a.htm?x=1 HTTP/1.1" becomes "/a.htm?x=1 HTTP/1.1" here and "/a.htm?x=1" after the next
    // cut. A text without a blank is kept whole.
    if (const qsizetype blank = s.indexOf(u' '); blank >= 0)
        s = s.mid(blank + 1);
    if (const qsizetype blank = s.indexOf(u' '); blank >= 0)
        s = s.left(blank);
    return s;
}

// Takes what follows the first empty line and removes raw line breaks, so that a wrapped body
// reads as one run of pairs. Breaks that belong to a message arrive as "%0D%0A" and are still
// encoded here, so they survive until Parse() decodes them.
QString BodyOf(const QString &request)
{
    const qsizetype p = request.indexOf(HeadEnd);
    if (p < 1 || request.size() <= p + HeadEnd.size())
        return {};
    return request.mid(p + HeadEnd.size()).trimmed().remove(QStringLiteral("\r\n"));
}

// Position matters: "ID=5&x=1" matches ID, "x=1&ID=5" does not. As the query's pairs come before
// the body's, a query decides over a posted field.
bool FirstKeyIs(const WebRequestParameters &pairs, const char *key)
{
    return !pairs.isEmpty() && pairs.first().first.compare(QLatin1String(key), Qt::CaseInsensitive) == 0;
}

// A path goes into the debug log as one line of a readable length; a client may send a
// path of many kilobytes.
constexpr qsizetype LoggedPathLength = 256;

QString OneLine(const QString &path)
{
    // Cutting first keeps the loop below to 259 characters at most, 256 and the three dots.
    QString text = path.size() > LoggedPathLength ? path.left(LoggedPathLength) + QStringLiteral("...") : path;
    for (QChar &c : text)
        if (c.unicode() < 32 || c.unicode() == 127)
            c = u' ';
    return text;
}
}

// The services are held as references, so every one of them must outlive this object.
cHttpServerProcessing::cHttpServerProcessing(Services services)
    : m_services(services), m_outbox(services.folders, services.texts), m_inbox(services.folders, services.texts),
      m_errorLog(services.configuration.DataPath(), services.clock, services.texts)
{
    m_errorLog.SetLogFile(cErrorLog::FileName);
}

QString cHttpServerProcessing::GetRequestPath(const QString &request)
{
    const QString target = Target(request);
    // The path is handed on as sent, its percent escapes not decoded.
    return target.left(target.indexOf(u'?') < 0 ? target.size() : target.indexOf(u'?'));
}

QString cHttpServerProcessing::GetRequestQuery(const QString &request)
{
    const QString target = Target(request);
    const qsizetype question = target.indexOf(u'?');
    // Only the first "?" divides: "/a.htm?x=1?y" gives "x=1?y".
    return question < 0 ? QString() : target.mid(question + 1);
}

cHttpServerProcessing::Answer cHttpServerProcessing::ProcessData(const QString &request, const Context &context)
{
    const QString path = GetRequestPath(request);
    // Logged before anything is tried, so a refused or failing request leaves its line too. The
    // query, which may hold a message's text, is not part of it.
    m_services.debug.AddLine(OneLine(path));
    Answer answer;
    if (HandleRequestCommand(path, GetRequestQuery(request), BodyOf(request), context, answer))
        return answer;
    const FormsFolderPage::Page page =
        FormsFolderPage::Load(ElectronicFormsSettings::FormsFolder(m_services.configuration, m_services.user), path);
    // Set ahead of the check, so a 404 answer carries the name as well.
    answer.pageName = page.name;
    if (!page.found) {
        answer.status = 404;
        answer.body = page.notFound;
        return answer;
    }
    // Decoding comes before the tags are filled in: the values are text already and must not go
    // through the code page again.
    answer.body = ExpandPageTags(TextCodec::Decode(page.bytes, m_services.texts.TextCodePage()), context);
    return answer;
}

// False leaves the answer untouched and means that the path is to be looked up as a page. True
// means that the answer is final, also when it is a refusal or an error.
bool cHttpServerProcessing::HandleRequestCommand(const QString &path, const QString &query, const QString &body,
                                                 const Context &context, Answer &answer)
{
    const Command command = CommandOf(path);
    if (command == Command::None)
        return false;
    try {
        const WebRequestParameters pairs = WebRequestParameterList::Parse(query, body, m_services.texts.TextCodePage());
        switch (command) {
        case Command::TxMessage:
            // The submit is the one command that looks at submitAllowed; a new command that sends
            // or changes something needs the same check.
            if (!context.submitAllowed) {
                answer.status = 403;
                answer.body = Refused;
            } else {
                answer.body = SubmitMessage(pairs);
            }
            break;
        case Command::RequestTxMessage: answer.body = SentMessagePage(pairs); break;
        case Command::RequestRxMessage: answer.body = ReceivedMessagePage(pairs); break;
        case Command::RequestStatus: answer.body = MessageStatusPage(pairs); break;
        case Command::None: break;
        }
    } catch (const std::exception &) {
        // The request still counts as handled, so no page is looked up under a command's path.
        answer.body = QStringLiteral("Unknown error");
    }
    return true;
}

QString cHttpServerProcessing::SubmitMessage(const WebRequestParameters &pairs)
{
    // Without this check Merge() would build a message from the defaults alone, with an empty text
    // and the default address to go to.
    if (pairs.isEmpty())
        return ParametersMissing;
    const UserSettings &user = m_services.user;
    const QString settings = QStringLiteral("Settings");
    // A form's field replaces its default even when it is sent empty: "MSGADDRESS=" leaves the
    // message without an address.
    const WebMessageSubmit::Defaults defaults{user.ReadSetting(AppName, settings, QStringLiteral("DefaultMsgFormat"), QString()),
                                              user.ReadSetting(AppName, settings, QStringLiteral("DefaultMsgAddress"), QString())};
    return WebMessageSubmit::Send(WebMessageSubmit::Merge(pairs, defaults), m_services.sender, m_services.texts);
}

// Only a message that the sent-items index lists is shown, so the name can never reach
// another file.
QString cHttpServerProcessing::SentMessagePage(const WebRequestParameters &pairs)
{
    // FirstKeyIs() has to stay first: it is false for an empty list, and pairs.first() may not be
    // called on one.
    if (!FirstKeyIs(pairs, "ID") || !m_outbox.ListsMessage(pairs.first().second))
        return ParameterMissing;
    QString name = pairs.first().second;
    const QString message = m_outbox.GetOutBoxMessage(name);
    // The script is written into the page itself. When it cannot be read its text is empty, and
    // the page still goes out with the message.
    return QStringLiteral("<script type=\"text/javascript\">") + LoadDecodeScript() +
           QStringLiteral("</script><html><body onload='MainDecode()'>") + message + QStringLiteral("</body></html>");
}

// Follows the same rule as a sent message, with the inbox's own index deciding, but the inbox's
// text is the whole answer and gets no frame here.
QString cHttpServerProcessing::ReceivedMessagePage(const WebRequestParameters &pairs)
{
    if (!FirstKeyIs(pairs, "ID") || !m_inbox.ListsMessage(pairs.first().second))
        return ParameterMissing;
    QString name = pairs.first().second;
    return m_inbox.GetInBoxMessage(name);
}

QString cHttpServerProcessing::MessageStatusPage(const WebRequestParameters &pairs)
{
    if (pairs.isEmpty())
        return ParameterMissing;
    // Stays the answer when the first key is not REF, then inside the page frame; an empty list
    // got the same text bare.
    QString inner = ParameterMissing;
    if (FirstKeyIs(pairs, "REF")) {
        const QString reference = pairs.first().second;
        const QString status = m_services.sentItems.GetIndexValue(0, reference, 8);
        // The reference is echoed from the request, so it is escaped like the status: a "<b>" in
        // it shows as text instead of becoming markup.
        inner = QStringLiteral("Ref:") + reference.toHtmlEscaped() + QStringLiteral("<br>Status:") + status.toHtmlEscaped();
    }
    return QStringLiteral("<HTML><BODY>") + inner + QStringLiteral("</BODY></HTML>");
}

QString cHttpServerProcessing::ExpandPageTags(const QString &page, const Context &context)
{
    const CSession &session = m_services.session;
    // The values are functions, so nothing is read until one is called. They refer to the session,
    // the context and this object, and must not be kept beyond this call.
    PageTags::Values values;
    values.position = [&session] { return session.PositionText(); };
    values.speed = [&session] { return session.SpeedText(); };
    values.course = [&session] { return session.CourseText(); };
    values.mobileNumber = [&session] { return QString::number(session.MobileNumber()); };
    // This time comes from the session and the local time from the clock service, so their minutes
    // need not agree.
    values.utcTime = [&session] { return session.SystemTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")); };
    values.localTime = [this] { return m_services.clock.Now().toString(QStringLiteral("yyyy-MM-dd HH:mm")); };
    values.signature = [this] { return m_services.settings.GetIniValue(QStringLiteral("[Signature]")); };
    values.shipName = [this] {
        return m_services.user.ReadSetting(AppName, QStringLiteral("Settings"), QStringLiteral("VesselName"), QString());
    };
    values.serverIp = [&context] { return context.serverIp; };
    values.serverPort = [&context] { return context.serverPort; };
    values.outbox = [this](int count, int sortColumn, bool descending) { return m_outbox.LoadIndexHTML(count, sortColumn, descending); };
    // The inbox takes the reverse of "descending", where the outbox takes it as it is; making the
    // two calls alike would turn the inbox's order round.
    values.inbox = [this](int count, int sortColumn, bool descending, bool unreadOnly) {
        return m_inbox.LoadIndexHTML(count, sortColumn, !descending, unreadOnly);
    };
    return PageTags::Expand(page, values);
}

// Reads the file anew for each sent message shown, so a changed script counts from the next
// request on. A failure is logged and gives an empty text, never an error page.
QString cHttpServerProcessing::LoadDecodeScript()
{
    const QString file = QDir(m_services.configuration.DataPath()).filePath(QStringLiteral("html/decode.js"));
    if (!QFileInfo(file).isFile()) {
        m_errorLog.Log(QStringLiteral("LoadOutBoxHeader:Error, file 'decode.js' not found"));
        return {};
    }
    const WholeFile::ReadResult read = WholeFile::Load(file);
    if (read.error) {
        m_errorLog.Log(QStringLiteral("LoadOutBoxHeader:Error '") + QString::number(read.error->number) + QStringLiteral("' ") +
                       read.error->description);
        return {};
    }
    // The script is read in the same code page as the forms pages, so it has to be saved in that
    // one.
    return TextCodec::Decode(read.contents, m_services.texts.TextCodePage());
}
