#pragma once
// The disk cache of fetched bytes, one file per address in its directory. A file's name is a hash
// of the address (so no address can name a path outside the directory) and the file starts with
// the address itself, so a hash collision reads as a miss. Files are written to a temporary name
// and renamed into place. The cache holds at most its size limit in bytes: a store that goes
// beyond it removes the least recently used files (by their modification time, which a read
// moves past every other file's) until the rest fits. Safe from any thread: each call touches
// whole files only, and the cache's mutex guards its running total.

#include "Foundation/Data.hpp"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace ImageLoader {

class DataCache {
public:
    static constexpr std::uintmax_t defaultSizeLimit = 150u * 1024 * 1024; // bytes

    // Creates the directory when it is missing; files already there count towards the limit.
    explicit DataCache(std::filesystem::path directory, std::uintmax_t sizeLimit = defaultSizeLimit);
    DataCache(const DataCache&) = delete;
    DataCache& operator=(const DataCache&) = delete;

    [[nodiscard]] const std::filesystem::path& directory() const { return directory_; }
    [[nodiscard]] std::uintmax_t sizeLimit() const { return sizeLimit_; }
    // The bytes of the cache's files.
    [[nodiscard]] std::uintmax_t totalSize() const;
    // The file that holds (or would hold) `key`.
    [[nodiscard]] std::filesystem::path filePath(const std::string& key) const;

    [[nodiscard]] std::optional<Foundation::Data> data(const std::string& key) const;
    // A failed write is logged and leaves no file behind.
    void store(const std::string& key, const Foundation::Data& data) const;
    void removeAll() const;

private:
    // Removes the least recently used files until the rest fits the limit. Holds `mutex_`.
    void trim() const;

    std::filesystem::path directory_;
    std::uintmax_t sizeLimit_;
    mutable std::mutex mutex_; // guards totalSize_ and newest_
    mutable std::uintmax_t totalSize_ = 0;
    // The latest modification time of the cache's files.
    mutable std::filesystem::file_time_type newest_{};
};

} // namespace ImageLoader
