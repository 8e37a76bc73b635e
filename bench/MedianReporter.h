#pragma once
// The console report of a bench, keeping per benchmark and argument the run its table is
// made from: the median when the benchmark is repeated, the single run otherwise. A bench
// prints its own table from these runs in Table(), after the console report.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace tessaro::bench {

class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type == Run::RT_Aggregate && !median) continue;
            Kept& k = runs_[r.run_name.function_name][r.run_name.args];
            if (k.median && !median) continue;  // a median, once there, stands
            k = Kept{r, median};
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        Table();
    }

protected:
    struct Kept {
        Run run;
        bool median = false;
    };
    // function name -> argument text -> the run kept
    using Runs = std::map<std::string, std::map<std::string, Kept>>;

    virtual void Table() = 0;
    const Runs& KeptRuns() const { return runs_; }
    // The kept run of a benchmark at an argument, or none.
    const Run* Find(const std::string& function, const std::string& args = "") const {
        const auto f = runs_.find(function);
        if (f == runs_.end()) return nullptr;
        const auto a = f->second.find(args);
        return a == f->second.end() ? nullptr : &a->second.run;
    }

private:
    Runs runs_;
};

// Runs the benchmarks the command line selects, reporting through reporter; 1 when the
// command line holds an argument the library does not know.
inline int RunBenchmarks(int argc, char** argv, MedianReporter& reporter) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace tessaro::bench
