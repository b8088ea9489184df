#pragma once
// The values a document database field holds: null, a Boolean, a 64-bit integer, a double (NaN
// and the infinities included), a text, bytes, a timestamp, a reference to another document, an
// array or a map. Plain value types, copied freely; maps and arrays nest to any depth.
//
// Several of these have no JSON form. toJSON() therefore fails, never substitutes: a timestamp,
// a reference, bytes, NaN or an infinity anywhere in a field map throws FirestoreError
// (invalidArgument) naming the field.

#include <nlohmann/json_fwd.hpp>

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Backend {

// The atomic increment a write may put in place of a value: the field becomes the number it holds
// plus `operand` (integer + integer stays an integer unless it overflows, anything with a double
// is a double); a missing field, or one holding no number, becomes the operand. It exists only in
// writes: the database resolves it before it stores the document.
struct FieldIncrement {
    std::variant<std::int64_t, double> operand;

    bool operator==(const FieldIncrement&) const = default;
};

// A moment: whole seconds since 1970-01-01 00:00 UTC and the nanoseconds after them
// (0…999,999,999).
struct Timestamp {
    std::int64_t seconds = 0;
    std::int32_t nanoseconds = 0;

    auto operator<=>(const Timestamp&) const = default;
};

// A reference to the document at `path` ("courses/doc1") of the same database.
struct DocumentPathValue {
    std::string path;

    auto operator<=>(const DocumentPathValue&) const = default;
};

using Bytes = std::vector<std::uint8_t>;

class FieldValue;
using FieldArray = std::vector<FieldValue>;
using FieldMap = std::map<std::string, FieldValue>;

class FieldValue {
public:
    // Cases in the order values of different kinds sort in (integers and doubles are one kind
    // there: numbers).
    // `increment` appears only in writes.
    enum class Kind {
        null,
        boolean,
        integer,
        real,
        timestamp,
        text,
        bytes,
        reference,
        array,
        map,
        increment
    };

    FieldValue() = default; // null
    FieldValue(std::nullptr_t) {}
    FieldValue(bool value) : storage_(value) {}
    FieldValue(int value) : storage_(std::int64_t{value}) {}
    FieldValue(std::int64_t value) : storage_(value) {}
    FieldValue(double value) : storage_(value) {}
    FieldValue(std::string value) : storage_(std::move(value)) {}
    FieldValue(const char* value) : storage_(std::string(value)) {}
    FieldValue(Bytes value) : storage_(std::move(value)) {}
    FieldValue(Timestamp value) : storage_(value) {}
    FieldValue(DocumentPathValue value) : storage_(std::move(value)) {}
    FieldValue(FieldArray value) : storage_(std::move(value)) {}
    FieldValue(FieldMap value);
    FieldValue(FieldIncrement value) : storage_(value) {}

    // The atomic increment by `operand` (FieldIncrement).
    [[nodiscard]] static FieldValue increment(double operand) { return FieldIncrement{operand}; }
    [[nodiscard]] static FieldValue increment(std::int64_t operand) {
        return FieldIncrement{operand};
    }

    [[nodiscard]] Kind kind() const { return static_cast<Kind>(storage_.index()); }
    [[nodiscard]] bool isNull() const { return kind() == Kind::null; }
    [[nodiscard]] bool isNumber() const { return kind() == Kind::integer || kind() == Kind::real; }

    // Each accessor asserts that the value holds that kind; asDouble() also takes an integer.
    [[nodiscard]] bool asBool() const;
    [[nodiscard]] std::int64_t asInteger() const;
    [[nodiscard]] double asDouble() const;
    [[nodiscard]] const std::string& asText() const;
    [[nodiscard]] const Bytes& asBytes() const;
    [[nodiscard]] Timestamp asTimestamp() const;
    [[nodiscard]] const DocumentPathValue& asReference() const;
    [[nodiscard]] const FieldArray& asArray() const;
    [[nodiscard]] const FieldMap& asMap() const;
    [[nodiscard]] const FieldIncrement& asIncrement() const;

    // The whole number an integer, or a double without a fraction inside the 64-bit range,
    // holds (6.0 gives 6); nothing for a fractional or non-finite double or another kind.
    [[nodiscard]] std::optional<std::int64_t> wholeNumber() const;

    // Same kind and equal contents; doubles compare as doubles, so NaN never equals itself, and
    // the integer 1 differs from the double 1.0.
    bool operator==(const FieldValue& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, Timestamp, std::string, Bytes,
                 DocumentPathValue, FieldArray, std::shared_ptr<const FieldMap>, FieldIncrement>
        storage_;
};

// The order of a query: kinds as Kind lists them (integers and doubles compare as numbers, NaN
// before every other number), texts by their UTF-8 bytes, false before true, arrays and maps
// element by element. A total order in which NaN equals NaN.
[[nodiscard]] std::strong_ordering compareForOrder(const FieldValue& a, const FieldValue& b);

// `current` with the increments of `written` applied: an increment adds to the number `current`
// holds (none: no field), maps inside `written` resolve against the same key of `current`, and
// every other value stands as written. The result holds no increment.
[[nodiscard]] FieldValue applyIncrements(const std::optional<FieldValue>& current,
                                         const FieldValue& written);

// The field map of a JSON object: integers stay integers (an unsigned one beyond the signed
// range becomes a double), other numbers are doubles, JSON binary values are bytes. Throws
// FirestoreError (invalidArgument) unless `json` is an object.
[[nodiscard]] FieldMap fieldsFromJSON(const nlohmann::json& json);
// The JSON object of a field map. A double without a fraction inside the 64-bit range is written
// as an integer, so record decoders take it for a whole-number field. Throws FirestoreError
// (invalidArgument) for a value JSON lacks, naming the field ("created", "lessons.0.start").
[[nodiscard]] nlohmann::json toJSON(const FieldMap& fields);

std::ostream& operator<<(std::ostream& out, const FieldValue& value);

namespace detail {
// The stored form of a field map: a JSON text in which every value carries its kind, so that
// every value survives exactly (NaN, the infinities and the sign of zero included).
[[nodiscard]] std::string encodeStoredFields(const FieldMap& fields);
// Throws FirestoreError (unavailable) for a text encodeStoredFields did not write.
[[nodiscard]] FieldMap decodeStoredFields(const std::string& text);
} // namespace detail

} // namespace Backend
