// `vitalune history [--json | --csv] [--since DATE] [--delete ID]`: the measurements stored in the
// data folder, newest first (date, heart rate, RMSSD, SDNN, stress, energy, synchronised or not),
// or the removal of one measurement as the app's dashboard removes it (kept pending for the
// server when the server has it or may have it). The table shows the app's English words for the
// stress and energy levels.

#include "Command.hpp"
#include "DataFolder.hpp"

#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <ctime>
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

std::string dateText(Foundation::Date date) {
    const auto seconds = static_cast<std::time_t>(std::floor(date.timeIntervalSince1970()));
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::string number(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The start of the local day written "YYYY-MM-DD", or nothing for any other text.
std::optional<Foundation::Date> dayStart(const std::string& text) {
    int year = 0, month = 0, day = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &rest) != 3)
        return std::nullopt;
    return Foundation::Calendar::current().date(Foundation::DateComponents{year, month, day});
}

void printTable(const HealthMonitor::Service& service, const std::vector<HealthVariability>& items) {
    using Type = HealthMonitor::InterpretationType;
    std::printf("%-21s %-11s %-9s %-9s %-22s %-22s %s\n", "Date", "Heart rate", "RMSSD", "SDNN",
                "Stress", "Energy", "Synchronised");
    for (const auto& item : items) {
        const auto stress = service.interpret(Type::stress, item).range.first;
        const auto energy = service.interpret(Type::energy, item).range.first;
        std::printf("%-21s %-11s %-9s %-9s %-22s %-22s %s\n", dateText(item.date).c_str(),
                    (number(item.bpm.mean, 0) + " bpm").c_str(),
                    (number(item.statistical.rmssd, 1) + " ms").c_str(),
                    (number(item.statistical.sdnn, 1) + " ms").c_str(),
                    (number(item.bio.stress, 0) + " " + stress).c_str(),
                    (number(item.bio.energy, 0) + " " + energy).c_str(),
                    item.isSyncedWithBack ? "yes" : "no");
    }
    if (items.empty()) std::printf("No measurements are stored.\n");
}

void printCSV(const std::vector<HealthVariability>& items) {
    std::printf("id,date,heart_rate,rmssd,sdnn,stress,energy,synchronised\n");
    for (const auto& item : items)
        std::printf("%s,%s,%s,%s,%s,%s,%s,%s\n", item.id.c_str(), dateText(item.date).c_str(),
                    number(item.bpm.mean, 1).c_str(), number(item.statistical.rmssd, 2).c_str(),
                    number(item.statistical.sdnn, 2).c_str(), number(item.bio.stress, 1).c_str(),
                    number(item.bio.energy, 1).c_str(), item.isSyncedWithBack ? "true" : "false");
}

void printJSON(const std::vector<HealthVariability>& items) {
    auto list = nlohmann::ordered_json::array();
    for (const auto& item : items)
        list.push_back({{"id", item.id},
                        {"date", dateText(item.date)},
                        {"heartRate", item.bpm.mean},
                        {"rmssd", item.statistical.rmssd},
                        {"sdnn", item.statistical.sdnn},
                        {"stress", item.bio.stress},
                        {"energy", item.bio.energy},
                        {"synchronised", item.isSyncedWithBack}});
    std::cout << list.dump(2) << '\n';
}

int historyInProcess(const HistoryOptions& options) {
    std::optional<Foundation::Date> since;
    if (!options.since.empty()) {
        since = dayStart(options.since);
        if (!since) {
            std::cerr << "vitalune history: --since takes a day as YYYY-MM-DD, not "
                      << options.since << '\n';
            return exitBadInput;
        }
    }
    auto userService = std::make_shared<UserService>();
    auto service = HealthMonitor::Service::make(userService, nullptr,
                                                std::make_shared<SessionService>(), nullptr);
    auto& loop = Foundation::RunLoop::main();
    loop.runUntilIdle();

    auto items = service->measurementsUpTo(std::nullopt);
    if (!options.deleteId.empty()) {
        const auto found = std::find_if(items.begin(), items.end(), [&](const HealthVariability& i) {
            return i.id == options.deleteId;
        });
        if (found == items.end()) {
            std::cerr << "vitalune history: no stored measurement has the id " << options.deleteId
                      << '\n';
            return exitNoResult;
        }
        service->remove(*found);
        loop.runUntilIdle();
        std::cerr << "Removed measurement " << options.deleteId << '\n';
        return exitSuccess;
    }
    if (since)
        std::erase_if(items, [&](const HealthVariability& item) { return item.date < *since; });
    if (options.csv) {
        printCSV(items);
    } else if (options.json) {
        printJSON(items);
    } else {
        printTable(*service, items);
    }
    return exitSuccess;
}

const bool historyRegistered = registerCommand(
    {"history", "List the stored measurements, or remove one",
     [](CLI::App& app) -> std::function<int()> {
         auto options = std::make_shared<HistoryOptions>();
         auto* json = app.add_flag("--json", options->json, "print the list as JSON");
         auto* csv = app.add_flag("--csv", options->csv, "print the list as CSV");
         json->excludes(csv);
         app.add_option("--since", options->since, "only measurements from this day on (YYYY-MM-DD)");
         app.add_option("--delete", options->deleteId, "remove the measurement with this id")
             ->excludes(json)
             ->excludes(csv);
         return [options] {
             launchProcess(dataFolder());
             Foundation::Console::shared().setEcho(false);
             const int status = historyInProcess(*options);
             Foundation::Process::terminate();
             return status;
         };
     }});

} // namespace
} // namespace Tools
