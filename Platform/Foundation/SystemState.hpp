#pragma once
// What the simulated device itself keeps for the app between launches, outside the app's own
// stores: permission answers, where the clock stood. Each kind is one small JSON object of texts
// in the current Process's sandbox, "Library/System/<name>.json", replaced atomically on every
// change; a fresh install (an empty sandbox) has none. Thread-safe (every call reads or replaces
// the whole file).

#include <filesystem>
#include <map>
#include <string>
#include <system_error>

namespace Foundation {

// The name under which the phone's health data is kept in the sandbox when it cannot be kept beside
// it (HealthKit's database): a reinstall keeps it, as it keeps the clock.
inline constexpr const char* healthStateName = "health";

class SystemState {
public:
    // The state kept under `name` ("camera", "tracking", "clock") in the current Process's
    // sandbox, or in the sandbox at `sandboxRoot`.
    explicit SystemState(const std::string& name);
    SystemState(const std::filesystem::path& sandboxRoot, const std::string& name);

    // Where the state kept under `name` lives, relative to the sandbox root.
    [[nodiscard]] static std::filesystem::path relativePath(const std::string& name);

    // Every value kept; none when the file is missing. A damaged file is set aside as
    // "<name>.json.corrupt-<n>" and counts as empty; what happened is reported on the console, or
    // into `problem` when given (a process not yet launched has no console), with the system's
    // error in `unreadable` when the file could not be read.
    [[nodiscard]] std::map<std::string, std::string>
    values(std::string* problem = nullptr, std::error_code* unreadable = nullptr) const;
    // Keeps `value` under `key` beside the other values, flushed to the disk before it returns. A
    // failed write is reported on the console, or into `problem` when given (the device forgets,
    // as it would with a full disk), and throws nothing.
    void setValue(const std::string& key, const std::string& value,
                  std::string* problem = nullptr) const;

private:
    std::filesystem::path path_;
};

} // namespace Foundation
