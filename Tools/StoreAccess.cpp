/*
 * Turns a store's open failure into a command's error message and exit status, and finds in the
 * log why a write failed. The stop handler must be set before the command first opens a store.
 */
#include "StoreAccess.hpp"

#include "Command.hpp"
#include "DataFolder.hpp"
#include "Messages.hpp"

#include "Foundation/Console.hpp"
#include "ObjectStore/Database.hpp"
#include "ObjectStore/Errors.hpp"
#include "Vitalune/Services/Storage/StorageService.hpp"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace Tools {

void stopCommandOnUnopenableStores(const std::string& command) {
    // The handler outlives this call, so it holds its own copy of `command`.
    ObjectStore::setStopHandler([command](const ObjectStore::OpenError& error) {
        std::string folder;
        // dataFolder() can throw; the folder that holds the failing store is then named instead.
        try {
            folder = dataFolder().string();
        } catch (const std::exception&) {
            folder = error.path().parent_path().string();
        }
        std::string message;
        if (const auto* access = dynamic_cast<const ObjectStore::AccessError*>(&error)) {
            message = "cannot write the data folder " + folder + ": " + access->reason() + " (" +
                      access->denied().string() + ")";
        } else {
            message = "cannot open the data folder " + folder + ": " + error.what() + " (" +
                      error.fatalMessage() + ")";
        }
        // std::_Exit() does not flush streams, so output already written would be lost without the
        // two flushes.
        std::cout.flush();
        std::cerr << "vitalune " << command << ": " << printable(message) << std::endl;
        std::fflush(stdout);
        // Other threads may still run: nothing of the program is torn down on the way out.
        std::_Exit(exitBadInput);
    });
}

void readStoresWhereUnwritable() {
    StorageService::setAccess(StorageService::Access::readingWhereUnwritable);
}

std::string notStoredReason() {
    // The store logs each write it could not commit, with its cause.
    const std::string logged = "[StorageService] write to ";
    const std::string failed = " failed: ";
    const auto lines = Foundation::Console::shared().lines();
    // Newest line first. "[StorageService] write to A failed: disk full" yields "disk full"; a
    // matching line without " failed: " is passed over.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (line->rfind(logged, 0) != 0) continue;
        const auto cause = line->find(failed);
        if (cause != std::string::npos) return printable(line->substr(cause + failed.size()));
    }
    return "the data folder's store refused the write";
}

} // namespace Tools
