#pragma once

#include "OutboxIndexLine.h"
#include "StoredOutboxLine.h"

#include "logs/RuntimeError.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

// The sent-items index "OUT.IDX" of one folder: where it is, how it reads and how it is
// written back. It is read whole into memory, changed there and rewritten whole, through a
// temporary file that takes its name only once complete, so a crash or a full disk keeps the
// old index.
class OutboxIndex
{
public:
    // The index in folder under whatever letter case it has on disk, or where a new one goes;
    // empty while no folder is known.
    static QString PathIn(const QString &folder);

    explicit OutboxIndex(QString path) : m_path(std::move(path)) {}

    const QString &Path() const { return m_path; }
    // Reads the file; a missing one reads as an index without lines.
    std::optional<RuntimeError> Load();
    // The text as read and changed, decoded.
    const QString &Text() const { return m_text; }
    // Its lines without their line ends, empty ones too.
    QList<QStringView> Lines() const;

    // What a change makes of one updatable line: nothing when the line is not the one meant,
    // else the line's new text (which may be the old one: the line is still counted).
    using Change = std::function<std::optional<QString>(const StoredOutboxLine &line)>;
    // Applies change to every updatable line, or only up to the first it takes unless all.
    // Lines too short to update stay as they are; empty lines go once a line is taken. Gives
    // the number of lines taken.
    int Update(const Change &change, bool all);
    // Field valueField, blanks around it removed, of the first line of at least 8 fields
    // whose field keyField, blanks around it removed, is key; nothing when there is none or
    // it has no such field.
    std::optional<QString> Value(int keyField, const QString &key, int valueField) const;
    // Whether a line of the program's length carries the file name fileName.
    bool Lists(const QString &fileName) const;
    // Removes the first line whose file name is fileName exactly; false when there is none.
    bool Remove(const QString &fileName);
    // A new line at the end; a last line without its line end is ended first, not joined.
    void Append(const OutboxIndexLine &line);

    bool Changed() const { return m_changed; }
    // Writes the index whole when it changed.
    std::optional<RuntimeError> Save();

private:
    QString m_path;
    QString m_text;
    bool m_changed = false;
};
