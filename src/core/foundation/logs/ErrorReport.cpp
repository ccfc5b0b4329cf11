/*
 * Builds the texts that tell the user about an error, and can show one at once. Reason turns an
 * error into words in the current language, and both Localised and the Plain that takes the texts
 * rely on it. FileErrorText explains the few numbers that concern disk space or access, and
 * WithFileExplanation puts that below a report already built.
 */
#include "ErrorReport.h"

#include "l10n/Localisation.h"
#include "desktop/UserPrompt.h"
#include "text/FormatMsg.h"
#include "text/TextHelpers.h"

#include <algorithm>
#include <iterator>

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

// The reasons of the error numbers, in the user's language; the last one is that of any
// number not listed.
struct ReasonText
{
    int number;
    int id;
};
// Pairs each number with its string id. A number added here needs its text in the language tables
// too; otherwise the error's own description is shown.
constexpr ReasonText ReasonTexts[] = {
    {RuntimeError::InvalidProcedureCall, 4765}, {RuntimeError::Overflow, 4766},
    {RuntimeError::OutOfMemory, 4767},          {RuntimeError::SubscriptOutOfRange, 4768},
    {RuntimeError::TypeMismatch, 4769},         {RuntimeError::BadFileNameOrNumber, 4770},
    {RuntimeError::FileNotFound, 4771},         {RuntimeError::BadFileMode, 4772},
    {RuntimeError::FileAlreadyOpen, 4773},      {RuntimeError::DeviceIoError, 4774},
    {RuntimeError::FileAlreadyExists, 4775},    {RuntimeError::DiskFull, 4776},
    {RuntimeError::InputPastEndOfFile, 4777},   {RuntimeError::TooManyFiles, 4778},
    {RuntimeError::DeviceUnavailable, 4779},    {RuntimeError::PermissionDenied, 4780},
    {RuntimeError::DiskNotReady, 4781},         {RuntimeError::PathFileAccessError, 4782},
    {RuntimeError::PathNotFound, 4783},         {RuntimeError::PrinterError, 4784},
    {RuntimeError::InvalidPortNumber, 4785}};
constexpr int OtherReason = 4786;
}

// Disk full (61) with its classic description is looked up and gives text 4776. The same number
// with any other description skips the table, so details put there by the code that raised the
// error are kept.
QString Reason(const Localisation &texts, const RuntimeError &error)
{
    // A description of its own (not the classic one of its number) is told as it stands.
    if (error.description != RuntimeErrorDescription(error.number))
        return error.description;
    const auto *reason = std::find_if(std::begin(ReasonTexts), std::end(ReasonTexts),
                                      [&error](const ReasonText &r) { return r.number == error.number; });
    const QString text = texts.LoadResString(reason == std::end(ReasonTexts) ? OtherReason : reason->id);
    // A string id without a text must not leave the user with an empty reason.
    return text.isEmpty() ? error.description : text;
}

QString FileErrorText(const Localisation &texts, int errorNumber, const QString &fileName)
{
    switch (errorNumber) {
    case RuntimeError::DiskFull:
        // The name's closing quote is added here, so the localised text before it has to end with
        // the opening one. The same goes for the access message below.
        return texts.LoadResString(CouldNotSaveFile) + fileName + QStringLiteral("'.") + CrLf
            + texts.LoadResString(MessageNotSavedLowDisk) + CrLf + texts.LoadResString(ProvideMoreSpace);
    case RuntimeError::PermissionDenied:
    case RuntimeError::PathFileAccessError:
    case RuntimeError::PathNotFound:
        return texts.LoadResString(CouldNotOpenFile) + fileName + QStringLiteral("'.") + CrLf
            + texts.LoadResString(CheckWriteAccess);
    default:
        // Callers can tell by the empty text that the number has no explanation.
        return QString();
    }
}

QString Localised(const Localisation &texts, int formatId, const RuntimeError &error)
{
    // The number fills %0 and the reason %1, so every format text used here has to keep that
    // order.
    return FormatMsg(texts.LoadResString(formatId), {QString::number(error.number), Reason(texts, error)});
}

QString Plain(const QString &procedure, const RuntimeError &error)
{
    return QStringLiteral("(%1) Error '%2': %3.").arg(procedure, QString::number(error.number), error.description);
}

QString Plain(const Localisation &texts, const QString &procedure, const RuntimeError &error)
{
    // The localised reason takes the place of the description, and the other Plain does the
    // formatting, so both give the same shape.
    return Plain(procedure, RuntimeError{error.number, Reason(texts, error)});
}

QString DiskFull(const Localisation &texts, int reportId, int consequenceId, const QString &consequenceArgument)
{
    return texts.LoadResString(reportId) + CrLf + FormatMsg(texts.LoadResString(consequenceId), {consequenceArgument});
}

QString WithFileExplanation(const Localisation &texts, const QString &report, int errorNumber, const QString &fileName)
{
    // An empty file name is replaced by a fixed text, so that the quotes in the explanation are
    // not left empty.
    return report + CrLf + FileErrorText(texts, errorNumber, fileName.isEmpty() ? UnknownFileName : fileName);
}

void ShowErrorNow(IUserPrompt *prompt, const QString &report, int errorNumber)
{
    // Without a prompt nothing is shown and the report is dropped.
    if (prompt)
        prompt->Show(report, QStringLiteral("Error ") + QString::number(errorNumber), PromptButtons::Ok);
}
}
