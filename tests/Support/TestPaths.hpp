#pragma once
// Paths that hold whatever folder a test program is started from (CTest starts it in its build
// folder, a person often in the checkout): the program's own folder, a path compiled in relative
// to that folder, and where a test writes a picture for people to look at.

#include <filesystem>
#include <string>

namespace TestPaths {

// The folder of the running test program: its folder in the build tree.
inline std::filesystem::path programFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path();
}

// A path compiled in relative to the program's build folder (vitalune_source_path), as seen from
// the working folder, whichever it is.
inline std::filesystem::path fromBuildFolder(const std::filesystem::path& relative) {
    if (relative.is_absolute()) return relative;
    return (programFolder() / relative).lexically_normal();
}

// Where a test writes the PNG `name` for people to look at: beside the program in the build tree,
// never in the working folder (which may be the checkout).
inline std::filesystem::path picture(const std::string& name) { return programFolder() / name; }

} // namespace TestPaths
