#pragma once
// An append-only log of JSON objects, one a line, in a file of the sandbox. Appends are
// serialised by the log's mutex; each line is written and flushed whole.

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace Backend::detail {

class JSONLinesLog {
public:
    explicit JSONLinesLog(std::filesystem::path path) : path_(std::move(path)) {}

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    // Appends one line; a failure to write is printed with the path and otherwise ignored.
    void append(const nlohmann::json& object);

    // Every line of the file that parses as a JSON object, in order; `damaged` counts the others
    // (a line cut short by a crash, say). A missing file has no lines.
    [[nodiscard]] static std::vector<nlohmann::json> read(const std::filesystem::path& path,
                                                          int* damaged = nullptr);

private:
    std::filesystem::path path_;
    std::mutex mutex_; // guards writes to the file
};

} // namespace Backend::detail
