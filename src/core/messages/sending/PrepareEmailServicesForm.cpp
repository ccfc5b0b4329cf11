/*
 * Loads the provider file once, writes the same bytes to the copy and then takes the names from
 * them. The copy comes before the names, so names are given only when both files are in place.
 */
#include "PrepareEmailServicesForm.h"

#include "files/FileLookup.h"
#include "files/WholeFile.h"
#include "logs/ErrorReport.h"
#include "les_isp/IspList.h"
#include "text/TextCodec.h"
#include "text/TextHelpers.h"

namespace
{
const QString CopyName = QStringLiteral("newisp.dat");

void ShowError(IUserPrompt *prompt, const Localisation &texts, const RuntimeError &error, const QString &path)
{
    const QString report = ErrorReport::Plain(QStringLiteral("ShowEmailServicesForm"), error);
    ErrorReport::ShowErrorNow(prompt, ErrorReport::WithFileExplanation(texts, report, error.number, path), error.number);
}
}

std::optional<QStringList> PrepareEmailServicesForm(const QString &dataPath, IUserPrompt *prompt, const Localisation &texts)
{
    // The name is looked up without regard to case, as the file may be spelt differently on a
    // case-sensitive file system.
    const QString path = FileLookup::ResolveIgnoringCase(dataPath, IspList::FileName);
    const WholeFile::ReadResult read = WholeFile::Load(path);
    if (read.error) {
        ShowError(prompt, texts, *read.error, path);
        return std::nullopt;
    }
    const QString copyPath = FileLookup::ResolveIgnoringCase(dataPath, CopyName);
    // The raw bytes are saved before any decoding, so the copy does not depend on the code page.
    if (const auto error = WholeFile::Save(copyPath, read.contents)) {
        ShowError(prompt, texts, *error, copyPath);
        return std::nullopt;
    }

    // The first line is the version line; an empty line gives an empty name.
    QStringList names;
    const QStringList lines = TextHelpers::FileLines(TextCodec::Decode(read.contents));
    // Three lines give two names, and names[0] belongs to lines[1]. A file with no line after the
    // first gives an empty list, which is not the same as nullopt.
    for (qsizetype n = 1; n < lines.size(); ++n)
        names << TextHelpers::GetField(1, QStringLiteral("|"), lines[n]);
    return names;
}
