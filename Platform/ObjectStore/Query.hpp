#pragma once
// A query over the objects of one type: predicates on properties, all of which must hold, and an
// optional sort. Without a sort, objects come in store order (the order they were first added;
// updating an object keeps its place). Every value is bound as a parameter when the query runs.
//
// Comparisons follow the values' own rules: NaN compares unequal to everything and neither less
// nor greater; an absent optional value matches only `equal` to the absent value (and every
// `notEqual` to a present one). An ascending sort puts absent values first, NaN after every
// number and texts in the order of their UTF-8 bytes; a descending sort reverses that.

#include "ObjectStore/Schema.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace ObjectStore {

enum class Comparison { equal, notEqual, less, lessOrEqual, greater, greaterOrEqual };

class Query {
public:
    struct Predicate {
        std::size_t property = 0; // index into the schema's properties
        Comparison comparison = Comparison::equal;
        Value value;
        bool isIn = false; // a membership test against `values`
        std::vector<Value> values;
    };

    // Every object of the type.
    explicit Query(SchemaPtr schema);

    // Adds `property comparison value`. Throws UnknownProperty for a name the schema lacks and
    // std::invalid_argument for a value of another kind than the property's, an ordering
    // comparison with an absent value, or an ordering comparison on a list, data or Boolean.
    Query& where(std::string_view property, Comparison comparison, Value value);
    // Adds "property is one of values" (text or integer properties).
    Query& whereIn(std::string_view property, std::vector<Value> values);
    // Sorts by `property` (stable: equal values keep store order). Throws as where() does.
    Query& sorted(std::string_view property, bool ascending = true);
    // Leaves `property` unread: the objects hold it empty (the empty text, list or data, 0, false,
    // the reference date; absent for an optional property), and the store never copies its
    // stored value out. For reading many objects whose long texts or lists are not wanted, or
    // a few properties of every object: a query that reads only the properties of one of the
    // type's indexes is answered from the index. Throws UnknownProperty as where() does.
    Query& leavingOut(std::string_view property);
    // Every property but these is left unread (leavingOut). Throws UnknownProperty as where()
    // does.
    Query& reading(const std::vector<std::string_view>& properties);
    // At most `count` objects, the first the query's order gives.
    Query& limit(std::size_t count);

    [[nodiscard]] const ObjectSchema& schema() const { return *schema_; }
    [[nodiscard]] const SchemaPtr& schemaPtr() const { return schema_; }
    [[nodiscard]] const std::vector<Predicate>& predicates() const { return predicates_; }
    [[nodiscard]] const std::optional<std::size_t>& sortProperty() const { return sortProperty_; }
    [[nodiscard]] bool ascending() const { return ascending_; }
    [[nodiscard]] const std::optional<std::size_t>& limitCount() const { return limit_; }
    // Whether the property at `index` is left unread.
    [[nodiscard]] bool leavesOut(std::size_t index) const;

private:
    SchemaPtr schema_;
    std::vector<Predicate> predicates_;
    std::optional<std::size_t> sortProperty_;
    bool ascending_ = true;
    std::optional<std::size_t> limit_;
    std::vector<std::size_t> leftOut_;
};

} // namespace ObjectStore
