/*
 * Moves text between strings and files: paths are first matched to what is on disk without regard
 * to case, and TextCodec converts the text on its way in and out. Load keeps silent about
 * failures, while Save hands them to ReportSaveFailure, which queues a message for the user.
 */
#include "cFile.h"

#include "FileLookup.h"

#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "logs/ErrorReport.h"
#include "text/TextCodec.h"

#include <QFileInfo>

namespace
{
enum TextId
{
    DiskFullTitle = 2544,          // "Error"
    ErrorTitle = 2546,             // "Error"
    NotEnoughDiskSpace = 2559,     // "(cFile.Save) Error: Not enough disk space."
    FileNotSaved = 2571,           // "Due to this error, the file %0 can not be saved."
    SaveFailed = 2572              // "(cFile.Save) Error '%0': %1."
};
}

cFile::cFile(const Localisation &texts, cErrorQueue &queue, WholeFile::Saver save)
    : m_texts(texts), m_queue(queue), m_save(std::move(save))
{
}

std::optional<QString> cFile::Load(const QString &path) const
{
    const WholeFile::ReadResult read = WholeFile::Load(FileLookup::ResolvePathIgnoringCase(path));
    // A file of no bytes gives the same answer as a missing one, so a caller cannot tell them
    // apart here.
    if (read.error || read.contents.isEmpty())
        return std::nullopt;
    return TextCodec::Decode(read.contents);
}

bool cFile::Save(const QString &path, const QString &text, bool overwrite)
{
    // Saving Data.txt where only data.txt exists replaces data.txt instead of adding a second
    // file.
    const QString target = FileLookup::ResolvePathIgnoringCase(path);
    std::optional<RuntimeError> error;
    if (!overwrite && QFileInfo::exists(target))
        error = RuntimeError::FromNumber(RuntimeError::FileAlreadyExists);
    else
        error = m_save(target, TextCodec::Encode(text));
    if (!error)
        return true;
    // The message names the path as the caller wrote it, not the spelling found on disk.
    ReportSaveFailure(path, *error);
    return false;
}

void cFile::ReportSaveFailure(const QString &path, const RuntimeError &error)
{
    if (error.IsDiskFull()) {
        m_queue.PostMessageBox(ErrorReport::DiskFull(m_texts, NotEnoughDiskSpace, FileNotSaved, path),
                               m_texts.LoadResString(DiskFullTitle), 0);
        return;
    }
    m_queue.PostMessageBox(ErrorReport::WithFileExplanation(m_texts, ErrorReport::Localised(m_texts, SaveFailed, error),
                                                            error.number, path),
                           m_texts.LoadResString(ErrorTitle), 0);
}

bool cFile::FileExists(const QString &path) const
{
    return QFileInfo(FileLookup::ResolvePathIgnoringCase(path)).isFile();
}
