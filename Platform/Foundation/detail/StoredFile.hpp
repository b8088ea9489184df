#pragma once
// File helpers of Foundation's small stores: atomic replacement and setting a damaged file aside.

#include <filesystem>
#include <string_view>

namespace Foundation::detail {

// Writes `bytes` to a temporary file beside `path`, flushes it and renames it over `path`, so a
// reader sees the old file or the new one, never a part. `mode` is the new file's permission bits.
// Throws FileError; on failure the old file is untouched.
void writeAtomically(const std::filesystem::path& path, std::string_view bytes,
                     std::filesystem::perms mode);

// Reads the whole file. Throws FileError.
[[nodiscard]] std::string readFile(const std::filesystem::path& path);

// Renames a damaged file to "<name>.corrupt-<n>" (the first free n, from 1) and returns the new
// path. Throws FileError when the file cannot be moved.
std::filesystem::path setAside(const std::filesystem::path& path);

} // namespace Foundation::detail
