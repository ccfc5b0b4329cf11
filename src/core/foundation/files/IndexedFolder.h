#pragma once

#include "MessageIndexFile.h"

#include "logs/RuntimeError.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QFile;

// A folder of stored texts with an index file of one line per text, as the inbox and the EGC
// store keep them. Each line ends with the name of its text file, after the line's last ":".
//
// A text is stored in three steps, each on the disk before the next begins: the text under a
// working name (its own name and ".part"), its index line, and the rename to its own name. So
// a crash leaves at most one working file; FinishInterruptedStore, at the next start, renames
// it when its line made it into the index and removes it when not. Either way every line names
// a file and every text file has its line, and the transceiver, which deletes its copy only
// once Store has returned, still holds whatever was not stored. A store that deletes a text
// puts it under its working name before it rewrites the index without its line, so the same
// rule completes or takes back a deletion.
class IndexedFolder
{
public:
    // The steps of a store, told to an observer as each one is on the disk.
    enum class Step
    {
        TextWritten,
        LineAppended,
        Renamed
    };
    using StepObserver = std::function<void(Step)>;

    static inline const QString WorkingSuffix = QStringLiteral(".part");

    // shape: what a whole index line looks like, and the index file's name.
    IndexedFolder(QString folder, MessageIndexFile::Shape shape, StepObserver observer = {})
        : m_folder(std::move(folder)), m_shape(std::move(shape)), m_observer(std::move(observer))
    {
    }

    // Stores contents as the file diskName with its index line. On an error nothing of the
    // text stays in the folder.
    std::optional<RuntimeError> Store(const QString &diskName, const QByteArray &contents, const QString &indexLine);

    // The newest lines of the index that begin with lineStart, newest first, without their
    // line ends. A text whose delete the transceiver never confirmed is met again only soon
    // after it was stored, so the end of the index is enough, however large it grows.
    QStringList RecentLines(const QString &lineStart) const;
    // The first part of each of the newest lines of the index.
    QSet<QString> RecentFirstParts() const;
    // Whether the text file diskName holds exactly these bytes.
    bool FileHolds(const QString &diskName, const QByteArray &contents) const;

    // What a crash left half done, put right: a last index line that lacks only its line end
    // is closed and one cut short is dropped; then a working file is renamed to its own name
    // when a line names it and removed when none does.
    struct Recovery
    {
        QStringList finished;   // texts whose store was completed
        QStringList undone;     // texts whose store was taken back
        std::optional<RuntimeError> error;
    };
    Recovery FinishInterruptedStore();

    // The index file under whatever letter case it has on disk; the given spelling when there
    // is none.
    QString IndexPath() const;
    const QString &Folder() const { return m_folder; }
    // The name of the text file a line gives: its last part.
    static QString DiskFileOf(const QString &line) { return MessageIndexFile::DiskFileOf(line); }

private:
    // Where a new line goes: the end of the last line that is whole, and what closes that line
    // when it lacks its line end.
    struct Tail
    {
        qint64 end = 0;
        QByteArray closing;
    };
    std::optional<Tail> ReadTail(QFile &index) const;
    bool IsWholeLine(const QByteArray &raw) const;
    QList<QByteArray> RecentRawLines() const;
    std::optional<RuntimeError> AppendIndexLine(const QString &line, qint64 &sizeBefore);
    void Observe(Step step) const;

    QString m_folder;
    MessageIndexFile::Shape m_shape;
    StepObserver m_observer;
};
