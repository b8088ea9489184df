/*
 * Rewrites the parser's option notation for the help text. The parser calls make_option_opts for
 * each option it lists; that passes the type name to readableTypeName, which splits it at the
 * colons into a base type and its checks, then adds the marks for repetition, need and exclusion.
 * Nothing is kept between calls but one compiled pattern.
 */
#include "HelpFormatter.hpp"

#include <regex>
#include <sstream>
#include <vector>

namespace Tools {
namespace {

// Empty parts in the middle are kept, but a separator at the end adds none, and an empty text
// gives no parts at all.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

// The parser's own names of value types, as a person reads them.
std::string readableBase(const std::string& name) {
    if (name == "INT" || name == "UINT") return "N";
    if (name == "FLOAT") return "NUMBER";
    return name;
}

// The options' names, "--csv or --delete".
template <class Options> std::string listed(const Options& options) {
    std::string text;
    std::size_t i = 0;
    for (const CLI::Option* option : options) {
        // The last name is joined by "or", those before it by commas: "--a, --b or --c".
        if (i > 0) text += i + 1 == options.size() ? " or " : ", ";
        text += option->get_name();
        ++i;
    }
    return text;
}

} // namespace

std::string readableTypeName(const std::string& typeName) {
    const auto parts = split(typeName, ':');
    if (parts.empty()) return typeName;
    std::string base = readableBase(parts[0]);
    std::string checks;
    // Static, so that the pattern is compiled once. It has to match a whole check: "INT in [2 -
    // 100]" gives the bounds 2 and 100.
    static const std::regex range(R"([A-Z]+ in \[(\S+) - (\S+)\])");
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const auto& check = parts[i];
        std::smatch bounds;
        // The size test comes first because front() and back() may not be called on an empty part,
        // as "::" leaves. The choices replace the base: "TEXT:{a,b}" becomes "a|b".
        if (check.size() > 1 && check.front() == '{' && check.back() == '}') {
            base.clear();
            for (const auto& choice : split(check.substr(1, check.size() - 2), ','))
                base += (base.empty() ? "" : "|") + choice;
        } else if (std::regex_match(check, bounds, range)) {
            checks += " (" + bounds[1].str() + " to " + bounds[2].str() + ")";
        } else if (check == "FILE" || check == "DIR" || check == "PATH(existing)") {
            // Says what the value names, which the type already says or the description does.
            if (base == "TEXT") base = check == "DIR" ? "DIR" : "FILE";
        } else {
            // A check of unknown form is shown as the parser words it, so no limit is lost from
            // the help.
            checks += " " + check;
        }
    }
    return base + checks;
}

std::string HelpFormatter::make_option_opts(const CLI::Option* option) const {
    if (!option->get_option_text().empty()) return " " + option->get_option_text();
    std::string out;
    // A size of 0 is a flag, which takes no value: it gets no type, but its needs and exclusions
    // are still listed below.
    if (option->get_type_size() != 0) {
        auto type = option->get_type_name().empty() ? std::string()
                                                    : readableTypeName(option->get_type_name());
        // A positional's name is its placeholder; an option's bare text is some value.
        if (type == "TEXT") type = option->nonpositional() ? "VALUE" : "";
        if (!type.empty()) out += " " + type;
        // This maximum is the parser's mark for an unlimited number of values; a required INT
        // option of that kind reads " N ... (required)".
        if (option->get_expected_max() == CLI::detail::expected_max_vector_size) out += " ...";
        if (option->get_required()) out += " (required)";
    }
    if (!option->get_needs().empty()) out += " (with " + listed(option->get_needs()) + ")";
    if (!option->get_excludes().empty()) out += " (not with " + listed(option->get_excludes()) + ")";
    return out;
}

} // namespace Tools
