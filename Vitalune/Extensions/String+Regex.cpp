/*
 * Runs regular expressions over UTF-8 text and reports where they matched in UTF-16 units. The
 * searches find byte positions, which are converted on the way out; substrings() converts such
 * ranges back to bytes. The two cached lookups differ on a bad pattern: the anchored one returns
 * null, which match() turns into no match, while the unanchored one throws.
 */
#include "Vitalune/Extensions/String+Regex.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"

#include <map>
#include <memory>
#include <regex>

namespace {

// The process's compiled patterns, by the caller's pattern text.
struct RegexCache {
    // The tables are separate because the same pattern text compiles to a different expression in
    // each.
    std::map<std::string, std::shared_ptr<const std::regex>> anchored;
    std::map<std::string, std::shared_ptr<const std::regex>> unanchored;
};

std::shared_ptr<const std::regex> anchoredRegex(const std::string& pattern) {
    auto& cache = Foundation::Process::current().shared<RegexCache>()->anchored;
    if (const auto found = cache.find(pattern); found != cache.end()) return found->second;
    try {
        // The group makes the anchor cover every alternative: "a|b" becomes "^(?:a|b)", whereas
        // "^a|b" would find b anywhere.
        auto compiled = Foundation::makeShared<const std::regex>("^(?:" + pattern + ")");
        cache.emplace(pattern, compiled);
        return compiled;
    } catch (const std::regex_error&) {
        // Nothing is stored on failure, so a bad pattern is compiled again at each call.
        return nullptr;
    }
}

std::shared_ptr<const std::regex> unanchoredRegex(const std::string& pattern) {
    auto& cache = Foundation::Process::current().shared<RegexCache>()->unanchored;
    if (const auto found = cache.find(pattern); found != cache.end()) return found->second;
    try {
        auto compiled = Foundation::makeShared<const std::regex>(pattern);
        cache.emplace(pattern, compiled);
        return compiled;
    } catch (const std::regex_error& error) {
        throw RegexError("the pattern \"" + pattern + "\" is not valid: " + error.what());
    }
}

bool isContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// UTF-16 units of the UTF-8 bytes [0, byteOffset).
std::int64_t utf16Offset(const std::string& text, std::size_t byteOffset) {
    std::int64_t units = 0;
    for (std::size_t i = 0; i < byteOffset && i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (isContinuationByte(byte)) continue;
        // A lead byte of 0xF0 or more starts a four-byte character, which takes a surrogate pair
        // in UTF-16; the shorter forms take one unit.
        units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

// The byte offset of UTF-16 unit `units`, or nothing when it lies inside a character or past
// the end.
std::optional<std::size_t> byteOffset(const std::string& text, std::int64_t units) {
    if (units < 0) return std::nullopt;
    std::int64_t seen = 0;
    // The loop includes the end of the text so that a range's end can map to text.size().
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && isContinuationByte(static_cast<unsigned char>(text[i]))) continue;
        if (seen == units) return i;
        // The count has jumped over the wanted unit. In "a😀b" unit 3 is byte 5, but unit 2 falls
        // inside the pair and gives nothing.
        if (i == text.size() || seen > units) return std::nullopt;
        seen += static_cast<unsigned char>(text[i]) >= 0xF0 ? 2 : 1;
    }
    return std::nullopt;
}

} // namespace

std::optional<RegexMatch> match(const std::string& text, const std::string& regex) {
    const auto compiled = anchoredRegex(regex);
    if (!compiled) return std::nullopt;
    std::smatch found;
    if (!std::regex_search(text, found, *compiled)) return std::nullopt;
    const auto start = static_cast<std::size_t>(found.position(0));
    const auto end = start + static_cast<std::size_t>(found.length(0));
    return RegexMatch{found.str(0), {utf16Offset(text, start), utf16Offset(text, end)}};
}

std::vector<RegexMatch> matches(const std::string& text, const std::string& regex) {
    const auto compiled = unanchoredRegex(regex);
    std::vector<RegexMatch> found;
    // The iterator refers to the expression without owning it, so `compiled` must outlive the
    // loop.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), *compiled);
         it != std::sregex_iterator(); ++it) {
        const auto start = static_cast<std::size_t>(it->position(0));
        const auto end = start + static_cast<std::size_t>(it->length(0));
        found.push_back({it->str(0), {utf16Offset(text, start), utf16Offset(text, end)}});
    }
    return found;
}

bool isMatch(const std::string& text, const std::string& to) {
    try {
        // Compiled afresh at each call, outside both tables.
        return std::regex_match(text, std::regex(to));
    } catch (const std::regex_error&) {
        return false;
    }
}

std::vector<std::string> substrings(const std::string& text, const std::vector<UTF16Range>& of) {
    std::vector<std::string> texts;
    for (const auto& [start, end] : of) {
        const auto from = byteOffset(text, start);
        const auto to = byteOffset(text, end);
        // Skipping makes the result shorter than `of`, so indexes in the two need not correspond.
        // An empty range is kept as an empty text.
        if (!from || !to || *to < *from) continue;
        texts.push_back(text.substr(*from, *to - *from));
    }
    return texts;
}
