// Writes the seed records of the keyed-record fuzz targets with the code's own encoders, so the
// seeds follow the record layouts: `fuzz_seed_writer <corpus directory>` writes
// engine_record/*.json and server_reply/*.json from the analysis of a fixed interval series.

#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService.hpp"
#include "HealthMonitor/Analysis/HMLightHealthVariability.hpp"
#include "Vitalune/Models/Network/AuthProfileResponse+Coding.hpp"
#include "Vitalune/Models/Network/MeasurementsResponse.hpp"
#include "Vitalune/Models/Storage/BloodPressureMeasurement.hpp"
#include "Vitalune/Models/Storage/HealthResponse.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Models/Storage/PulseWrist.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

using Json = nlohmann::ordered_json;

// Puts one seed on disk. The unqualified to_json call picks the encoder that belongs to T, so a
// type can be written here only if such an overload exists for ordered_json. That JSON type keeps
// keys in insertion order, so the file lists them as the encoder set them.
template <class T> void write(const std::filesystem::path& path, const T& value) {
    // A file stream does not create directories, so the folder has to exist before the stream
    // opens.
    std::filesystem::create_directories(path.parent_path());
    Json json;
    to_json(json, value);
    std::ofstream(path) << json.dump(1) << '\n';
}

// Sums two waves around 820 with no random part, so every run gives the same 120 values. The waves
// add at most 60 + 25, which keeps each value between 735 and 905; the first is 820 + 0 + 25 =
// 845.
std::vector<double> sampleSeries() {
    std::vector<double> intervals;
    for (int i = 0; i < 120; ++i)
        intervals.push_back(820 + 60 * std::sin(i * 0.7) + 25 * std::cos(i * 0.13));
    return intervals;
}

} // namespace

// Analyses the series first, then writes the engine records, then builds the server replies from
// the same result, so both folders describe one measurement. Exit code 2 means wrong arguments and
// 1 a failed analysis.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_seed_writer CORPUS_DIRECTORY\n";
        return 2;
    }
    const std::filesystem::path corpus = argv[1];
    (void)Foundation::Process::current();
    Foundation::Console::shared().setEcho(false);
    using HMHealthMonitor::Private::AnalyzerService;
    // Fixed callables supply the date and the identifier, where a clock or a random identifier
    // would make the seeds differ between runs.
    const AnalyzerService analyzer({[] { return Foundation::Date{700000000}; },
                                    [] { return std::string("8F1C0A52-3D4B-4E61-9A7B-2C5D6E7F8091"); }});
    const auto series = sampleSeries();
    const AnalyzerService::Value value{series, series, 72};
    const HMMediaSourceSettings settings{15000};
    const auto record =
        analyzer.analyze(value, settings, HMHealthVariability::Source::Monitor::ppg, std::nullopt);
    const auto light = analyzer.analyzeLight(value, settings,
                                             HMHealthVariability::Source::Monitor::healthKit, 50.0);
    // Both results are optional and are dereferenced below. Checking them before the first write
    // means a failed analysis adds no files to the corpus.
    if (!record || !light) {
        std::cerr << "fuzz_seed_writer: the sample series gave no record\n";
        return 1;
    }
    const auto records = corpus / "engine_record";
    write(records / "health-variability.json", *record);
    write(records / "light-health-variability.json", *light);
    // Reuses the identifier, date and figures of the analysed record, so this seed is the same
    // measurement in the app's own type.
    const HealthVariability stored(record->id, record->date, true, record->bpm, record->statistical,
                                   record->geometric, record->spectral, record->bio,
                                   record->source);
    write(records / "app-health-variability.json", stored);
    const BloodPressureMeasurement pressure{"BP-1", Foundation::Date{700000100}, 121, 79};
    const PulseWrist wrist{"W-1", Foundation::Date{700000200}};
    write(records / "blood-pressure.json", pressure);
    write(records / "pulse-wrist.json", wrist);
    // Nests the three values already written singly, so its parts match the standalone seeds.
    write(records / "health-response.json", HealthResponse{stored, pressure, wrist});

    const auto replies = corpus / "server_reply";
    MeasurementsResponse page;
    MeasurementsResponse::Measurement measurement;
    measurement.id = record->id;
    measurement.userId = "u1";
    measurement.measurementDate = "1700000000000";
    // The count is taken from the series itself, 120 here, so it stays equal to the length of the
    // lists set next.
    measurement.rrIntervalCount = static_cast<std::int64_t>(series.size());
    measurement.rrIntervals = series;
    measurement.rrBpmIntervals = series;
    measurement.bpm_avg = record->bpm.mean;
    measurement.rmssd = record->statistical.rmssd;
    measurement.sddn = record->statistical.sdnn;
    measurement.source = "ppg";
    measurement.source_version = 1;
    page.data = {measurement};
    page.pagination = {20, 1, 1, 1};
    write(replies / "measurements-page.json", page);
    AuthProfileResponse profile;
    profile.data = AuthProfileResponse::User{"u1", "a@b.io", "Ann", 41, "female", 70.0, 181.5,
                                             "white", std::vector<std::string>{"none"},
                                             "1983-04-01", "yes"};
    profile.token = "t1";
    write(replies / "auth-profile.json", profile);
    // The user is also written without its envelope because the reply target decodes that type
    // from the top level too.
    write(replies / "user.json", profile.data);
    return 0;
}
