/*
 * Drives the simulated process through launch, relaunch, reinstall, a simulated kill and
 * termination, and checks what outlives each step: sandbox files, the clock, shared instances, the
 * machine identifier and the environment. Launching while a process runs replaces it, so tests
 * call launch again with other options without ending the fixture's process. The clock record,
 * Library/System/clock.json under the sandbox, links one run to the next when the options ask to
 * keep the clock. Tests that pass their own sandbox folder remove it themselves.
 */
#include "Foundation/Process.hpp"

#include "Foundation/ProcessInfo.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

using Foundation::Process;
using Foundation::ProcessInfo;
using Foundation::ProcessOptions;
using Foundation::RunLoop;

// Gives a reference to live state, not a copy: the test below pushes 4 through one call and sees
// {1, 2, 3, 4} through the next.
std::vector<int>& processStateOfAnotherFile();

namespace {

// Some tests end the process themselves, so the terminate in TearDown also runs when no process is
// left.
class ProcessTest : public ::testing::Test {
protected:
    void SetUp() override { Process::launch(); }
    void TearDown() override { Process::terminate(); }
};

TEST_F(ProcessTest, RelaunchKeepsTheSandboxFilesAndTheClock) {
    // The path is copied, because the process it is read from is replaced below and the value is
    // still compared after the last one has ended.
    const auto sandbox = Process::current().sandboxRoot();
    std::ofstream(sandbox / "kept.txt") << "stored";
    RunLoop::main().advance(42.0);
    Process::current().clock().setReferenceTime(800000000.0);
    // Read after the advance and the date change, so the checks below show that a relaunch carries
    // on both the media time and a date that was set by hand.
    const double mediaTime = Foundation::currentMediaTime();

    auto& relaunched = Process::relaunch();
    EXPECT_EQ(relaunched.sandboxRoot(), sandbox);
    EXPECT_EQ(relaunched.options().sandboxRoot, sandbox);
    EXPECT_TRUE(std::filesystem::exists(sandbox / "kept.txt"));
    EXPECT_DOUBLE_EQ(Foundation::currentMediaTime(), mediaTime);
    EXPECT_DOUBLE_EQ(Foundation::currentReferenceTime(), 800000000.0);
    EXPECT_TRUE(relaunched.clock().isSimulated());

    // A sandbox the process made for itself goes when the last process over it ends.
    Process::terminate();
    EXPECT_FALSE(std::filesystem::exists(sandbox));
}

TEST_F(ProcessTest, AGivenSandboxOutlivesTheProcess) {
    // Nothing creates this folder here. The launch has to do it, or the stream below would fail to
    // open and the file would be missing at the end.
    const auto root = Process::current().sandboxRoot() / "given";
    ProcessOptions options;
    options.sandboxRoot = root;
    Process::launch(options);
    std::ofstream(root / "file") << "x";
    Process::terminate();
    EXPECT_TRUE(std::filesystem::exists(root / "file"));
    std::filesystem::remove_all(root);
}

// Fills a sandbox with files of several kinds, launches over it with the reinstall option, and
// lists what is left.
TEST_F(ProcessTest, AReinstallKeepsOnlyTheKeychainAndTheClock) {
    const auto root = Process::current().sandboxRoot() / "phone";
    namespace fs = std::filesystem;
    ProcessOptions options;
    options.sandboxRoot = root;
    options.sandboxKeepsClock = true;
    options.startReferenceTime = 700000000.0;
    Process::launch(options);
    // Each file holds its own relative path as content, so the later read of keychain.json proves
    // that the old file was kept and not made anew.
    for (const auto* file : {"keychain.json", "Documents/store.sqlite", "Library/.vendor-identifier",
                             "Library/Preferences/defaults.json", "Library/System/camera.json",
                             "Library/Caches/DiskCache/a", "stray.txt"}) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << file;
    }
    RunLoop::main().advance(100.0); // the clock file is written when the process ends

    options.reinstall = true;
    // Replacing the running process ends it, which records its clock at 700000000 + 100. The
    // options still ask for 700000000, so the later start seen below comes from that record.
    Process::launch(options);
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) left.push_back(entry.path().lexically_relative(root).string());
    // Directory iteration has no fixed order, so the list is sorted before comparing. Upper case
    // sorts before lower case, which puts Library ahead of keychain.json.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"Library/System/clock.json", "keychain.json"}));
    std::ifstream keychain(root / "keychain.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(keychain), {}), "keychain.json");
    EXPECT_DOUBLE_EQ(Foundation::currentReferenceTime(), 700000100.0) << "the clock goes on";

    // A reinstall over an empty or missing sandbox is a first install.
    Process::terminate();
    fs::remove_all(root);
    Process::launch(options);
    // is_empty throws for a path that does not exist, so this also shows that the launch created
    // the folder.
    EXPECT_TRUE(fs::is_empty(root));
    Process::terminate();
    fs::remove_all(root);
}

