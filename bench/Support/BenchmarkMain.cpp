// The benchmark programs' main: Google Benchmark's own, except that `--benchmark_format=csv`
// writes through CaseCountersCSV, whose columns are every counter any case carries (the library's
// CSV writer takes the first case's counters for the columns and stops the program at a later
// case with another one).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

// A CSV text field: quoted, inner quotes doubled.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

// The library's CSV columns, then one per counter in the order the cases first name them; a
// case without a counter leaves its cell empty. The rows are written once every case has run,
// when all the counters are known.
class CaseCountersCSV : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override {
        PrintBasicContext(&GetErrorStream(), context);
        return true;
    }
    void ReportRuns(const std::vector<Run>& reports) override {
        for (const auto& run : reports) {
            runs_.push_back(run);
            for (const auto& [name, counter] : run.counters) {
                (void)counter;
                if (name == "bytes_per_second" || name == "items_per_second") continue;
                if (std::find(names_.begin(), names_.end(), name) == names_.end())
                    names_.push_back(name);
            }
        }
    }
    void Finalize() override {
        auto& out = GetOutputStream();
        out << "name,iterations,real_time,cpu_time,time_unit,bytes_per_second,items_per_second,"
               "label,error_occurred,error_message";
        for (const auto& name : names_) out << ',' << quoted(name);
        out << '\n';
        for (const auto& run : runs_) write(out, run);
        out.flush();
    }

private:
    void write(std::ostream& out, const Run& run) const {
        out << quoted(run.benchmark_name()) << ',';
        if (run.error_occurred) {
            out << std::string(7, ',') << "true," << quoted(run.error_message);
            out << std::string(names_.size(), ',') << '\n';
            return;
        }
        if (run.run_type != Run::RT_Aggregate || run.aggregate_unit == benchmark::kTime)
            out << run.iterations;
        out << ',' << run.GetAdjustedRealTime() << ',' << run.GetAdjustedCPUTime() << ','
            << benchmark::GetTimeUnitString(run.time_unit) << ',';
        for (const char* rate : {"bytes_per_second", "items_per_second"}) {
            if (const auto found = run.counters.find(rate); found != run.counters.end())
                out << found->second.value;
            out << ',';
        }
        if (!run.report_label.empty()) out << quoted(run.report_label);
        out << ",,";
        for (const auto& name : names_) {
            out << ',';
            if (const auto found = run.counters.find(name); found != run.counters.end())
                out << found->second.value;
        }
        out << '\n';
    }

    std::vector<Run> runs_;
    std::vector<std::string> names_;
};

} // namespace

int main(int argc, char** argv) {
    // The CSV format is this program's; every other flag is the library's.
    bool csv = false;
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::strcmp(argv[i], "--benchmark_format=csv") == 0) {
            csv = true;
            continue;
        }
        arguments.push_back(argv[i]);
    }
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
    if (csv) {
        CaseCountersCSV reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
