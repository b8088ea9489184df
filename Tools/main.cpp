// The `vitalune` program: parses the command line and runs one command.

#include "Command.hpp"
#include "DataFolder.hpp"

#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>

#ifndef VITALUNE_VERSION
#define VITALUNE_VERSION "0"
#endif

int main(int argc, char** argv) {
    CLI::App app{"Vitalune: camera heart-rate and HRV measurement", "vitalune"};
    app.set_version_flag("--version", std::string("vitalune ") + VITALUNE_VERSION);
    app.require_subcommand(1);
    Tools::addDataFolderOption(app);

    std::function<int()> action;
    for (const auto& command : Tools::allCommands()) {
        auto* sub = app.add_subcommand(command.name, command.description);
        auto run = command.setUp(*sub);
        sub->callback([&action, run] { action = run; });
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return Tools::exitBadInput;
    }

    try {
        return action ? action() : Tools::exitBadInput;
    } catch (const std::exception& e) {
        std::cerr << "vitalune: " << e.what() << '\n';
        return Tools::exitBadInput;
    }
}
