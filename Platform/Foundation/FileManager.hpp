#pragma once
// The app's view of its file system: the sandbox directories (Documents, Library/Application
// Support, Library/Caches, Library/Preferences, tmp) under the Process's sandbox root, and file
// tests. A shared instance of the Process; any thread.

#include "Foundation/URL.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Foundation {

class FileManager {
public:
    enum class SearchPathDirectory {
        documentDirectory,
        libraryDirectory,
        applicationSupportDirectory,
        cachesDirectory,
    };
    enum class SearchPathDomainMask { userDomainMask };

    // `FileManager.default`: the current process's file manager.
    [[nodiscard]] static std::shared_ptr<FileManager> defaultManager();

    explicit FileManager(std::filesystem::path sandboxRoot);
    FileManager(const FileManager&) = delete;
    FileManager& operator=(const FileManager&) = delete;

    // The directory's URL (one element); the directory is created (mode 0700) if it is missing.
    [[nodiscard]] std::vector<URL>
    urls(SearchPathDirectory directory,
         SearchPathDomainMask domain = SearchPathDomainMask::userDomainMask) const;
    [[nodiscard]] std::filesystem::path path(SearchPathDirectory directory) const;
    [[nodiscard]] URL temporaryDirectory() const;
    // Library/Preferences, where user defaults keep their files (created if missing).
    [[nodiscard]] std::filesystem::path preferencesDirectory() const;
    [[nodiscard]] const std::filesystem::path& homeDirectory() const { return sandboxRoot_; }

    [[nodiscard]] bool fileExists(const std::filesystem::path& atPath) const;
    [[nodiscard]] bool fileExists(const std::filesystem::path& atPath, bool& isDirectory) const;

private:
    std::filesystem::path directory(std::string_view relative) const;

    const std::filesystem::path sandboxRoot_;
};

// The sandbox root of the current process.
[[nodiscard]] std::string NSHomeDirectory();
// The sandbox's tmp directory, with a trailing "/".
[[nodiscard]] std::string NSTemporaryDirectory();

} // namespace Foundation
