#pragma once

#include <QStringList>

class QFile;
class QString;

// Forces what was written to an open file onto the disk, so that it survives a crash or a
// power cut. False when the system refused.
bool SyncToDisk(QFile &file);

// Forces a folder's list of names onto the disk, so that a file just created or renamed into
// it is still found after a crash. False when the system refused.
bool SyncFolderToDisk(const QString &folder);

// Forces every file written into the folders of these files onto the disk, at one call for each
// file system however many were written: the cost of one sync for a whole batch of files.
// False when the system refused.
bool SyncWrittenFiles(const QStringList &files);
