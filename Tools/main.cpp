// The `vitalune` program: parses the command line and runs one command.

#include "Command.hpp"
#include "DataFolder.hpp"
#include "HelpFormatter.hpp"
#include "Messages.hpp"
#include "StoreAccess.hpp"

#include <CLI/CLI.hpp>

#include <exception>
#include <filesystem>
#include <iostream>

#ifndef VITALUNE_VERSION
#define VITALUNE_VERSION "0"
#endif

int main(int argc, char** argv) {
    CLI::App app{"Vitalune: camera heart-rate and HRV measurement", "vitalune"};
    app.formatter(std::make_shared<Tools::HelpFormatter>());
    app.set_version_flag("--version", std::string("vitalune ") + VITALUNE_VERSION);
    app.require_subcommand(1);
    app.fallthrough();
    // A parse error names the command it is about ("vitalune report: OUT is required") and quotes
    // the command line, which may hold control characters.
    app.failure_message([](const CLI::App* failed, const CLI::Error& error) {
        std::string command = "vitalune";
        for (auto subcommands = failed->get_subcommands(); !subcommands.empty();
             subcommands = subcommands.front()->get_subcommands())
            command += " " + subcommands.front()->get_name();
        return Tools::printable(command + ": " + error.what() + "\nRun `" + command +
                                " --help` for more information.\n");
    });
    std::string sandbox;
    auto* sandboxOption =
        app.add_option("--sandbox", sandbox,
                       "keep what the program stores in DIR instead of its data folder")
            ->type_name("DIR");
    const auto folder = Tools::defaultDataFolder();
    const auto folderFooter =
        "Data folder: " + (folder.empty() ? std::string("none (HOME is not set)") : folder.string()) +
        " (change it with --sandbox DIR)";

    std::function<int()> action;
    for (const auto& command : Tools::allCommands()) {
        auto* sub = app.add_subcommand(command.name, command.description);
        // Only a command that uses the data folder names it (its own commands inherit it).
        if (command.usesDataFolder) sub->footer(folderFooter);
        auto run = command.setUp(*sub);
        sub->callback([&action, run] { action = run; });
    }
    app.footer(folderFooter);

    // A word in the command's place that names no command is said so, with the commands there are
    // (the parser would only say that a command is required).
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--sandbox") {
            ++i;
            continue;
        }
        if (word.starts_with("-")) continue;
        std::string commands;
        bool known = false;
        for (const auto& command : Tools::allCommands()) {
            commands += (commands.empty() ? "" : ", ") + command.name;
            known = known || command.name == word;
        }
        if (!known) {
            std::cerr << "vitalune: unknown command " << Tools::quotedInput(word) << " (the commands: "
                      << commands << ")\nRun with --help for more information.\n";
            return Tools::exitBadInput;
        }
        break;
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

    if (sandboxOption->count() > 0) {
        if (const auto problem = Tools::sandboxProblem(sandbox)) {
            std::cerr << "vitalune: --sandbox " << *problem << '\n';
            return Tools::exitBadInput;
        }
        Tools::setDataFolder(std::filesystem::absolute(sandbox));
    }
    // The command as its messages name it: "history", "healthkit sync".
    std::string commandName;
    for (auto subcommands = app.get_subcommands(); !subcommands.empty();
         subcommands = subcommands.front()->get_subcommands())
        commandName += (commandName.empty() ? "" : " ") + subcommands.front()->get_name();
    Tools::stopCommandOnUnopenableStores(commandName);
    try {
        return action ? action() : Tools::exitBadInput;
    } catch (const std::exception& e) {
        std::cerr << "vitalune: " << Tools::printable(e.what()) << '\n';
        return Tools::exitBadInput;
    }
}
