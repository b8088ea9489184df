// `vitalune measure [RECORDING] [--json] [--intervals N] [--model IDENT] [--age A] [--gender G]
// [--no-save]`: takes a measurement the way the app's measure flow does, through the app-side
// engine service. The camera permission is granted, the recording's frames reach the back camera
// on the simulated clock, the measurement finishes when N intervals are in (or the recording
// ends), and the intervals are analysed, interpreted and stored in the data folder's measurement
// store (not with --no-save). Progress goes to standard error; the result to standard output.
// A recording in which the engine finds no pulse it can trust is a failed measurement: nothing is
// stored and the command exits 1; so is one whose counted rate the trace's own rhythm contradicts
// (beats were lost, or a diastolic wave counted as a beat), which is to be taken again, the reason on standard error. The intervals a
// finger shift, a lost beat or their neighbours show to be spoiled are left out of the result,
// which says how many; a measurement with too many of them is to be taken again (exit 1, nothing
// stored, the reason on standard error).

#include "Command.hpp"
#include "CommandOutput.hpp"
#include "DataFolder.hpp"
#include "Foundation/Shared.hpp"
#include "Messages.hpp"
#include "OptionChoice.hpp"
#include "ProgressLine.hpp"
#include "ResultTable.hpp"
#include "StoreAccess.hpp"

#include "AVFoundation/AVCaptureDevice.hpp"
#include "AVFoundation/AVCaptureRecordingSource.hpp"
#include "AVFoundation/AVFoundationError.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/ProcessInfo.hpp"
#include "Foundation/RunLoop.hpp"
#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Collector.hpp"
#include "HealthMonitor/Service/HMHealthMonitor+Service.hpp"
#include "Rx/DisposeBag.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+MeasureState.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/HealthMonitor/HealthVariability+EngineRecord.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/Storage/StorageService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <iostream>

#include <unistd.h>

namespace Tools {
namespace {

using HMHealthMonitor::InterpretationType;
using HMHealthMonitor::MeasureState;
using HMHealthMonitor::Private::RRInterval::Collector;
using Gender = HMHealthVariability::Profile::Gender;

struct MeasureOptions {
    std::string recording;
    bool json = false;
    int intervals = 100; // the remote setting's default
    std::string model = "iPhone14,2";
    int age = 35;
    std::string gender = "male";
    bool noSave = false;
};

constexpr const char* interpretationNames[HMHealthMonitor::interpretationTypeCount] = {
    "summary", "bpm",   "stress", "energy", "tension",         "healthBalance",     "harmony",
    "brainBodySynthesis", "avrr", "sdnn",   "rmssd",           "pnn50",             "hrv",
    "cv",      "respiratoryRate", "relativeFrequency", "totalPower", "lf", "hf",  "vlf"};

// The rows' names in the printed table, in the same order.
constexpr const char* interpretationRowNames[HMHealthMonitor::interpretationTypeCount] = {
    "Summary",
    "Heart rate",
    "Stress",
    "Energy",
    "Tension",
    "Health balance",
    "Harmony",
    "Brain-body synthesis",
    "Average RR interval",
    "SDNN",
    "RMSSD",
    "pNN50",
    "Heart rate variability",
    "Coefficient of variation",
    "Breathing rate",
    "Frequency balance",
    "Total power",
    "Low frequency",
    "High frequency",
    "Very low frequency"};

// "#RRGGBB", with the alpha appended as a fourth pair when the colour is not opaque.
std::string hexColor(const UIColor& color) {
    const auto channel = [](double v) { return static_cast<int>(v * 255.0 + 0.5); };
    char text[16];
    if (color.alpha() >= 1.0) {
        std::snprintf(text, sizeof text, "#%02X%02X%02X", channel(color.red()),
                      channel(color.green()), channel(color.blue()));
    } else {
        std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", channel(color.red()),
                      channel(color.green()), channel(color.blue()), channel(color.alpha()));
    }
    return text;
}

// The band's name, in its colour when standard output is a terminal (24-bit colour).
std::string bandText(const std::string& name, const UIColor& color) {
    if (name.empty() || !isatty(fileno(stdout))) return name;
    const auto channel = [](double v) { return std::to_string(static_cast<int>(v * 255.0 + 0.5)); };
    return "\x1b[38;2;" + channel(color.red()) + ';' + channel(color.green()) + ';' +
           channel(color.blue()) + 'm' + name + "\x1b[0m";
}

// One row of the printed interpretation: the parameter (in a column wide enough for the longest
// name), its band and its text.
void printInterpretationRow(int type, const HMHealthMonitor::Interpretation& interpretation) {
    std::string name = interpretationRowNames[type];
    name.resize(26, ' ');
    const auto band = bandText(interpretation.range.first, interpretation.range.second);
    const auto& text = interpretation.interpretation;
    std::cout << name << band << (band.empty() || text.empty() ? "" : "  ") << text << '\n';
}

// Why a clear pulse's rate is not taken: the trace's own rhythm says beats were lost, or every
// second beat counted is shaped as a diastolic wave is.
std::string contradictionReason(const HMHealthMonitor::PulseQuality& pulse) {
    char figure[200];
    if (!Collector::beatsLost(pulse)) {
        std::snprintf(figure, sizeof figure,
                      "every second beat counted rises as gently as it falls, as the pulse's "
                      "diastolic wave does (its shape %.2f of the other beats'), so the rate was "
                      "counted twice: keep the fingertip still and cover the lens and torch",
                      pulse.gentleness);
        return figure;
    }
    if (pulse.fundamentalRatio >= Collector::Propertirs::contradictedRatio) {
        std::snprintf(figure, sizeof figure,
                      "the counted rate is half or two thirds of the recording's own rhythm (its "
                      "fundamental lies at %.2f times the counted rate)",
                      pulse.fundamentalRatio);
    } else {
        std::snprintf(figure, sizeof figure,
                      "the recording repeats better at half the counted period than at it (in "
                      "%.0f %% of its checks)",
                      100 * pulse.halfStronger);
    }
    return std::string(figure) +
           ", so beats were lost: keep the fingertip still and cover the lens and torch";
}

// Why a pulse slower than the camera measures gives no result.
std::string slowPulseReason(double rate) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "the pulse, about %.0f bpm, is slower than %.0f beats a minute, the slowest this "
                  "measures",
                  rate, HMHealthMonitor::Private::RRInterval::SlowPulse::slowestRate);
    return text;
}

