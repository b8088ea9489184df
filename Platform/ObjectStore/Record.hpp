#pragma once
// One object as the store sees it: its schema and one value per property, in the schema's order.
// A detached value type: reading gives fresh records, and writing copies the values out.

#include "ObjectStore/Schema.hpp"

#include <iosfwd>
#include <string_view>
#include <vector>

namespace ObjectStore {

class Record {
public:
    // A record holding every property's zero value (ObjectSchema::zeroValue).
    explicit Record(SchemaPtr schema);
    // A record holding `values`, one per property in order. Throws std::invalid_argument when the
    // count differs from the schema's.
    Record(SchemaPtr schema, std::vector<Value> values);

    [[nodiscard]] const ObjectSchema& schema() const { return *schema_; }
    [[nodiscard]] const SchemaPtr& schemaPtr() const { return schema_; }
    [[nodiscard]] const std::vector<Value>& values() const { return values_; }

    // The value of the property named `name`. Throws UnknownProperty for a name the schema lacks.
    [[nodiscard]] const Value& operator[](std::string_view name) const;
    // Sets a property; throws UnknownProperty for a name the schema lacks.
    Record& set(std::string_view name, Value value);
    [[nodiscard]] const Value& at(std::size_t index) const { return values_.at(index); }
    Value& at(std::size_t index) { return values_.at(index); }

    // The primary key's value; only for a schema with one.
    [[nodiscard]] const Value& primaryKey() const;

    // Same type (by class name) and equal values.
    bool operator==(const Record& other) const;

private:
    SchemaPtr schema_;
    std::vector<Value> values_;
};

std::ostream& operator<<(std::ostream& out, const Record& record);

} // namespace ObjectStore
