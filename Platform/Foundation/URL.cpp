/*
 * Splits URL text into its parts and checks each against the characters the generic URI syntax
 * permits there. Parsing peels the text from the outside in: fragment, query, scheme, authority,
 * and what remains is the path. The parts are stored as written, escapes included, and decoding
 * happens when a path is asked for. The functions that build a URL assemble escaped text and send
 * it through the same parser, so the stored parts come from one place.
 */
#include "Foundation/URL.hpp"

#include <algorithm>
#include <charconv>
#include <ostream>

namespace Foundation {
namespace {

bool isAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isHex(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
// These characters may stand unescaped in any part; percentEncoded() leaves them alone for the
// same reason.
bool isUnreserved(char c) {
    return isAlpha(c) || isDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}
bool isSubDelimiter(char c) {
    return std::string_view("!$&'()*+,;=").find(c) != std::string_view::npos;
}

// Needs a character that passed isHex(). Setting bit 0x20 lowers a letter's case, so "F" and "f"
// both give 15.
int hexValue(char c) {
    if (isDigit(c)) return c - '0';
    return (c | 0x20) - 'a' + 10;
}

// Every character is unreserved, a delimiter the part allows, or a well-formed escape.
bool isWellFormed(std::string_view part, std::string_view extra) {
    for (std::size_t i = 0; i < part.size(); ++i) {
        const char c = part[i];
        if (c == '%') {
            // An escape needs two more characters: "%4" at the end of a part is rejected before
            // the digits are read.
            if (i + 2 >= part.size()) return false;
            if (!isHex(part[i + 1]) || !isHex(part[i + 2])) return false;
            i += 2;
            continue;
        }
        if (isUnreserved(c) || isSubDelimiter(c) || extra.find(c) != std::string_view::npos)
            continue;
        return false;
    }
    return true;
}

// A letter first, then letters, digits, "+", "-" or "."; empty text, as in ":x", is no scheme.
bool isScheme(std::string_view text) {
    if (text.empty() || !isAlpha(text.front())) return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return isAlpha(c) || isDigit(c) || c == '+' || c == '-' || c == '.';
    });
}

// Touches A to Z alone, so the result does not depend on the locale.
std::string asciiLowercased(std::string_view text) {
    std::string result(text);
    for (auto& c : result)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c | 0x20 : c);
    return result;
}

} // namespace

// Works on bytes: "%C3%A9" becomes the two UTF-8 bytes of one character, and no check is made that
// the result is valid UTF-8. A decoded "%2F" can no longer be told from a written "/", so split
// the text before decoding where that matters.
std::optional<std::string> percentDecoded(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            result += text[i];
            continue;
        }
        if (i + 2 >= text.size()) return std::nullopt;
        if (!isHex(text[i + 1]) || !isHex(text[i + 2])) return std::nullopt;
        result += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
        i += 2;
    }
    return result;
}

// A "%" in the input is escaped too unless allowed, so text that is already encoded gets encoded
// twice: "%41" becomes "%2541".
std::string percentEncoded(std::string_view text, std::string_view allowed) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string result;
    for (const char c : text) {
        if (isUnreserved(c) || allowed.find(c) != std::string_view::npos) {
            result += c;
            continue;
        }
        // Where char is signed, a byte such as 0xC3 is negative, and shifting it would index
        // outside digits.
        const auto byte = static_cast<unsigned char>(c);
        result += '%';
        result += digits[byte >> 4];
        result += digits[byte & 15];
    }
    return result;
}

