/*
 * Keeps JSON objects one per line, so that a damaged line costs only itself when the file is read
 * back.
 */
#include "Backend/detail/JSONLinesLog.hpp"

#include "Foundation/Console.hpp"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Backend::detail {

void JSONLinesLog::append(const nlohmann::json& object) {
    // dump() without an indent escapes line breaks inside strings, so an object can't spill onto a
    // second line.
    const auto line = object.dump() + "\n";
    std::lock_guard lock(mutex_);
    std::error_code ignored;
    std::filesystem::create_directories(path_.parent_path(), ignored);
    std::ofstream out(path_, std::ios::binary | std::ios::app);
    out << line;
    out.flush();
    if (!out) Foundation::print("Backend: cannot append to " + path_.string());
}

std::vector<nlohmann::json> JSONLinesLog::read(const std::filesystem::path& path, int* damaged) {
    std::vector<nlohmann::json> objects;
    int bad = 0;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        // With exceptions turned off, a parse failure comes back as a discarded value and reading
        // goes on.
        auto object = nlohmann::json::parse(line, nullptr, false);
        if (object.is_discarded() || !object.is_object()) {
            ++bad;
            continue;
        }
        objects.push_back(std::move(object));
    }
    if (damaged) *damaged = bad;
    return objects;
}

} // namespace Backend::detail
