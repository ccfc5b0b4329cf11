#pragma once

#include "OutboxIndexLine.h"
#include "StoredOutboxLine.h"

#include "logs/RuntimeError.h"
#include "text/TextCodec.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <unordered_map>

// The sent-items index "OUT.IDX" of one folder: where it is, how it reads and how it is
// written back. It is read whole into memory, changed there line by line and rewritten
// whole, through a temporary file that takes its name only once complete, so a crash or a
// full disk keeps the old index. One copy may take many changes (the reports of a whole
// reply): a line is found by its Ref.No. without reading every line, and the file is
// written once. Its text is in the code page of the interface's language, as the message
// files are.
class OutboxIndex
{
public:
    // The index in folder under whatever letter case it has on disk, or where a new one goes;
    // empty while no folder is known.
    static QString PathIn(const QString &folder);

    OutboxIndex(QString path, CodePage page) : m_path(std::move(path)), m_page(page) {}

    const QString &Path() const { return m_path; }
    // Reads the file; a missing one reads as an index without lines.
    std::optional<RuntimeError> Load();
    // The text as read from the file, decoded.
    const QString &Text() const { return m_text; }
    // The lines as they stand, without their line ends, empty ones too.
    const QStringList &Lines();

    // What a change makes of one updatable line: nothing when the line is not the one meant,
    // else the line's new text (which may be the old one: the line is still counted).
    using Change = std::function<std::optional<QString>(const StoredOutboxLine &line)>;
    // Applies change to every updatable line, or only up to the first it takes unless all.
    // Lines too short to update stay as they are; empty lines go once a line is taken. Gives
    // the number of lines taken.
    int Update(const Change &change, bool all);
    // The same, offering change only the lines whose Ref.No. is refNo exactly.
    int UpdateByRefNo(const QString &refNo, const Change &change, bool all);
    // The updatable lines whose Ref.No. is refNo exactly, in file order.
    QList<int> UpdatableWithRefNo(const QString &refNo);
    // One of those lines as it stands now.
    const StoredOutboxLine &Line(int line) const { return m_fields.at(line); }
    // Applies change to that one line; 1 when it took it.
    int UpdateLine(int line, const Change &change) { return TakeFrom({line}, change, false); }
    // Field valueField, blanks around it removed, of the first line of at least 8 fields
    // whose field keyField, blanks around it removed, is key; nothing when there is none or
    // it has no such field.
    std::optional<QString> Value(int keyField, const QString &key, int valueField);
    // Whether a line of the program's length carries the file name fileName.
    bool Lists(const QString &fileName);
    // Removes the first line whose file name is fileName exactly; false when there is none.
    bool Remove(const QString &fileName);
    // A new line at the end; a last line without its line end is ended first, not joined.
    void Append(const OutboxIndexLine &line);

    bool Changed() const { return m_changed; }
    // Writes the index whole when it changed.
    std::optional<RuntimeError> Save();

private:
    // The lines and their fields, made from the text when first needed.
    void SplitLines();
    // The lines whose Ref.No. is key once blanks around it are removed, in file order.
    const QList<int> &LinesWithRefNo(const QString &key);
    // Takes one line: its new text, and what follows from taking it.
    void Take(int line, const QString &text);
    void Forget(int line);
    void Remember(int line);
    int TakeFrom(const QList<int> &candidates, const Change &change, bool all);

    QString m_path;
    CodePage m_page;
    QString m_text;
    bool m_split = false;
    QStringList m_lines;
    QList<StoredOutboxLine> m_fields;   // of each line, reading its text in m_lines
    qsizetype m_linesRead = 0;          // the lines that came from the file; the rest are appended
    bool m_hasEmptyLines = false;
    bool m_rewrite = false;             // written line by line, not as the file and what was appended
    bool m_dropEmptyLines = false;
    bool m_changed = false;
    // The lines of each Ref.No.; a standard map, which finds short keys faster here.
    std::optional<std::unordered_map<QString, QList<int>>> m_byRefNo;
};
