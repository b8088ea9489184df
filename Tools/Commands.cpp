/*
 * Gathers the commands that register during static initialisation and hands out a sorted copy,
 * since registration order across source files is unspecified.
 */
#include "Command.hpp"

#include <algorithm>

namespace Tools {
namespace {

std::vector<Command>& registry() {
    // Built on first use, so a registration that runs before this file's own initialisation still
    // finds the list.
    static std::vector<Command> commands;
    return commands;
}

} // namespace

bool registerCommand(Command command) {
    registry().push_back(std::move(command));
    return true;
}

std::vector<Command> allCommands() {
    auto commands = registry();
    std::sort(commands.begin(), commands.end(),
              [](const Command& a, const Command& b) { return a.name < b.name; });
    return commands;
}

} // namespace Tools
