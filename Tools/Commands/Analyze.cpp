// `vitalune analyze [FILE|-] [--source ppg|healthKit] [--json]`: runs the HRV analysis on a series
// of beat-to-beat intervals (milliseconds; one a line, or separated by commas or white space) the
// way the engine facade analyses a list of intervals, and prints the indexes as a table or the
// keyed result record.

#include "Command.hpp"
#include "DataFolder.hpp"
#include "Commands/RRIntervals.hpp"
#include "ResultTable.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "HealthMonitor/Analysis/HMHealthMonitor+EncodingError.hpp"
#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService.hpp"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tools {
namespace {

using HMHealthMonitor::Private::AnalyzerService;
using Monitor = HMHealthVariability::Source::Monitor;

std::vector<double> readIntervalFile(const std::string& path) {
    if (path.empty() || path == "-") return readIntervals(std::cin);
    std::ifstream file(path);
    if (!file) throw BadInput("cannot open " + path);
    try {
        return readIntervals(file);
    } catch (const BadInput& error) {
        throw BadInput(path + ": " + error.what());
    }
}

int runAnalyze(const std::string& path, Monitor source, bool json) {
    std::vector<double> intervals;
    try {
        intervals = readIntervalFile(path);
    } catch (const BadInput& error) {
        std::cerr << "vitalune analyze: " << error.what() << '\n';
        return exitBadInput;
    }

    // Records are dated by the wall clock. The analysis's diagnostic lines go to standard error so
    // that standard output holds only the result.
    Foundation::ProcessOptions processOptions;
    processOptions.clockMode = Foundation::ClockMode::live;
    processOptions.sandboxRoot = dataFolder();
    Foundation::Process::launch(processOptions);
    auto& console = Foundation::Console::shared();
    console.setEcho(false);

    // As the facade analyses a plain list: the list serves as both series, and the last rate is the
    // rate of the mean interval.
    double sum = 0;
    for (const double x : intervals)
        sum += x;
    const double bpm =
        intervals.empty() ? 0 : 60000 / (sum / static_cast<double>(intervals.size()));
    const AnalyzerService analyzer;
    const auto record =
        analyzer.analyze({intervals, intervals, bpm}, HMMediaSourceSettings{defaultMaxTotalPower},
                         source, std::nullopt);
    for (const auto& line : console.lines())
        std::cerr << line << '\n';
    Foundation::Process::terminate();

    if (!record) {
        std::cerr << "vitalune analyze: no result: a series of " << intervals.size()
                  << (intervals.size() == 1 ? " interval" : " intervals")
                  << " is too short or too uniform for an HRV analysis\n";
        return exitNoResult;
    }
    if (json) {
        nlohmann::ordered_json keyed;
        try {
            to_json(keyed, *record);
        } catch (const HMHealthMonitor::EncodingError& error) {
            std::cerr << "vitalune analyze: the result cannot be written as JSON: " << error.what()
                      << '\n';
            return exitNoResult;
        }
        std::cout << keyed.dump(2) << '\n';
    } else {
        printResultTable(*record, intervals.size());
    }
    return exitSuccess;
}

struct AnalyzeOptions {
    std::string path;
    Monitor source = Monitor::ppg;
    bool json = false;
};

const bool analyzeRegistered = registerCommand(
    {"analyze", "Analyse a series of RR intervals (ms) and print its HRV indexes",
     [](CLI::App& app) -> std::function<int()> {
         auto options = std::make_shared<AnalyzeOptions>();
         app.add_option("FILE", options->path,
                        "RR intervals in ms, one a line or comma/space separated; - or none reads "
                        "standard input");
         const std::map<std::string, Monitor> sources{{"ppg", Monitor::ppg},
                                                      {"healthKit", Monitor::healthKit}};
         app.add_option("--source", options->source,
                        "ppg (camera corrections, the default) or healthKit")
             ->transform(CLI::CheckedTransformer(sources));
         app.add_flag("--json", options->json, "print the keyed result record");
         return [options] { return runAnalyze(options->path, options->source, options->json); };
     }});

} // namespace
} // namespace Tools
