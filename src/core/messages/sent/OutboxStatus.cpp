/*
 * Translates stored states for display and appends error codes to them.
 */
#include "OutboxStatus.h"

#include "l10n/Localisation.h"

#include <QStringList>

namespace
{
constexpr int FirstStatusTextId = 3001;
}

QString OutboxStatus::Shown(const QString &stored, const Localisation &texts)
{
    // In the order of their string ids.
    static const QStringList Vocabulary{Initiated, Sending, Delivered, ConfReq, ConfOk, Failed, PcCleared, MesCleared, None};
    // Place in the list gives the id: Delivered is at 2, so 3001 + 2 = 3003. A new entry must
    // follow the ids.
    const qsizetype at = Vocabulary.indexOf(stored);
    return at < 0 ? stored : texts.LoadResString(FirstStatusTextId + static_cast<int>(at));
}

QString OutboxStatus::WithErrorCode(const QString &status, const QString &code)
{
    return status + QStringLiteral(". Error code: '") + code + QLatin1Char('\'');
}
