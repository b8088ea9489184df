#pragma once
// One stored value: absent (an optional property without a value), a Boolean, a 64-bit integer, a
// double, a text, a date, bytes, a number list or a text list. A plain value type, copied freely.

#include "Foundation/Date.hpp"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

namespace ObjectStore {

using Data = std::vector<std::uint8_t>;
using NumberList = std::vector<double>;
using TextList = std::vector<std::string>;

class Value {
public:
    enum class Kind { null, boolean, integer, real, text, date, data, numberList, textList };

    Value() = default; // absent
    Value(std::nullptr_t) {}
    Value(bool value) : storage_(value) {}
    Value(int value) : storage_(std::int64_t{value}) {}
    Value(std::int64_t value) : storage_(value) {}
    Value(double value) : storage_(value) {}
    Value(std::string value) : storage_(std::move(value)) {}
    Value(const char* value) : storage_(std::string(value)) {}
    Value(Foundation::Date value) : storage_(value) {}
    Value(Data value) : storage_(std::move(value)) {}
    Value(NumberList value) : storage_(std::move(value)) {}
    Value(TextList value) : storage_(std::move(value)) {}

    [[nodiscard]] Kind kind() const { return static_cast<Kind>(storage_.index()); }
    [[nodiscard]] bool isNull() const { return kind() == Kind::null; }

    // Each accessor asserts that the value holds that kind; asInteger() also takes a Boolean and
    // asDouble() an integer, so callers need not care how a number came in.
    [[nodiscard]] bool asBool() const;
    [[nodiscard]] std::int64_t asInteger() const;
    [[nodiscard]] double asDouble() const;
    [[nodiscard]] const std::string& asText() const;
    [[nodiscard]] Foundation::Date asDate() const;
    [[nodiscard]] const Data& asData() const;
    [[nodiscard]] const NumberList& asNumberList() const;
    [[nodiscard]] const TextList& asTextList() const;

    // Equal kinds and equal contents; doubles compare as doubles, so NaN is never equal.
    bool operator==(const Value& other) const = default;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Foundation::Date, Data,
                 NumberList, TextList>
        storage_;
};

std::ostream& operator<<(std::ostream& out, const Value& value);

} // namespace ObjectStore
