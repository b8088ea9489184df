#pragma once
// What the running process knows about itself and its device: the environment variables and the
// machine identifier `uname` reports. A shared instance of the Process; both are settable so tests
// can stand in for a simulator or another phone model. Thread-safe.

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace Foundation {

class ProcessInfo {
public:
    // The current process's instance.
    [[nodiscard]] static ProcessInfo& processInfo();

    // The environment starts as a copy of the real one; the machine identifier as the process
    // options give it.
    ProcessInfo();
    ProcessInfo(const ProcessInfo&) = delete;
    ProcessInfo& operator=(const ProcessInfo&) = delete;

    [[nodiscard]] std::map<std::string, std::string> environment() const;
    void setEnvironment(std::map<std::string, std::string> environment);
    // Sets one variable; nullopt removes it.
    void setEnvironmentValue(const std::string& name, std::optional<std::string> value);

    [[nodiscard]] std::string machineIdentifier() const;
    void setMachineIdentifier(std::string machineIdentifier);

private:
    mutable std::mutex mutex_; // guards everything below
    std::map<std::string, std::string> environment_;
    std::string machineIdentifier_;
};

// The model identifier `uname` reports as the machine, e.g. "iPhone14,2".
[[nodiscard]] std::string machineIdentifier();
// Sets it for the current process.
void setMachineIdentifier(std::string machineIdentifier);

} // namespace Foundation
