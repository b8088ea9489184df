/*
 * Keeps byte values in one file per key, with a list of recent values in memory that reads try
 * first. make() prepares the folder; entry() and setObject() then queue their work, so one
 * handle's look-ups and writes run in the order they were asked for. A read that misses in memory
 * loads the file, checks the key stored in it and remembers the bytes. A write remembers them only
 * once the file is in place. The test controls are looked up by cache name in make() and write().
 */
#include "KeyValueCache/Storage.hpp"

#include "Foundation/FileManager.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/UUID.hpp"

#include <openssl/evp.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

namespace KeyValueCache {

namespace {

struct Controls {
    std::mutex mutex; // guards both sets
    std::set<std::string> unbuildable;
    std::set<std::string> failingWrites;
};

std::shared_ptr<Controls> controls() {
    return Foundation::Process::current().shared<Controls>();
}

// The member pointer picks the set, so both controls share one locked look-up. `c` is declared
// before the lock, so the mutex outlives the guard.
bool controlled(const std::set<std::string> Controls::*which, const std::string& name) {
    const auto c = controls();
    std::lock_guard lock(c->mutex);
    return ((*c).*which).count(name) > 0;
}

void setControl(std::set<std::string> Controls::*which, const std::string& name, bool on) {
    const auto c = controls();
    std::lock_guard lock(c->mutex);
    if (on)
        ((*c).*which).insert(name);
    else
        ((*c).*which).erase(name);
}

// An entry file: the key's length as 8 little-endian bytes, the key, then the bytes.
Foundation::Data entryFile(const std::string& key, const Foundation::Data& object) {
    // Key "ab" with the single byte 07 gives 02, seven zero bytes, 61 62, then 07: 11 bytes in
    // all.
    Foundation::Data file;
    std::uint64_t length = key.size();
    for (int i = 0; i < 8; ++i)
        file.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
    file.insert(file.end(), key.begin(), key.end());
    file.insert(file.end(), object.begin(), object.end());
    return file;
}

// None when the file is too short or holds another key. An entry stored with no bytes comes back
// as empty data, which is a hit and not a miss.
std::optional<Foundation::Data> objectOf(const Foundation::Data& file, const std::string& key) {
    if (file.size() < 8) return std::nullopt;
    std::uint64_t length = 0;
    for (int i = 0; i < 8; ++i)
        length |= static_cast<std::uint64_t>(file[static_cast<std::size_t>(i)]) << (8 * i);
    // The length read from the file is compared with the real key size first, so a damaged huge
    // value cannot overflow the sum after it.
    if (length != key.size() || file.size() < 8 + length) return std::nullopt;
    if (!std::equal(key.begin(), key.end(), file.begin() + 8)) return std::nullopt;
    return Foundation::Data(file.begin() + static_cast<long>(8 + length), file.end());
}

} // namespace

std::shared_ptr<Storage> Storage::make(DiskConfig disk, MemoryConfig memory) {
    // With an empty name the entries would land directly in the base folder.
    if (disk.name.empty()) throw StorageError("a cache needs a name");
    if (controlled(&Controls::unbuildable, disk.name))
        throw StorageError("the cache " + disk.name + " cannot be built");
    const auto base = disk.directory
                          ? *disk.directory
                          : Foundation::FileManager::defaultManager()->path(
                                Foundation::FileManager::SearchPathDirectory::cachesDirectory);
    auto folder = base / disk.name;
    std::error_code error;
    // A folder that already exists is no error, so a cache can be reopened.
    std::filesystem::create_directories(folder, error);
    if (error)
        throw StorageError("the cache " + disk.name + " cannot be built: " + error.message());
    return Foundation::makeShared<Storage>(Passkey{}, std::move(disk), memory, std::move(folder));
}

// The queue's label reads `disk_`, since `disk` has been moved from by then; this relies on
// `disk_` being declared before `queue_`.
Storage::Storage(Passkey, DiskConfig disk, MemoryConfig memory, std::filesystem::path folder)
    : disk_(std::move(disk)), memory_(memory), folder_(std::move(folder)),
      queue_("KeyValueCache." + disk_.name, Foundation::QualityOfService::utility) {}

// SHA-256 gives 32 bytes, so the name has 64 characters whatever the key's length, and a key with
// slashes cannot reach another folder. The zero padding keeps two digits per byte: 10 becomes
// "0a".
std::string Storage::fileName(const std::string& key) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(key.data(), key.size(), digest, &size, EVP_sha256(), nullptr);
    std::string hex;
    char pair[3];
    for (unsigned int i = 0; i < size; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

void Storage::entry(const std::string& key, EntryCompletion completion) {
    // The captured `self` keeps the storage alive until the queued work has run, even if the
    // caller drops its handle. The completion must be callable here, while setObject() accepts an
    // empty one.
    queue_.async([self = shared_from_this(), key, completion = std::move(completion)] {
        completion(self->read(key));
    });
}

void Storage::setObject(Foundation::Data object, const std::string& key,
                        WriteCompletion completion) {
    queue_.async([self = shared_from_this(), key, object = std::move(object),
                  completion = std::move(completion)] {
        const bool stored = self->write(object, key);
        if (completion) completion(stored);
    });
}

void Storage::setBuildingFails(const std::string& name, bool fails) {
    setControl(&Controls::unbuildable, name, fails);
}

void Storage::setWritesFail(const std::string& name, bool fail) {
    setControl(&Controls::failingWrites, name, fail);
}

std::optional<Foundation::Data> Storage::read(const std::string& key) {
    {
        // The lock covers only the list search, so the file is read without holding it.
        std::lock_guard lock(mutex_);
        for (const auto& [stored, object] : memoryEntries_)
            if (stored == key) return object;
    }
    std::ifstream in(folder_ / fileName(key), std::ios::binary);
    if (!in) return std::nullopt;
    const Foundation::Data file((std::istreambuf_iterator<char>(in)), {});
    auto object = objectOf(file, key);
    if (object) remember(key, *object);
    return object;
}

bool Storage::write(const Foundation::Data& object, const std::string& key) {
    if (controlled(&Controls::failingWrites, disk_.name)) return false;
    const auto target = folder_ / fileName(key);
    // The unique suffix keeps two writers of one key off each other's partial file. Staying in the
    // same folder lets the rename replace the target in one step.
    const auto temporary = folder_ / ("." + fileName(key) + "." + Foundation::UUID().uuidString());
    const auto file = entryFile(key, object);
    {
        // The inner scope closes the stream, and so flushes it, before the rename.
        std::ofstream out(temporary, std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.data()),
                  static_cast<std::streamsize>(file.size()));
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    // Reached only after the rename, so a failed write leaves the memory layer as it was.
    remember(key, object);
    return true;
}

void Storage::remember(const std::string& key, const Foundation::Data& object) {
    std::lock_guard lock(mutex_);
    // Dropping the older copy first keeps one entry per key and moves a rewritten key to the
    // front.
    memoryEntries_.remove_if([&](const auto& entry) { return entry.first == key; });
    memoryEntries_.emplace_front(key, object);
    std::size_t cost = 0;
    std::size_t count = 0;
    for (auto it = memoryEntries_.begin(); it != memoryEntries_.end();) {
        cost += it->second.size();
        ++count;
        // Dropped entries still count towards the sums, so what stays is an unbroken run of the
        // newest. With a cost limit of 100 and sizes 60, 50, 30 from the front, the sums are 60,
        // 110 and 140, and only the first stays. The newest survives the cost limit even when it
        // alone exceeds it.
        const bool over =
            (memory_.countLimit > 0 && count > memory_.countLimit) ||
            (memory_.totalCostLimit > 0 && cost > memory_.totalCostLimit && count > 1);
        it = over ? memoryEntries_.erase(it) : std::next(it);
    }
}

} // namespace KeyValueCache
