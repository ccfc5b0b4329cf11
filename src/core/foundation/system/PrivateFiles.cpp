#include "PrivateFiles.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace PrivateFiles
{
void MakeNewFilesPrivate()
{
#ifdef Q_OS_UNIX
    // Files are created for read and write and folders with every right; the mask takes
    // the group's and the others' rights away from both.
    umask(S_IRWXG | S_IRWXO);
#endif
}
}
