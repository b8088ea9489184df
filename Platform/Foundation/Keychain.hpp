#pragma once
// The secure credential store's stand-in: text secrets by key, kept in one file of the sandbox
// (mode 0600, replaced atomically on every change). Values are never logged or printed, and no
// error message carries one. A shared instance of the Process; any thread, synchronous.

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Foundation {

class Keychain {
public:
    // The keychain file's name in the sandbox root.
    static constexpr const char* fileName = "keychain.json";
    // The current process's keychain, in <sandbox>/keychain.json.
    [[nodiscard]] static std::shared_ptr<Keychain> shared();

    explicit Keychain(std::filesystem::path file);
    Keychain(const Keychain&) = delete;
    Keychain& operator=(const Keychain&) = delete;

    [[nodiscard]] const std::filesystem::path& file() const { return file_; }

    // Throws FileError when the file cannot be read (a damaged file is set aside, reported and
    // read as empty).
    [[nodiscard]] std::optional<std::string> get(std::string_view key);
    // Stores `value` under `key`. Throws FileError when it cannot be saved; the store then keeps
    // what it held before.
    void set(std::string_view value, std::string_view key);
    // Throws FileError when the removal cannot be saved; the entry then stays.
    void remove(std::string_view key);

private:
    void loadIfNeeded();                                                     // with mutex_ held
    void save(const std::map<std::string, std::string, std::less<>>& items); // with mutex_ held

    const std::filesystem::path file_;
    std::mutex mutex_; // guards everything below
    bool loaded_ = false;
    std::map<std::string, std::string, std::less<>> items_;
};

} // namespace Foundation
