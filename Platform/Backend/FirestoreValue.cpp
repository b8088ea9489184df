/*
 * Builds, compares, orders and converts the tagged values that document fields hold. FieldValue
 * keeps its content in a variant whose index is its Kind, so most functions here switch on kind()
 * and call the matching accessor, and they reach nested arrays and maps by recursion. Data can
 * come in through fieldsFromJSON, have its increments settled by applyIncrements, and leave
 * through toJSON, which throws for kinds JSON lacks, or through encodeStoredFields, whose text
 * decodeStoredFields reads back. Increments must be resolved before encoding, since the stored
 * form has no tag for them.
 */
#include "Backend/FirestoreValue.hpp"

#include "Backend/FirestoreError.hpp"
#include "Foundation/Shared.hpp"

#include <nlohmann/json.hpp>

#include <cassert>
#include <cmath>
#include <limits>
#include <ostream>
#include <utility>

namespace Backend {

using Json = nlohmann::json;

// The map sits behind a shared pointer to const, so copying a value copies only the pointer, and
// no copy can alter the fields another one sees.
FieldValue::FieldValue(FieldMap value)
    : storage_(Foundation::makeShared<const FieldMap>(std::move(value))) {}

// As with the accessors below, callers check kind() first. With assertions compiled out, a wrong
// kind still stops at std::get, which throws std::bad_variant_access.
bool FieldValue::asBool() const {
    assert(kind() == Kind::boolean && "not a Boolean");
    return std::get<bool>(storage_);
}

std::int64_t FieldValue::asInteger() const {
    assert(kind() == Kind::integer && "not an integer");
    return std::get<std::int64_t>(storage_);
}

double FieldValue::asDouble() const {
    assert(isNumber() && "not a number");
    // Integers beyond 2^53 may round here: 9007199254740993 becomes 9007199254740992.0.
    // compareNumbers therefore returns to the integer itself when the doubles tie.
    if (kind() == Kind::integer) return static_cast<double>(std::get<std::int64_t>(storage_));
    return std::get<double>(storage_);
}

// The reference points into this value's own storage, so it must not outlive the value or an
// assignment to it.
const std::string& FieldValue::asText() const {
    assert(kind() == Kind::text && "not a text");
    return std::get<std::string>(storage_);
}

const Bytes& FieldValue::asBytes() const {
    assert(kind() == Kind::bytes && "not bytes");
    return std::get<Bytes>(storage_);
}

Timestamp FieldValue::asTimestamp() const {
    assert(kind() == Kind::timestamp && "not a timestamp");
    return std::get<Timestamp>(storage_);
}

const DocumentPathValue& FieldValue::asReference() const {
    assert(kind() == Kind::reference && "not a reference");
    return std::get<DocumentPathValue>(storage_);
}

const FieldArray& FieldValue::asArray() const {
    assert(kind() == Kind::array && "not an array");
    return std::get<FieldArray>(storage_);
}

const FieldMap& FieldValue::asMap() const {
    assert(kind() == Kind::map && "not a map");
    // This reference leads into the shared map and stays valid as long as some copy of the value
    // still holds that map.
    return *std::get<std::shared_ptr<const FieldMap>>(storage_);
}

const FieldIncrement& FieldValue::asIncrement() const {
    assert(kind() == Kind::increment && "not an increment");
    return std::get<FieldIncrement>(storage_);
}

namespace {

// 2^63, the first double beyond the signed 64-bit range.
constexpr double twoToThe63 = 9223372036854775808.0;

std::optional<std::int64_t> wholeDouble(double value) {
    // 2.5 truncates to 2 and is refused. An infinity equals its own truncation, so it needs the
    // separate finiteness test.
    if (!std::isfinite(value) || std::trunc(value) != value) return std::nullopt;
    // -2^63 is itself a valid integer, so the lower bound is inclusive, while 2^63 is one past the
    // largest. The test must come before the cast, which is undefined for a double out of range.
    if (value < -twoToThe63 || value >= twoToThe63) return std::nullopt;
    return static_cast<std::int64_t>(value);
}

} // namespace

std::optional<std::int64_t> FieldValue::wholeNumber() const {
    if (kind() == Kind::integer) return asInteger();
    if (kind() == Kind::real) return wholeDouble(asDouble());
    return std::nullopt;
}

bool FieldValue::operator==(const FieldValue& other) const {
    if (kind() != other.kind()) return false;
    // Comparing storage_ would compare the shared pointers, so two maps built separately from the
    // same fields would differ. Arrays need no such case: the vector comparison calls this
    // operator for each element, which also covers maps nested in arrays.
    if (kind() == Kind::map) return asMap() == other.asMap();
    return storage_ == other.storage_;
}

namespace {

// Integers and doubles share a rank so that compareForOrder goes on to compare them by size. With
// the Kind values themselves, the integer 7 would sort before the double 2.5.
int orderRank(FieldValue::Kind kind) {
    using Kind = FieldValue::Kind;
    switch (kind) {
    case Kind::null:
        return 0;
    case Kind::boolean:
        return 1;
    case Kind::integer:
    case Kind::real:
        return 2;
    case Kind::timestamp:
        return 3;
    case Kind::text:
        return 4;
    case Kind::bytes:
        return 5;
    case Kind::reference:
        return 6;
    case Kind::array:
        return 7;
    case Kind::map:
        return 8;
    case Kind::increment:
        return 9;
    }
    return 10;
}

std::strong_ordering compareNumbers(const FieldValue& a, const FieldValue& b) {
    using Kind = FieldValue::Kind;
    if (a.kind() == Kind::integer && b.kind() == Kind::integer)
        return a.asInteger() <=> b.asInteger();
    // Two integers were compared exactly above, so from here on at least one side is a double.
    const double x = a.asDouble();
    const double y = b.asDouble();
    // NaN fails every < and > test and would end up equal to all numbers, which breaks a total
    // order. It is placed here instead: before any other number, and level with another NaN.
    if (std::isnan(x) || std::isnan(y))
        return !std::isnan(y)   ? std::strong_ordering::less
               : !std::isnan(x) ? std::strong_ordering::greater
                                : std::strong_ordering::equal;
    // An integer beyond a double's precision still sorts by its own value against a double.
    if (a.kind() == Kind::integer && x == y) {
        // The largest integer, 2^63 - 1, rounds up to 2^63 as a double and so ties with a y it is
        // really below. Such a y is also too large for the cast further down.
        if (y >= twoToThe63) return std::strong_ordering::less;
        if (y < -twoToThe63) return std::strong_ordering::greater;
        // With a = 9007199254740993 and y = 9007199254740992.0 the doubles tie, but the integers
        // show that a is greater.
        return a.asInteger() <=> static_cast<std::int64_t>(y);
    }
    // The swapped call puts the integer first, where the branch above settles it, so this recurses
    // only once. Comparing 0 with the result turns the order back round.
    if (b.kind() == Kind::integer && x == y) return 0 <=> compareNumbers(b, a);
    // Rounding to a double can make two numbers tie but never reverses them, so doubles that
    // differ give the true order.
    if (x < y) return std::strong_ordering::less;
    if (x > y) return std::strong_ordering::greater;
    return std::strong_ordering::equal;
}

// The first unequal pair decides. If one range runs out first, it is the lesser: [1, 2] sorts
// before [1, 2, 0], and two empty ranges are equal.
template <class Range, class Compare>
std::strong_ordering compareRanges(const Range& a, const Range& b, Compare compare) {
    auto x = a.begin();
    auto y = b.begin();
    for (; x != a.end() && y != b.end(); ++x, ++y)
        if (const auto order = compare(*x, *y); order != 0) return order;
    if (x == a.end())
        return y == b.end() ? std::strong_ordering::equal : std::strong_ordering::less;
    return std::strong_ordering::greater;
}

} // namespace

std::strong_ordering compareForOrder(const FieldValue& a, const FieldValue& b) {
    using Kind = FieldValue::Kind;
    // Past this line both values have the same kind, or both are numbers, so reading b with the
    // accessor chosen for a's kind is valid.
    if (const auto order = orderRank(a.kind()) <=> orderRank(b.kind()); order != 0) return order;
    switch (a.kind()) {
    case Kind::null:
        return std::strong_ordering::equal;
    case Kind::boolean:
        return a.asBool() <=> b.asBool();
    case Kind::integer:
    case Kind::real:
        return compareNumbers(a, b);
    case Kind::timestamp:
        return a.asTimestamp() <=> b.asTimestamp();
    case Kind::text:
        // std::string compares its characters as unsigned, so bytes above 127 sort after ASCII,
        // which gives the UTF-8 byte order.
        return a.asText().compare(b.asText()) <=> 0;
    case Kind::bytes:
        return a.asBytes() <=> b.asBytes();
    case Kind::reference:
        return a.asReference().path.compare(b.asReference().path) <=> 0;
    case Kind::array:
        return compareRanges(a.asArray(), b.asArray(), compareForOrder);
    case Kind::map:
        // Both maps are walked in key order, and a key weighs more than its value: {"a": 2} sorts
        // before {"b": 1} because "a" precedes "b".
        return compareRanges(a.asMap(), b.asMap(), [](const auto& x, const auto& y) {
            if (const auto order = x.first.compare(y.first) <=> 0; order != 0) return order;
            return compareForOrder(x.second, y.second);
        });
    case Kind::increment:
        return std::strong_ordering::equal;
    }
    return std::strong_ordering::equal;
}

// --- Increments ------------------------------------------------------------------------------

FieldValue applyIncrements(const std::optional<FieldValue>& current, const FieldValue& written) {
    using Kind = FieldValue::Kind;
    if (written.kind() == Kind::map) {
        // When the current value is missing or is not a map, the keys below have nothing to add
        // to, and their increments become plain operands.
        const FieldMap* base =
            current && current->kind() == Kind::map ? &current->asMap() : nullptr;
        FieldMap resolved;
        // Only the keys of `written` reach the result. With current {"n": 5, "s": "x"} and written
        // {"n": increment 2}, the result is {"n": 7}, without "s".
        for (const auto& [key, value] : written.asMap()) {
            std::optional<FieldValue> was;
            if (base)
                if (const auto found = base->find(key); found != base->end()) was = found->second;
            resolved.emplace(key, applyIncrements(was, value));
        }
        return resolved;
    }
    if (written.kind() == Kind::array) {
        FieldArray resolved;
        // Array elements are not matched with the current array by position, so an increment
        // inside an array becomes its operand.
        for (const auto& element : written.asArray())
            resolved.push_back(applyIncrements(std::nullopt, element));
        return resolved;
    }
    if (written.kind() != Kind::increment) return written;
    const auto& operand = written.asIncrement().operand;
    const auto* integerOperand = std::get_if<std::int64_t>(&operand);
    if (!current || !current->isNumber())
        return integerOperand ? FieldValue(*integerOperand) : FieldValue(std::get<double>(operand));
    std::int64_t sum = 0;
    // The builtin returns true on overflow, and the sum is then redone in doubles below:
    // 9223372036854775807 plus 1 gives the double 2^63 instead of wrapping round.
    if (integerOperand && current->kind() == Kind::integer &&
        !__builtin_add_overflow(current->asInteger(), *integerOperand, &sum))
        return sum;
    const double addend =
        integerOperand ? static_cast<double>(*integerOperand) : std::get<double>(operand);
    return current->asDouble() + addend;
}

// --- JSON ------------------------------------------------------------------------------------

namespace {

FieldValue valueFromJSON(const Json& json) {
    switch (json.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
        return {};
    case Json::value_t::boolean:
        return json.get<bool>();
    case Json::value_t::number_integer:
        return json.get<std::int64_t>();
    // The JSON parser stores non-negative integers as unsigned, so ordinary numbers such as 5
    // arrive here too. Values up to 2^63 - 1 stay integers, and 2^63 is the first to become a
    // double.
    case Json::value_t::number_unsigned: {
        const auto value = json.get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return static_cast<std::int64_t>(value);
        return static_cast<double>(value);
    }
    case Json::value_t::number_float:
        return json.get<double>();
    case Json::value_t::string:
        return json.get<std::string>();
    case Json::value_t::binary:
        return Bytes(json.get_binary().begin(), json.get_binary().end());
    case Json::value_t::array: {
        FieldArray array;
        for (const auto& element : json)
            array.push_back(valueFromJSON(element));
        return array;
    }
    case Json::value_t::object:
        return fieldsFromJSON(json);
    }
    return {};
}

// valueToJSON relies on this never returning: its cases for kinds without a JSON form have no
// break and would otherwise run on into the next case.
[[noreturn]] void noJSONForm(const std::string& field, const std::string& what) {
    throw FirestoreError(FirestoreError::Code::invalidArgument, "The field \"" + field +
                                                                    "\" holds " + what +
                                                                    ", which JSON cannot express");
}

// `field` is the path so far and serves only the error text. Each level adds a key or an index, so
// a NaN at index 1 of "tags" is reported as "tags.1".
Json valueToJSON(const FieldValue& value, const std::string& field) {
    using Kind = FieldValue::Kind;
    switch (value.kind()) {
    case Kind::null:
        return nullptr;
    case Kind::boolean:
        return value.asBool();
    case Kind::integer:
        return value.asInteger();
    case Kind::real: {
        const double number = value.asDouble();
        if (std::isnan(number)) noJSONForm(field, "NaN");
        if (std::isinf(number)) noJSONForm(field, "an infinity");
        // 6.0 is written as 6 and -0.0 as 0. 2.5 stays a double, and so does 1e300, which is whole
        // but outside the integer range.
        if (const auto whole = wholeDouble(number)) return *whole;
        return number;
    }
    case Kind::timestamp:
        noJSONForm(field, "a timestamp");
    case Kind::text:
        return value.asText();
    case Kind::bytes:
        noJSONForm(field, "bytes");
    case Kind::reference:
        noJSONForm(field, "a document reference");
    case Kind::array: {
        Json array = Json::array();
        for (std::size_t i = 0; i < value.asArray().size(); ++i)
            array.push_back(valueToJSON(value.asArray()[i], field + "." + std::to_string(i)));
        return array;
    }
    case Kind::map: {
        // A default Json is null, so starting from an explicit object makes an empty map come out
        // as {}.
        Json object = Json::object();
        for (const auto& [key, element] : value.asMap())
            object[key] = valueToJSON(element, field + "." + key);
        return object;
    }
    case Kind::increment:
        noJSONForm(field, "an increment");
    }
    return nullptr;
}

} // namespace

// valueFromJSON calls this again for nested objects, so the two together walk the whole tree.
FieldMap fieldsFromJSON(const nlohmann::json& json) {
    if (!json.is_object())
        throw FirestoreError(FirestoreError::Code::invalidArgument,
                             "A document's data must be a JSON object");
    FieldMap fields;
    for (const auto& [key, value] : json.items())
        fields.emplace(key, valueFromJSON(value));
    return fields;
}

nlohmann::json toJSON(const FieldMap& fields) {
    Json object = Json::object();
    for (const auto& [key, value] : fields)
        object[key] = valueToJSON(value, key);
    return object;
}

std::ostream& operator<<(std::ostream& out, const FieldValue& value) {
    using Kind = FieldValue::Kind;
    switch (value.kind()) {
    case Kind::null:
        return out << "null";
    case Kind::boolean:
        return out << (value.asBool() ? "true" : "false");
    case Kind::integer:
        return out << value.asInteger();
    case Kind::real:
        // The suffix tells the double 1 from the integer 1, which would otherwise print alike
        // although they are unequal.
        return out << value.asDouble() << " (double)";
    case Kind::timestamp:
        return out << "timestamp(" << value.asTimestamp().seconds << ", "
                   << value.asTimestamp().nanoseconds << ")";
    case Kind::text:
        return out << '"' << value.asText() << '"';
    case Kind::bytes:
        return out << value.asBytes().size() << " bytes";
    case Kind::reference:
        return out << "reference(" << value.asReference().path << ")";
    case Kind::array: {
        out << '[';
        const char* separator = "";
        // std::exchange yields the empty separator for the first element and ", " from then on, so
        // nothing trails the last one.
        for (const auto& element : value.asArray())
            out << std::exchange(separator, ", ") << element;
        return out << ']';
    }
    case Kind::map: {
        out << '{';
        const char* separator = "";
        for (const auto& [key, element] : value.asMap())
            out << std::exchange(separator, ", ") << '"' << key << "\": " << element;
        return out << '}';
    }
    case Kind::increment:
        return std::visit(
            [&](auto operand) -> std::ostream& { return out << "increment(" << operand << ")"; },
            value.asIncrement().operand);
    }
    return out;
}

// --- Stored form -----------------------------------------------------------------------------

namespace {

// Each value is an object of one key naming its kind: {"i": 5}, {"d": "NaN"}, {"m": {...}}.
Json storedValue(const FieldValue& value) {
    using Kind = FieldValue::Kind;
    switch (value.kind()) {
    case Kind::null:
        return {{"n", nullptr}};
    case Kind::boolean:
        return {{"b", value.asBool()}};
    case Kind::integer:
        return {{"i", value.asInteger()}};
    // JSON has no NaN or infinities, so these travel as strings under the same tag, and
    // fromStoredValue tells them from plain numbers by the payload's type. Negative zero equals 0,
    // so only signbit can pick it out.
    case Kind::real: {
        const double number = value.asDouble();
        if (std::isnan(number)) return {{"d", "NaN"}};
        if (std::isinf(number)) return {{"d", number > 0 ? "Infinity" : "-Infinity"}};
        if (number == 0 && std::signbit(number)) return {{"d", "-0"}};
        return {{"d", number}};
    }
    case Kind::timestamp:
        return {{"t", Json::array({value.asTimestamp().seconds, value.asTimestamp().nanoseconds})}};
    case Kind::text:
        return {{"s", value.asText()}};
    // Each byte becomes two lower-case hex digits, high half first: the bytes 10 and 255 give
    // "0aff".
    case Kind::bytes: {
        static constexpr char digits[] = "0123456789abcdef";
        std::string hex;
        for (const auto byte : value.asBytes()) {
            hex += digits[byte >> 4];
            hex += digits[byte & 15];
        }
        return {{"x", hex}};
    }
    case Kind::reference:
        return {{"r", value.asReference().path}};
    case Kind::array: {
        Json array = Json::array();
        for (const auto& element : value.asArray())
            array.push_back(storedValue(element));
        return {{"a", array}};
    }
    case Kind::map: {
        Json object = Json::object();
        for (const auto& [key, element] : value.asMap())
            object[key] = storedValue(element);
        return {{"m", object}};
    }
    case Kind::increment:
        assert(false && "an increment is resolved before its document is stored");
        break;
    }
    return nullptr;
}

[[noreturn]] void badStoredValue() {
    throw FirestoreError(FirestoreError::Code::unavailable, "A stored document cannot be read");
}

// Only lower-case letters are accepted, matching the digits storedValue writes.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    badStoredValue();
}

// Declared ahead because fromStoredValue and storedMap call each other for nested maps.
FieldMap storedMap(const Json& json);

FieldValue fromStoredValue(const Json& json) {
    // Exactly one key is required, since that key is the tag that decides how the payload is read.
    if (!json.is_object() || json.size() != 1) badStoredValue();
    const auto tag = json.begin().key();
    const auto& payload = json.begin().value();
    if (tag == "n") return {};
    if (tag == "b" && payload.is_boolean()) return payload.get<bool>();
    if (tag == "i" && payload.is_number_integer()) return payload.get<std::int64_t>();
    if (tag == "d" && payload.is_number()) return payload.get<double>();
    // A string other than these four spellings falls through the remaining tests to the error at
    // the end.
    if (tag == "d" && payload.is_string()) {
        const auto text = payload.get<std::string>();
        if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (text == "Infinity") return std::numeric_limits<double>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
        if (text == "-0") return -0.0;
    }
    // The two elements are not type-checked here. If one is not a number, get() throws a Json
    // exception, which decodeStoredFields turns into the usual error.
    if (tag == "t" && payload.is_array() && payload.size() == 2)
        return Timestamp{payload[0].get<std::int64_t>(), payload[1].get<std::int32_t>()};
    if (tag == "s" && payload.is_string()) return payload.get<std::string>();
    if (tag == "x" && payload.is_string()) {
        const auto hex = payload.get<std::string>();
        // An even length guarantees that every high digit below has its low digit. "0a" then gives
        // 0 * 16 + 10 = 10.
        if (hex.size() % 2) badStoredValue();
        Bytes bytes;
        for (std::size_t i = 0; i < hex.size(); i += 2)
            bytes.push_back(
                static_cast<std::uint8_t>(hexDigit(hex[i]) * 16 + hexDigit(hex[i + 1])));
        return bytes;
    }
    if (tag == "r" && payload.is_string()) return DocumentPathValue{payload.get<std::string>()};
    if (tag == "a" && payload.is_array()) {
        FieldArray array;
        for (const auto& element : payload)
            array.push_back(fromStoredValue(element));
        return array;
    }
    if (tag == "m" && payload.is_object()) return storedMap(payload);
    // Unknown tags end here, and so do known tags whose payload has the wrong type.
    badStoredValue();
}

FieldMap storedMap(const Json& json) {
    FieldMap fields;
    for (const auto& [key, value] : json.items())
        fields.emplace(key, fromStoredValue(value));
    return fields;
}

} // namespace

// The outermost map is written without an "m" tag: the field "a" holding 5 gives {"a":{"i":5}}.
// Texts and keys must be valid UTF-8, because dump() throws on anything else.
std::string detail::encodeStoredFields(const FieldMap& fields) {
    Json object = Json::object();
    for (const auto& [key, value] : fields)
        object[key] = storedValue(value);
    return object.dump();
}

FieldMap detail::decodeStoredFields(const std::string& text) {
    // With exceptions turned off, malformed text parses to a discarded value. That is not an
    // object, so the next check reports it like any other unreadable document.
    const auto json = Json::parse(text, nullptr, false);
    if (!json.is_object()) badStoredValue();
    try {
        return storedMap(json);
    } catch (const Json::exception&) {
        badStoredValue();
    }
}

} // namespace Backend
