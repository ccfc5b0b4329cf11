#pragma once

#include <QThreadPool>

// The threads that read, convert and write many files at once away from the windows' thread:
// a pool of their own. Qt draws a window with the help of its global pool and waits for a
// thread of it, so work that keeps that pool busy for long would hold every drawing back.
QThreadPool &FileWorkThreads();
