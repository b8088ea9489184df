/*
 * Maps the sandbox's directories to paths and URLs under one root that is fixed at construction.
 * The named directories are resolved through directory(), which creates what is missing, so asking
 * for a path can write to disk, while the existence tests only read. The free functions at the end
 * answer for the current process.
 */
#include "Foundation/FileManager.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"

#include <system_error>

namespace Foundation {

std::shared_ptr<FileManager> FileManager::defaultManager() {
    auto& process = Process::current();
    return process.shared<FileManager>(
        [&process] { return Foundation::makeShared<FileManager>(process.sandboxRoot()); });
}

FileManager::FileManager(std::filesystem::path sandboxRoot)
    : sandboxRoot_(std::move(sandboxRoot)) {}

std::filesystem::path FileManager::directory(std::string_view relative) const {
    auto path = sandboxRoot_ / relative;
    std::error_code error;
    // create_directories returns true only when it made the directory, so one that already exists
    // keeps the permissions it has. A failure stays in `error` and the path is returned either
    // way.
    if (std::filesystem::create_directories(path, error)) {
        std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, error);
    }
    return path;
}

std::filesystem::path FileManager::path(SearchPathDirectory which) const {
    switch (which) {
    case SearchPathDirectory::documentDirectory:
        return directory("Documents");
    case SearchPathDirectory::libraryDirectory:
        return directory("Library");
    case SearchPathDirectory::applicationSupportDirectory:
        return directory("Library/Application Support");
    case SearchPathDirectory::cachesDirectory:
        return directory("Library/Caches");
    }
    // Reached only by a value outside the enumerators.
    return sandboxRoot_;
}

std::vector<URL> FileManager::urls(SearchPathDirectory which, SearchPathDomainMask) const {
    return {URL::fileURL(path(which))};
}

URL FileManager::temporaryDirectory() const {
    return URL::fileURL(directory("tmp"));
}

std::filesystem::path FileManager::preferencesDirectory() const {
    return directory("Library/Preferences");
}

bool FileManager::fileExists(const std::filesystem::path& atPath) const {
    std::error_code error;
    return std::filesystem::exists(atPath, error);
}

bool FileManager::fileExists(const std::filesystem::path& atPath, bool& isDirectory) const {
    std::error_code error;
    const auto status = std::filesystem::status(atPath, error);
    // A path that cannot be examined counts as missing, and `isDirectory` then keeps the caller's
    // value. Symlinks are followed, so a dangling one is missing too.
    if (error || !std::filesystem::exists(status)) return false;
    isDirectory = std::filesystem::is_directory(status);
    return true;
}

std::string NSHomeDirectory() {
    return Process::current().sandboxRoot().string();
}

std::string NSTemporaryDirectory() {
    return FileManager::defaultManager()->temporaryDirectory().path() + "/";
}

} // namespace Foundation
