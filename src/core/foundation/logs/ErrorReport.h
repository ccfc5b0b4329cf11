#pragma once

#include "RuntimeError.h"

#include <QString>

class IUserPrompt;
class Localisation;

// The texts every error handler builds, in the program's three shapes, and the explanation
// added after a failure on a file. Handlers pick the channel: queued (cErrorQueue), at once
// (ShowErrorNow) or the error log.
namespace ErrorReport
{
inline const QString UnknownFileName = QStringLiteral("<Unknown file name>");

// The explanation for a file error: disk full (61) or no write access (70, 75, 76); an
// empty text for any other number.
QString FileErrorText(const Localisation &texts, int errorNumber, const QString &fileName);

// Why the error happened, in the user's language: the table's reason for a classic
// description, any other description as it stands.
QString Reason(const Localisation &texts, const RuntimeError &error);

// Shape 1: a localised "(cFile.Save) Error '%0': %1." by its string id.
QString Localised(const Localisation &texts, int formatId, const RuntimeError &error);

// Shape 2: "(procedure) Error 'number': description." for a procedure named in code.
QString Plain(const QString &procedure, const RuntimeError &error);
// The same for a box the user reads: the reason in the user's language.
QString Plain(const Localisation &texts, const QString &procedure, const RuntimeError &error);

// Shape 3, for a full disk: the localised "(...) Error: Not enough disk space.", CR LF and the
// localised consequence with %0 filled ("Due to this error, the file %0 can not be saved.").
QString DiskFull(const Localisation &texts, int reportId, int consequenceId, const QString &consequenceArgument = QString());

// A report of shape 1 or 2 about a file, followed by CR LF and the file explanation.
QString WithFileExplanation(const Localisation &texts, const QString &report, int errorNumber, const QString &fileName);

// The immediate channel: a box titled "Error " and the number, with an OK button.
void ShowErrorNow(IUserPrompt *prompt, const QString &report, int errorNumber);
}
