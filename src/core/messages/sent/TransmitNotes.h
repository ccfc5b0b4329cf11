#pragma once

#include "logs/RuntimeError.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// The messages whose "tx" went to the transceiver, by the name the file has on the transceiver,
// kept beside the index in "OUT.TXOK", and whether the unit's answer to that "tx" was seen. A
// name is written as its "tx" goes out, before the answer, so a program ended in between still
// knows the message may have been sent; it is marked answered once the answer shows no error.
// A line of the index that waits ("Initiated", no Ref.No.) is under way only when its name is
// here: the unit reports it later, also after the program was ended and started again, while a
// line whose "tx" never went out takes no report and is the only kind cleared at the next start.
// A "tx" whose answer was never seen (the unit deaf, the refusal lost with a killed program)
// may not have been taken at all, or taken with its answer lost. What this run saw happen
// since is kept apart, in memory (ReportPlacement).
//
// One name a line, in the order the "tx" lines went out; a name whose answer was not seen is
// named again on a line "unanswered NAME".
// A bare name thus means what it meant to the older programs that wrote only bare names (the
// "tx" went out and is followed), and they read this file as they always did. The index keeps
// its format: the pages and older installations read it as it is.
class TransmitNotes
{
public:
    static inline const QString FileName = QStringLiteral("OUT.TXOK");

    enum class Stage
    {
        NotWritten,   // the "tx" has not gone out
        Unanswered,   // it went out; whether the unit took it is not known
        Answered      // the unit answered it without an error
    };

    // folder: the sent-items folder, read at every call (the user may move it).
    explicit TransmitNotes(const QString &folder) : m_folder(folder) {}

    // The name is on disk at that stage when these return nothing; the file is rewritten
    // whole, so a kill leaves it as it was before or after, never torn. An answered name
    // stays answered.
    std::optional<RuntimeError> NoteWritten(const QString &modemFileName);
    std::optional<RuntimeError> NoteAnswered(const QString &modemFileName);
    Stage StageOf(const QString &modemFileName);
    // The name on the transceiver of the message file outFileName of the sent-items folder, in
    // lower case: it is asked of every waiting line, so the names are worked out once.
    QString UnitNameOf(QStringView outFileName);
    // No name is noted: no waiting line can be under way.
    bool IsEmpty() { return Names().isEmpty(); }
    // Where the name stands among those noted, which is the order their "tx" went out; -1
    // when it is not noted.
    qsizetype OrderOf(const QString &modemFileName);
    // Keeps only the names still wanted; the file goes once none is left.
    std::optional<RuntimeError> KeepOnly(const QSet<QString> &wanted);

private:
    QString Path() const;
    // The names on disk, in lower case, read again when the folder changed.
    const QHash<QString, Stage> &Names();
    std::optional<RuntimeError> Note(const QString &modemFileName, Stage stage);
    std::optional<RuntimeError> Write(const QHash<QString, Stage> &names, const QStringList &order);

    const QString &m_folder;
    QString m_readFrom;
    QHash<QString, Stage> m_names;
    QStringList m_order;
    QHash<QString, QString> m_unitNames;   // by out-file name
};
