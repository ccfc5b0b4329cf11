/*
 * Answers questions about paths whose letter case may differ from the disk's. Both tests end in
 * Exists, which tells absence, a plain no, from a real failure, which it shows. GetFileContent
 * runs the file test first, so an absent file gives an empty text without a message and only a
 * failed read reaches the queue. The texts and the queue are held by reference and must outlive
 * the object.
 */
#include "PathHelpers.h"

#include "FileLookup.h"
#include "WholeFile.h"

#include "logs/cErrorQueue.h"
#include "logs/ErrorReport.h"
#include "text/TextCodec.h"

#include <QDir>
#include <filesystem>
#include <system_error>

PathHelpers::PathHelpers(IUserPrompt *prompt, const Localisation &texts, cErrorQueue &messages)
    : m_prompt(prompt)
    , m_texts(texts)
    , m_messages(messages)
{
}

QString PathHelpers::AddBackslash(const QString &path)
{
    const QChar separator = QDir::separator();
    if (path.endsWith(separator) || path.endsWith(u'/'))
        return path;
    return path + separator;
}

bool PathHelpers::CheckFileExists(const QString &path) const
{
    return Exists(path, EntryKind::File, QStringLiteral("CheckFileExists"));
}

bool PathHelpers::CheckDirExists(const QString &path) const
{
    return Exists(path, EntryKind::Folder, QStringLiteral("CheckDirExists"));
}

// The path is resolved for the test, but the message names it as the caller gave it. The procedure
// name goes into the report, so the user sees which test failed.
bool PathHelpers::Exists(const QString &path, EntryKind kind, const QString &procedure) const
{
    const QString resolved = FileLookup::ResolvePathIgnoringCase(path);
    // With an error code passed in, status reports a failure there and does not throw.
    std::error_code error;
    // A missing entry or a missing folder on the way is no error; anything else (a loop of
    // links, a name too long, no access to a folder on the way) is.
    const std::filesystem::file_status status = std::filesystem::status(resolved.toStdU16String(), error);
    // This has to come before the test of error, which a missing entry may set as well.
    if (status.type() == std::filesystem::file_type::not_found)
        return false;
    if (error) {
        const RuntimeError failure = RuntimeError::FromErrno(error.default_error_condition().value(), resolved);
        ErrorReport::ShowErrorNow(m_prompt,
                                  ErrorReport::WithFileExplanation(m_texts, ErrorReport::Plain(m_texts, procedure, failure),
                                                                   failure.number, path),
                                  failure.number);
        return false;
    }
    // For File, whatever exists and is no folder counts. Links are followed, so a link to a folder
    // is a folder.
    return (kind == EntryKind::Folder) == std::filesystem::is_directory(status);
}

QString PathHelpers::GetFileContent(const QString &path) const
{
    if (!CheckFileExists(path))
        return QString();
    const WholeFile::ReadResult file = WholeFile::Load(FileLookup::ResolvePathIgnoringCase(path));
    if (file.error) {
        const RuntimeError &failure = *file.error;
        m_messages.PostMessageBox(ErrorReport::WithFileExplanation(m_texts, ErrorReport::Plain(m_texts, QStringLiteral("GetFileContent"), failure),
                                                                   failure.number, path),
                                  QStringLiteral("Error ") + QString::number(failure.number));
        return QString();
    }
    return TextCodec::Decode(file.contents);
}
