#pragma once

#include "logs/RuntimeError.h"

#include <QByteArray>
#include <QString>
#include <optional>

// A folder of stored texts with an index file of one line per text, as the inbox and the EGC
// store keep them. Both the text and its line are forced onto the disk before Store returns, so
// the transceiver may then delete its copy. A crash leaves either no index line or a whole one
// whose file exists.
class IndexedFolder
{
public:
    // indexFileName: the spelling a new index gets; an existing one is found under any case.
    IndexedFolder(QString folder, QString indexFileName) : m_folder(std::move(folder)), m_indexFileName(std::move(indexFileName)) {}

    // Writes contents as the file diskName and then appends its index line. On an error
    // nothing of the text stays in the folder.
    std::optional<RuntimeError> Store(const QString &diskName, const QByteArray &contents, const QString &indexLine);

    // Whether one of the newest lines of the index begins with lineStart. A text whose delete
    // the transceiver never confirmed is met again only soon after it was stored, so the end
    // of the index is enough, however large the index grows.
    bool HoldsRecentLine(const QString &lineStart) const;

    // The index file under whatever letter case it has on disk; the given spelling when there
    // is none.
    QString IndexPath() const;
    const QString &Folder() const { return m_folder; }

private:
    std::optional<RuntimeError> AppendIndexLine(const QString &line);

    QString m_folder;
    QString m_indexFileName;
};
