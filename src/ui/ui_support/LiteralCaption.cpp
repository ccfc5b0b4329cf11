/*
 * Changes its own copy of the name: "R&D" becomes "R&&D", which the menu draws as "R&D".
 */
#include "LiteralCaption.h"

QString LiteralCaption(QString name)
{
    return name.replace(u'&', QStringLiteral("&&"));
}
