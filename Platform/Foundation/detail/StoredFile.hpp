#pragma once
// File helpers of Foundation's small stores: atomic replacement and setting a damaged file aside.

#include <chrono>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string_view>

namespace Foundation::detail {

// Writes `bytes` to a temporary file beside `path`, flushes it and renames it over `path`, so a
// reader sees the old file or the new one, never a part. `mode` is the new file's permission bits.
// Throws FileError; on failure the old file is untouched. It also removes the temporary files of
// `path` that a killed run left (removeLeftoversOnce).
void writeAtomically(const std::filesystem::path& path, std::string_view bytes,
                     std::filesystem::perms mode);
// The same with what `write` writes to the stream it is given, a buffer at a time (a large file
// is never held whole); an exception `write` throws leaves the old file untouched too.
void writeAtomically(const std::filesystem::path& path,
                     const std::function<void(std::ostream&)>& write, std::filesystem::perms mode);

// How long a temporary file of writeAtomically goes unchanged before it is taken as a killed run's
// leftover rather than a running peer's write in progress.
inline constexpr std::chrono::seconds leftoverAge{60};

// True for the names writeAtomically gives its temporary files beside `path`
// ("<name>.tmp-<digits>").
[[nodiscard]] bool isTemporaryNameOf(const std::filesystem::path& path, std::string_view name);

// Removes the entries of `folder` whose name `isLeftover` takes, that this user owns and that have
// not changed for `age`: what a killed run left there, never a running peer's. Folders go with
// what they hold. Returns how many went; never throws.
std::size_t removeLeftovers(const std::filesystem::path& folder,
                            const std::function<bool(std::string_view)>& isLeftover,
                            std::chrono::seconds age = leftoverAge);

// Removes the temporary files of `path` that a killed write left, once per process; the stores
// call it as they load, and writeAtomically on a path's first write. Never throws.
void removeLeftoversOnce(const std::filesystem::path& path);

// Reads the whole file. Throws FileError.
[[nodiscard]] std::string readFile(const std::filesystem::path& path);

// Renames a damaged file to "<name>.corrupt-<n>" (the first free n, from 1) and returns the new
// path. Throws FileError when the file cannot be moved.
std::filesystem::path setAside(const std::filesystem::path& path);

} // namespace Foundation::detail
