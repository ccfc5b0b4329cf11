#include "RecipientFieldText.h"

#include "text/TextHelpers.h"

QString RecipientFieldText(const QStringList &names)
{
    QString text;
    for (const QString &name : names)
        if (const QString trimmed = TextHelpers::TrimBlanks(name); !trimmed.isEmpty())
            text += trimmed + u';';
    return text;
}
