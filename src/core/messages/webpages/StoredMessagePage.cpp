/*
 * Turns one stored message file into HTML, or into a notice that it does not exist. The page
 * classes check a requested name with IsMessageName and then against their index, and pass the
 * outcome to Page as listed; a file is read only when that is true.
 */
#include "StoredMessagePage.h"

#include "PageTable.h"

#include "files/PathHelpers.h"
#include "files/WholeFile.h"
#include "l10n/Localisation.h"
#include "text/FormatMsg.h"
#include "text/TextCodec.h"
#include "text/TextHelpers.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace
{
enum TextId
{
    DoesNotExist = 2574,
    ManuallyDeleted = 2575
};
}

namespace StoredMessagePage
{
bool IsMessageName(const QString &name, const QString &extension)
{
    // The pattern must match the whole name, so a path separator or a second dot fails it.
    // "26121301.in" matches and captures "in".
    static const QRegularExpression dated(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{8,}\\.([A-Za-z]+)")));
    const QRegularExpressionMatch match = dated.match(name);
    return match.hasMatch() && match.captured(1).compare(extension, Qt::CaseInsensitive) == 0;
}

QString Page(const QString &folder, const QString &name, bool listed, const Localisation &texts, QString &fullPath)
{
    fullPath = PathHelpers::AddBackslash(folder) + name;
    if (listed && QFileInfo(fullPath).isFile()) {
        const WholeFile::ReadResult read = WholeFile::Load(fullPath);
        if (!read.error) {
            // Read as the viewer reads it, in the code page of the language the page is served in.
            const QString text = TextHelpers::NormaliseCrLf(TextCodec::Decode(read.contents, texts.TextCodePage()));
            // Escaping comes first: the other way round, the "<br>" itself would be shown as text.
            return PageTable::Cell(text).replace(TextHelpers::CrLf, QStringLiteral("<br>"));
        }
    }
    return FormatMsg(texts.LoadResString(DoesNotExist), {PageTable::Cell(fullPath)}) + TextHelpers::CrLf +
           texts.LoadResString(ManuallyDeleted);
}
}