TEST_F(ProcessTest, ASandboxThatKeepsItsClockNeverStartsEarlierThanItsLastRunEnded) {
    // The process id in the name keeps test runs that go on at the same time out of each other's
    // folder.
    const auto root = std::filesystem::path(::testing::TempDir()) /
                      ("kept-clock-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    constexpr double day = 86400;
    // Does one whole run over the shared sandbox and returns the date it started at. The date is
    // read before the advance, and the terminate must follow the advance so that the recorded end
    // includes the waited time.
    const auto run = [&](double start, bool keeps, double waited) {
        ProcessOptions options;
        options.sandboxRoot = root;
        options.startReferenceTime = start;
        options.sandboxKeepsClock = keeps;
        Process::launch(options);
        const double started = Foundation::currentReferenceTime();
        RunLoop::main().advance(waited);
        Process::terminate();
        return started;
    };
    struct Case {
        const char* name;
        double start;
        bool keeps;
        double waited;
        double expectedStart;
    };
    // Each run over the same sandbox, in order; the first run ends at 1000 + day.
    const Case cases[] = {
        {"a fresh sandbox starts where asked", 1000, true, day, 1000},
        {"an earlier start goes on where the last run ended", 500, true, 10, 1000 + day},
        {"a later start wins", 5 * day, true, 0, 5 * day},
        {"without keeping, the start is as asked", 100, false, 0, 100},
        {"a run that did not keep left the kept end alone", 100, true, 0, 5 * day},
    };
    // The rows depend on each other. With a day of 86400 s, the first run ends at 87400; the
    // second asks for 500, starts at 87400 and ends at 87410; the third asks for 432000, which is
    // later and wins. The fourth starts at 100 without touching the record, so the fifth again
    // starts at 432000.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(run(c.start, c.keeps, c.waited), c.expectedStart);
    }

    // A damaged record is set aside and the start is as asked.
    std::ofstream(root / "Library" / "System" / "clock.json", std::ios::trunc) << "{not json";
    // Starting at 100 and not at 432000 shows that nothing of the earlier record is used once its
    // text cannot be parsed.
    EXPECT_DOUBLE_EQ(run(100, true, 0), 100);
    EXPECT_TRUE(std::filesystem::exists(root / "Library" / "System" / "clock.json.corrupt-1"));
    std::filesystem::remove_all(root);
}

// A process killed after it read the date leaves on disk the clock state written while it ran;
// the next run over the sandbox starts after every date the killed one read, at either pace.
TEST_F(ProcessTest, AKilledRunLeavesTheKeptClockPastEveryDateItRead) {
    namespace fs = std::filesystem;
    const auto root = fs::path(::testing::TempDir()) / ("killed-clock-" + std::to_string(::getpid()));
    const auto kept = root / "Library" / "System" / "clock.json";
    struct Case {
        const char* name;
        Foundation::DatePace pace;
        double advanced;
    };
    // Under the first pace the advance moves the dates by an hour. Under the second it moves the
    // media time but not the dates, so the date read is close to the start.
    const Case cases[] = {{"a script's own dates", Foundation::DatePace::mediaTime, 3600},
                          {"dates at the wall's pace", Foundation::DatePace::wallClock, 130}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root);
        ProcessOptions options;
        options.sandboxRoot = root;
        options.startReferenceTime = 700000000.0;
        options.datePace = c.pace;
        options.sandboxKeepsClock = true;
        Process::launch(options);
        RunLoop::main().advance(c.advanced);
        const double read = Foundation::currentReferenceTime();
        // What the disk holds at the moment of the kill; the teardown's own write is undone.
        const auto atTheKill = kept.string() + ".at-kill";
        // Whether a record exists at this point decides how the teardown is undone. An existing
        // one is copied aside and later renamed over what the teardown wrote; if there was none,
        // the teardown's file is removed.
        const bool keptAtTheKill = fs::exists(kept);
        if (keptAtTheKill) fs::copy_file(kept, atTheKill);
        Process::terminate();
        if (keptAtTheKill) fs::rename(atTheKill, kept);
        else fs::remove(kept);

        Process::launch(options);
        // The options ask for 700000000 again, so a later start has to come from the record. The
        // comparison is strict: starting at the very date the killed run read would fail.
        EXPECT_GT(Foundation::currentReferenceTime(), read);
        Process::terminate();
    }
    fs::remove_all(root);
}

// Dates at the wall's pace move by the wall's seconds, whatever the media time does.
TEST_F(ProcessTest, DatesAtTheWallsPaceDoNotMoveWithMediaTime) {
    ProcessOptions options;
    options.startReferenceTime = 700000000.0;
    options.datePace = Foundation::DatePace::wallClock;
    Process::launch(options);
    const double mediaStart = Foundation::currentMediaTime();
    RunLoop::main().advance(130.0);
    EXPECT_DOUBLE_EQ(Foundation::currentMediaTime(), mediaStart + 130.0);
    const double elapsed = Foundation::currentReferenceTime() - 700000000.0;
    EXPECT_GE(elapsed, 0.0);
    // The bound leaves room for a slow machine while staying far below the 130 s of media time.
    EXPECT_LT(elapsed, 10.0) << "a recording of 130 s does not date its end 130 s later";
    Process::current().clock().setReferenceTime(800000000.0);
    // The date runs on with the wall between setting and reading it, hence a tolerance and not an
    // exact match.
    EXPECT_NEAR(Foundation::currentReferenceTime(), 800000000.0, 1.0);
}

