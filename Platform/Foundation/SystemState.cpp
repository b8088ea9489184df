/*
 * Keeps small maps of strings as JSON files, reading the whole file on each call and rewriting it
 * on each change. Both values() and setValue() go through read() while holding one mutex. Failures
 * travel as text, which is given to the caller or printed once the mutex is released.
 */
#include "Foundation/SystemState.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/FileError.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/detail/StoredFile.hpp"

#include <nlohmann/json.hpp>

#include <mutex>

namespace Foundation {
namespace {

// One reader or writer at a time, so that two values set at once both stay.
std::mutex& fileMutex() {
    // One mutex for all instances, since two of them may name the same file.
    static std::mutex mutex;
    return mutex;
}

std::filesystem::path fileIn(const std::filesystem::path& sandboxRoot, const std::string& name) {
    return sandboxRoot / SystemState::relativePath(name);
}

// The values of the file at `path`; what went wrong, if anything, in `problem`, and the system's
// error of a file that could not be read in `code`.
std::map<std::string, std::string> read(const std::filesystem::path& path, std::string& problem,
                                        std::error_code* code = nullptr) {
    std::error_code error;
    detail::removeLeftoversOnce(path);
    // This overload reports through `error` instead of throwing. A missing file is an ordinary
    // empty state, with no problem set.
    if (!std::filesystem::exists(path, error)) return {};
    std::map<std::string, std::string> values;
    try {
        const auto document = nlohmann::json::parse(detail::readFile(path));
        // Valid JSON of another shape, such as [1, 2], is sent to the damaged-file handler below.
        if (!document.is_object()) throw std::runtime_error("not an object");
        // A value that is not a string throws here, so {"a": 1} makes the whole file count as
        // damaged.
        for (const auto& [key, value] : document.items()) values[key] = value.get<std::string>();
        return values;
    } catch (const FileError& e) {
        // Handled apart from damage: a file that could not be read stays where it is and only the
        // error is passed on.
        problem = std::string("SystemState: ") + e.what();
        if (code) *code = e.code();
        return {};
    } catch (const std::exception&) {
        try {
            // Moved away so that the next setValue() does not write over the damaged content.
            const auto aside = detail::setAside(path);
            problem = "SystemState: " + path.string() + " is damaged; kept as " + aside.string();
        } catch (const FileError& e) {
            problem = std::string("SystemState: ") + e.what();
        }
        return {};
    }
}

} // namespace

SystemState::SystemState(const std::string& name)
    : path_(fileIn(Process::current().sandboxRoot(), name)) {}

std::filesystem::path SystemState::relativePath(const std::string& name) {
    return std::filesystem::path("Library") / "System" / (name + ".json");
}

SystemState::SystemState(const std::filesystem::path& sandboxRoot, const std::string& name)
    : path_(fileIn(sandboxRoot, name)) {}

std::map<std::string, std::string> SystemState::values(std::string* problem,
                                                       std::error_code* unreadable) const {
    std::string found;
    std::map<std::string, std::string> values;
    {
        std::lock_guard lock(fileMutex());
        values = read(path_, found, unreadable);
    }
    // Assigned even when empty, which clears any text the caller's string held.
    if (problem) *problem = found;
    else if (!found.empty()) print(found);
    return values;
}

void SystemState::setValue(const std::string& key, const std::string& value,
                           std::string* problemOut) const {
    std::string problem;
    {
        std::lock_guard lock(fileMutex());
        // Reading and writing share one hold of the lock; otherwise two setters could both start
        // from the old map and the later write would drop the other's key.
        auto values = read(path_, problem);
        values[key] = value;
        try {
            detail::writeAtomically(path_, nlohmann::json(values).dump(2) + "\n",
                                    std::filesystem::perms::owner_read |
                                        std::filesystem::perms::owner_write);
        } catch (const FileError& e) {
            // A failed write replaces whatever read() reported; after a successful one that report
            // still reaches the caller.
            problem = std::string("SystemState: ") + e.what();
        }
    }
    if (problemOut) *problemOut = problem;
    else if (!problem.empty()) print(problem);
}

} // namespace Foundation
