#pragma once
// The console: every log line of the system goes through print(), so tests can read what was logged.
// Lines go to standard output unless echo is off; the last lines are kept for inspection.
// Thread-safe; a shared instance of the Process.

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Foundation {

class Console {
public:
    // The current process's console.
    [[nodiscard]] static Console& shared();

    void print(std::string_view line);

    // Whether lines also go to standard output (on by default; tests may switch it off).
    void setEcho(bool echo);
    // Every line printed so far (or since clear()).
    [[nodiscard]] std::vector<std::string> lines() const;
    [[nodiscard]] bool contains(std::string_view text) const;
    void clear();

private:
    mutable std::mutex mutex_; // guards everything below
    bool echo_ = true;
    std::vector<std::string> lines_;
};

// Console::shared().print(line)
void print(std::string_view line);

} // namespace Foundation
