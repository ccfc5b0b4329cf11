#pragma once

#include <QString>

// A name the crew typed or a file gave (a template's, a form's) as the caption of a menu item:
// each "&" doubled, so that it shows as itself and never marks a shortcut.
QString LiteralCaption(QString name);
