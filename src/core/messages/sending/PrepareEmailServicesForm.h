#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class IUserPrompt;
class Localisation;

// What the service-provider window needs when it opens: the provider names of "isp.dat" in
// the data folder, in file order, and a copy of the file as "newisp.dat" beside it (an older
// copy is replaced). Nothing, after the error has been shown at once, when the file cannot
// be read or the copy cannot be written: the window then does not open.
std::optional<QStringList> PrepareEmailServicesForm(const QString &dataPath, IUserPrompt *prompt, const Localisation &texts);
