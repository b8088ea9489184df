#pragma once
// The parts of a URL, percent-decoded, with its query as a list of name/value items; and back to
// a URL. A plain value type.

#include "Foundation/URL.hpp"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Foundation {

struct URLQueryItem {
    std::string name;
    // nullopt for an item written without "=" ("?flag"); "" for "?flag=".
    std::optional<std::string> value;

    bool operator==(const URLQueryItem&) const = default;
};

struct URLComponents {
    std::optional<std::string> scheme;
    std::optional<std::string> host;
    std::optional<int> port;
    std::string path;
    // nullopt when the URL has no "?"; an empty list for a bare "?". Items are split at "&" and
    // at the first "="; names and values are percent-decoded ("+" stays "+").
    std::optional<std::vector<URLQueryItem>> queryItems;
    std::optional<std::string> fragment;

    // `resolvingAgainstBaseURL` is accepted for the platform's signature: our URLs carry no base.
    [[nodiscard]] static std::optional<URLComponents> make(const URL& url,
                                                           bool resolvingAgainstBaseURL = false);
    [[nodiscard]] static std::optional<URLComponents> make(std::string_view text);

    // The URL these parts spell, escaping what needs it; nullopt when they spell none.
    [[nodiscard]] std::optional<URL> url() const;

    bool operator==(const URLComponents&) const = default;
};

std::ostream& operator<<(std::ostream& out, const URLQueryItem& item);

} // namespace Foundation
