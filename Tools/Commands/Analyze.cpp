// `vitalune analyze [FILE|-] [--source ppg|healthKit] [--json]`: runs the HRV analysis on a series
// of beat-to-beat intervals (milliseconds; one a line, or separated by commas or white space) the
// way the engine facade analyses a list of intervals, and prints the indexes as a table or the
// keyed result record.

#include "Command.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService.hpp"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tools {
namespace {

using HMHealthMonitor::Private::AnalyzerService;
using Monitor = HMHealthVariability::Source::Monitor;

// The app's energy breakpoint when no remote value is set.
constexpr double defaultMaxTotalPower = 15000;

struct BadInput : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One interval token; throws BadInput naming the line unless it is a positive finite number.
double parseInterval(const std::string& token, std::size_t line) {
    double value = 0;
    const auto* end = token.data() + token.size();
    const auto [ptr, error] = std::from_chars(token.data(), end, value);
    if (error != std::errc() || ptr != end || !std::isfinite(value)) {
        throw BadInput("line " + std::to_string(line) + ": \"" + token + "\" is not a number");
    }
    if (value <= 0) {
        throw BadInput("line " + std::to_string(line) + ": " + token +
                       " is not a positive interval in milliseconds");
    }
    return value;
}

std::vector<double> readIntervals(std::istream& input) {
    std::vector<double> intervals;
    std::string text;
    for (std::size_t line = 1; std::getline(input, text); ++line) {
        for (auto& c : text) {
            if (c == ',' || c == '\r' || c == '\t') c = ' ';
        }
        std::istringstream tokens(text);
        for (std::string token; tokens >> token;)
            intervals.push_back(parseInterval(token, line));
    }
    if (input.bad()) throw BadInput("the input could not be read");
    return intervals;
}

std::vector<double> readIntervals(const std::string& path) {
    if (path.empty() || path == "-") return readIntervals(std::cin);
    std::ifstream file(path);
    if (!file) throw BadInput("cannot open " + path);
    try {
        return readIntervals(file);
    } catch (const BadInput& error) {
        throw BadInput(path + ": " + error.what());
    }
}

std::string fixed(double value, int decimals = 3) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

const char* gradeName(HMHealthVariability::Bpm::Uniformity::State state) {
    switch (state) {
    case HMHealthVariability::Bpm::Uniformity::State::normal:
        return "normal";
    case HMHealthVariability::Bpm::Uniformity::State::medium:
        return "medium";
    case HMHealthVariability::Bpm::Uniformity::State::low:
        return "low";
    }
    return "?";
}

void printRow(const std::string& name, const std::string& value, const std::string& unit = "") {
    std::string padded = name;
    padded.resize(20, ' ');
    std::cout << padded << value << (unit.empty() ? "" : " " + unit) << '\n';
}

void printTable(const HMHealthVariability& r, std::size_t count) {
    const auto& s = r.statistical;
    const auto& absolute = r.spectral.frequency.absolute;
    const auto& relative = r.spectral.frequency.relative;
    const auto& balance = r.bio.balance;
    printRow("intervals", std::to_string(count),
             r.source.monitor == Monitor::ppg ? "(source ppg)" : "(source healthKit)");
    printRow("heart rate", fixed(r.bpm.mean, 1),
             "bpm (min " + fixed(r.bpm.min, 1) + ", max " + fixed(r.bpm.max, 1) + ")");
    printRow("uniformity", fixed(r.bpm.uniformity.value, 2),
             std::string("% (") + gradeName(r.bpm.uniformity.state) + ")");
    printRow("AVRR", fixed(s.avrr), "ms");
    printRow("RMSSD", fixed(s.rmssd), "ms");
    printRow("SDNN", fixed(s.sdnn), "ms");
    printRow("pNN50", fixed(s.pnn50), "%");
    printRow("CV", fixed(s.cv), "%");
    printRow("respiratory rate", fixed(s.respiratoryRate), "/min");
    printRow("HRV score", fixed(s.hrvScore.elite),
             "(elite), " + fixed(s.hrvScore.ithlete) + " (ithlete)");
    printRow("stress index", fixed(r.geometric.stressIndex));
    printRow("total power", fixed(absolute.total), "ms²");
    printRow("VLF power", fixed(absolute.vlf), "ms² (" + fixed(relative.vlfPercent, 1) + " %)");
    printRow("LF power", fixed(absolute.lf), "ms² (" + fixed(relative.lfPercent, 1) + " %)");
    printRow("HF power", fixed(absolute.hf), "ms² (" + fixed(relative.hfPercent, 1) + " %)");
    printRow("PARS", fixed(r.spectral.pars));
    printRow("energy", fixed(r.bio.energy));
    printRow("stress", fixed(r.bio.stress));
    printRow("tension", fixed(r.bio.tension));
    printRow("balance", fixed(balance.health), "(health)");
    printRow("  autonomic", fixed(balance.autonomic));
    printRow("  correlation", fixed(balance.correlation));
    printRow("  harmony", fixed(balance.harmony));
    printRow("  brain-body", fixed(balance.brainBody));
    printRow("  LF/HF ratio", fixed(balance.lfhfRatio));
}

int runAnalyze(const std::string& path, Monitor source, bool json) {
    std::vector<double> intervals;
    try {
        intervals = readIntervals(path);
    } catch (const BadInput& error) {
        std::cerr << "vitalune analyze: " << error.what() << '\n';
        return exitBadInput;
    }

    // Records are dated by the wall clock. The analysis's diagnostic lines go to standard error so
    // that standard output holds only the result.
    Foundation::ProcessOptions processOptions;
    processOptions.clockMode = Foundation::ClockMode::live;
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
        to_json(keyed, *record);
        std::cout << keyed.dump(2) << '\n';
    } else {
        printTable(*record, intervals.size());
    }
    return exitSuccess;
}

struct Options {
    std::string path;
    Monitor source = Monitor::ppg;
    bool json = false;
};

const bool registered = registerCommand(
    {"analyze", "Analyse a series of RR intervals (ms) and print its HRV indexes",
     [](CLI::App& app) -> std::function<int()> {
         auto options = std::make_shared<Options>();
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
