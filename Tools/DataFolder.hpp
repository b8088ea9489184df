#pragma once
// Where the `vitalune` program keeps what it stores: the folder named by the program's
// `--sandbox DIR` option, else $XDG_DATA_HOME/vitalune, else ~/.local/share/vitalune. The folder is
// the sandbox root of the process a command launches (its stores live in <folder>/Documents).

#include <filesystem>

namespace CLI {
class App;
}

namespace Tools {

// Adds `--sandbox DIR` to the program's top-level command line.
void addDataFolderOption(CLI::App& program);

// The data folder for a command (or the program) `app`, read from the top-level option. Throws
// std::runtime_error when no folder can be named (no option, no XDG_DATA_HOME and no HOME).
[[nodiscard]] std::filesystem::path dataFolder(const CLI::App& app);

// Launches the process over `sandbox` (created when missing; empty: a temporary one) on the
// simulated clock, with its dates starting at the present moment, so that what it stores is dated
// when it happened.
void launchProcess(const std::filesystem::path& sandbox);

} // namespace Tools
