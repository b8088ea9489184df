#pragma once
// The disk cache of fetched bytes, one file per address in its directory. A file's name is a hash
// of the address (so no address can name a path outside the directory) and the file starts with
// the address itself, so a hash collision reads as a miss. Files are written to a temporary name
// and renamed into place. Safe from any thread: each call touches whole files only.

#include "Foundation/Data.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace ImageLoader {

class DataCache {
public:
    // Creates the directory when it is missing.
    explicit DataCache(std::filesystem::path directory);

    [[nodiscard]] const std::filesystem::path& directory() const { return directory_; }
    // The file that holds (or would hold) `key`.
    [[nodiscard]] std::filesystem::path filePath(const std::string& key) const;

    [[nodiscard]] std::optional<Foundation::Data> data(const std::string& key) const;
    // A failed write is logged and leaves no file behind.
    void store(const std::string& key, const Foundation::Data& data) const;
    void removeAll() const;

private:
    std::filesystem::path directory_;
};

} // namespace ImageLoader
