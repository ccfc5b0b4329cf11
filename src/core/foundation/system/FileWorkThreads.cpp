/*
 * Creates the pool on first use, whichever thread asks first.
 */
#include "FileWorkThreads.h"

Q_GLOBAL_STATIC(QThreadPool, fileWorkThreads)

QThreadPool &FileWorkThreads()
{
    return *fileWorkThreads();
}
