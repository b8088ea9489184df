#include "DataFolder.hpp"

#include "Foundation/Clock.hpp"
#include "Foundation/Process.hpp"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Tools {

namespace {

const CLI::App& program(const CLI::App& app) {
    const CLI::App* top = &app;
    while (top->get_parent())
        top = top->get_parent();
    return *top;
}

std::filesystem::path defaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "vitalune";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "vitalune";
    throw std::runtime_error("no data folder: set XDG_DATA_HOME or HOME, or pass --sandbox DIR");
}

} // namespace

void addDataFolderOption(CLI::App& app) {
    app.add_option("--sandbox", "the folder the program stores its data in (default: "
                                "$XDG_DATA_HOME/vitalune or ~/.local/share/vitalune)")
        ->type_name("DIR");
}

std::filesystem::path dataFolder(const CLI::App& app) {
    const auto* option = program(app).get_option_no_throw("--sandbox");
    if (option && option->count() > 0) return std::filesystem::path(option->as<std::string>());
    return defaultDataFolder();
}

void launchProcess(const std::filesystem::path& sandbox) {
    Foundation::ProcessOptions options;
    if (!sandbox.empty()) {
        std::filesystem::create_directories(sandbox);
        options.sandboxRoot = sandbox;
    }
    options.startReferenceTime = Foundation::Clock(Foundation::ClockMode::live).referenceTime();
    Foundation::Process::launch(options);
}

} // namespace Tools