// What the measurement saw while it ran.
struct Session {
    std::optional<MeasureState::Progress> finished;
    bool sawFinger = false;
    std::size_t lastReported = 0;
};

// Stores the record as the measure flow does and says where, on `out`; false, with the reason
// said, when the store did not take it.
bool saveMeasurement(HealthMonitor::Service& monitor, const HealthVariability& measurement,
                     std::ostream& out) {
    const auto store = StorageService().configuration(StorageService::Kind::hrvHealthVariability);
    const auto where = store.fileURL ? store.fileURL->string() : std::string("the measurement store");
    const bool saved = monitor.storageService()->save(measurement);
    if (saved) monitor.storageService()->incrementDidMeasurementCount();
    Foundation::RunLoop::main().runUntilIdle();
    if (!saved) {
        std::cerr << "vitalune measure: measurement " << measurement.id << " was not saved to "
                  << where << ": " << notStoredReason() << '\n';
        return false;
    }
    out << "Saved measurement " << measurement.id << " to " << where << '\n';
    return true;
}

// The measurement inside a launched process; everything it makes is gone when it returns.
int measureInProcess(const MeasureOptions& options, const std::string& path) {
    auto& console = Foundation::Console::shared();
    console.setEcho(false);
    Foundation::setMachineIdentifier(options.model);

    std::shared_ptr<AVCaptureRecordingSource> source;
    try {
        source = Foundation::makeShared<AVCaptureRecordingSource>(path);
    } catch (const AVRecordingError& error) {
        std::cerr << "vitalune measure: " << printable(error.what()) << '\n';
        return exitBadInput;
    }
    AVCaptureDevice::setFrameSourceForDevices(source);
    AVCaptureDevice::setAuthorizationStatus(AVMediaType::video, AVAuthorizationStatus::authorized);

    // The store opens here: one that cannot be opened stops the program before anything runs.
    const auto monitor =
        HealthMonitor::Service::make(Foundation::makeShared<UserService>(), nullptr,
                                     Foundation::makeShared<SessionService>(), nullptr);
    auto& service = *monitor->hmHealthMonitor();
    Session session;
    ProgressLine progressLine(static_cast<std::size_t>(options.intervals > 0 ? options.intervals : 0));
    Rx::DisposeBag bag;
    service.trackerStateSubject()
        .subscribe([&](const MeasureState& state) {
            const auto kind = state.kind();
            if (kind != MeasureState::Case::noFinger) session.sawFinger = true;
            if (kind == MeasureState::Case::finished) {
                session.finished = state.progressPayload().value_or(MeasureState::Progress{});
                return;
            }
            if (kind != MeasureState::Case::progress || !state.progressPayload()) return;
            const auto& progress = *state.progressPayload();
            const auto count = progress.rrIntervals.size();
            if (count != session.lastReported) {
                session.lastReported = count;
                progressLine.update(count, [&] {
                    char line[96];
                    std::snprintf(line, sizeof line, "intervals %zu/%d, heart rate %.0f bpm", count,
                                  options.intervals, progress.bpm);
                    return std::string(line);
                });
            }
            if (count >= static_cast<std::size_t>(options.intervals)) service.trackFinish();
        })
        .disposed(bag);
    service.trackStart().subscribe().disposed(bag);

    auto& loop = Foundation::RunLoop::main();
    // The source reports its end one frame after its last frame; a day of media time bounds a
    // recording that never ends.
    loop.runUntil([&] { return session.finished.has_value() || source->isFinished(); }, 86400);
    // What the trace showed, read before the finish clears it.
    const auto traceSlowRate = service.trackSlowPulse();
    if (!session.finished) {
        service.trackFinish();
        loop.runUntil([&] { return session.finished.has_value(); }, 1.0);
    }
    progressLine.finish();
    for (const auto& line : console.lines()) std::cerr << line << '\n';

    const auto intervals = session.finished ? session.finished->rrIntervals.size() : 0;
    if (!session.sawFinger) {
        std::cerr << "vitalune measure: no result: no fingertip was seen on the lens in "
                  << printable(path) << '\n';
        return exitNoResult;
    }
    // A pulse slower than the slowest measured: the counted rate, or the trace's when nothing
    // reliable was counted.
    std::optional<double> slowRate;
    if (session.finished && session.finished->slowRate) slowRate = session.finished->slowRate;
    else if (!session.finished || !session.finished->pulse.reliable) slowRate = traceSlowRate;
    if (slowRate) {
        std::cerr << "vitalune measure: no result: " << slowPulseReason(*slowRate) << '\n';
        return exitNoResult;
    }
    if (session.finished && !session.finished->cleaning.refusal.empty()) {
        std::cerr << "vitalune measure: no result: take the measurement again: "
                  << session.finished->cleaning.refusal << '\n';
        return exitNoResult;
    }
    if (session.finished && session.finished->pulse.rateContradicted &&
        session.finished->pulse.quality >= Collector::Propertirs::minQuality) {
        std::cerr << "vitalune measure: no result: take the measurement again: "
                  << contradictionReason(session.finished->pulse) << '\n';
        return exitNoResult;
    }
    if (session.finished && !session.finished->pulse.reliable) {
        char figure[96];
        std::snprintf(figure, sizeof figure, " (pulse quality %.2f, %.0f %% of beats dropped)",
                      session.finished->pulse.quality, 100 * session.finished->pulse.droppedShare);
        std::cerr << "vitalune measure: no result: no reliable pulse: keep the fingertip still and "
                     "cover the lens and torch"
                  << figure << '\n';
        return exitNoResult;
    }
    std::optional<HealthVariability> measurement;
    if (session.finished && intervals >= 2) {
        const auto& p = *session.finished;
        monitor->analyze(p.rrIntervals, p.rrBpmIntervals, p.bpm)
            .subscribe([&](const std::optional<HealthVariability>& result) { measurement = result; })
            .disposed(bag);
    }
    if (!measurement && intervals >= static_cast<std::size_t>(options.intervals)) {
        // The measurement ended where it was asked to, with too few intervals for the analysis.
        std::cerr << "vitalune measure: no result: " << counted(intervals, "interval")
                  << " (as --intervals " << options.intervals
                  << " asked) are too few for an HRV analysis\n";
        return exitNoResult;
    }
    if (!measurement) {
        std::cerr << "vitalune measure: no result: the recording is too short for a measurement ("
                  << counted(intervals, "interval") << " collected)\n";
        return exitNoResult;
    }

    const auto& cleaning = session.finished->cleaning;
    // The stored record keeps how many of the collected intervals were left out, as the app's does.
    measurement->intervalCount = HealthMonitor::intervalCount(cleaning);
    // Part of the result, on standard output, unless that holds the JSON document alone.
    if (!options.noSave &&
        !saveMeasurement(*monitor, *measurement, options.json ? std::cerr : std::cout))
        return exitBadInput;
    const auto record = std::optional(engineRecord(*measurement));
    const HMHealthVariability::Profile profile{
        options.age, options.gender == "female" ? Gender::female : Gender::male};
    const HMMediaSourceSettings settings = monitor->hmMediaSourceSettings();
    nlohmann::ordered_json interpretations = nlohmann::ordered_json::array();
    // An RMSSD this low is the camera's beat timing as much as the heart's own.
    const double floor = HMHealthVariability::cameraRmssdFloor(record->bpm.mean);
    const bool atCameraLimit = record->rmssdAtCameraLimit();
    if (!options.json) {
        printResultTable(*record, intervals);
        printRow("left out", std::to_string(cleaning.leftOut),
                 "of " + counted(cleaning.collected, "interval") +
                     " (a finger shift, a lost beat or far from its neighbours)");
        if (atCameraLimit) {
            char line[96];
            std::snprintf(line, sizeof line,
                          "  at the camera's limit: below twice its floor of %.1f ms at this rate",
                          floor);
            std::cout << line << '\n';
        }
        std::cout << '\n';
    }
    for (int t = 0; t < HMHealthMonitor::interpretationTypeCount; ++t) {
        const auto i = service.interpret(static_cast<InterpretationType>(t), *record, profile, settings);
        const auto color = hexColor(i.range.second);
        if (options.json) {
            interpretations.push_back({{"type", interpretationNames[t]},
                                       {"title", i.title},
                                       {"standard", i.standard},
                                       {"range", i.range.first},
                                       {"color", color},
                                       {"interpretation", i.interpretation}});
            continue;
        }
        printInterpretationRow(t, i);
    }
    if (options.json) {
        nlohmann::ordered_json document;
        document["result"] = recordJSON(*record);
        document["interpretations"] = interpretations;
        const auto& pulse = session.finished->pulse;
        document["pulse"] = {{"quality", pulse.quality},
                             {"periodicity", pulse.periodicity},
                             {"droppedShare", pulse.droppedShare}};
        document["intervals"] = {{"collected", cleaning.collected}, {"leftOut", cleaning.leftOut}};
        document["rmssdLimit"] = {{"cameraFloor", floor}, {"atCameraLimit", atCameraLimit}};
        document["lfhf"] = lfhfJSON(*record);
        std::cout << document.dump(2) << '\n';
    }
    return exitSuccess;
}

