#pragma once
// The app's texts: a key of the "Localization" table in the main bundle, in the user's language.
// Screens bring it into their own namespace with `using ::localized;`. Main queue only.

#include "Foundation/Bundle.hpp"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

[[nodiscard]] inline std::string localized(std::string_view key) {
    return Foundation::Bundle::main()->localizedString(key, "", "Localization");
}

// The text of `key` with each "%d" in turn replaced by the next of `numbers` ("%d of %d" with
// {3, 5}: "3 of 5").
[[nodiscard]] inline std::string localized(std::string_view key,
                                           std::initializer_list<std::int64_t> numbers) {
    auto text = localized(key);
    std::size_t from = 0;
    for (const auto number : numbers) {
        const auto at = text.find("%d", from);
        if (at == std::string::npos) break;
        const auto digits = std::to_string(number);
        text.replace(at, 2, digits);
        from = at + digits.size();
    }
    return text;
}
