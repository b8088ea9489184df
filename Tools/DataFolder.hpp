#pragma once
// Where the `vitalune` program keeps what it stores: the folder named by the program's
// `--sandbox DIR` option, else $XDG_DATA_HOME/vitalune, else ~/.local/share/vitalune. The folder is
// the sandbox root of the process a command launches (its stores live in <folder>/Documents).

#include <filesystem>

namespace Tools {

// The program's own data folder, from the environment; empty when neither XDG_DATA_HOME nor HOME
// names an absolute path.
[[nodiscard]] std::filesystem::path defaultDataFolder();

// The folder in force: the one set by `--sandbox`, else `defaultDataFolder()`. Throws
// std::runtime_error when no folder can be named.
[[nodiscard]] std::filesystem::path dataFolder();
void setDataFolder(std::filesystem::path folder);

// Launches the process over `sandbox` (created when missing; empty: a temporary one) on the
// simulated clock, with its dates starting at the present moment (or later, where the folder's
// clock stood when its last run ended), so that what it stores is dated when it happened.
void launchProcess(const std::filesystem::path& sandbox);

} // namespace Tools
