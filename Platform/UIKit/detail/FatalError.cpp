/*
 * Prints the message to the console and to stderr, then aborts without unwinding the stack.
 */
#include "UIKit/detail/FatalError.hpp"

#include "Foundation/Console.hpp"

#include <cstdio>
#include <cstdlib>

namespace detail {

void fatalError(const std::string& message) {
    Foundation::print(message);
    std::fprintf(stderr, "%s\n", message.c_str());
    std::abort();
}

} // namespace detail
