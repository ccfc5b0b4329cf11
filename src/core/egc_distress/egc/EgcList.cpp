#include "EgcList.h"

#include "EgcIndexLine.h"

EgcList LoadEgcList(const QString &egcDir)
{
    return ListIndex<EgcEntry>(egcDir, EgcIndexLine::Shape(), [](QStringView line) { return EgcEntry::Parse(line); });
}
