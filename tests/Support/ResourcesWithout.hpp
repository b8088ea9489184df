#pragma once
// Points the main bundle of the running process at a folder of links to its resources that lacks
// the files named, so a test can see how the app does without a resource it ships. A name may
// lie in a folder of the resources ("Artwork/Logo"): that folder is made anew in the copy, with
// links to the rest of what it holds.

#include "Foundation/Bundle.hpp"
#include "Foundation/Process.hpp"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace TestPaths {

// Links every entry of `from` into `to` but those named in `left` (paths under `from`).
inline void linkAllBut(const std::filesystem::path& from, const std::filesystem::path& to,
                       const std::vector<std::filesystem::path>& left) {
    namespace fs = std::filesystem;
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        const auto name = entry.path().filename();
        if (std::find(left.begin(), left.end(), name) != left.end()) continue;
        std::vector<fs::path> inside;
        for (const auto& path : left) {
            if (*path.begin() == name && path != name) inside.push_back(path.lexically_relative(name));
        }
        if (inside.empty())
            fs::create_symlink(entry.path(), to / name);
        else
            linkAllBut(entry.path(), to / name, inside);
    }
}

inline void useResourcesWithout(const std::vector<std::string>& files) {
    namespace fs = std::filesystem;
    const auto bundle = Foundation::Bundle::main();
    const fs::path copy = Foundation::Process::current().sandboxRoot() / "ResourcesWithout";
    fs::remove_all(copy);
    linkAllBut(bundle->resourcePath(), copy, std::vector<fs::path>(files.begin(), files.end()));
    bundle->setResourcePath(copy);
}

} // namespace TestPaths
