#pragma once
// The process scope: the clock, the main run loop, the sandbox root and every shared instance of the
// kits (`UserDefaults.standard`, `NotificationCenter.default`, `UIApplication.shared`, ...). A test
// launches a Process, stops it and relaunches over the same sandbox; a "fresh install" is an empty
// sandbox. Shared instances are created on first use and destroyed, newest first, with the Process.

#include "Foundation/Clock.hpp"
#include "Foundation/Shared.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Foundation {

class RunLoop;

struct ProcessOptions {
    // Where Documents, Library and the keychain file live. Empty: a new temporary directory that
    // is removed when the Process ends.
    std::filesystem::path sandboxRoot;
    ClockMode clockMode = ClockMode::simulated;
    TimeInterval startMediaTime = Clock::defaultStartMediaTime;
    TimeInterval startReferenceTime = Clock::defaultStartReferenceTime;
    // How a simulated clock's dates move: with media time, or at the wall clock's pace.
    DatePace datePace = DatePace::mediaTime;
    // Whether the sandbox keeps the simulated clock across launches, as a phone's clock never goes
    // back: the dates start no earlier than where they stood when the sandbox's last process
    // ended (a later `startReferenceTime` wins), and this process leaves its own end there. While
    // it runs, the kept instant is written ahead of every date read (a second ahead for dates at
    // the wall's pace, a minute for a script's own), so a process that is killed leaves no date
    // it used to be handed out again.
    bool sandboxKeepsClock = false;
    // Whether the app is installed anew over the sandbox before this launch: what the app kept
    // there goes (its files, defaults, databases, the device's answers to its permission prompts
    // and its vendor identifier), while the keychain file and the device's clock stay, as keychain
    // items outlive an app on a phone.
    bool reinstall = false;
    // What `uname` reports as the machine: a phone model identifier, never the host's.
    std::string machineIdentifier = "iPhone14,2";
};

class Process {
public:
    // The process in force; one with default options is launched on first use.
    [[nodiscard]] static Process& current();
    // Ends the current process (if any) and launches a new one.
    static Process& launch(ProcessOptions options = {});
    // Ends the current process and launches a new one over the same sandbox, with the clock going
    // on from where it stood.
    static Process& relaunch();
    // Ends the current process; the next current() launches a fresh one. The run loop shuts down
    // first (no work runs afterwards), then the shared instances go, newest first; while they go,
    // current() still names the ending process. Not to be called from background-queue work.
    static void terminate();

    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    [[nodiscard]] Clock& clock() { return *clock_; }
    [[nodiscard]] RunLoop& mainRunLoop() { return *runLoop_; }
    [[nodiscard]] const std::filesystem::path& sandboxRoot() const { return sandboxRoot_; }
    [[nodiscard]] const ProcessOptions& options() const { return options_; }

    // The shared instance of T, made by `make` on first use. Thread-safe; `make` must not ask for
    // the same type again.
    template <class T> std::shared_ptr<T> shared(const std::function<std::shared_ptr<T>()>& make) {
        auto found = lookUp(keyOf<T>());
        if (found) return std::static_pointer_cast<T>(found);
        return std::static_pointer_cast<T>(store(keyOf<T>(), make()));
    }
    // The shared instance of a default-constructible T.
    template <class T> std::shared_ptr<T> shared() {
        return shared<T>([] { return Foundation::makeShared<T>(); });
    }
    // Replaces (or, with nullptr, drops) the shared instance of T, e.g. to inject a fake.
    template <class T> void setShared(std::shared_ptr<T> instance) {
        replace(keyOf<T>(), std::move(instance));
    }

private:
    // What tells the shared instances apart: one address per type. Not the type's typeid: two
    // types of one name local to different files (a `State` in each file's unnamed namespace) can
    // have equal typeids, since the library may compare them by name.
    using Key = const void*;
    template <class T> static Key keyOf() {
        static const char key = 0;
        return &key;
    }

    explicit Process(ProcessOptions options);
    // Shuts the run loop down and destroys the shared instances; runs once.
    void tearDown();

    std::shared_ptr<void> lookUp(Key type);
    std::shared_ptr<void> store(Key type, std::shared_ptr<void> instance);
    void replace(Key type, std::shared_ptr<void> instance);

    ProcessOptions options_;
    std::filesystem::path sandboxRoot_;
    // Writes the kept clock ahead of the dates as they are read.
    void keepClockAhead();

    // What went wrong reading the sandbox's kept clock, reported once the process is current.
    std::string launchProblem_;
    // Whether the console can take problems (false while the process is being made).
    bool launched_ = false;
    bool ownsSandbox_ = false;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<RunLoop> runLoop_;
    std::mutex sharedMutex_; // guards shared_ and tornDown_
    std::vector<std::pair<Key, std::shared_ptr<void>>> shared_;
    bool tornDown_ = false;
};

} // namespace Foundation
