#include "Foundation/Process.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Keychain.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/SystemState.hpp"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <random>
#include <string>

namespace Foundation {
namespace {

std::unique_ptr<Process>& slot() {
    static std::unique_ptr<Process> process;
    return process;
}

std::mutex& slotMutex() {
    static std::mutex mutex;
    return mutex;
}

std::filesystem::path makeTemporarySandbox() {
    std::random_device device;
    std::mt19937_64 random(device());
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto path = base / ("vitalune-sandbox-" + std::to_string(random()));
        if (std::filesystem::create_directory(path)) return path;
    }
}

constexpr const char* clockStateName = "clock";

// Removes everything under `directory` except the paths `kept` (relative to `root`) and the
// folders on their way. Failures are reported into `problem`.
void removeAllBut(const std::filesystem::path& root, const std::filesystem::path& directory,
                  const std::vector<std::filesystem::path>& kept, std::string& problem) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        const auto relative = entry.path().lexically_relative(root);
        bool keep = false;
        bool onTheWay = false;
        for (const auto& path : kept) {
            if (path == relative) keep = true;
            const auto [end, unused] =
                std::mismatch(relative.begin(), relative.end(), path.begin(), path.end());
            if (end == relative.end() && path != relative) onTheWay = true;
        }
        if (keep) continue;
        if (onTheWay && entry.is_directory(error)) {
            removeAllBut(root, entry.path(), kept, problem);
            continue;
        }
        std::filesystem::remove_all(entry.path(), error);
        if (error && problem.empty())
            problem = "Process: the reinstall could not remove " + entry.path().string() + ": " +
                      error.message();
    }
}
constexpr const char* clockStateKey = "referenceTime";

// Where the sandbox's clock stood when its last process ended; none for a fresh sandbox.
std::optional<TimeInterval> keptReferenceTime(const std::filesystem::path& sandboxRoot,
                                              std::string& problem) {
    std::string reported;
    std::error_code unreadable;
    const auto values = SystemState(sandboxRoot, clockStateName).values(&reported, &unreadable);
    // A folder this user may not read is said by what needs it (a command's own check of the data
    // folder), not first as a clock that could not be read.
    if (!reported.empty() && unreadable != std::errc::permission_denied)
        problem += (problem.empty() ? "" : "\n") + reported;
    const auto found = values.find(clockStateKey);
    if (found == values.end()) return std::nullopt;
    TimeInterval time = 0;
    const auto& text = found->second;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), time);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return time;
}

// Keeps `time` as where the sandbox's clock stands, flushed to the disk before it returns.
void keepReferenceTime(const std::filesystem::path& sandboxRoot, TimeInterval time,
                       std::string* problem = nullptr) {
    char text[64];
    const auto [end, error] = std::to_chars(std::begin(text), std::end(text), time);
    if (error != std::errc()) return;
    SystemState(sandboxRoot, clockStateName)
        .setValue(clockStateKey, std::string(text, end), problem);
}

} // namespace

Process& Process::current() {
    std::lock_guard lock(slotMutex());
    auto& process = slot();
    if (!process) process.reset(new Process(ProcessOptions{}));
    return *process;
}

Process& Process::launch(ProcessOptions options) {
    terminate();
    Process* launched = nullptr;
    {
        std::lock_guard lock(slotMutex());
        auto& process = slot();
        process.reset(new Process(std::move(options)));
        launched = process.get();
    }
    // Reported once the process is current: the console is one of its shared instances.
    if (!launched->launchProblem_.empty()) print(launched->launchProblem_);
    return *launched;
}

Process& Process::relaunch() {
    ProcessOptions options;
    bool ownsSandbox = false;
    {
        std::lock_guard lock(slotMutex());
        if (auto& process = slot()) {
            options = process->options_;
            options.sandboxRoot = process->sandboxRoot_;
            // Read without keeping: a failed write would be reported through the process slot.
            process->clock_->stopKeeping();
            options.startMediaTime = process->clock_->mediaTime();
            options.startReferenceTime = process->clock_->referenceTime();
            // The sandbox outlives this process: the new one takes it over.
            ownsSandbox = std::exchange(process->ownsSandbox_, false);
        }
    }
    auto& process = launch(options);
    process.ownsSandbox_ = ownsSandbox;
    return process;
}

