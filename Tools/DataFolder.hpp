#pragma once
// Where the `vitalune` program keeps what it stores: the folder named by the program's
// `--sandbox DIR` option, else $XDG_DATA_HOME/vitalune, else ~/.local/share/vitalune. The folder is
// the sandbox root of the process a command launches (its stores live in <folder>/Documents).

#include <filesystem>
#include <optional>
#include <string>

namespace Tools {

// The program's own data folder, from the environment; empty when neither XDG_DATA_HOME nor HOME
// names an absolute path.
[[nodiscard]] std::filesystem::path defaultDataFolder();

// The folder in force: the one set by `--sandbox`, else `defaultDataFolder()`. Throws
// std::runtime_error when no folder can be named.
[[nodiscard]] std::filesystem::path dataFolder();
void setDataFolder(std::filesystem::path folder);

// Whether `folder` is the program's own data folder, however named: what is stored there is
// dated by the wall clock alone.
[[nodiscard]] bool isTheProgramsOwnFolder(const std::filesystem::path& folder);

// Why `folder` cannot be a data folder, in words that name it ("\"box\" is a file, not a folder"),
// or nothing: an empty name, or something other than a folder where it or the nearest of its
// parents that exists stands (a file, a FIFO, a device, a loop of links).
[[nodiscard]] std::optional<std::string> sandboxProblem(const std::string& folder);

// Launches the process over `sandbox` (created when missing; empty: a temporary one) on the
// simulated clock, its dates going at the wall clock's pace from the present moment, so that what
// it stores is dated when it happened: a recording played in a second is dated a second later,
// not by its length. The program's own folder is dated by the wall clock alone, never ahead of
// it. Another folder whose clock a script has moved ahead (`vitalune app --date` or its waits)
// goes on from where it stood, at the same pace: its dates never go back.
void launchProcess(const std::filesystem::path& sandbox);

} // namespace Tools
