#pragma once
// Points the main bundle of the running process at a folder of links to its resources that lacks
// the files named, so a test can see how the app does without a resource it ships.

#include "Foundation/Bundle.hpp"
#include "Foundation/Process.hpp"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace TestPaths {

inline void useResourcesWithout(const std::vector<std::string>& files) {
    namespace fs = std::filesystem;
    const auto bundle = Foundation::Bundle::main();
    const fs::path original = bundle->resourcePath();
    const fs::path copy = Foundation::Process::current().sandboxRoot() / "ResourcesWithout";
    fs::remove_all(copy);
    fs::create_directories(copy);
    for (const auto& entry : fs::directory_iterator(original)) {
        const auto name = entry.path().filename().string();
        if (std::find(files.begin(), files.end(), name) == files.end())
            fs::create_symlink(entry.path(), copy / name);
    }
    bundle->setResourcePath(copy);
}

} // namespace TestPaths
