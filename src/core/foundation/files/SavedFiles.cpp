/*
 * Writes a text to a file the user names and remembers its folder for the next time. SaveText
 * first refuses a text the code page cannot hold, then leaves the writing to WriteText and turns
 * its error into a message. The writing itself goes through the saver given to the constructor.
 */
#include "SavedFiles.h"

#include "DataFolders.h"
#include "PathHelpers.h"

#include "desktop/UserPrompt.h"
#include "l10n/Localisation.h"
#include "l10n/UnstorableText.h"
#include "logs/cErrorQueue.h"
#include "logs/ErrorReport.h"
#include "settings/SettingsTable.h"
#include "text/TextCodec.h"

#include <QFileInfo>

namespace
{
constexpr int ErrorTitle = 2544;
constexpr int TextNotSaved = 2796;
constexpr int SaveToFileDiskFull = 2797;
}

SavedFiles::SavedFiles(DataFolders &folders, SettingsTable &settings, const Localisation &texts, cErrorQueue &messages,
                       IUserPrompt *prompt, WholeFile::Saver saver)
    : m_folders(folders), m_settings(settings), m_texts(texts), m_messages(messages), m_prompt(prompt), m_saver(std::move(saver))
{
}

QString SavedFiles::StartFolder(const QString &startFolder) const
{
    return startFolder.isEmpty() ? m_folders.SavedFilesDir : startFolder;
}

std::optional<RuntimeError> SavedFiles::WriteText(const QString &path, const QString &text)
{
    // The write comes first, so a failed one leaves the remembered folder and the setting as they
    // were.
    if (std::optional<RuntimeError> error = m_saver(path, TextCodec::Encode(text, m_texts.TextCodePage())))
        return error;
    // The folder with its separator, as the settings file has always kept it.
    m_folders.SavedFilesDir = PathHelpers::AddBackslash(QFileInfo(path).path());
    m_settings.SetIniValue(QStringLiteral("[Saved files]"), m_folders.SavedFilesDir, true);
    return std::nullopt;
}

bool SavedFiles::SaveText(const QString &path, const QString &text)
{
    // The check must use the same code page as the encoding in WriteText, or it would vouch for a
    // different file.
    if (const QString refusal = UnstorableText::Refusal(m_texts, {text}, m_texts.TextCodePage()); !refusal.isEmpty()) {
        // Without a prompt the refusal shows only as false.
        if (m_prompt)
            m_prompt->Show(refusal, m_texts.LoadResString(ErrorTitle), PromptButtons::Ok);
        return false;
    }
    const std::optional<RuntimeError> error = WriteText(path, text);
    if (!error)
        return true;
    // A full disk gets its own text and is queued; other errors are shown at once.
    if (error->IsDiskFull()) {
        m_messages.PostMessageBox(ErrorReport::DiskFull(m_texts, SaveToFileDiskFull, TextNotSaved), m_texts.LoadResString(ErrorTitle));
    } else {
        const QString report = ErrorReport::Plain(QStringLiteral("CommonDialogs.SaveToFile"), *error);
        ErrorReport::ShowErrorNow(m_prompt, ErrorReport::WithFileExplanation(m_texts, report, error->number, path), error->number);
    }
    return false;
}
