// `vitalune history [--json | --csv] [--since DATE] [--delete ID]`: the measurements stored in the
// data folder, newest first (id, date, heart rate, RMSSD, SDNN, stress, energy, synchronised or not),
// or the removal of one measurement as the app's dashboard removes it (kept pending for the
// server when the server has it or may have it). The table shows the app's English words for the
// stress and energy levels.

#include "Command.hpp"
#include "Commands/HistoryListing.hpp"
#include "DataFolder.hpp"
#include "Foundation/Shared.hpp"
#include "Messages.hpp"
#include "StoreAccess.hpp"

#include "Vitalune/Models/RemoteConfig/MediaSourceSettings.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Grading.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/StoredMeasurementSummaries.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/TimeZone.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <iostream>
#include <optional>

namespace Tools {
namespace {

struct HistoryOptions {
    bool json = false;
    bool csv = false;
    std::string since;
    std::string deleteId;
    bool deleting = false; // --delete was given, with whatever value
};

// The start of the day written "YYYY-MM-DD" in this machine's time zone (`TZ`, else
// /etc/localtime), as `report` cuts its days, or nothing for any other text.
std::optional<Foundation::Date> dayStart(const std::string& text) {
    int year = 0, month = 0, day = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &rest) != 3)
        return std::nullopt;
    auto calendar = Foundation::Calendar::current();
    calendar.timeZone = Foundation::TimeZone::system();
    return calendar.date(Foundation::DateComponents{year, month, day});
}

// Each stored measurement, newest first, read from the store one at a time without its interval
// list: a listing needs neither the service nor its copy of the history, nor the intervals.
void forEachStoredMeasurement(const std::function<void(const HealthVariability&)>& row) {
    HealthMonitor::Private::forEachStoredMeasurementSummary(row);
}

int historyInProcess(const HistoryOptions& options) {
    std::optional<Foundation::Date> since;
    if (!options.since.empty()) {
        since = dayStart(options.since);
        if (!since) {
            std::cerr << "vitalune history: --since takes a day as YYYY-MM-DD, not "
                      << printable(options.since) << '\n';
            return exitBadInput;
        }
    }
    const auto isListed = [&](const HealthVariability& item) { return !since || !(item.date < *since); };
    if (options.csv || options.json) {
        const HistoryRows rows = [&](const std::function<void(const HealthVariability&)>& row) {
            forEachStoredMeasurement([&](const HealthVariability& item) {
                if (isListed(item)) row(item);
            });
        };
        if (options.csv) printHistoryCSV(stdout, rows);
        else printHistoryJSON(std::cout, rows);
        return exitSuccess;
    }
    if (!options.deleting) {
        // The stored profile grades every row alike; the engine settings are the built-in ones, as
        // the program runs without the remote settings.
        const auto userService = Foundation::makeShared<UserService>();
        std::size_t stored = 0;
        const auto listed = printHistoryTable(
            stdout, HealthMonitor::userProfile(userService.get()),
            HealthMonitor::engineSettings(MediaSourceSettings::builtInDefaults()),
            [&](const std::function<void(const HealthVariability&)>& row) {
                forEachStoredMeasurement([&](const HealthVariability& item) {
                    ++stored;
                    if (isListed(item)) row(item);
                });
            });
        if (stored == 0) {
            std::printf("No measurements are stored.\n");
        } else if (listed == 0) {
            std::printf("No measurements since %s (%s stored before).\n",
                        printable(options.since).c_str(), counted(stored, "measurement").c_str());
        }
        return exitSuccess;
    }
    auto userService = Foundation::makeShared<UserService>();
    auto service = HealthMonitor::Service::make(userService, nullptr,
                                                Foundation::makeShared<SessionService>(), nullptr);
    auto& loop = Foundation::RunLoop::main();
    loop.runUntilIdle();

    // Ids are written in capitals; one typed in small letters names the same measurement.
    const auto items = service->measurementsUpTo(std::nullopt);
    const auto found = std::find_if(items.begin(), items.end(), [&](const HealthVariability& i) {
        return std::equal(i.id.begin(), i.id.end(), options.deleteId.begin(), options.deleteId.end(),
                          [](char a, char b) {
                              return std::toupper(static_cast<unsigned char>(a)) ==
                                     std::toupper(static_cast<unsigned char>(b));
                          });
    });
    if (found == items.end()) {
        std::cerr << "vitalune history: no stored measurement has the id "
                  << quotedInput(options.deleteId) << '\n';
        return exitNoResult;
    }
    if (!service->remove(*found)) {
        std::cerr << "vitalune history: measurement " << found->id
                  << " was not removed: " << notStoredReason() << '\n';
        return exitBadInput;
    }
    loop.runUntilIdle();
    std::cout << "Removed measurement " << found->id << '\n';
    return exitSuccess;
}

const bool historyRegistered = registerCommand(
    {"history", "List the stored measurements, or remove one",
     [](CLI::App& app) -> std::function<int()> {
         auto options = Foundation::makeShared<HistoryOptions>();
         auto* json = app.add_flag("--json", options->json, "print the list as JSON");
         auto* csv = app.add_flag("--csv", options->csv, "print the list as CSV");
         json->excludes(csv);
         app.add_option("--since", options->since, "only measurements from this day on (YYYY-MM-DD)")
             ->type_name("YYYY-MM-DD");
         auto* remove = app.add_option("--delete", options->deleteId,
                                       "remove the measurement with this id (as `history` lists it)")
                            ->type_name("ID")
                            ->excludes(json)
                            ->excludes(csv);
         return [options, remove] {
             options->deleting = remove->count() > 0;
             if (options->deleting && options->deleteId.empty()) {
                 std::cerr << "vitalune history: --delete takes the id of a stored measurement, "
                              "not an empty one\n";
                 return static_cast<int>(exitBadInput);
             }
             // A listing writes nothing: it reads a folder it may not write.
             if (!options->deleting) readStoresWhereUnwritable();
             launchProcess(dataFolder());
             Foundation::Console::shared().setEcho(false);
             const int status = historyInProcess(*options);
             Foundation::Process::terminate();
             return status;
         };
     }});

} // namespace
} // namespace Tools
