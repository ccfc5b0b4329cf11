#pragma once

#include "logs/RuntimeError.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// An index of stored texts as the inbox and the EGC folder keep it: one line per text, its
// fields joined by ":", a read mark ("Yes" or "No") and the name of the text's file last.
// The index is read whole, changed line by line and written whole through a temporary file,
// so a failure leaves the old one. Each line keeps its own line end, and a line that is not
// changed is written back as it was read.
class MessageIndexFile
{
public:
    // What the lines of one index look like.
    struct Shape
    {
        QString fileName;    // the spelling a new index gets; one under any other case is the same file
        int parts;           // a whole line splits into this many parts at ":"
        int readMarkPart;    // the read mark's part, counted from 0
        QString extension;   // of the text files the lines name
    };

    static inline const QChar Separator = QLatin1Char(':');
    static inline const QString ReadMark = QStringLiteral("Yes");
    static inline const QString UnreadMark = QStringLiteral("No");

    // The index of shape in folder under whatever letter case it has on disk, or where a new
    // one goes; empty while no folder is known.
    static QString PathIn(const QString &folder, const Shape &shape);
    // The parts of a line, cut at every ":".
    static QList<QStringView> Parts(QStringView line) { return line.split(Separator); }
    // The name of the text file a line gives: its last part.
    static QString DiskFileOf(QStringView line);
    // A value as a part of a line holds it: ":" and control characters become blanks, so
    // text from the transceiver never changes the shape of the line.
    static QString Field(const QString &value);
    static QString Join(const QStringList &parts) { return parts.join(Separator); }
    // Whether a read mark reads "No", in any letter case.
    static bool IsUnread(QStringView mark) { return mark.compare(UnreadMark, Qt::CaseInsensitive) == 0; }

    MessageIndexFile(const QString &folder, Shape shape);

    const QString &Path() const { return m_path; }
    const Shape &LineShape() const { return m_shape; }
    // Reads the file; a missing one reads as an index without lines.
    std::optional<RuntimeError> Load();
    // Reads the file, as a list does: a missing one is created empty, under the name the
    // shape gives.
    std::optional<RuntimeError> LoadOrCreate();

    qsizetype LineCount() const { return m_lines.size(); }
    // Line number line without its line end.
    const QString &Line(qsizetype line) const { return m_lines.at(line); }
    const QStringList &Lines() const { return m_lines; }
    // The parts of every line that splits into at least the parts of a whole line, cut to
    // that many: a line cut short (a crash while it was written, a hand edit) is passed over.
    QList<QStringList> WholeLines() const;
    // Gives the line new text; its line end stays.
    void SetLine(qsizetype line, const QString &text);
    void RemoveLine(qsizetype line);

    // The text stored as diskFile was read: a line whose last part is diskFile (same case)
    // and whose read mark reads "No" gets "Yes". False when no line changed.
    bool MarkRead(const QString &diskFile);
    // Every line that ends with diskFile, letter case ignored, gets "No" as its read mark and
    // exactly the parts of the shape (missing ones empty, extra ones dropped).
    bool MarkUnread(const QString &diskFile);
    // Removes the first line whose last part is diskFile exactly. False when there is none.
    bool RemoveFirst(const QString &diskFile);

    bool Changed() const { return m_changed; }
    // Writes the index whole when it changed.
    std::optional<RuntimeError> Save();

private:
    // Offers change the parts of every line that ends with diskFile; a line whose parts it
    // changes (returning true) is joined again.
    template <typename Change>
    bool ChangeLinesEndingWith(const QString &diskFile, Qt::CaseSensitivity sensitivity, Change change);

    QString m_path;
    Shape m_shape;
    QStringList m_lines;
    QStringList m_ends;   // the line end each line had, empty for a last line without one
    bool m_changed = false;
};
