#include "DataFolder.hpp"

#include "Foundation/Clock.hpp"
#include "Foundation/Process.hpp"

#include <cstdlib>
#include <stdexcept>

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
    if (!chosenFolder().empty()) return chosenFolder();
    auto folder = defaultDataFolder();
    if (folder.empty())
        throw std::runtime_error("no data folder: set XDG_DATA_HOME or HOME, or pass --sandbox DIR");
    return folder;
}

void setDataFolder(std::filesystem::path folder) { chosenFolder() = std::move(folder); }

bool isTheProgramsOwnFolder(const std::filesystem::path& folder) {
    const auto own = defaultDataFolder();
    if (own.empty()) return false;
    std::error_code error;
    return folder.lexically_normal() == own.lexically_normal() ||
           std::filesystem::equivalent(folder, own, error);
}

void launchProcess(const std::filesystem::path& sandbox) {
    Foundation::ProcessOptions options;
    if (!sandbox.empty()) {
        std::filesystem::create_directories(sandbox);
        options.sandboxRoot = sandbox;
    }
    options.startReferenceTime = Foundation::Clock(Foundation::ClockMode::live).referenceTime();
    options.datePace = Foundation::DatePace::wallClock;
    // The program's own folder is dated by the wall clock alone, wherever a script left its clock.
    options.sandboxKeepsClock = !sandbox.empty() && !isTheProgramsOwnFolder(sandbox);
    Foundation::Process::launch(options);
}

} // namespace Tools
