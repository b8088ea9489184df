/*
 * Settles which folder the program stores in and launches the process over it. A folder given to
 * setDataFolder wins; otherwise each dataFolder call reads the environment afresh. The chosen
 * folder is the only state kept here, so it has to be set before dataFolder is asked. The folder
 * itself is created in launchProcess, at the last moment.
 */
#include "DataFolder.hpp"

#include "Foundation/Clock.hpp"
#include "Foundation/Process.hpp"
#include "Messages.hpp"
#include "OutputPath.hpp"

#include <cstdlib>
#include <stdexcept>

namespace Tools {
namespace {

// Empty means that none was set. A local static is built on first use, so even a call during
// static initialization finds it ready.
std::filesystem::path& chosenFolder() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path absoluteEnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return {};
    std::filesystem::path path(value);
    // A relative value counts as unset: with XDG_DATA_HOME=data, defaultDataFolder goes on to
    // HOME.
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

std::optional<std::string> sandboxProblem(const std::string& folder) {
    if (folder.empty()) return "takes a folder, not an empty name";
    using std::filesystem::file_type;
    // The folder, or the nearest of its parents that stands, must be a folder.
    auto path = std::filesystem::absolute(folder).lexically_normal();
    // Climbs until something stands: for /a/b/c with only /a present, c and b are passed over and
    // /a decides. A loop of links ends the climb with a refusal.
    for (;;) {
        const auto standing = standingAt(path);
        if (standing.linkLoop || (standing.type != file_type::not_found &&
                                  standing.type != file_type::none)) {
            if (!standing.linkLoop && standing.type == file_type::directory) return std::nullopt;
            std::string text = quotedInput(folder, 200);
            if (path != std::filesystem::absolute(folder).lexically_normal())
                text += ": " + quotedInput(path.string(), 200);
            if (standing.target != path) text += " (a link to " + quotedInput(standing.target.string(), 200) + ")";
            return text + " " + standing.described() + ", not a folder";
        }
        if (!path.has_relative_path()) return std::nullopt;
        path = path.parent_path();
    }
}

bool isTheProgramsOwnFolder(const std::filesystem::path& folder) {
    const auto own = defaultDataFolder();
    if (own.empty()) return false;
    std::error_code error;
    // The comparison of names also works for a folder not yet made; equivalent sees through links
    // but needs existing folders, and with `error` it gives false instead of throwing.
    return folder.lexically_normal() == own.lexically_normal() ||
           std::filesystem::equivalent(folder, own, error);
}

void launchProcess(const std::filesystem::path& sandbox) {
    Foundation::ProcessOptions options;
    if (!sandbox.empty()) {
        // Throws when the folder cannot be made. Done before isTheProgramsOwnFolder is asked,
        // which can follow links only to what exists.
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
