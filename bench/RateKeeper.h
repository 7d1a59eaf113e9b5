#pragma once
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

// Shows the runs as usual and keeps each one's rate counter (the median when repeated; "lines/s" unless another
// is named), so that a program can print how its measured run compares with the floor it timed in the same run.
class RateKeeper : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> linesPerSecond;

    explicit RateKeeper(std::string counter = "lines/s")
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular), counter_(std::move(counter)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
            const auto rate = r.counters.find(counter_);
            if (rate != r.counters.end()) linesPerSecond[r.run_name.function_name] = rate->second.value;
        }
    }

    // "<label>: <ratio> (<explanation>)", the time per item of `measured` over that of `floor`, when both ran.
    void PrintRatio(const std::string& measured, const std::string& floor, const char* label,
                    const char* explanation) const {
        const auto m = linesPerSecond.find(measured), f = linesPerSecond.find(floor);
        if (m != linesPerSecond.end() && f != linesPerSecond.end() && m->second > 0)
            std::printf("%s: %.1f (%s)\n", label, f->second / m->second, explanation);
    }

private:
    std::string counter_;
};
