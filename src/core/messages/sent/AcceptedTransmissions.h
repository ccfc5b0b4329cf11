#pragma once

#include "logs/RuntimeError.h"

#include <QSet>
#include <QString>
#include <optional>

// The messages whose "tx" went to the transceiver, by the name the file has on the transceiver,
// kept beside the index in "OUT.TXOK", one name a line; a name is written as its "tx" goes
// out, before the reply, so a program ended in between still knows the message may have been
// sent. A line of the index that waits ("Initiated", no Ref.No.) is under way only when its
// name is here: the unit reports it later, also after the program was ended and started
// again, while a line whose "tx" never went out takes no report and is the only kind cleared
// at the next start. The index keeps its format: the pages and older installations read it as
// it is.
class AcceptedTransmissions
{
public:
    static inline const QString FileName = QStringLiteral("OUT.TXOK");

    // folder: the sent-items folder, read at every call (the user may move it).
    explicit AcceptedTransmissions(const QString &folder) : m_folder(folder) {}

    // The name is on disk when this returns nothing; the file is rewritten whole, so a kill
    // leaves it with or without the name, never torn.
    std::optional<RuntimeError> Add(const QString &modemFileName);
    bool Contains(const QString &modemFileName);
    // Keeps only the names still wanted; the file goes once none is left.
    std::optional<RuntimeError> KeepOnly(const QSet<QString> &wanted);

private:
    QString Path() const;
    // The names on disk, read again when the folder changed.
    const QSet<QString> &Names();
    std::optional<RuntimeError> Write(const QSet<QString> &names);

    const QString &m_folder;
    QString m_readFrom;
    QSet<QString> m_names;
};
