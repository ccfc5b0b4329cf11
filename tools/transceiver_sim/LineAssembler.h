#pragma once

#include <QByteArray>

#include <optional>

// Cuts the bytes coming over the link into command lines, or, after an upload command,
// into the announced number of file bytes. A line ends at CR, LF or CR LF. A CR that is
// the last byte received so far ends its line at once; an LF arriving right after it is
// then reported separately, so that the line's exact ending can still be completed.
// An upload command ("tr ...") ends at its CR alone: the file follows directly and may
// itself begin with LF.
class LineAssembler
{
public:
    struct Item
    {
        enum class Kind
        {
            Line,          // bytes: the line, lineEnd: what ended it
            Upload,        // bytes: the complete uploaded file
            SwallowedLf    // the LF of a CR LF whose CR ended the previous line
        };
        Kind kind;
        QByteArray bytes;
        QByteArray lineEnd;
    };

    void Append(const QByteArray &bytes);
    std::optional<Item> Next();
    void ExpectUpload(qsizetype size);
    void Reset();

private:
    QByteArray m_buffer;
    QByteArray m_upload;
    qsizetype m_uploadRemaining = -1;
    bool m_lineEndedAtCr = false;
};
