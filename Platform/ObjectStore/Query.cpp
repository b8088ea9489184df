/*
 * Builds up a query step by step, turning property names into schema indexes and rejecting bad
 * names or values while the query is being built. The filter methods check everything before they
 * append a predicate, so a throw leaves the query as it was. Filters and left-out properties
 * accumulate over calls, whereas a later sort or limit replaces the earlier one.
 */
#include "ObjectStore/Query.hpp"

#include "ObjectStore/Errors.hpp"

#include <algorithm>
#include <stdexcept>

namespace ObjectStore {
namespace {

std::size_t propertyIndex(const ObjectSchema& schema, std::string_view name) {
    if (const auto index = schema.indexOf(name)) return *index;
    throw UnknownProperty(schema.className() + " has no property " + std::string(name), {}, {});
}

// Whether a value of this kind may be compared with such a property. Integers and Booleans stand
// in for each other, and an integer is accepted for a real property, but a real is refused for an
// integer one: 3 fits a real property, 3.5 does not fit an integer one.
bool fits(PropertyType type, Value::Kind kind) {
    using K = Value::Kind;
    switch (type) {
    case PropertyType::boolean:
    case PropertyType::integer:
        return kind == K::integer || kind == K::boolean;
    case PropertyType::real:
    case PropertyType::float32:
        return kind == K::real || kind == K::integer;
    case PropertyType::text:
        return kind == K::text;
    case PropertyType::date:
        return kind == K::date;
    case PropertyType::data:
        return kind == K::data;
    case PropertyType::numberList:
        return kind == K::numberList;
    case PropertyType::textList:
        return kind == K::textList;
    }
    return false;
}

bool isOrdered(PropertyType type) {
    return type == PropertyType::integer || type == PropertyType::real ||
           type == PropertyType::float32 || type == PropertyType::text ||
           type == PropertyType::date;
}

// An absent value passes for every property type, so callers that cannot take one must test for it
// themselves.
void checkValue(const ObjectSchema& schema, const Property& property, const Value& value) {
    if (value.isNull() || fits(property.type, value.kind())) return;
    throw std::invalid_argument(schema.className() + "." + property.name +
                                ": the value is of another kind than the property");
}

} // namespace

Query::Query(SchemaPtr schema) : schema_(std::move(schema)) {}

Query& Query::where(std::string_view name, Comparison comparison, Value value) {
    const auto index = propertyIndex(*schema_, name);
    const auto& property = schema_->properties()[index];
    checkValue(*schema_, property, value);
    const bool ordering = comparison != Comparison::equal && comparison != Comparison::notEqual;
    if (ordering && (value.isNull() || !isOrdered(property.type))) {
        throw std::invalid_argument(schema_->className() + "." + property.name +
                                    ": cannot be compared for order with this value");
    }
    // The value is moved only here, after the checks above have read it.
    predicates_.push_back(Predicate{index, comparison, std::move(value), false, {}});
    return *this;
}

Query& Query::whereIn(std::string_view name, std::vector<Value> values) {
    const auto index = propertyIndex(*schema_, name);
    const auto& property = schema_->properties()[index];
    if (property.type != PropertyType::text && property.type != PropertyType::integer) {
        throw std::invalid_argument(schema_->className() + "." + property.name +
                                    ": membership tests take text or integer properties");
    }
    // An empty list passes this loop and is still recorded as a membership test, not dropped as if
    // there were no filter.
    for (const auto& value : values) {
        if (value.isNull()) throw std::invalid_argument("membership values cannot be absent");
        checkValue(*schema_, property, value);
    }
    // With isIn set, the candidates are in `values`; the comparison and the single value are only
    // placeholders.
    predicates_.push_back(Predicate{index, Comparison::equal, {}, true, std::move(values)});
    return *this;
}

Query& Query::sorted(std::string_view name, bool ascending) {
    const auto index = propertyIndex(*schema_, name);
    sortProperty_ = index;
    ascending_ = ascending;
    return *this;
}

Query& Query::leavingOut(std::string_view name) {
    const auto index = propertyIndex(*schema_, name);
    // The test keeps each index in the list once, however often a property is named.
    if (!leavesOut(index)) leftOut_.push_back(index);
    return *this;
}

Query& Query::reading(const std::vector<std::string_view>& names) {
    // All names are resolved first, so an unknown one throws before leftOut_ changes. Calls narrow
    // each other: with properties a, b and c, reading a and b leaves out c, and then reading b and
    // c leaves out a too, so only b is still read.
    std::vector<std::size_t> read;
    for (const auto name : names)
        read.push_back(propertyIndex(*schema_, name));
    for (std::size_t i = 0; i < schema_->properties().size(); ++i)
        if (std::find(read.begin(), read.end(), i) == read.end() && !leavesOut(i))
            leftOut_.push_back(i);
    return *this;
}

Query& Query::limit(std::size_t count) {
    limit_ = count;
    return *this;
}

bool Query::leavesOut(std::size_t index) const {
    return std::find(leftOut_.begin(), leftOut_.end(), index) != leftOut_.end();
}

} // namespace ObjectStore
