// The heart-health report of a year (Dec 15, 2025 to Dec 14, 2026) with blood pressure: 700
// measurements, about two a day, and an entry a day. The whole export as the report screen asks
// for it (the day tables, the document composed, laid out and written), then the document's
// layout alone and the writing alone, in milliseconds per report.

#include "Vitalune/Services/HeartHealthExport/HeartHealthExportService.hpp"

#include "Support/ClockProcess.hpp"

#include "PDF/PDFDocument.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace heart_health_report_bench {

constexpr double day = 86400.0;
// Dec 14, 2026, 12:00 UTC, in seconds since the reference date.
constexpr double dec14Noon = 818942400.0;
constexpr int measurements = 700;

void startOnDec14() {
    launchProcessAt(dec14Noon);
}

// Dec 15, 2025, 07:00 UTC, plus `days`.
Foundation::Date inTheYear(double days) {
    return Foundation::Date{dec14Noon - 364.5 * day + days * day + 7 * 3600};
}

// Two a day, the heart rate and HRV wandering across and past the norms.
std::vector<HealthVariability> yearOfMeasurements() {
    std::vector<HealthVariability> items;
    for (int index = 0; index < measurements; ++index) {
        HealthVariability item;
        item.date = inTheYear(index * 364.0 / measurements + (index % 2) * 0.4);
        item.id = std::to_string(item.date.timeIntervalSinceReferenceDate);
        item.bpm.mean = 48 + index * 37 % 45;
        item.statistical.hrvScore.elite = 20 + index * 53 % 70;
        items.push_back(item);
    }
    return items;
}

// One a day in the morning, now and then past the normal range.
std::vector<BloodPressureMeasurement> yearOfBloodPressure() {
    std::vector<BloodPressureMeasurement> entries;
    for (int index = 0; index < 365; ++index) {
        const auto date = inTheYear(index + 0.1);
        entries.push_back({std::to_string(date.timeIntervalSinceReferenceDate), date,
                           105 + index * 29 % 50, 65 + index * 17 % 30});
    }
    return entries;
}

VitaluneUser user() {
    VitaluneUser person;
    person.gender = Gender::female;
    person.age = 42;
    return person;
}

const HeartHealthReportSettings settings{"Dec 15, 2025", "Dec 14, 2026", true};

std::filesystem::path benchFolder() {
    const auto folder =
        std::filesystem::temp_directory_path() / "vitalune-bench-heart-health-report";
    std::filesystem::create_directories(folder);
    return folder;
}

void BM_ExportAOneYearReport(benchmark::State& state) {
    startOnDec14();
    HeartHealthExportService service(benchFolder());
    const auto heartRate = yearOfMeasurements();
    const auto bloodPressure = yearOfBloodPressure();
    for (auto _ : state) {
        const auto url = service.exportReport(settings, user(), heartRate, bloodPressure);
        if (!url) {
            state.SkipWithError("the report could not be written");
            break;
        }
    }
    state.counters["pages"] = static_cast<double>(service.document().laidOutPages().size());
    Foundation::Process::terminate();
}
BENCHMARK(BM_ExportAOneYearReport)->Unit(benchmark::kMillisecond);

void BM_LayOutAOneYearReport(benchmark::State& state) {
    startOnDec14();
    HeartHealthExportService service(benchFolder());
    if (!service.exportReport(settings, user(), yearOfMeasurements(), yearOfBloodPressure()))
        state.SkipWithError("the report could not be written");
    const auto document = service.document();
    for (auto _ : state)
        benchmark::DoNotOptimize(document.laidOutPages());
    Foundation::Process::terminate();
}
BENCHMARK(BM_LayOutAOneYearReport)->Unit(benchmark::kMillisecond);

void BM_WriteAOneYearReport(benchmark::State& state) {
    startOnDec14();
    HeartHealthExportService service(benchFolder());
    if (!service.exportReport(settings, user(), yearOfMeasurements(), yearOfBloodPressure()))
        state.SkipWithError("the report could not be written");
    const auto document = service.document();
    const auto file = (benchFolder() / "written.pdf").string();
    for (auto _ : state)
        benchmark::DoNotOptimize(PDF::generate(document, file));
    Foundation::Process::terminate();
}
BENCHMARK(BM_WriteAOneYearReport)->Unit(benchmark::kMillisecond);

} // namespace heart_health_report_bench
