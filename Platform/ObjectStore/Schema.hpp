#pragma once
// The description of one stored object type: its class name (the table), its primary key and its
// typed properties in declared order. Schemas are immutable once built and shared by every record
// of the type; the service that owns a type declares it once (see ObjectType.hpp for the typed
// form).

#include "ObjectStore/Value.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ObjectStore {

enum class PropertyType {
    boolean,    // stored as the integer 0 or 1
    integer,    // 64-bit signed
    real,       // double; NaN and the infinities are kept
    float32,    // a 32-bit float: values are narrowed on the way in
    text,       // UTF-8
    date,       // seconds since the reference date, exactly
    data,       // bytes
    numberList, // doubles, stored as their shortest decimal texts joined with ","
    textList,   // texts, in order
};

struct Property {
    Property(std::string name, PropertyType type, bool optional = false, bool indexed = false)
        : name(std::move(name)), type(type), optional(optional), indexed(indexed) {}
    Property(std::string name, PropertyType type, bool optional, bool indexed, Value defaultValue)
        : name(std::move(name)), type(type), optional(optional), indexed(indexed),
          defaultValue(std::move(defaultValue)) {}

    std::string name;
    PropertyType type;
    // An optional property may hold the absent value; a required one never does.
    bool optional;
    bool indexed;
    // What a column added to an older file holds for the rows already there; absent means the
    // type's zero (0, false, the empty text or list, the reference date), or absent when optional.
    Value defaultValue;
};

class ObjectSchema {
public:
    // `primaryKey` names a required text or integer property, or is empty for a type without one
    // (its objects are only ever appended). Throws std::invalid_argument for an empty or repeated
    // name, an unknown primary key or a primary key of another kind; these are programming errors
    // in the declaration, caught the first time the schema is built.
    //
    // `indexes` names the indexes over several properties, each by its properties in order (at
    // least two, each declared): an index holding every property a query reads lets the store
    // answer it from the index alone. Throws std::invalid_argument for an index of fewer than two
    // properties or of an undeclared one.
    ObjectSchema(std::string className, std::vector<Property> properties,
                 std::string primaryKey = {}, std::vector<std::vector<std::string>> indexes = {});

    [[nodiscard]] const std::string& className() const { return className_; }
    [[nodiscard]] const std::vector<Property>& properties() const { return properties_; }
    [[nodiscard]] const std::string& primaryKey() const { return primaryKey_; }
    [[nodiscard]] bool hasPrimaryKey() const { return !primaryKey_.empty(); }
    // The indexes over several properties, each by its properties' names in order.
    [[nodiscard]] const std::vector<std::vector<std::string>>& indexes() const { return indexes_; }
    // Position of the primary key among the properties; only with hasPrimaryKey().
    [[nodiscard]] std::size_t primaryKeyIndex() const { return primaryKeyIndex_; }
    // Position of the property named `name`, or nothing.
    [[nodiscard]] std::optional<std::size_t> indexOf(std::string_view name) const;

    // The value a newly made record holds for `property`: its default, or the type's zero.
    [[nodiscard]] static Value zeroValue(const Property& property);

private:
    std::string className_;
    std::vector<Property> properties_;
    std::string primaryKey_;
    std::vector<std::vector<std::string>> indexes_;
    std::size_t primaryKeyIndex_ = 0;
};

using SchemaPtr = std::shared_ptr<const ObjectSchema>;

} // namespace ObjectStore
