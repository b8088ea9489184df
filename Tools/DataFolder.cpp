#include "DataFolder.hpp"

#include <cstdlib>

namespace Tools {
namespace {

std::filesystem::path& chosenFolder() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path absoluteEnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

} // namespace

std::filesystem::path defaultDataFolder() {
    if (auto data = absoluteEnvironmentPath("XDG_DATA_HOME"); !data.empty()) return data / "vitalune";
    if (auto home = absoluteEnvironmentPath("HOME"); !home.empty())
        return home / ".local" / "share" / "vitalune";
    return {};
}

std::filesystem::path dataFolder() {
    return chosenFolder().empty() ? defaultDataFolder() : chosenFolder();
}

void setDataFolder(std::filesystem::path folder) { chosenFolder() = std::move(folder); }

} // namespace Tools
