/*
 * Keeps string items in memory as a mirror of one JSON object file. The file is read on the first
 * get, set or remove, and later reads are answered from the map. A change is made on a copy,
 * written out whole, and only then becomes the map in use. One mutex is held across each of these
 * operations, file access included.
 */
#include "Foundation/Keychain.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/FileError.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/detail/StoredFile.hpp"

#include <nlohmann/json.hpp>

namespace Foundation {

std::shared_ptr<Keychain> Keychain::shared() {
    auto& process = Process::current();
    return process.shared<Keychain>(
        [&process] { return Foundation::makeShared<Keychain>(process.sandboxRoot() / fileName); });
}

Keychain::Keychain(std::filesystem::path file) : file_(std::move(file)) {}

// Call with mutex_ held. `loaded_` is set only once the outcome is settled, so a call that throws
// leaves it false and the next operation tries again.
void Keychain::loadIfNeeded() {
    if (loaded_) return;
    detail::removeLeftoversOnce(file_);
    std::error_code error;
    if (!std::filesystem::exists(file_, error)) {
        if (error) throw FileError("cannot look at", file_, error);
        loaded_ = true;
        return;
    }
    const auto bytes = detail::readFile(file_);
    try {
        // Filled apart from `items_`: a value that is not a string throws midway, and nothing
        // half-read may remain. The whole file then counts as damaged.
        std::map<std::string, std::string, std::less<>> items;
        const auto json = nlohmann::json::parse(bytes);
        if (!json.is_object()) throw std::invalid_argument("not an object");
        for (const auto& [key, value] : json.items())
            items.emplace(key, value.get<std::string>());
        items_ = std::move(items);
        loaded_ = true;
        return;
    } catch (const std::exception&) {
        // The parser's message may quote the file's bytes, so it is not logged.
    }
    // Moved aside before the empty start is accepted, so the next save does not overwrite the
    // damaged contents.
    const auto aside = detail::setAside(file_);
    print("Keychain: the file " + file_.string() + " is damaged; kept it as " + aside.string() +
          " and started empty");
    loaded_ = true;
}

void Keychain::save(const std::map<std::string, std::string, std::less<>>& items) {
    // Starts as an object so that an empty map is written as "{}"; a default json value would be
    // null, which loadIfNeeded rejects.
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : items)
        json[key] = value;
    detail::writeAtomically(
        file_, json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

std::optional<std::string> Keychain::get(std::string_view key) {
    std::lock_guard lock(mutex_);
    loadIfNeeded();
    const auto found = items_.find(key);
    if (found == items_.end()) return std::nullopt;
    return found->second;
}

void Keychain::set(std::string_view value, std::string_view key) {
    std::lock_guard lock(mutex_);
    loadIfNeeded();
    auto items = items_;
    items.insert_or_assign(std::string(key), std::string(value));
    // If this throws, `items_` still holds the values from before the call.
    save(items);
    items_ = std::move(items);
}

void Keychain::remove(std::string_view key) {
    std::lock_guard lock(mutex_);
    loadIfNeeded();
    const auto found = items_.find(key);
    // An absent key costs no write.
    if (found == items_.end()) return;
    auto items = items_;
    items.erase(std::string(key));
    save(items);
    items_ = std::move(items);
}

} // namespace Foundation
