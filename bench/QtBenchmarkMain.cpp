// The benchmarks' main: the program's core needs a Qt application for its timers and sockets.
#include <QCoreApplication>
#include <benchmark/benchmark.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
