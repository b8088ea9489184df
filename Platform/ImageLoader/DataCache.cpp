#include "ImageLoader/DataCache.hpp"

#include "Foundation/Console.hpp"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace ImageLoader {

namespace {

// 64-bit FNV-1a of the text, as 16 hex digits.
std::string hashName(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const auto c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    char name[17];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
    return name;
}

} // namespace

DataCache::DataCache(std::filesystem::path directory) : directory_(std::move(directory)) {
    std::error_code error;
    std::filesystem::create_directories(directory_, error);
    if (error)
        Foundation::print("Image disk cache " + directory_.string() +
                          " could not be created: " + error.message());
}

std::filesystem::path DataCache::filePath(const std::string& key) const {
    return directory_ / hashName(key);
}

std::optional<Foundation::Data> DataCache::data(const std::string& key) const {
    std::ifstream in(filePath(key), std::ios::binary);
    if (!in) return std::nullopt;
    std::string storedKey;
    if (!std::getline(in, storedKey) || storedKey != key) return std::nullopt;
    return Foundation::Data(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void DataCache::store(const std::string& key, const Foundation::Data& data) const {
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
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        Foundation::print("Image disk cache could not write " + target.string() + ": " +
                          error.message());
        std::filesystem::remove(temporary, error);
    }
}

void DataCache::removeAll() const {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory_, error))
        std::filesystem::remove(entry.path(), error);
}

} // namespace ImageLoader
