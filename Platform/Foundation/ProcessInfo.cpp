#include "Foundation/ProcessInfo.hpp"

#include "Foundation/Process.hpp"

#include <string_view>
#include <unistd.h>
#include <utility>

namespace Foundation {
namespace {

std::map<std::string, std::string> realEnvironment() {
    std::map<std::string, std::string> environment;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        const auto equals = text.find('=');
        if (equals == std::string_view::npos || equals == 0) continue;
        environment.emplace(text.substr(0, equals), text.substr(equals + 1));
    }
    return environment;
}

} // namespace

ProcessInfo& ProcessInfo::processInfo() { return *Process::current().shared<ProcessInfo>(); }

ProcessInfo::ProcessInfo()
    : environment_(realEnvironment()),
      machineIdentifier_(Process::current().options().machineIdentifier) {}

std::map<std::string, std::string> ProcessInfo::environment() const {
    std::lock_guard lock(mutex_);
    return environment_;
}

void ProcessInfo::setEnvironment(std::map<std::string, std::string> environment) {
    std::lock_guard lock(mutex_);
    environment_ = std::move(environment);
}

void ProcessInfo::setEnvironmentValue(const std::string& name, std::optional<std::string> value) {
    std::lock_guard lock(mutex_);
    if (value) {
        environment_[name] = std::move(*value);
    } else {
        environment_.erase(name);
    }
}

std::string ProcessInfo::machineIdentifier() const {
    std::lock_guard lock(mutex_);
    return machineIdentifier_;
}

void ProcessInfo::setMachineIdentifier(std::string machineIdentifier) {
    std::lock_guard lock(mutex_);
    machineIdentifier_ = std::move(machineIdentifier);
}

std::string machineIdentifier() { return ProcessInfo::processInfo().machineIdentifier(); }

void setMachineIdentifier(std::string machineIdentifier) {
    ProcessInfo::processInfo().setMachineIdentifier(std::move(machineIdentifier));
}

} // namespace Foundation
