/*
 * Keeps an object's values in step with its schema: value i belongs to property i, so a name is
 * resolved to an index and then used on the values directly. Both constructors establish that
 * match in length, and no method here adds or removes a value.
 */
#include "ObjectStore/Record.hpp"

#include "ObjectStore/Errors.hpp"

#include <cassert>
#include <ostream>
#include <stdexcept>

namespace ObjectStore {
namespace {

std::size_t indexOrThrow(const ObjectSchema& schema, std::string_view name) {
    if (const auto index = schema.indexOf(name)) return *index;
    throw UnknownProperty(schema.className() + " has no property " + std::string(name), {}, {});
}

} // namespace

Record::Record(SchemaPtr schema) : schema_(std::move(schema)) {
    assert(schema_ && "a record needs a schema");
    values_.reserve(schema_->properties().size());
    for (const auto& property : schema_->properties()) {
        values_.push_back(ObjectSchema::zeroValue(property));
    }
}

Record::Record(SchemaPtr schema, std::vector<Value> values)
    : schema_(std::move(schema)), values_(std::move(values)) {
    assert(schema_ && "a record needs a schema");
    // Reads the members, since the parameters were moved from in the initializer list.
    if (values_.size() != schema_->properties().size()) {
        throw std::invalid_argument(schema_->className() + ": wrong number of values");
    }
}

const Value& Record::operator[](std::string_view name) const {
    return values_[indexOrThrow(*schema_, name)];
}

// Only the name is checked; the value's kind is not compared with the property's type.
Record& Record::set(std::string_view name, Value value) {
    values_[indexOrThrow(*schema_, name)] = std::move(value);
    return *this;
}

const Value& Record::primaryKey() const {
    assert(schema_->hasPrimaryKey() && "the type has no primary key");
    return values_[schema_->primaryKeyIndex()];
}

// Compares class names, not schema pointers, so records made from separately built schemas can be
// equal.
bool Record::operator==(const Record& other) const {
    return schema_->className() == other.schema_->className() && values_ == other.values_;
}

std::ostream& operator<<(std::ostream& out, const Record& record) {
    out << record.schema().className() << "{";
    const auto& properties = record.schema().properties();
    // Gives the form Name{a: 1, b: 2}, with no separator before the first property.
    for (std::size_t i = 0; i < properties.size(); ++i) {
        out << (i ? ", " : "") << properties[i].name << ": " << record.at(i);
    }
    return out << "}";
}

} // namespace ObjectStore
