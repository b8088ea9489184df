#pragma once
// A key-value cache of byte values on disk, with a small memory layer in front. Each entry is one
// file in the sandbox's Library/Caches/<name>/, named by the SHA-256 hex of its key, never by the
// key itself, and holding the key beside the bytes (a different key under the same name reads as
// a miss). Handles opened with the same name see the same entries. Writes go to a temporary file
// that is renamed into place. Look-ups and writes answer on the handle's own serial queue.
//
// Test controls (process-wide, by cache name): a cache that cannot be built, and writes that
// fail.

#include "Foundation/Data.hpp"
#include "Foundation/DispatchQueue.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace KeyValueCache {

// When entries go stale; this cache keeps them until removed.
enum class Expiry { never };
enum class FileProtectionType { none };

struct DiskConfig {
    std::string name;
    Expiry expiry = Expiry::never;
    // In bytes; 0: no limit.
    std::uint64_t maxSize = 0;
    // None: the sandbox's caches folder.
    std::optional<std::filesystem::path> directory;
    FileProtectionType protectionType = FileProtectionType::none;
};

struct MemoryConfig {
    Expiry expiry = Expiry::never;
    // Entries kept in memory and their total size in bytes; 0: no limit.
    std::size_t countLimit = 0;
    std::size_t totalCostLimit = 0;
};

// The cache cannot be built: its folder cannot be made, or the test control says so.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Storage : public std::enable_shared_from_this<Storage> {
    struct Passkey {};

public:
    using EntryCompletion = std::function<void(const std::optional<Foundation::Data>&)>;
    using WriteCompletion = std::function<void(bool stored)>;

    // Throws StorageError.
    [[nodiscard]] static std::shared_ptr<Storage> make(DiskConfig disk, MemoryConfig memory);
    Storage(Passkey, DiskConfig disk, MemoryConfig memory, std::filesystem::path folder);
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    // The SHA-256 of `key` in lower-case hex: the entry's file name.
    [[nodiscard]] static std::string fileName(const std::string& key);
    [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }

    // The bytes under `key`, or none, on the handle's queue.
    void entry(const std::string& key, EntryCompletion completion);
    // Stores `object` under `key`; the completion hears whether it was written.
    void setObject(Foundation::Data object, const std::string& key, WriteCompletion completion);

    // Test controls for caches of `name`.
    static void setBuildingFails(const std::string& name, bool fails);
    static void setWritesFail(const std::string& name, bool fail);

private:
    [[nodiscard]] std::optional<Foundation::Data> read(const std::string& key);
    [[nodiscard]] bool write(const Foundation::Data& object, const std::string& key);
    void remember(const std::string& key, const Foundation::Data& object);

    const DiskConfig disk_;
    const MemoryConfig memory_;
    const std::filesystem::path folder_;
    Foundation::DispatchQueue queue_;
    std::mutex mutex_;                                                  // guards the memory layer
    std::list<std::pair<std::string, Foundation::Data>> memoryEntries_; // most recent first
};

} // namespace KeyValueCache