// Writes its name to the log when destroyed, which makes the order of destruction visible. The log
// pointer must be set, and the vector still alive, by the time the destructor runs.
struct Recorder {
    std::vector<std::string>* log = nullptr;
    std::string name;
    ~Recorder() { log->push_back(name); }
};
struct Older : Recorder {};
// A derived destructor body runs before the base destructor, so the "newer saw" entry comes ahead
// of the plain "newer" one.
struct Newer : Recorder {
    ~Newer() {
        // An older instance and the ending process are still reachable from a destructor.
        const auto older = Process::current().shared<Older>();
        log->push_back("newer saw " + older->name + " in " +
                       Process::current().sandboxRoot().filename().string());
    }
};

TEST_F(ProcessTest, TerminateDestroysSharedInstancesNewestFirst) {
    std::vector<std::string> log;
    // Read now because the process is gone by the time the expected text is built.
    const auto sandboxName = Process::current().sandboxRoot().filename().string();
    // The lambda builds the instance at the first request for the type. The order of these two
    // calls therefore sets which instance is older; the later request in the destructor passes no
    // lambda and finds the existing one.
    Process::current().shared<Older>([&] {
        auto instance = Foundation::makeShared<Older>();
        instance->log = &log;
        instance->name = "older";
        return instance;
    });
    Process::current().shared<Newer>([&] {
        auto instance = Foundation::makeShared<Newer>();
        instance->log = &log;
        instance->name = "newer";
        return instance;
    });
    // Ended here and not left to TearDown, which runs after the local log is destroyed while the
    // recorders still point to it.
    Process::terminate();
    EXPECT_EQ(log, (std::vector<std::string>{"newer saw older in " + sandboxName, "newer", "older"}));
}

// Named like the type local to Alone/ProcessStateOfAnotherFile.cpp, whose instance that file
// reaches through processStateOfAnotherFile().
struct ProcessTestFileState {
    std::string text = "this file's";
};

TEST_F(ProcessTest, TypesOfOneNameLocalToTwoFilesHaveAnInstanceEach) {
    processStateOfAnotherFile().push_back(4);
    // Instances are found by type, so two types that merely share a name must not be taken for
    // one; otherwise one of these two checks would reach the other's data.
    EXPECT_EQ(Process::current().shared<ProcessTestFileState>()->text, "this file's");
    EXPECT_EQ(processStateOfAnotherFile(), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(ProcessTest, MachineIdentifierIsAPhoneModelAndSettablePerProcess) {
    EXPECT_EQ(Foundation::machineIdentifier(), "iPhone14,2");
    Foundation::setMachineIdentifier("x86_64");
    EXPECT_EQ(ProcessInfo::processInfo().machineIdentifier(), "x86_64");
    // A launch without options drops the identifier set above and brings back the default.
    Process::launch();
    EXPECT_EQ(Foundation::machineIdentifier(), "iPhone14,2");

    ProcessOptions options;
    options.machineIdentifier = "iPhone10,3";
    Process::launch(options);
    // Relaunch takes over the options of the process before it, so the identifier given there
    // still holds.
    Process::relaunch();
    EXPECT_EQ(Foundation::machineIdentifier(), "iPhone10,3");
}

TEST_F(ProcessTest, EnvironmentStartsFromTheRealOneAndIsSettable) {
    ::setenv("VITALUNE_PROCESS_TEST", "from host", 1);
    // The fixture's process started before the variable was set, so a new launch is needed to pick
    // it up.
    Process::launch();
    auto& info = ProcessInfo::processInfo();
    EXPECT_EQ(info.environment().at("VITALUNE_PROCESS_TEST"), "from host");

    info.setEnvironmentValue("SIMULATOR_MODEL_IDENTIFIER", "iPhone15,2");
    // An empty optional removes the name from the process's own environment, which is why the
    // count below is 0 while getenv still finds it.
    info.setEnvironmentValue("VITALUNE_PROCESS_TEST", std::nullopt);
    const auto environment = info.environment();
    EXPECT_EQ(environment.at("SIMULATOR_MODEL_IDENTIFIER"), "iPhone15,2");
    EXPECT_EQ(environment.count("VITALUNE_PROCESS_TEST"), 0u);
    EXPECT_STREQ(std::getenv("VITALUNE_PROCESS_TEST"), "from host") << "the host is untouched";
    EXPECT_EQ(std::getenv("SIMULATOR_MODEL_IDENTIFIER"), nullptr);
    ::unsetenv("VITALUNE_PROCESS_TEST");
}

} // namespace
