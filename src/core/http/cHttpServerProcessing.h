#pragma once

#include "WebRequestParameters.h"

#include "logs/cLog.h"
#include "webpages/CInbox.h"
#include "webpages/OutboxPages.h"

#include <QString>

class CConfiguration;
class CSession;
class DebugLog;
class IClock;
class IWebMessageSender;
class Localisation;
class SettingsTable;
class UserSettings;
class cOutBox;
struct DataFolders;

// Turns the text of one request into the answer: a page of the electronic-forms folder with
// its markers filled in, or one of the four commands (submit a message, show a sent or a
// received message, the status of a sent one). It knows nothing of sockets and keeps
// nothing from one request to the next.
class cHttpServerProcessing
{
public:
    struct Services
    {
        const CSession &session;
        SettingsTable &settings;
        const UserSettings &user;
        const CConfiguration &configuration;
        const DataFolders &folders;
        cOutBox &sentItems;
        const Localisation &texts;
        DebugLog &debug;
        const IClock &clock;
        IWebMessageSender &sender;
    };

    // What a request may do besides reading, and what the server tells pages of itself.
    struct Context
    {
        QString serverIp;
        QString serverPort;
        bool submitAllowed = true;   // false unless the request shows it comes from this server's pages
    };

    struct Answer
    {
        int status = 200;
        QString body;       // empty for an empty page file or stored message
        QString pageName;   // the page file's name below the folder; empty for a command
    };

    explicit cHttpServerProcessing(Services services);

    Answer ProcessData(const QString &request, const Context &context);

    // The request line's target up to its "?", and what follows it.
    static QString GetRequestPath(const QString &request);
    static QString GetRequestQuery(const QString &request);

private:
    bool HandleRequestCommand(const QString &path, const QString &query, const QString &body, const Context &context,
                              Answer &answer);
    QString SubmitMessage(const WebRequestParameters &pairs);
    QString SentMessagePage(const WebRequestParameters &pairs);
    QString ReceivedMessagePage(const WebRequestParameters &pairs);
    QString MessageStatusPage(const WebRequestParameters &pairs);
    QString ExpandPageTags(const QString &page, const Context &context);
    QString LoadDecodeScript();

    Services m_services;
    OutboxPages m_outbox;
    CInbox m_inbox;
    cLog m_errorLog;
};
