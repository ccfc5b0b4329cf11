#include "Localisation.h"

#include <QFile>

// The qrc initialiser has to be declared outside any namespace and is called once: the
// tables live in a static library, whose resources are not registered on their own.
static void RegisterStringResources()
{
    Q_INIT_RESOURCE(strings);
}

QHash<int, Localisation::StringTable> Localisation::BuiltInTables()
{
    RegisterStringResources();
    QHash<int, StringTable> tables;
    for (int language : SupportedLanguages()) {
        QFile file(QStringLiteral(":/strings/strings_%1.txt").arg(language));
        if (file.open(QIODevice::ReadOnly))
            tables.insert(language, ParseTable(file.readAll()));
    }
    return tables;
}
