#pragma once
// A property-list value: what user defaults, info dictionaries and notification user-info hold.
// One of Boolean, integer, double, text, data, date, array or dictionary of text to value.
// A plain value type; equality compares kind and contents exactly (an integer 1 is not a double 1).

#include "Foundation/Data.hpp"
#include "Foundation/Date.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cassert>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace Foundation {

class PropertyListValue {
public:
    using Array = std::vector<PropertyListValue>;
    using Dictionary = std::map<std::string, PropertyListValue>;
    using Storage =
        std::variant<bool, std::int64_t, double, std::string, Data, Date, Array, Dictionary>;

    PropertyListValue() : storage_(false) {}
    PropertyListValue(bool value) : storage_(value) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) PropertyListValue(T value)
        : storage_(static_cast<std::int64_t>(value)) {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t))
            assert(value <= static_cast<T>(INT64_MAX) && "integer too large for a property list");
    }
    PropertyListValue(double value) : storage_(value) {}
    PropertyListValue(std::string value) : storage_(std::move(value)) {}
    PropertyListValue(const char* value) : storage_(std::string(value)) {}
    PropertyListValue(Data value) : storage_(std::move(value)) {}
    PropertyListValue(Date value) : storage_(value) {}
    PropertyListValue(Array value) : storage_(std::move(value)) {}
    PropertyListValue(Dictionary value) : storage_(std::move(value)) {}

    // The held value if it is exactly a T (one of Storage's alternatives), else nullptr.
    template <class T> [[nodiscard]] const T* getIf() const { return std::get_if<T>(&storage_); }
    template <class T> [[nodiscard]] bool is() const { return std::holds_alternative<T>(storage_); }
    [[nodiscard]] const Storage& storage() const { return storage_; }

    bool operator==(const PropertyListValue&) const = default;

private:
    Storage storage_;
};

std::ostream& operator<<(std::ostream& out, const PropertyListValue& value);

// Tagged JSON: every value is a one-member object naming its kind ("bool", "integer", "double",
// "string", "data" (base64), "date" (seconds since 2001), "array", "dictionary"), so a round trip
// keeps integers, doubles, dates and data apart. from_json throws nlohmann's errors on anything
// else.
void to_json(nlohmann::json& json, const PropertyListValue& value);
void from_json(const nlohmann::json& json, PropertyListValue& value);

} // namespace Foundation
