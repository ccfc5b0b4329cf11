#pragma once

#include <QRegularExpression>
#include <QUrl>

#include "files/DataFolders.h"
#include "l10n/Localisation.h"

#include "support/FileBytes.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QStringList>

// A data folder with an inbox and a sent-items folder, as the web pages read them.
struct PageFolder
{
    PageFolder()
    {
        folders.InboxDir = data.File(QStringLiteral("Inbox"));
        folders.OutboxDir = data.File(QStringLiteral("SentItems"));
        QDir().mkpath(folders.InboxDir);
        QDir().mkpath(folders.OutboxDir);
    }

    bool WriteInbox(const QString &name, const QByteArray &bytes) const { return WriteFileBytes(folders.InboxDir + u'/' + name, bytes); }
    bool WriteOutbox(const QString &name, const QByteArray &bytes) const { return WriteFileBytes(folders.OutboxDir + u'/' + name, bytes); }

    TempDataFolder data;
    DataFolders folders;
    Localisation texts{Localisation::BuiltInTables()};
};

// The names a list page links to with request ("REQUESTRXMSG?ID="), from the top.
inline QStringList NamesLinked(const QString &page, const QString &request)
{
    QStringList names;
    qsizetype at = 0;
    while ((at = page.indexOf(request, at)) >= 0) {
        at += request.size();
        names.append(page.mid(at, page.indexOf(u'"', at) - at));
    }
    return names;
}

// The file names that the links of page open, each checked to be one quoted attribute
// without blanks, quotes or markup: a name that got out of its attribute yields nothing.
inline QStringList LinkedNamesInQuotedAttributes(const QString &page, const QString &request)
{
    static const QRegularExpression link(QStringLiteral("<a href=\"([^\"<>\\s]*)\">([^<]*)</a>"));
    QStringList names;
    if (page.count(QStringLiteral("<a ")) != page.count(link))
        return names;
    for (auto match = link.globalMatch(page); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        const QString target = QString(found.captured(1)).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        if (!target.startsWith(request))
            return {};
        names.append(QUrl::fromPercentEncoding(target.mid(request.size()).toUtf8()));
    }
    return names;
}
