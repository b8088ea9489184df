#pragma once
// Launches a test's process as one phone model: the machine identifier the device questions read,
// with the console kept quiet. Each model needs a process of its own, as the identifier is read
// once per process.

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"

#include <string>

inline void launchProcessOnMachine(const std::string& machineIdentifier) {
    Foundation::ProcessOptions options;
    options.machineIdentifier = machineIdentifier;
    Foundation::Process::launch(options);
    Foundation::Console::shared().setEcho(false);
}
