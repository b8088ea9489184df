#pragma once
// What stands where a command is to write: the file a report or a screenshot replaces, the folder
// a data folder is to be. Links are followed as a write follows them, so that a FIFO, a device or a
// loop of links is named before anything opens it (opening a FIFO for writing waits for a reader
// for ever).

#include <filesystem>
#include <optional>
#include <string>

namespace Tools {

struct PathStanding {
    // The end of the chain of symbolic links the path starts (a relative target read from its
    // link's folder); the path itself when it is no link.
    std::filesystem::path target;
    // What stands there; `none` when it cannot be looked at (left for the write to fail on).
    std::filesystem::file_type type = std::filesystem::file_type::not_found;
    bool linkLoop = false; // more links than the kernel follows

    [[nodiscard]] bool isNothingOr(std::filesystem::file_type wanted) const;
    // "is a directory", "is a FIFO (a named pipe)", "is a loop of symbolic links", ...
    [[nodiscard]] std::string described() const;
};

[[nodiscard]] PathStanding standingAt(const std::filesystem::path& path);

// Why `out` cannot be written as a file, or nothing: "OUT (a link to TARGET) is a FIFO (a named
// pipe), not a file", the names escaped for the terminal. `target` gets the file a write replaces.
[[nodiscard]] std::optional<std::string> notAFile(const std::filesystem::path& out,
                                                  std::filesystem::path* target = nullptr);

} // namespace Tools
