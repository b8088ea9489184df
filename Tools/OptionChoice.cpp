/*
 * Restricts an option to fixed words by giving it a type name for the help and a check that runs
 * on each value parsed. Aliases pass the check but appear in neither the help nor the refusal.
 */
#include "OptionChoice.hpp"

#include "Messages.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>

namespace Tools {

void takeOneOf(CLI::Option& option, const std::vector<std::string>& words,
               const std::vector<std::string>& aliases) {
    std::string shown;
    std::string listed;
    for (std::size_t i = 0; i < words.size(); ++i) {
        shown += (i ? "|" : "") + words[i];
        listed += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
    }
    auto accepted = words;
    accepted.insert(accepted.end(), aliases.begin(), aliases.end());
    option.type_name(shown);
    // The lambda holds copies because it runs after this function has returned. An empty result
    // accepts the value, any other text is the error; the comparison is case-sensitive.
    option.check(CLI::Validator(
        [accepted, listed](std::string& value) -> std::string {
            if (std::find(accepted.begin(), accepted.end(), value) != accepted.end()) return {};
            return "takes " + listed + ", not \"" + printable(value) + "\"";
        },
        "", ""));
}

} // namespace Tools
