#pragma once

#include "files/FileStamp.h"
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
// The logs are the program's record, not the crew's text: one the new code page cannot hold
// is set aside whole under a name that says its code page, and a new one begins.
namespace StoredTextConversion
{
// Where a line of a file stands, for the crew (the address-book entry, the sent message),
// and what the crew can do about a text there that the new code page cannot hold.
struct Place
{
    QString text;
    QString advice;
};

enum class Handling
{
    ConvertOrRefuse,
    ConvertOrSetAside
};

struct TextFile
{
    QString path;
    // Given the file's lines and the index of the line. Called away from the windows' thread.
    std::function<Place(const QStringList &lines, qsizetype line)> place;
    Handling handling = Handling::ConvertOrRefuse;
    // A file the program only ever creates whole, never changes in place nor reads back for
    // its own work (a sent message): it may be rewritten ahead of the others.
    bool ahead = false;
};

// A place and the letters there that the new code page cannot hold, each once, blanks between.
struct Unholdable
{
    QString place;
    QString letters;
    QString advice;
};

// Letters found missing at a place, as found, before they are gathered by place.
struct Missing
{
    Place place;
    QString letters;
};

struct FileError
{
    QString path;
    RuntimeError error;
};

// One file's part in a change of code page. Its bytes keep their number either way.
struct Step
{
    enum class Kind : qint32
    {
        Convert = 0,    // rewritten in place in the new code page
        SetAside = 1    // renamed to asidePath as it is
    };
    Kind kind = Kind::Convert;
    QString path;
    QString asidePath;
    QByteArray oldDigest;   // of the bytes it held when it was read
    QByteArray newDigest;   // of its bytes in the new code page (Convert)

    bool operator==(const Step &) const = default;
};

// What reading one file found.
struct FileCheck
{
    std::optional<FileStamp> stamp;   // none: there was no file
    std::optional<Step> step;         // none: its bytes are the same in both code pages
    QByteArray oldBytes;              // for a Convert step, as read
    QByteArray newBytes;
    QList<Missing> missing;
    std::optional<FileError> error;
};
FileCheck CheckFile(const TextFile &file, CodePage from, CodePage to);
// The same for bytes already read, with the stamp they were read under.
FileCheck CheckBytes(const TextFile &file, QByteArray contents, const FileStamp &stamp, CodePage from, CodePage to);

// The missing letters gathered by place, places in the order found.
QList<Unholdable> ByPlace(const QList<Missing> &missing);

// What tells a file's bytes apart, for a journal of the change.
QByteArray Digest(const QByteArray &bytes);

// Where a log in the code page is set aside: "RemoteLog-1251.txt" beside "RemoteLog.txt",
// or "RemoteLog-1251 (2).txt" and on when that is taken.
QString AsideName(const QString &path, CodePage page);
}
