/*
 * Reads the two written forms of a selector, #id and "quoted text", and writes a selector back out
 * for messages. Both parsers skip leading blanks, return none for bad input, and set `rest` only
 * on success, so a caller can try another form from the same place.
 */
#include "AppDriver/AppSelector.hpp"

namespace {

std::string_view trimFront(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return text;
}

} // namespace

std::optional<std::string> parseQuoted(std::string_view source, std::string_view* rest) {
    source = trimFront(source);
    if (source.empty() || source.front() != '"') return std::nullopt;
    std::string value;
    for (std::size_t i = 1; i < source.size(); ++i) {
        const char c = source[i];
        // A backslash takes the next character literally: \" gives a quote mark and \n gives the
        // letter n. As the last character it is kept, but the text is then unclosed and the result
        // is none.
        if (c == '\\' && i + 1 < source.size()) {
            value += source[++i];
        } else if (c == '"') {
            if (rest) *rest = source.substr(i + 1);
            return value;
        } else {
            value += c;
        }
    }
    return std::nullopt;
}

std::optional<AppSelector> AppSelector::parse(std::string_view source, std::string_view* rest) {
    source = trimFront(source);
    if (source.empty()) return std::nullopt;
    if (source.front() == '#') {
        const auto end = source.find_first_of(" \t");
        // For "#save now" the blank is at 5, so 4 characters after the # are taken: "save".
        const auto id = source.substr(1, end == std::string_view::npos ? end : end - 1);
        if (id.empty()) return std::nullopt;
        if (rest) *rest = end == std::string_view::npos ? std::string_view{} : source.substr(end);
        return AppSelector{Kind::identifier, std::string(id)};
    }
    auto text = parseQuoted(source, rest);
    if (!text) return std::nullopt;
    return AppSelector{Kind::text, std::move(*text)};
}

std::string AppSelector::description() const {
    if (kind == Kind::identifier) return "#" + value;
    std::string quoted = "\"";
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            // Written out, so that a NUL or an escape in the selector reaches the message whole.
            static constexpr char digits[] = "0123456789abcdef";
            quoted += {'\\', 'x', digits[byte >> 4], digits[byte & 0xf]};
            continue;
        }
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}
