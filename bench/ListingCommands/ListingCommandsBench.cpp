// What a long history costs the commands that read all of it: `vitalune history --json`, `history
// --csv`, `report` of the last year and `vitalune app`'s launch to the dashboard, each run as the
// program over one data folder holding 20,000 measurements (three a day, the newest a minute ago)
// whose onboarding is done. Each iteration is one run of the program, its output to /dev/null;
// the counter `peak_MB` is the largest resident memory a run reached. The program is the build's
// own, or the one VITALUNE_PROGRAM names (another build's, to compare the two over the same data).

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Support/TestPaths.hpp"
#include "bench/Support/StoredHistory.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Clock.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace listing_commands_bench {

constexpr int measurements = 20'000;

std::filesystem::path program() {
    if (const char* named = std::getenv("VITALUNE_PROGRAM"); named && *named) return named;
    return TestPaths::fromBuildFolder(VITALUNE_PROGRAM_PATH);
}

// A folder of this run's own, made on first use and removed when the program ends: two runs at
// once each prepare and read their own data (none when it cannot be made).
std::filesystem::path workFolder() {
    struct Own {
        std::filesystem::path path;
        Own() {
            auto pattern = (std::filesystem::temp_directory_path() /
                            "vitalune-bench-listing-commands-XXXXXX")
                               .string();
            if (mkdtemp(pattern.data())) path = pattern;
        }
        ~Own() {
            std::error_code ignored;
            if (!path.empty()) std::filesystem::remove_all(path, ignored);
        }
    };
    static const Own own;
    return own.path;
}

std::filesystem::path sandbox() { return workFolder() / "data"; }

struct Run {
    bool succeeded = false;
    double peakMB = 0;
};

// Runs the program with `arguments` after `--sandbox`, its output to `output`.
Run run(const std::vector<std::string>& arguments, const std::filesystem::path& output = "/dev/null") {
    std::vector<std::string> words{program().string(), "--sandbox", sandbox().string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    // Spawned without a copy of this process's memory, so that the child's peak is its own.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return {};
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return {};
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, static_cast<double>(usage.ru_maxrss) / 1024.0};
}

// The remote settings of the runs: no measurement at the session's start, so the launch ends on
// the dashboard. Written as a whole remote document (the build's defaults with that one setting),
// the form an earlier build's program reads as well.
std::filesystem::path remoteSettings() { return workFolder() / "quiet.json"; }

bool writeRemoteSettings() {
    std::ifstream defaults(Foundation::Bundle::mainResourcePath() / "RemoteConfig" /
                           "RemoteConfigDefaults.json");
    auto document = nlohmann::json::parse(defaults, nullptr, false);
    if (!document.is_object() || !document.contains("organic")) return false;
    document["organic"]["startup_measurement"] = "none";
    std::ofstream(remoteSettings()) << document.dump();
    return true;
}

// The data folder, made once per benchmark program in its own folder: the onboarding passed by
// the app, then the measurements stored by the app's measurement store.
bool prepared() {
    static const bool done = [] {
        if (workFolder().empty()) return false;
        if (!writeRemoteSettings()) return false;
        const auto steps = workFolder() / "onboarding.steps";
        std::ofstream(steps) << "answer tracking allow\ntap \"Continue\"\ntap \"Continue\"\n"
                                "tap \"Continue\"\ntap \"Accept all\"\ntap \"Continue\"\n";
        if (!run({"app", "--remote-config", remoteSettings().string(), "--script", steps.string()})
                 .succeeded)
            return false;
        // Seeded in a child process, so that this one stays small: a spawned command's peak
        // memory starts from its parent's.
        const pid_t seeder = fork();
        if (seeder == 0) {
            std::size_t stored = 0;
            Foundation::ProcessOptions options;
            options.sandboxRoot = sandbox();
            options.startReferenceTime = Foundation::Clock(Foundation::ClockMode::live).referenceTime();
            options.sandboxKeepsClock = true;
            Foundation::Process::launch(options);
            Foundation::Console::shared().setEcho(false);
            {
                auto userService = Foundation::makeShared<UserService>();
                auto service = HealthMonitor::Service::make(
                        userService, nullptr, Foundation::makeShared<SessionService>(), nullptr);
                Foundation::RunLoop::main().runUntilIdle();
                if (service->storageService()->save(bench_support::storedHistory(measurements, 5))) {
                    Foundation::RunLoop::main().runUntilIdle();
                    stored = service->storageService()->healthVariabilityItems().size();
                }
            }
            Foundation::Process::terminate();
            _exit(stored == measurements ? 0 : 1);
        }
        int seeded = -1;
        if (seeder < 0 || waitpid(seeder, &seeded, 0) != seeder || !WIFEXITED(seeded) ||
            WEXITSTATUS(seeded) != 0)
            return false;
        const auto launch = workFolder() / "launch.txt";
        run({"app", "--remote-config", remoteSettings().string(), "--step", "print"}, launch);
        std::ifstream shown(launch);
        const std::string text((std::istreambuf_iterator<char>(shown)), {});
        return text.find("top: DashboardViewController") != std::string::npos;
    }();
    return done;
}

// "YYYY-MM-DD" of the local day `daysAgo` days before today.
std::string day(int daysAgo) {
    const std::time_t at = std::time(nullptr) - static_cast<std::time_t>(daysAgo) * 86400;
    std::tm local{};
    localtime_r(&at, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

void runCommand(benchmark::State& state, const std::vector<std::string>& arguments) {
    if (!prepared()) {
        state.SkipWithError("the data folder could not be prepared");
        return;
    }
    double peak = 0;
    for (auto _ : state) {
        const auto result = run(arguments);
        if (!result.succeeded) {
            state.SkipWithError("the command failed");
            break;
        }
        peak = std::max(peak, result.peakMB);
    }
    state.counters["peak_MB"] = peak;
}

void commandHistoryJSON(benchmark::State& state) { runCommand(state, {"history", "--json"}); }
void commandHistoryCSV(benchmark::State& state) { runCommand(state, {"history", "--csv"}); }
void commandReport(benchmark::State& state) {
    runCommand(state, {"report", "--from", day(364), "--to", day(0),
                       (workFolder() / "report.pdf").string()});
}
void commandLaunchToDashboard(benchmark::State& state) {
    runCommand(state, {"app", "--remote-config", remoteSettings().string()});
}

BENCHMARK(commandHistoryJSON)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(commandHistoryCSV)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(commandReport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(commandLaunchToDashboard)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace listing_commands_bench
