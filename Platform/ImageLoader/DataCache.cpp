/*
 * Stores each value as one file made of the key, a newline and the raw bytes, and keeps a running
 * total of their sizes. The constructor seeds that total from the files it finds. A store writes
 * its file outside the lock, then renames it, updates the total and trims under the lock. A lookup
 * reads without the lock and takes it only to move the file's time forward. Recency is kept in the
 * modification times alone, so the order of use outlives the process.
 */
#include "ImageLoader/DataCache.hpp"

#include "Foundation/Console.hpp"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

namespace ImageLoader {

namespace {

// 64-bit FNV-1a of the text, as 16 hex digits.
std::string hashName(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    // The cast keeps bytes of 0x80 and above in the range 128 to 255; a signed char would be
    // sign-extended and flip the upper bits of the hash.
    for (const auto c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    // Sixteen digits and the terminating null. The zero padding gives all names the same length.
    char name[17];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
    return name;
}

// A finished cache file (not one still being written under a temporary name).
bool isEntry(const std::filesystem::directory_entry& entry) {
    // Finished names are hex digits only, so ".tmp" can occur only in the names that store makes
    // up while writing.
    std::error_code error;
    return entry.is_regular_file(error) &&
           entry.path().filename().string().find(".tmp") == std::string::npos;
}

} // namespace

DataCache::DataCache(std::filesystem::path directory, std::uintmax_t sizeLimit)
    : directory_(std::move(directory)), sizeLimit_(sizeLimit) {
    std::error_code error;
    // A directory that already exists is no error here.
    std::filesystem::create_directories(directory_, error);
    if (error) {
        Foundation::print("Image disk cache " + directory_.string() +
                          " could not be created: " + error.message());
        return;
    }
    for (const auto& entry : std::filesystem::directory_iterator(directory_, error)) {
        if (!isEntry(entry)) continue;
        totalSize_ += entry.file_size(error);
        // newest_ ends up no earlier than any entry found, so times handed out later sort after
        // the files of earlier runs.
        newest_ = std::max(newest_, entry.last_write_time(error));
    }
}

std::uintmax_t DataCache::totalSize() const {
    const std::lock_guard lock(mutex_);
    return totalSize_;
}

std::filesystem::path DataCache::filePath(const std::string& key) const {
    return directory_ / hashName(key);
}

std::optional<Foundation::Data> DataCache::data(const std::string& key) const {
    std::ifstream in(filePath(key), std::ios::binary);
    if (!in) return std::nullopt;
    std::string storedKey;
    // getline also consumes the newline, which leaves the stream at the first byte of the value.
    if (!std::getline(in, storedKey) || storedKey != key) return std::nullopt;
    Foundation::Data bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>{});
    {
        // A read makes the file the most recently used.
        const std::lock_guard lock(mutex_);
        // Times are counted up by one tick rather than taken from the clock, so two quick reads
        // still get different times. If the file was trimmed since it was opened, setting its time
        // fails unnoticed and the bytes are still returned.
        newest_ += std::filesystem::file_time_type::duration(1);
        std::error_code ignored;
        std::filesystem::last_write_time(filePath(key), newest_, ignored);
    }
    return bytes;
}

void DataCache::store(const std::string& key, const Foundation::Data& data) const {
    // Shared by all caches in the process, so two threads storing the same key write to different
    // temporary files.
    static std::atomic<unsigned> counter{0};
    const auto target = filePath(key);
    auto temporary = target;
    temporary += ".tmp" + std::to_string(counter++);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << key << '\n';
        out.write(reinterpret_cast<const char*>(data.data()),
                  static_cast<std::streamsize>(data.size()));
        if (!out) {
            Foundation::print("Image disk cache could not write " + temporary.string());
            // Closed first, so that the file is no longer open when it is removed.
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return;
        }
    }
    std::error_code error;
    const std::lock_guard lock(mutex_);
    // Must be read before the rename, which replaces the old file. With a total of 1000, an old
    // file of 300 and a new one of 500, the total becomes 1200.
    const auto replaced = std::filesystem::file_size(target, error);
    const bool hadFile = !error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        Foundation::print("Image disk cache could not write " + target.string() + ": " +
                          error.message());
        std::filesystem::remove(temporary, error);
        return;
    }
    // The minimum keeps the unsigned total from wrapping below zero.
    if (hadFile) totalSize_ -= std::min(totalSize_, replaced);
    totalSize_ += std::filesystem::file_size(target, error);
    // Files written within one tick of the file system's clock still stand in the order written.
    auto written = std::filesystem::last_write_time(target, error);
    // If newest_ is 100 and the clock also gives 100, the file is stamped 101.
    if (written <= newest_) {
        written = newest_ + std::filesystem::file_time_type::duration(1);
        std::filesystem::last_write_time(target, written, error);
    }
    newest_ = written;
    if (totalSize_ > sizeLimit_) trim();
}

// Called by store with the lock held; the mutex is not recursive, so this must not lock it again.
// With a limit of 100 and files of 20, 30 and 80, oldest first, the first two go and 80 remains. A
// single file above the limit is removed as well.
void DataCache::trim() const {
    std::error_code error;
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::directory_entry>> files;
    for (const auto& entry : std::filesystem::directory_iterator(directory_, error))
        if (isEntry(entry)) files.emplace_back(entry.last_write_time(error), entry);
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [time, entry] : files) {
        if (totalSize_ <= sizeLimit_) break;
        // The size has to be read while the file still exists.
        const auto size = entry.file_size(error);
        if (!std::filesystem::remove(entry.path(), error)) continue;
        totalSize_ -= std::min(totalSize_, size);
    }
}

void DataCache::removeAll() const {
    std::error_code error;
    const std::lock_guard lock(mutex_);
    // Temporary files are not filtered out here, so they go too. newest_ is kept, and later times
    // continue to rise from it.
    for (const auto& entry : std::filesystem::directory_iterator(directory_, error))
        std::filesystem::remove(entry.path(), error);
    totalSize_ = 0;
}

} // namespace ImageLoader
