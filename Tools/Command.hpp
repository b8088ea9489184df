#pragma once
// A subcommand of the `vitalune` program. Each command lives in Commands/<Name>.cpp and registers
// itself with a namespace-scope `const bool registered = Tools::registerCommand({...});`; it declares
// its options on the subcommand it is given and returns the action that runs once the command line
// has been parsed.

#include <functional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace Tools {

// Exit statuses of every command.
enum ExitStatus : int {
    exitSuccess = 0,  // the command ran and has its result
    exitNoResult = 1, // the command ran but has no result (e.g. no fingertip was seen)
    exitBadInput = 2, // bad usage or bad input (unreadable file, malformed value)
};

struct Command {
    std::string name;
    std::string description;
    // Adds the command's options to `app` and returns what runs it. Results go to standard output,
    // errors and progress to standard error.
    std::function<std::function<int()>(CLI::App& app)> setUp;
    // Whether it reads or writes the data folder (its help names the folder).
    bool usesDataFolder = true;
};

// Adds a command to the program; returns true so it can initialise a namespace-scope constant.
bool registerCommand(Command command);

// Every registered command, by name.
[[nodiscard]] std::vector<Command> allCommands();

} // namespace Tools
