#include "ErrorReport.h"

#include "l10n/Localisation.h"
#include "desktop/UserPrompt.h"
#include "text/FormatMsg.h"
#include "text/TextHelpers.h"

namespace ErrorReport
{
namespace
{
using TextHelpers::CrLf;

enum TextId
{
    CouldNotSaveFile = 2807,
    MessageNotSavedLowDisk = 2808,
    ProvideMoreSpace = 2809,
    CouldNotOpenFile = 2810,
    CheckWriteAccess = 2811
};
}

QString FileErrorText(const Localisation &texts, int errorNumber, const QString &fileName)
{
    switch (errorNumber) {
    case RuntimeError::DiskFull:
        return texts.LoadResString(CouldNotSaveFile) + fileName + QStringLiteral("'.") + CrLf
            + texts.LoadResString(MessageNotSavedLowDisk) + CrLf + texts.LoadResString(ProvideMoreSpace);
    case RuntimeError::PermissionDenied:
    case RuntimeError::PathFileAccessError:
    case RuntimeError::PathNotFound:
        return texts.LoadResString(CouldNotOpenFile) + fileName + QStringLiteral("'.") + CrLf
            + texts.LoadResString(CheckWriteAccess);
    default:
        return QString();
    }
}

QString Localised(const Localisation &texts, int formatId, const RuntimeError &error)
{
    return FormatMsg(texts.LoadResString(formatId), {QString::number(error.number), error.description});
}

QString Plain(const QString &procedure, const RuntimeError &error)
{
    return QStringLiteral("(%1) Error '%2': %3.").arg(procedure, QString::number(error.number), error.description);
}

QString DiskFull(const Localisation &texts, int reportId, int consequenceId, const QString &consequenceArgument)
{
    return texts.LoadResString(reportId) + CrLf + FormatMsg(texts.LoadResString(consequenceId), {consequenceArgument});
}

QString WithFileExplanation(const Localisation &texts, const QString &report, int errorNumber, const QString &fileName)
{
    return report + CrLf + FileErrorText(texts, errorNumber, fileName.isEmpty() ? UnknownFileName : fileName);
}

void ShowErrorNow(IUserPrompt *prompt, const QString &report, int errorNumber)
{
    if (prompt)
        prompt->Show(report, QStringLiteral("Error ") + QString::number(errorNumber), PromptButtons::Ok);
}
}
