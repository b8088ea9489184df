#pragma once
// Helpers shared by the fuzz targets: the process the readers run in, a scratch directory for
// readers that take a file, and a check that stops the run (so the fuzzer keeps the input) when a
// property of the reader fails.

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace FuzzSupport {

// Launches the process (simulated clock, temporary sandbox) with the console silent: readers log
// every damaged input, which would flood the fuzzer's output.
inline void launchQuietProcess() {
    (void)Foundation::Process::current();
    Foundation::Console::shared().setEcho(false);
}

// Forgets the lines logged so far, so a long run does not keep them all.
inline void forgetLog() {
    Foundation::Console::shared().clear();
}

// A directory of this process's own, made on first use (in /dev/shm when there is one, so file
// readers cost no disk writes) and removed at exit.
inline const std::filesystem::path& scratchDirectory() {
    static const std::filesystem::path directory = [] {
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        auto made = base / ("vitalune-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made);
        std::atexit([] { std::filesystem::remove_all(scratchDirectory()); });
        return made;
    }();
    return directory;
}

// Replaces the scratch file `name` with `bytes` (and removes what a reader set beside it) and
// returns its path.
inline std::filesystem::path writeScratchFile(const std::string& name, const std::uint8_t* data,
                                              std::size_t size) {
    for (const auto& entry : std::filesystem::directory_iterator(scratchDirectory()))
        std::filesystem::remove_all(entry.path());
    const auto path = scratchDirectory() / name;
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

// Stops the run with `what` unless `condition` holds.
inline void check(bool condition, std::string_view what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

} // namespace FuzzSupport
