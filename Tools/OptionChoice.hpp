#pragma once
// Options that take one word of a short list, named in the help as the words themselves
// ("camera|device") rather than as the parser's mapping.

#include <string>
#include <vector>

namespace CLI {
class Option;
}

namespace Tools {

// Makes `option` take one of `words` or of `aliases` (accepted, not shown in the help); any other
// value is refused with the words it takes.
void takeOneOf(CLI::Option& option, const std::vector<std::string>& words,
               const std::vector<std::string>& aliases = {});

} // namespace Tools