int runMeasure(const MeasureOptions& options) {
    launchProcess(options.noSave ? std::filesystem::path() : dataFolder());
    std::string path = options.recording;
    if (path.empty()) {
        const auto sample = Foundation::Bundle::mainResourcePath() / "sample-recording.mkv";
        std::error_code error;
        if (!std::filesystem::is_regular_file(sample, error)) {
            std::cerr << "vitalune measure: no recording given and no sample recording at "
                      << sample << '\n';
            Foundation::Process::terminate();
            return exitBadInput;
        }
        path = sample.string();
    }
    const int status = measureInProcess(options, path);
    Foundation::Process::terminate();
    return status;
}

const bool measureRegistered = registerCommand(
    {"measure", "Measure heart rate and HRV from a fingertip recording",
     [](CLI::App& app) -> std::function<int()> {
         auto options = Foundation::makeShared<MeasureOptions>();
         app.add_option("RECORDING", options->recording,
                        "Video of a fingertip on the lit lens (default: the bundled sample)");
         app.add_flag("--json", options->json,
                      "print the keyed result record and the interpretations as JSON");
         app.add_option("--intervals", options->intervals,
                        "finish after this many intervals (default 100)")
             ->check(CLI::Range(2, 100000));
         app.add_option("--model", options->model,
                        "the phone's model identifier (default iPhone14,2)")
             ->type_name("IDENT");
         app.add_option("--age", options->age, "age in years for the interpretation (default 35)")
             ->check(CLI::Range(0, 130));
         auto* gender = app.add_option("--gender", options->gender,
                                       "female or male, for the interpretation (default male)");
         takeOneOf(*gender, {"female", "male"});
         app.add_flag("--no-save", options->noSave,
                      "leave the data folder's measurement store alone");
         return [options] { return runMeasure(*options); };
     }});

} // namespace
} // namespace Tools