std::optional<URL> URL::make(std::string_view text) {
    if (text.empty()) return std::nullopt;
    URL url;
    url.text_ = std::string(text);
    auto rest = text;

    // The fragment goes first because it may contain "?"; in "/a#b?c" the fragment is "b?c" and
    // there is no query.
    if (const auto hash = rest.find('#'); hash != std::string_view::npos) {
        url.fragment_ = std::string(rest.substr(hash + 1));
        rest = rest.substr(0, hash);
        if (!isWellFormed(*url.fragment_, ":@/?")) return std::nullopt;
    }
    // The query goes before the scheme and authority are looked for, so a ":" or "//" inside it is
    // not taken for a delimiter.
    if (const auto question = rest.find('?'); question != std::string_view::npos) {
        url.query_ = std::string(rest.substr(question + 1));
        rest = rest.substr(0, question);
        if (!isWellFormed(*url.query_, ":@/?")) return std::nullopt;
    }
    // A scheme is the text before the first ":" when no "/" comes earlier.
    if (const auto colon = rest.find(':');
        colon != std::string_view::npos &&
        rest.substr(0, colon).find('/') == std::string_view::npos) {
        if (!isScheme(rest.substr(0, colon))) return std::nullopt;
        url.scheme_ = std::string(rest.substr(0, colon));
        rest = rest.substr(colon + 1);
    }
    // Works with or without a scheme: "//host/a" is a relative reference that still has a host.
    if (rest.starts_with("//")) {
        rest = rest.substr(2);
        const auto slash = rest.find('/');
        auto authority = rest.substr(0, slash);
        // The path keeps its leading "/"; without a slash the whole rest is authority and the path
        // is empty.
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
        if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
            url.userInfo_ = std::string(authority.substr(0, at));
            authority = authority.substr(at + 1);
            if (!isWellFormed(*url.userInfo_, ":")) return std::nullopt;
        }
        const auto portColon = authority.rfind(':');
        // A "]" after the last colon means the colon belongs to a bracketed IPv6 address. "[::1]"
        // has no port, while "[::1]:80" has port 80.
        if (portColon != std::string_view::npos &&
            authority.find(']', portColon) == std::string_view::npos) {
            const auto digits = authority.substr(portColon + 1);
            authority = authority.substr(0, portColon);
            // "host:" is accepted and leaves port_ unset.
            if (!digits.empty()) {
                int port = 0;
                const auto [end, error] =
                    std::from_chars(digits.data(), digits.data() + digits.size(), port);
                if (error != std::errc() || end != digits.data() + digits.size() || port > 65535)
                    return std::nullopt;
                url.port_ = port;
            }
        }
        if (!isWellFormed(authority, "[]:")) return std::nullopt;
        url.host_ = std::string(authority);
    }
    if (!isWellFormed(rest, ":@/")) return std::nullopt;
    url.path_ = std::string(rest);
    return url;
}

URL URL::fileURL(const std::filesystem::path& path) {
    // Normalising works on the text alone: "/a/../b" becomes "/b" without following symbolic
    // links.
    const auto absolute = std::filesystem::absolute(path).lexically_normal().generic_string();
    auto url = make("file://" + percentEncoded(absolute, "/!$&'()*+,;=:@"));
    return std::move(*url);
}

std::string URL::path() const {
    auto decoded = percentDecoded(path_).value_or(path_);
    // Takes off one slash: "/a/" gives "/a", and the size check keeps "/" whole.
    if (decoded.size() > 1 && decoded.back() == '/') decoded.pop_back();
    return decoded;
}

bool URL::isFileURL() const {
    return scheme_ && asciiLowercased(*scheme_) == "file";
}

// path() has dropped a trailing slash, so "/a/b/" gives "b". The root gives "/", and an empty path
// gives empty text.
std::string URL::lastPathComponent() const {
    const auto decoded = path();
    if (decoded == "/") return decoded;
    const auto slash = decoded.rfind('/');
    return slash == std::string::npos ? decoded : decoded.substr(slash + 1);
}

std::string URL::pathExtension() const {
    const auto last = lastPathComponent();
    const auto dot = last.rfind('.');
    // A leading dot marks a hidden name, not an extension: ".profile" has none, while "a.tar.gz"
    // gives "gz".
    if (dot == std::string::npos || dot == 0) return {};
    return last.substr(dot + 1);
}

URL URL::appendingPathComponent(std::string_view component) const {
    std::string text;
    if (scheme_) text += *scheme_ + ":";
    if (host_) {
        text += "//";
        if (userInfo_) text += *userInfo_ + "@";
        text += *host_;
        if (port_) text += ":" + std::to_string(*port_);
    }
    auto path = path_;
    if (path.empty() || path.back() != '/') path += '/';
    if (path == "/" && !host_ && !scheme_) path.clear();
    text += path + percentEncoded(component, "!$&'()*+,;=:@/");
    return std::move(*make(text));
}

std::ostream& operator<<(std::ostream& out, const URL& url) {
    return out << url.absoluteString();
}

} // namespace Foundation
