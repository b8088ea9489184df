/*
 * Gives typed access to the variant inside a value and prints it. The accessors and the printer
 * rely on kind(), which casts the variant's index, so the Kind enumerators and the variant's
 * alternatives must stay in the same order. With asserts compiled out, asking for the wrong kind
 * makes std::get throw std::bad_variant_access.
 */
#include "ObjectStore/Value.hpp"

#include "ObjectStore/NumberList.hpp"

#include <cassert>
#include <iomanip>
#include <ostream>

namespace ObjectStore {

bool Value::asBool() const {
    assert(kind() == Kind::boolean && "not a Boolean value");
    return std::get<bool>(storage_);
}

std::int64_t Value::asInteger() const {
    // A Boolean reads as 1 or 0, but the conversion is one-way: asBool() does not accept an
    // integer.
    if (kind() == Kind::boolean) return std::get<bool>(storage_) ? 1 : 0;
    assert(kind() == Kind::integer && "not an integer value");
    return std::get<std::int64_t>(storage_);
}

double Value::asDouble() const {
    // Integers beyond 2^53 in magnitude may be rounded here, since a double cannot hold all of
    // them.
    if (kind() == Kind::integer) return static_cast<double>(std::get<std::int64_t>(storage_));
    assert(kind() == Kind::real && "not a number value");
    return std::get<double>(storage_);
}

// The reference points into the value itself, so it must not outlive the value or an assignment to
// it; the same goes for the byte and list accessors.
const std::string& Value::asText() const {
    assert(kind() == Kind::text && "not a text value");
    return std::get<std::string>(storage_);
}

Foundation::Date Value::asDate() const {
    assert(kind() == Kind::date && "not a date value");
    return std::get<Foundation::Date>(storage_);
}

const Data& Value::asData() const {
    assert(kind() == Kind::data && "not a data value");
    return std::get<Data>(storage_);
}

const NumberList& Value::asNumberList() const {
    assert(kind() == Kind::numberList && "not a number list");
    return std::get<NumberList>(storage_);
}

const TextList& Value::asTextList() const {
    assert(kind() == Kind::textList && "not a text list");
    return std::get<TextList>(storage_);
}

std::ostream& operator<<(std::ostream& out, const Value& value) {
    switch (value.kind()) {
    case Value::Kind::null:
        return out << "null";
    case Value::Kind::boolean:
        return out << (value.asBool() ? "true" : "false");
    case Value::Kind::integer:
        return out << value.asInteger();
    case Value::Kind::real:
        return out << numberText(value.asDouble());
    case Value::Kind::text:
        // std::quoted escapes inner quotes and backslashes, so a text containing a comma or a
        // quote stays distinguishable inside a printed list.
        return out << std::quoted(value.asText());
    case Value::Kind::date:
        return out << value.asDate();
    case Value::Kind::data:
        return out << "<" << value.asData().size() << " bytes>";
    case Value::Kind::numberList:
        return out << "[" << numberListText(value.asNumberList()) << "]";
    case Value::Kind::textList: {
        out << "[";
        const auto& texts = value.asTextList();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            out << (i ? ", " : "") << std::quoted(texts[i]);
        }
        return out << "]";
    }
    }
    return out;
}

} // namespace ObjectStore
