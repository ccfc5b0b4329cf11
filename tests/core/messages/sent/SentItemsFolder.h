#pragma once

#include "sent/OutboxIndexLine.h"
#include "sent/cOutBox.h"

#include "support/FileBytes.h"
#include "support/TestRoot.h"

#include <QByteArray>
#include <QDir>
#include <QStringList>

// The program's sent-items store on a folder of its own, as the start-up leaves it.
struct SentItemsFolder
{
    SentItemsFolder()
    {
        QDir().mkpath(folder);
        t.root->State().Folders.OutboxDir = folder;
    }

    cOutBox &Store() { return t.root->SentItems(); }
    QString Index() const { return folder + QStringLiteral("/OUT.IDX"); }
    QByteArray IndexBytes() const { return FileBytes(Index()); }
    bool WriteIndex(const QByteArray &bytes) const { return WriteFileBytes(Index(), bytes); }

    TempDataFolder data;
    TestRoot t{data.Path()};
    QString folder = data.File(QStringLiteral("sent items"));
};

// A line as a sending step writes it, with what a test varies.
inline OutboxIndexLine SentLine(const QString &file, const QString &les = QStringLiteral("021"),
                                const QString &refNo = QStringLiteral("<None>"), const QString &status = QStringLiteral("Initiated"),
                                const QString &confirmation = QStringLiteral("0"))
{
    OutboxIndexLine line;
    line.FileName = file;
    line.Destination = QStringLiteral("ops@example.com");
    line.Les = les;
    line.Network = QStringLiteral("E-Mail 8 Bit");
    line.Date = QStringLiteral("26-12-14");
    line.Time = QStringLiteral("08:00");
    line.Size = QStringLiteral(" 120");
    line.RefNo = refNo;
    line.Status = status;
    line.Confirmation = confirmation;
    line.Day = QStringLiteral("14");
    line.Month = QStringLiteral("12");
    line.Hour = QStringLiteral("08");
    line.Minute = QStringLiteral("00");
    line.ToNames = QStringLiteral("Operations");
    line.Subject = QStringLiteral("Noon report");
    return line;
}

// The line with another Ref.No. and status, as the reports leave it.
inline OutboxIndexLine WithRefAndStatus(OutboxIndexLine line, const char *refNo, const char *status)
{
    line.RefNo = QLatin1String(refNo);
    line.Status = QLatin1String(status);
    return line;
}

// Ref.No. and status of the line of a file, as the index holds them; "<no line>" without one.
inline QByteArray RefAndStatusOf(const QString &indexPath, const QString &file)
{
    for (const QByteArray &line : FileBytes(indexPath).split('\n'))
        if (const QList<QByteArray> fields = line.trimmed().split(';');
            fields.size() > OutboxIndexLine::StatusField && fields[OutboxIndexLine::FileNameField] == file.toLatin1())
            return fields[OutboxIndexLine::RefNoField] + ' ' + fields[OutboxIndexLine::StatusField];
    return "<no line>";
}

// The index bytes of lines, each ended by CR LF.
inline QByteArray IndexOf(const QList<OutboxIndexLine> &lines)
{
    QByteArray bytes;
    for (const OutboxIndexLine &line : lines)
        bytes += line.Text().toLatin1() + "\r\n";
    return bytes;
}
