#pragma once
// The process's peak resident memory, as the kernel counts it, for tests that bound what a reader
// holds at once. Linux only: it reads /proc/self/status and resets the peak through
// /proc/self/clear_refs.

#include <cstddef>
#include <fstream>
#include <string>

namespace PeakMemory {

// The peak resident set (bytes) since the last reset(), or since the start; 0 when unknown.
inline std::size_t peakBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stoul(line.substr(6)) * 1024;
    return 0;
}

// Sets the peak to what is resident now, and returns that (bytes).
inline std::size_t reset() {
    std::ofstream("/proc/self/clear_refs") << "5";
    return peakBytes();
}

} // namespace PeakMemory
