#pragma once

#include <QString>

// Where the program keeps its files. A "DataPath.txt" beside the program names the folder
// (its whole content, untrimmed); otherwise, or when that folder can neither be found nor
// created, the program's own folder, or the user's data folder when the program's folder
// cannot be written (an installed program).
namespace DataPath
{
inline const QString PointerFileName = QStringLiteral("DataPath.txt");

QString InitDataPath(const QString &programFolder, const QString &userDataFolder);
}
