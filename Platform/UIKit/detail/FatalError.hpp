#pragma once
// Stops the program for a broken contract of the kit's callers (an unregistered reuse identifier,
// counts that do not add up), logging the message first so tests and people can read it.

#include <string>

namespace detail {
[[noreturn]] void fatalError(const std::string& message);
}
