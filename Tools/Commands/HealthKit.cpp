// `vitalune healthkit import FILE` (or `--rr FILE --end DATE`): adds samples to the simulated
// phone's health database (beside the data folder) and prints how many of each type, then how
// many were added and how many were already there (a sample without uuid equal to a stored one);
// a malformed or implausible file (a beat-to-beat interval outside 200 to 3000 ms among them) is
// refused whole with the line or JSON path and field, exit 2. Imports at once over one data folder
// take turns; one that waits too long for another adds nothing and says so, exit 1.
// `vitalune healthkit sync [--json]`: asks for access (the database's sheet policy answers), runs
// the dashboard's first or later heartbeat import, stores the new measurements and prints them
// with their count, then how many heartbeat series of the database no stored measurement comes
// from, and why (a series whose beats no heart makes is one), and how many wait for the next sync
// (one reads at most 100); exit 1 when nothing is new.

#include "Command.hpp"
#include "CommandOutput.hpp"
#include "DataFolder.hpp"
#include "Foundation/Shared.hpp"
#include "Messages.hpp"
#include "StoreAccess.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/DateFormatter.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/UserDefaults.hpp"
#include "HealthKit/HKFeed.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

namespace Tools {
namespace {

struct ImportOptions {
    std::string file;
    std::string rr;
    std::string end;
};

struct SyncOptions {
    bool json = false;
};

int importInProcess(const ImportOptions& options) {
    HKFeed feed;
    HKFeedOutcome outcome;
    std::map<std::string, std::size_t> counts;
    try {
        if (!options.rr.empty()) {
            const auto end = Foundation::ISO8601DateFormatter().date(options.end);
            if (!end) {
                std::cerr << "vitalune healthkit import: --end takes a date as 2024-03-14T07:59:00Z, not \""
                          << printable(options.end) << "\"\n";
                return exitBadInput;
            }
            feed = HKFeedFormat::loadRR(options.rr, *end);
        } else {
            feed = HKFeedFormat::load(options.file);
        }
        counts = HKFeedFormat::countsByType(feed);
        outcome = HKHealthDatabase::current()->apply(std::move(feed));
    } catch (const HKFeedError& error) {
        std::cerr << "vitalune healthkit import: " << printable(error.what()) << '\n';
        return exitBadInput;
    } catch (const HKDatabaseBusyError& error) {
        std::cerr << "vitalune healthkit import: " << printable(error.what()) << '\n';
        return exitNoResult;
    }
    for (const auto& [type, count] : counts) std::printf("%-50s %zu\n", type.c_str(), count);
    std::printf("%zu added, %zu already there\n", outcome.added, outcome.alreadyThere);
    return exitSuccess;
}

// The heartbeat series one sync read but turned into no stored measurement. A first import reads
// the series of its window; a later one every series added since the anchor the import before
// it stored, whatever its dates.
struct LeftOutSeries {
    std::optional<Foundation::Date> windowStart; // the first import's window, none for later ones
    std::size_t beforeWindow = 0;                // ending before that window
    std::size_t notAnalysed = 0;                 // read: too few beats, or a repeated end
    std::size_t noHeartBeats = 0;                // read: beats no heart makes
};

// The most heartbeat series one sync reads; those added after them wait for the next sync.
constexpr int seriesPerSync = 100;

// The anchor the next import goes on from; none before the first import.
std::optional<std::uint64_t> importAnchor(const HealthKitService& service) {
    const auto stored = service.userDefaults->optionalInt(HealthKitService::importAnchorKey);
    if (!stored || *stored < 0) return std::nullopt;
    return static_cast<std::uint64_t>(*stored);
}

LeftOutSeries leftOutSeries(const HealthKitService& service, const std::vector<HealthVariability>& stored,
                            std::uint64_t anchorBefore, std::optional<Foundation::Date> windowStart) {
    std::set<std::string> measured;
    for (const auto& item : stored) measured.insert(item.id);
    const auto anchorAfter = importAnchor(service).value_or(0);
    LeftOutSeries leftOut{windowStart};
    for (const auto& entry : HKHealthDatabase::current()->stored(HKTypeIdentifier::heartbeatSeries)) {
        const bool read = entry.anchor.value > anchorBefore && entry.anchor.value <= anchorAfter;
        if (!read || measured.contains(entry.sample.uuidString)) continue;
        if (windowStart && entry.sample.endDate < *windowStart) ++leftOut.beforeWindow;
        else if (!areHeartRates(heartbeatRates(entry.sample.beats))) ++leftOut.noHeartBeats;
        else ++leftOut.notAnalysed;
    }
    return leftOut;
}

// The heartbeat series added after those the last stored import read: the next sync reads them.
// None before the first import has stored where it ended.
std::size_t waitingSeries(const HealthKitService& service) {
    const auto anchor = importAnchor(service);
    if (!anchor) return 0;
    std::size_t waiting = 0;
    for (const auto& entry : HKHealthDatabase::current()->stored(HKTypeIdentifier::heartbeatSeries))
        if (entry.anchor.value > *anchor) ++waiting;
    return waiting;
}

void printLeftOut(const LeftOutSeries& leftOut) {
    if (leftOut.beforeWindow > 0)
        std::printf("%zu heartbeat series left out: they end before %s (a first import reads the "
                    "last 48 hours; a later one every series added since)\n",
                    leftOut.beforeWindow, isoDate(*leftOut.windowStart).c_str());
    if (leftOut.notAnalysed > 0)
        std::printf("%zu heartbeat series left out: too few beats to analyse, or the same end as "
                    "another series\n",
                    leftOut.notAnalysed);
    if (leftOut.noHeartBeats > 0)
        std::printf("%zu heartbeat series left out: beats no heart makes (%.0f to %.0f ms apart)\n",
                    leftOut.noHeartBeats, HKFeedFormat::shortestBeatInterval, HKFeedFormat::longestBeatInterval);
}

nlohmann::ordered_json leftOutJson(const LeftOutSeries& leftOut) {
    nlohmann::ordered_json json{{"beforeWindow", leftOut.beforeWindow}};
    if (leftOut.windowStart) json["windowStart"] = isoDate(*leftOut.windowStart);
    json["notAnalysed"] = leftOut.notAnalysed;
    json["noHeartBeats"] = leftOut.noHeartBeats;
    return json;
}

int syncInProcess(const SyncOptions& options) {
    auto& loop = Foundation::RunLoop::main();
    auto userService = Foundation::makeShared<UserService>();
    userService->loadOrCreateUser();
    auto engine = HealthMonitor::Service::make(userService, nullptr,
                                               Foundation::makeShared<SessionService>(), nullptr);
    auto service = HealthKitService::make(userService);
    loop.runUntilIdle();
    service->requestAuthorization();
    loop.runUntilIdle();

    const auto analyzer = HealthKitService::analyzer(engine);
    std::optional<std::vector<HealthVariability>> records;
    const bool isFirstImport = !service->userDefaults->optionalDate(HealthKitService::requestedSyncDateKey);
    const auto anchorBefore = importAnchor(*service);
    std::optional<Foundation::Date> windowStart;
    if (!anchorBefore)
        windowStart = (isFirstImport ? HealthKitService::HeartbeatPeriodRequest::last3Days()
                                     : service->syncPeriod())
                          .dateRange()
                          .first;
    if (isFirstImport) {
        (void)service->importBeats(analyzer, HealthKitService::HeartbeatPeriodRequest::last3Days(), seriesPerSync)
            .subscribe([&](const std::vector<HealthVariability>& found) { records = found; });
    } else {
        (void)service->syncBeatsIfNeeded(analyzer, seriesPerSync).subscribe(
            [&](const std::optional<std::vector<HealthVariability>>& found) { records = found; });
    }
    loop.runUntilIdle();
    const auto found = records.value_or(std::vector<HealthVariability>{});
    if (!found.empty()) {
        // Not stored, the series stay past the import's anchor and the next sync reads them again.
        if (!engine->storageService()->save(found)) {
            std::cerr << "vitalune healthkit sync: " << counted(found.size(), "new measurement")
                      << " not stored: " << notStoredReason() << '\n';
            return exitBadInput;
        }
        service->confirmImportStored();
        loop.runUntilIdle();
    }
    const auto leftOut = leftOutSeries(*service, engine->storageService()->healthVariabilityItems(),
                                       anchorBefore.value_or(0), windowStart);
    const auto waiting = waitingSeries(*service);
    if (options.json) {
        auto list = nlohmann::ordered_json::array();
        for (const auto& item : found)
            list.push_back(measurementJSON(item));
        std::cout << nlohmann::ordered_json{{"count", found.size()},
                                            {"measurements", list},
                                            {"leftOut", leftOutJson(leftOut)},
                                            {"waiting", waiting}}
                         .dump(2)
                  << '\n';
    } else {
        for (const auto& item : found)
            std::printf("%-38s %-21s %6.0f bpm %8.1f ms RMSSD %8.1f ms SDNN\n", item.id.c_str(),
                        isoDate(item.date).c_str(), item.bpm.mean, item.statistical.rmssd, item.statistical.sdnn);
        std::printf("%s\n", counted(found.size(), "new measurement").c_str());
        printLeftOut(leftOut);
        if (waiting > 0)
            std::printf("%zu heartbeat series %s for the next sync (a sync imports at most %d)\n", waiting,
                        waiting == 1 ? "waits" : "wait", seriesPerSync);
    }
    return found.empty() ? exitNoResult : exitSuccess;
}

const bool healthKitRegistered = registerCommand(
    {"healthkit", "Feed the simulated phone's health data, or import its heartbeat series",
     [](CLI::App& app) -> std::function<int()> {
         app.require_subcommand(1);
         auto importOptions = Foundation::makeShared<ImportOptions>();
         auto* import = app.add_subcommand("import", "Add a JSON or CSV export, or a series made from an RR file");
         auto* file = import->add_option("FILE", importOptions->file, "the JSON or CSV file");
         auto* rr = import->add_option("--rr", importOptions->rr, "an RR file (milliseconds, one a line)")
                        ->type_name("FILE");
         auto* end = import->add_option("--end", importOptions->end, "the series' end (ISO 8601)")
                         ->type_name("DATE");
         rr->needs(end);
         end->needs(rr);
         file->excludes(rr);
         auto syncOptions = Foundation::makeShared<SyncOptions>();
         auto* sync = app.add_subcommand("sync", "Import the new heartbeat series as measurements");
         sync->add_flag("--json", syncOptions->json, "print the measurements as JSON");
         return [import, sync, importOptions, syncOptions] {
             if (import->parsed() && importOptions->file.empty() && importOptions->rr.empty()) {
                 std::cerr << "vitalune healthkit import: name a FILE or --rr FILE --end DATE\n";
                 return static_cast<int>(exitBadInput);
             }
             launchProcess(dataFolder());
             Foundation::Console::shared().setEcho(false);
             const int status = import->parsed() ? importInProcess(*importOptions) : syncInProcess(*syncOptions);
             Foundation::Process::terminate();
             (void)sync;
             return status;
         };
     }});

} // namespace
} // namespace Tools
