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

#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>

namespace Tools {
namespace {

struct HistoryOptions {
    bool json = false;
    bool csv = false;
    std::string since;
    std::string deleteId;
};

// The start of the local day written "YYYY-MM-DD", or nothing for any other text.
std::optional<Foundation::Date> dayStart(const std::string& text) {
    int year = 0, month = 0, day = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &rest) != 3)
        return std::nullopt;
    return Foundation::Calendar::current().date(Foundation::DateComponents{year, month, day});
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
    auto userService = Foundation::makeShared<UserService>();
    auto service = HealthMonitor::Service::make(userService, nullptr,
                                                Foundation::makeShared<SessionService>(), nullptr);
    auto& loop = Foundation::RunLoop::main();
    loop.runUntilIdle();

    auto items = service->measurementsUpTo(std::nullopt);
    if (!options.deleteId.empty()) {
        const auto found = std::find_if(items.begin(), items.end(), [&](const HealthVariability& i) {
            return i.id == options.deleteId;
        });
        if (found == items.end()) {
            std::cerr << "vitalune history: no stored measurement has the id "
                      << printable(options.deleteId) << '\n';
            return exitNoResult;
        }
        if (!service->remove(*found)) {
            std::cerr << "vitalune history: measurement " << options.deleteId
                      << " was not removed: " << notStoredReason() << '\n';
            return exitBadInput;
        }
        loop.runUntilIdle();
        std::cerr << "Removed measurement " << options.deleteId << '\n';
        return exitSuccess;
    }
    const auto storedCount = items.size();
    if (since)
        std::erase_if(items, [&](const HealthVariability& item) { return item.date < *since; });
    if (options.csv) {
        printHistoryCSV(stdout, items);
    } else if (options.json) {
        printHistoryJSON(std::cout, items);
    } else {
        printHistoryTable(stdout, *service, items);
        if (items.empty() && storedCount == 0) {
            std::printf("No measurements are stored.\n");
        } else if (items.empty()) {
            std::printf("No measurements since %s (%s stored before).\n",
                        printable(options.since).c_str(), counted(storedCount, "measurement").c_str());
        }
    }
    return exitSuccess;
}

const bool historyRegistered = registerCommand(
    {"history", "List the stored measurements, or remove one",
     [](CLI::App& app) -> std::function<int()> {
         auto options = Foundation::makeShared<HistoryOptions>();
         auto* json = app.add_flag("--json", options->json, "print the list as JSON");
         auto* csv = app.add_flag("--csv", options->csv, "print the list as CSV");
         json->excludes(csv);
         app.add_option("--since", options->since, "only measurements from this day on (YYYY-MM-DD)");
         app.add_option("--delete", options->deleteId, "remove the measurement with this id")
             ->excludes(json)
             ->excludes(csv);
         return [options] {
             // A listing writes nothing: it reads a folder it may not write.
             if (options->deleteId.empty()) readStoresWhereUnwritable();
             launchProcess(dataFolder());
             Foundation::Console::shared().setEcho(false);
             const int status = historyInProcess(*options);
             Foundation::Process::terminate();
             return status;
         };
     }});

} // namespace
} // namespace Tools
