#pragma once
// Where the program keeps what it stores: the folder `--sandbox DIR` names, else its data folder,
// $XDG_DATA_HOME/vitalune (else ~/.local/share/vitalune). Commands run their process over it.

#include <filesystem>

namespace Tools {

// The program's own data folder, from the environment (empty when neither XDG_DATA_HOME nor HOME
// is set to an absolute path).
[[nodiscard]] std::filesystem::path defaultDataFolder();

// The folder in force: the one set by `--sandbox`, else `defaultDataFolder()`.
[[nodiscard]] std::filesystem::path dataFolder();
void setDataFolder(std::filesystem::path folder);

} // namespace Tools
