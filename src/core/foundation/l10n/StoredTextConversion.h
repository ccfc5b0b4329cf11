#pragma once

#include "logs/RuntimeError.h"
#include "text/TextCodec.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The files of the crew's own text (the settings, the address book, the sent items, the
// function-key messages) are kept in the code page of the interface's language. A change of
// language moves them to the new one, all or none: every file is read and checked first, and
// a letter the new code page has no byte for stops the change before anything is written.
namespace StoredTextConversion
{
// Where a line of a file stands, for the crew (the address-book entry, the sent message),
// and what the crew can do about a text there that the new code page cannot hold.
struct Place
{
    QString text;
    QString advice;
};

struct TextFile
{
    QString path;
    // Given the file's lines and the index of the line.
    std::function<Place(const QStringList &lines, qsizetype line)> place;
};

// A place and the letters there that the new code page cannot hold, each once, blanks between.
struct Unholdable
{
    QString place;
    QString letters;
    QString advice;
};

struct ConvertedFile
{
    QString path;
    QByteArray oldDigest;   // of the bytes it holds now, so a file changed since is left alone
    QByteArray bytes;       // its bytes in the new code page
};

struct FileError
{
    QString path;
    RuntimeError error;
};

struct Plan
{
    QList<Unholdable> unholdable;       // in the order of the files and their lines
    std::optional<FileError> readError;
    QList<ConvertedFile> files;         // only those whose bytes change
    bool CanConvert() const { return unholdable.isEmpty() && !readError; }
};

// Reads and checks every file; a missing one is skipped. Nothing is written.
Plan Prepare(const QList<TextFile> &files, CodePage from, CodePage to);

QByteArray Digest(const QByteArray &bytes);
}
