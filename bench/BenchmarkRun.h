#pragma once

// Runs the benchmarks chosen on the command line and reports them on the console as usual.
// A run that could not measure (SkipWithError: the program did not do what the benchmark
// drives) ends the program with status 1 and says which, so a script or a person never takes
// an empty run for a figure.
#include <benchmark/benchmark.h>

#include <iostream>
#include <string>
#include <vector>

namespace BenchmarkRun
{
class FailureRecorder : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.error_occurred)
                failed.push_back(run.benchmark_name() + ": " + run.error_message);
        ConsoleReporter::ReportRuns(runs);
    }

    std::vector<std::string> failed;
};

inline int RunAll(int &argc, char *argv[])
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    FailureRecorder reporter;
    const size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const std::string &failure : reporter.failed)
        std::cerr << "measured nothing: " << failure << '\n';
    if (ran == 0) {
        std::cerr << "no benchmark matched the filter\n";
        return 1;
    }
    return reporter.failed.empty() ? 0 : 1;
}
}
