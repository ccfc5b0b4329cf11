#pragma once

#include <QString>

class Localisation;

// The fixed English names the lists hold (priorities, presentations, EGC services, info log
// entry types) are data: index and log files store them and the program compares them. Only
// where they are shown are they put in the current language.
namespace ShownNames
{
// name in the current language when it is one of the fixed names; any other text as it is.
QString Shown(const QString &name, const Localisation &texts);
}
