#include "Command.hpp"

namespace Tools {

Command measureCommand();

std::vector<Command> allCommands() {
    return {
        measureCommand(),
    };
}

} // namespace Tools