void Process::terminate() {
    Process* ending = nullptr;
    {
        std::lock_guard lock(slotMutex());
        ending = slot().get();
    }
    if (!ending) return;
    // Torn down while still current: destructors of shared instances may reach the process.
    ending->tearDown();
    std::unique_ptr<Process> owned;
    {
        std::lock_guard lock(slotMutex());
        if (slot().get() == ending) owned = std::move(slot());
    }
}

Process::Process(ProcessOptions options) : options_(std::move(options)) {
    sandboxRoot_ = options_.sandboxRoot;
    if (sandboxRoot_.empty()) {
        sandboxRoot_ = makeTemporarySandbox();
        ownsSandbox_ = true;
    } else {
        std::filesystem::create_directories(sandboxRoot_);
        if (options_.reinstall) {
            const std::vector<std::filesystem::path> kept{
                Keychain::fileName, SystemState::relativePath(clockStateName),
                SystemState::relativePath(healthStateName)};
            removeAllBut(sandboxRoot_, sandboxRoot_, kept, launchProblem_);
        }
    }
    if (options_.sandboxKeepsClock) {
        if (const auto kept = keptReferenceTime(sandboxRoot_, launchProblem_);
            kept && *kept > options_.startReferenceTime)
            options_.startReferenceTime = *kept;
    }
    clock_ = std::make_unique<Clock>(options_.clockMode, options_.startMediaTime,
                                     options_.startReferenceTime, options_.datePace);
    if (options_.sandboxKeepsClock) keepClockAhead();
    runLoop_ = std::make_unique<RunLoop>(*clock_);
    launched_ = true;
}

void Process::keepClockAhead() {
    const bool ownCourse = clock_->isSimulated() && options_.datePace == DatePace::mediaTime;
    clock_->keepAhead(ownCourse ? 60.0 : 1.0, [this, reported = false](TimeInterval until) mutable {
        std::string problem;
        keepReferenceTime(sandboxRoot_, until, &problem);
        // A folder that cannot be written says so once, not at every lease.
        if (problem.empty() || std::exchange(reported, true)) return;
        if (launched_) print(problem);
        else launchProblem_ += (launchProblem_.empty() ? "" : "\n") + problem;
    });
}

Process::~Process() {
    tearDown();
    runLoop_.reset();
    if (ownsSandbox_) {
        std::error_code ignored;
        std::filesystem::remove_all(sandboxRoot_, ignored);
    }
}

void Process::tearDown() {
    {
        std::lock_guard lock(sharedMutex_);
        if (std::exchange(tornDown_, true)) return;
    }
    runLoop_->shutDown();
    if (options_.sandboxKeepsClock) {
        // The end gives back what was kept ahead but not used.
        clock_->stopKeeping();
        keepReferenceTime(sandboxRoot_, clock_->referenceTime());
    }
    // Newest first, one at a time: a destructor may still ask for an older instance (or even make
    // a new one, which then goes too).
    for (;;) {
        std::shared_ptr<void> instance;
        {
            std::lock_guard lock(sharedMutex_);
            if (shared_.empty()) break;
            instance = std::move(shared_.back().second);
            shared_.pop_back();
        }
    }
}

std::shared_ptr<void> Process::lookUp(Key type) {
    std::lock_guard lock(sharedMutex_);
    for (const auto& [key, instance] : shared_) {
        if (key == type) return instance;
    }
    return nullptr;
}

std::shared_ptr<void> Process::store(Key type, std::shared_ptr<void> instance) {
    std::lock_guard lock(sharedMutex_);
    for (const auto& [key, existing] : shared_) {
        if (key == type) return existing; // another thread made it first
    }
    shared_.emplace_back(type, instance);
    return instance;
}

void Process::replace(Key type, std::shared_ptr<void> instance) {
    std::shared_ptr<void> old;
    std::lock_guard lock(sharedMutex_);
    for (auto it = shared_.begin(); it != shared_.end(); ++it) {
        if (it->first != type) continue;
        old = std::move(it->second);
        shared_.erase(it);
        break;
    }
    if (instance) shared_.emplace_back(type, std::move(instance));
}

} // namespace Foundation
