// What a long history costs the commands that read all of it: `vitalune history --json`, `history
// --csv`, the history table, `report` of the last year and `vitalune app`'s launch to the
// dashboard, each run as the program over one data folder holding 20,000 measurements (three a
// day, the newest a minute ago) whose onboarding is done, and the launch again over one of 100
// measurements; what a command pays before it does anything (`vitalune --version`); and
// `healthkit import` of 100,000, 200,000 and 400,000 heart-rate samples (JSON) into a fresh data
// folder. Each iteration is one run of the program, its output to /dev/null; the counter
// `peak_MB` is the largest resident memory a run reached, `cpu_s` a run's processor time (user
// and system, the mean). The program is the build's own, or the one VITALUNE_PROGRAM names
// (another build's, to compare the two over the same data).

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
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace listing_commands_bench {

constexpr int measurements = 20'000;
constexpr int fewMeasurements = 100;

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

// The data folder of `count` measurements.
std::filesystem::path sandbox(int count = measurements) {
    return workFolder() / (count == measurements ? std::string("data") : "data-" + std::to_string(count));
}

struct Run {
    bool succeeded = false;
    double peakMB = 0;
    double seconds = 0;    // wall time
    double cpuSeconds = 0; // user and system
};

// Runs the program with `arguments` after `--sandbox FOLDER`, its output to `output`.
Run run(const std::vector<std::string>& arguments, const std::filesystem::path& output = "/dev/null",
        const std::filesystem::path& folder = sandbox()) {
    std::vector<std::string> words{program().string(), "--sandbox", folder.string()};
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
    const auto started = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&child, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return {};
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return {};
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, static_cast<double>(usage.ru_maxrss) / 1024.0,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(),
            seconds(usage.ru_utime) + seconds(usage.ru_stime)};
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

// The work folder (this run's own), with the remote settings, made once per benchmark program.
bool workFolderMade() {
    static const bool done = [] {
        return !workFolder().empty() && writeRemoteSettings();
    }();
    return done;
}

// The data folder of `count` measurements, made once per benchmark program: the onboarding
// passed by the app, then the measurements stored by the app's measurement store.
bool prepared(int count = measurements) {
    static std::map<int, bool> made;
    if (const auto found = made.find(count); found != made.end()) return found->second;
    return made[count] = [count] {
        if (!workFolderMade()) return false;
        const auto folder = sandbox(count);
        const auto steps = workFolder() / "onboarding.steps";
        std::ofstream(steps) << "answer tracking allow\ntap \"Continue\"\ntap \"Continue\"\n"
                                "tap \"Continue\"\ntap \"Accept all\"\ntap \"Continue\"\n";
        if (!run({"app", "--remote-config", remoteSettings().string(), "--script", steps.string()},
                 "/dev/null", folder)
                 .succeeded)
            return false;
        // Seeded in a child process, so that this one stays small: a spawned command's peak
        // memory starts from its parent's.
        const pid_t seeder = fork();
        if (seeder == 0) {
            std::size_t stored = 0;
            Foundation::ProcessOptions options;
            options.sandboxRoot = folder;
            options.startReferenceTime = Foundation::Clock(Foundation::ClockMode::live).referenceTime();
            options.sandboxKeepsClock = true;
            Foundation::Process::launch(options);
            Foundation::Console::shared().setEcho(false);
            {
                auto userService = Foundation::makeShared<UserService>();
                auto service = HealthMonitor::Service::make(
                        userService, nullptr, Foundation::makeShared<SessionService>(), nullptr);
                Foundation::RunLoop::main().runUntilIdle();
                if (service->storageService()->save(bench_support::storedHistory(count, 5))) {
                    Foundation::RunLoop::main().runUntilIdle();
                    stored = service->storageService()->healthVariabilityItems().size();
                }
            }
            Foundation::Process::terminate();
            _exit(stored == static_cast<std::size_t>(count) ? 0 : 1);
        }
        int seeded = -1;
        if (seeder < 0 || waitpid(seeder, &seeded, 0) != seeder || !WIFEXITED(seeded) ||
            WEXITSTATUS(seeded) != 0)
            return false;
        const auto launch = workFolder() / "launch.txt";
        run({"app", "--remote-config", remoteSettings().string(), "--step", "print"}, launch, folder);
        std::ifstream shown(launch);
        const std::string text((std::istreambuf_iterator<char>(shown)), {});
        return text.find("top: DashboardViewController") != std::string::npos;
    }();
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

// Runs the program once per iteration as `runOnce` does, with the counters of the runs; with
// `ownTime`, only the run itself is timed (the benchmark's time is manual).
template <class RunOnce> void repeat(benchmark::State& state, RunOnce runOnce, bool ownTime = false) {
    double peak = 0;
    double cpu = 0;
    std::int64_t runs = 0;
    for (auto _ : state) {
        const Run result = runOnce();
        if (!result.succeeded) {
            state.SkipWithError("the command failed");
            break;
        }
        if (ownTime) state.SetIterationTime(result.seconds);
        peak = std::max(peak, result.peakMB);
        cpu += result.cpuSeconds;
        ++runs;
    }
    state.counters["peak_MB"] = peak;
    if (runs > 0) state.counters["cpu_s"] = cpu / static_cast<double>(runs);
}

void runCommand(benchmark::State& state, const std::vector<std::string>& arguments,
                int count = measurements) {
    if (!prepared(count)) {
        state.SkipWithError("the data folder could not be prepared");
        return;
    }
    repeat(state, [&] { return run(arguments, "/dev/null", sandbox(count)); });
}

void commandHistoryJSON(benchmark::State& state) { runCommand(state, {"history", "--json"}); }
void commandHistoryCSV(benchmark::State& state) { runCommand(state, {"history", "--csv"}); }
void commandHistoryTable(benchmark::State& state) { runCommand(state, {"history"}); }
void commandReport(benchmark::State& state) {
    runCommand(state, {"report", "--from", day(364), "--to", day(0),
                       (workFolder() / "report.pdf").string()});
}
void commandLaunchToDashboard(benchmark::State& state) {
    runCommand(state, {"app", "--remote-config", remoteSettings().string()},
               static_cast<int>(state.range(0)));
}

// What every command pays before it does anything: loading the program and its libraries.
void commandVersion(benchmark::State& state) {
    repeat(state, [] { return run({"--version"}, "/dev/null", workFolder() / "unused"); });
}

// A JSON export of `count` heart rates a minute apart, without uuids, written once.
std::filesystem::path heartRateExport(int count) {
    const auto file = workFolder() / ("heart-rates-" + std::to_string(count) + ".json");
    if (std::filesystem::exists(file)) return file;
    std::ofstream out(file);
    out << "{\"samples\": [";
    const double start = 1'700'000'000;
    for (int i = 0; i < count; ++i) {
        const auto at = std::to_string(start + 60.0 * i);
        out << (i ? ",\n" : "\n") << R"({"type": "HKQuantityTypeIdentifierHeartRate", "value": )"
            << 60 + i % 40 << R"(, "unit": "count/min", "start": )" << at << R"(, "end": )" << at
            << R"(, "source": {"name": "Watch", "bundleIdentifier": "com.example.watch"}})";
    }
    out << "\n]}\n";
    return file;
}

// `healthkit import` of the export into a data folder without health data; only the run is timed.
void commandHealthKitImport(benchmark::State& state) {
    if (!workFolderMade()) {
        state.SkipWithError("the work folder could not be made");
        return;
    }
    const auto file = heartRateExport(static_cast<int>(state.range(0)));
    const auto folder = workFolder() / "import";
    repeat(
        state,
        [&] {
            std::filesystem::remove_all(folder);
            std::filesystem::remove(workFolder() / "import.health.json");
            return run({"healthkit", "import", file.string()}, "/dev/null", folder);
        },
        true);
}

BENCHMARK(commandHistoryJSON)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(commandHistoryCSV)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(commandHistoryTable)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(commandReport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(commandLaunchToDashboard)
    ->Arg(fewMeasurements)
    ->Arg(measurements)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK(commandVersion)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(commandHealthKitImport)
    ->Arg(100'000)
    ->Arg(200'000)
    ->Arg(400'000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace listing_commands_bench
