/*
 * Stores each printed line under a mutex and then, if echo is on, writes it to standard output.
 * The store grows until clear() empties it.
 */
#include "Foundation/Console.hpp"

#include "Foundation/Process.hpp"

#include <cstdio>
#include <string>

namespace Foundation {

Console& Console::shared() { return *Process::current().shared<Console>(); }

void Console::print(std::string_view line) {
    bool echo = false;
    {
        std::lock_guard lock(mutex_);
        lines_.emplace_back(line);
        // The flag is copied so that the write happens outside the lock and slow output does not
        // hold up other callers. Lines from several threads may therefore reach the output in
        // another order than they are stored.
        echo = echo_;
    }
    if (echo) {
        // One write per line, so lines printed from several threads never interleave.
        std::string text(line);
        text += '\n';
        std::fwrite(text.data(), 1, text.size(), stdout);
    }
}

void Console::setEcho(bool echo) {
    std::lock_guard lock(mutex_);
    echo_ = echo;
}

std::vector<std::string> Console::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool Console::contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& line : lines_) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

void Console::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

void print(std::string_view line) { Console::shared().print(line); }

} // namespace Foundation
