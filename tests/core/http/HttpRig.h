#pragma once

#include "FormsRequestHandler.h"
#include "IWebMessageSender.h"
#include "cHttpServerProcessing.h"

#include "session/CSession.h"
#include "settings/AppName.h"

#include "support/FileBytes.h"
#include "support/TestRoot.h"

#include <QDir>

// What a submitted form asked to send, as the one-address sending got it.
struct WebSend
{
    QString to;            // the address, or "entry:" and the entry name
    int presentation = -1;
    QString subject;
    QString text;

    bool operator==(const WebSend &) const = default;
};

inline std::ostream &operator<<(std::ostream &out, const WebSend &send)
{
    return out << '{' << send.to.toStdString() << ", " << send.presentation << ", " << send.subject.toStdString() << ", "
               << send.text.toStdString() << '}';
}

// Stands in for the transmission: notes each send and answers with the code it is told.
class RecordingWebSender final : public IWebMessageSender
{
public:
    int SendMessageToAddress(const QString &address, quint8 network, quint8 presentation, const QString &subject,
                             const QString &text, QString &outFileName) override
    {
        networks.append(network);
        sends.append({address, presentation, subject, text});
        outFileName = reference;
        return code;
    }
    int SendMessageToAddressBookEntry(const QString &entryName, const QString &subject, const QString &text,
                                      QString &outFileName) override
    {
        sends.append({QStringLiteral("entry:") + entryName, -1, subject, text});
        outFileName = reference;
        return code;
    }

    QList<WebSend> sends;
    QList<int> networks;
    int code = 1000;
    QString reference = QStringLiteral("26121401.out");
};

// The request processing on a data folder of its own, with a forms folder, an inbox and
// sent items, sending through the recording sender.
struct HttpRig
{
    HttpRig()
    {
        DataFolders &folders = Root().State().Folders;
        folders.InboxDir = data.File(QStringLiteral("inbox"));
        folders.OutboxDir = data.File(QStringLiteral("sent items"));
        for (const QString &folder : {folders.InboxDir, folders.OutboxDir, Forms()})
            QDir().mkpath(folder);
    }

    AppRoot &Root() { return *t.root; }
    QString Forms() const { return data.File(QStringLiteral("html")); }
    bool WriteForm(const QString &name, const QByteArray &bytes) const { return WriteFileBytes(Forms() + u'/' + name, bytes); }
    bool WriteInbox(const QString &name, const QByteArray &bytes)
    {
        return WriteFileBytes(Root().State().Folders.InboxDir + u'/' + name, bytes);
    }
    bool WriteOutbox(const QString &name, const QByteArray &bytes)
    {
        return WriteFileBytes(Root().State().Folders.OutboxDir + u'/' + name, bytes);
    }
    void SetUser(const QString &section, const QString &key, const QString &value)
    {
        Root().User().WriteSetting(AppName, section, key, value);
    }

    cHttpServerProcessing::Services Services()
    {
        AppRoot &root = Root();
        return {root.Engine().Session(), root.Settings(), root.User(), root.Configuration(), root.State().Folders,
                root.SentItems(), root.Texts(), root.Debug(), root.Clock(), sender};
    }

    // The body of the answer to a request, as the listener hands it over.
    cHttpServerProcessing::Answer Process(const QString &request, bool submitAllowed = true)
    {
        return processing.ProcessData(request, {QStringLiteral("127.0.0.1"), QStringLiteral("8080"), submitAllowed});
    }
    QString Get(const QString &target) { return Process(QStringLiteral("GET ") + target + QStringLiteral(" HTTP/1.1\r\n\r\n")).body; }
    QString Post(const QString &target, const QString &body)
    {
        return Process(QStringLiteral("POST ") + target + QStringLiteral(" HTTP/1.1\r\nContent-Length: ") +
                       QString::number(body.size()) + QStringLiteral("\r\n\r\n") + body)
            .body;
    }

    TempDataFolder data;
    TestRoot t{data.Path()};
    RecordingWebSender sender;
    cHttpServerProcessing processing{Services()};
};
