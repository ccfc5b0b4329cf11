// The benchmarks' main: the program's core needs a Qt application for its timers and sockets.
// It ends with status 1 when a benchmark measured nothing.
#include "BenchmarkRun.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return BenchmarkRun::RunAll(argc, argv);
}
