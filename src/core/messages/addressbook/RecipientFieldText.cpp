/*
 * Converts between the text of a recipient field and its list of names; both directions drop blank
 * names, so ";; Office ; " gives "Office", which is written back as "Office;".
 */
#include "RecipientFieldText.h"

#include "text/TextHelpers.h"

QStringList RecipientNames(const QString &field)
{
    QStringList names;
    for (const QString &name : field.split(u';'))
        if (const QString trimmed = TextHelpers::TrimBlanks(name); !trimmed.isEmpty())
            names.append(trimmed);
    return names;
}

QString RecipientFieldText(const QStringList &names)
{
    QString text;
    for (const QString &name : names)
        if (const QString trimmed = TextHelpers::TrimBlanks(name); !trimmed.isEmpty())
            text += trimmed + u';';
    return text;
}
