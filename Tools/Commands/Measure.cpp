#include "Command.hpp"

#include <CLI/CLI.hpp>

#include <iostream>

namespace Tools {
namespace {

const bool registered = registerCommand(
    {"measure", "Measure heart rate and HRV from a fingertip recording",
     [](CLI::App&) -> std::function<int()> {
         return [] {
             std::cerr << "vitalune measure: the measurement engine is not built yet\n";
             return exitNoResult;
         };
     }});

} // namespace
} // namespace Tools
