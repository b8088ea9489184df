#pragma once
// HTTPHeaders: header fields in the order they were set. Names compare without regard to case;
// setting a field that is already there replaces its value in place.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Network {

struct HTTPHeaders {
    std::vector<std::pair<std::string, std::string>> fields;

    // The value of the first field named `name`, if any.
    [[nodiscard]] std::optional<std::string> value(std::string_view name) const;
    // Sets `name` to `value`, replacing an existing field of that name.
    void set(std::string_view name, std::string value);
    // Adds a field even if one of that name exists (a reply may repeat a header).
    void add(std::string name, std::string value);

    bool operator==(const HTTPHeaders&) const = default;
};

// Case-insensitive ASCII comparison of header names.
[[nodiscard]] bool headerNamesEqual(std::string_view a, std::string_view b);

} // namespace Network
