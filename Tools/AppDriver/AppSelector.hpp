#pragma once
// What a driver step points at: a text (a label, a button's title, a text input's text or an
// alert's action) written `"text"`, or an identifier written `#id` (a view's or a bar item's
// accessibilityIdentifier; tab items are `tab.<raw value>`).

#include <optional>
#include <string>
#include <string_view>

struct AppSelector {
    enum class Kind { text, identifier };
    Kind kind = Kind::text;
    std::string value;

    // `"text"` (backslash escapes a quote or a backslash) or `#id`; none when `source` is
    // neither. `rest` receives what follows the selector.
    [[nodiscard]] static std::optional<AppSelector> parse(std::string_view source,
                                                          std::string_view* rest = nullptr);
    // As written in a script.
    [[nodiscard]] std::string description() const;

    bool operator==(const AppSelector&) const = default;
};

// A double-quoted string at the start of `source` (after spaces), its escapes resolved; none
// when `source` does not start with a quote or the quote is not closed. `rest` receives what
// follows the closing quote.
[[nodiscard]] std::optional<std::string> parseQuoted(std::string_view source,
                                                     std::string_view* rest = nullptr);
