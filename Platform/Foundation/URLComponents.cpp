/*
 * Converts between a parsed URL and a set of editable, decoded parts. Going in, the query is split
 * at its delimiters before anything is decoded, so an escaped "&" or "=" stays inside its item.
 * Going out, each part is escaped with the characters it may keep, and URL::make() gives the final
 * verdict on the joined text.
 */
#include "Foundation/URLComponents.hpp"

#include <ostream>

namespace Foundation {
namespace {

std::vector<URLQueryItem> parseQuery(std::string_view query) {
    std::vector<URLQueryItem> items;
    if (query.empty()) return items;
    for (;;) {
        // Empty pieces are kept as items with an empty name: "a=1&&b" gives three items, and "a&"
        // gives two.
        const auto amp = query.find('&');
        const auto piece = query.substr(0, amp);
        const auto equals = piece.find('=');
        URLQueryItem item;
        // The URL parser has checked every escape, so decoding cannot fail here.
        item.name =
            percentDecoded(piece.substr(0, equals)).value_or(std::string(piece.substr(0, equals)));
        if (equals != std::string_view::npos) {
            const auto value = piece.substr(equals + 1);
            item.value = percentDecoded(value).value_or(std::string(value));
        }
        items.push_back(std::move(item));
        if (amp == std::string_view::npos) break;
        query = query.substr(amp + 1);
    }
    return items;
}

} // namespace

std::optional<URLComponents> URLComponents::make(const URL& url, bool) {
    URLComponents components;
    components.scheme = url.scheme();
    components.host = url.host() ? percentDecoded(*url.host()) : std::nullopt;
    components.port = url.port();
    // Decoding the path as written, not URL::path(), keeps a trailing "/".
    components.path = percentDecoded(url.percentEncodedPath()).value_or(url.percentEncodedPath());
    if (url.query()) components.queryItems = parseQuery(*url.query());
    if (url.fragment()) components.fragment = percentDecoded(*url.fragment());
    return components;
}

std::optional<URLComponents> URLComponents::make(std::string_view text) {
    const auto url = URL::make(text);
    if (!url) return std::nullopt;
    return make(*url);
}

std::optional<URL> URLComponents::url() const {
    std::string text;
    // The scheme is not escaped; a bad one makes URL::make() fail.
    if (scheme) text += *scheme + ":";
    if (host) {
        text += "//" + percentEncoded(*host, "!$&'()*+,;=[]:");
        if (port) text += ":" + std::to_string(*port);
        // Without the slash the path would run into the host: "example.com" and "a" would read as
        // "example.coma".
        if (!path.empty() && path.front() != '/') return std::nullopt;
    }
    text += percentEncoded(path, "!$&'()*+,;=:@/");
    // An empty list still writes the "?", which reads back as an empty list rather than as no
    // query.
    if (queryItems) {
        text += "?";
        bool first = true;
        for (const auto& item : *queryItems) {
            if (!first) text += "&";
            first = false;
            // "&" and "=" inside a name or value are escaped so the items read back the same.
            text += percentEncoded(item.name, "!$'()*+,;:@/?");
            // An item without a value gets no "=", so "?flag" and "?flag=" stay distinct.
            if (item.value) text += "=" + percentEncoded(*item.value, "!$'()*+,;:@/?");
        }
    }
    if (fragment) text += "#" + percentEncoded(*fragment, "!$&'()*+,;=:@/?");
    return URL::make(text);
}

// Prints the decoded text without escaping, so the output is not necessarily valid in a query.
std::ostream& operator<<(std::ostream& out, const URLQueryItem& item) {
    out << item.name;
    if (item.value) out << "=" << *item.value;
    return out;
}

} // namespace Foundation
