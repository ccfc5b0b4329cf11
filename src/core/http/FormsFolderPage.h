#pragma once

#include <QByteArray>
#include <QString>

// A page file of the electronic-forms folder by the path of a request. The path is
// percent-decoded once and must name a file inside the folder: "..", ".", empty segments,
// "\", a drive or an absolute path, control characters and links that lead out of the
// folder are not followed. The answer names only the path asked for, never where the folder
// is.
namespace FormsFolderPage
{
struct Page
{
    bool found = false;
    QByteArray bytes;    // the file's bytes when found
    QString name;        // the name below the folder, decoded
    QString notFound;    // the "404:" text when not found, already safe to show
};

// path: the request's path without the query; "/" and an empty path give "index.htm".
Page Load(const QString &formsFolder, const QString &path);
}
