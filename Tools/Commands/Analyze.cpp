// `vitalune analyze [FILE|-] [--source device|camera] [--json]`: runs the HRV analysis on a series
// of beat-to-beat intervals (milliseconds; one a line, or separated by commas or white space) the
// way the engine facade analyses a list of intervals, and prints the indexes as a table or the
// keyed result record with its source. A series comes from a chest strap, a watch or another HRV
// tool unless `--source camera` says it was timed by the camera, whose corrections then apply. A
// series whose result cannot be computed in full (a value that is not a number) has no result in
// either form.

#include "Command.hpp"
#include "CommandOutput.hpp"
#include "Commands/RRIntervals.hpp"
#include "DataFolder.hpp"
#include "Foundation/Shared.hpp"
#include "Messages.hpp"
#include "OptionChoice.hpp"
#include "ResultTable.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "HealthMonitor/Analysis/HMHealthMonitor+EncodingError.hpp"
#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService.hpp"
#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+SpectralService.hpp"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tools {
namespace {

using HMHealthMonitor::Private::AnalyzerService;
using Monitor = HMHealthVariability::Source::Monitor;

// The shortest series (seconds) whose spectrum is told: one whole cycle of the slowest rhythm of
// the low-frequency band (0.04 Hz). A shorter series holds no cycle of it, so the fitted band
// powers, their ratio, the respiratory rate read from them and PARS would describe no rhythm.
constexpr double minimumSpectralSpan =
    1 / AnalyzerService::SpectralService::Frequency::LF::lowerLimit;

// Why the spectrum of `intervals` is not told, if it is not.
std::optional<std::string> spectralLeftOut(const std::vector<double>& intervals) {
    double span = 0;
    for (const double x : intervals)
        span += x / 1000;
    if (span >= minimumSpectralSpan) return std::nullopt;
    return "the series spans " + fixed(span, 1) + " s, and the spectrum needs at least " +
           fixed(minimumSpectralSpan, 0) + " s (a whole cycle at 0.04 Hz)";
}

// `keyed` without the figures of the spectrum and the indexes made from it: the band powers, the
// respiratory rate, PARS, the energy, the tension and the whole balance. The stress stays.
void removeSpectralFigures(nlohmann::ordered_json& keyed) {
    keyed.erase("spectral");
    if (keyed.contains("statistical")) keyed["statistical"].erase("respiratoryRate");
    if (keyed.contains("bio")) {
        for (const char* key : {"energy", "tension", "balance"})
            keyed["bio"].erase(key);
    }
}

std::vector<double> readIntervalFile(const std::string& path) {
    if (path.empty() || path == "-") return readIntervals(std::cin);
    std::ifstream file(path);
    if (!file) throw BadInput("cannot open " + printable(path));
    try {
        return readIntervals(file);
    } catch (const BadInput& error) {
        throw BadInput(printable(path) + ": " + error.what());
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
    // The lines before the analysis's own: those of the spectrum's fit are left out with it.
    const std::size_t linesBefore = console.lines().size();
    const AnalyzerService analyzer;
    const auto record =
        analyzer.analyze({intervals, intervals, bpm}, HMMediaSourceSettings{defaultMaxTotalPower},
                         source, std::nullopt);
    const auto leftOut = spectralLeftOut(intervals);
    std::optional<nlohmann::ordered_json> keyed;
    if (record) {
        try {
            keyed = recordJSON(*record);
        } catch (const HMHealthMonitor::EncodingError&) {
            // A value that is not a number: too few intervals for that measure.
        }
    }
    if (keyed) {
        // The spectral analysis is the only part that writes; where its figures are left out, the
        // reason given, its complaints about a series too short for the fit are not repeated.
        const auto lines = console.lines();
        const std::size_t shown = leftOut ? std::min(linesBefore, lines.size()) : lines.size();
        for (std::size_t i = 0; i < shown; ++i)
            std::cerr << lines[i] << '\n';
    }
    Foundation::Process::terminate();

    if (!keyed) {
        std::cerr << "vitalune analyze: no result: a series of "
                  << counted(intervals.size(), "interval")
                  << " is too short or too uniform for an HRV analysis\n";
        return exitNoResult;
    }
    if (json) {
        if (leftOut) removeSpectralFigures(*keyed);
        nlohmann::ordered_json document{{"source", sourceWord(source)},
                                        {"intervals", intervals.size()},
                                        {"result", *keyed}};
        if (leftOut)
            document["spectrumLeftOut"] = *leftOut;
        else
            document["lfhf"] = lfhfJSON(*record);
        std::cout << document.dump(2) << '\n';
    } else {
        printResultTable(*record, intervals.size(), leftOut);
    }
    return exitSuccess;
}

struct AnalyzeOptions {
    std::string path;
    std::string source = "device";
    bool json = false;
};

const bool analyzeRegistered = registerCommand(
    {"analyze", "Analyse a series of RR intervals (ms) and print its HRV indexes",
     [](CLI::App& app) -> std::function<int()> {
         auto options = Foundation::makeShared<AnalyzeOptions>();
         app.add_option("FILE", options->path,
                        "RR intervals in ms, one a line or comma/space separated; - or none reads "
                        "standard input");
         auto* source = app.add_option(
             "--source", options->source,
             "where the intervals come from: device (a chest strap, a watch or another HRV tool; "
             "analysed as they are, the default) or camera (timed by the phone's camera, with the "
             "camera's corrections); ppg and healthKit are other names of camera and device");
         takeOneOf(*source, {"device", "camera"}, {"healthKit", "ppg"});
         app.add_flag("--json", options->json, "print the source, the count and the keyed result");
         return [options] {
             const bool camera = options->source == "camera" || options->source == "ppg";
             return runAnalyze(options->path, camera ? Monitor::ppg : Monitor::healthKit,
                               options->json);
         };
     },
     false});

} // namespace
} // namespace Tools
