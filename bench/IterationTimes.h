#pragma once

// The time of each iteration, kept so that a benchmark can give the fastest and the median
// beside the mean google benchmark prints: the fastest is the figure least moved by the other
// work of a shared machine, and the one two cases are compared by.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

class IterationTimes
{
public:
    void Add(double ms) { m_ms.push_back(ms); }
    bool Empty() const { return m_ms.empty(); }
    double Min() const { return m_ms.empty() ? 0 : *std::min_element(m_ms.cbegin(), m_ms.cend()); }
    double Max() const { return m_ms.empty() ? 0 : *std::max_element(m_ms.cbegin(), m_ms.cend()); }
    double Median() const
    {
        if (m_ms.empty())
            return 0;
        std::vector<double> sorted = m_ms;
        std::sort(sorted.begin(), sorted.end());
        const size_t middle = sorted.size() / 2;
        return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
    }
    // Counters name_min_ms and name_median_ms (and name_max_ms with max).
    void Report(benchmark::State &state, const std::string &name, bool max = false) const
    {
        state.counters[name + "_min_ms"] = Min();
        state.counters[name + "_median_ms"] = Median();
        if (max)
            state.counters[name + "_max_ms"] = Max();
    }

private:
    std::vector<double> m_ms;
};
