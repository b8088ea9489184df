/*
 * Builds and checks the description of an object type. The constructor does all the validation, so
 * a finished schema has unique, non-empty property names, indexes that name declared properties
 * and, where a key is given, a required text or integer key. The index and key checks both look
 * names up through indexOf, and zeroValue supplies the starting value of a property.
 */
#include "ObjectStore/Schema.hpp"

#include <stdexcept>

namespace ObjectStore {

ObjectSchema::ObjectSchema(std::string className, std::vector<Property> properties,
                           std::string primaryKey, std::vector<std::vector<std::string>> indexes)
    : className_(std::move(className)), properties_(std::move(properties)),
      primaryKey_(std::move(primaryKey)), indexes_(std::move(indexes)) {
    if (className_.empty()) throw std::invalid_argument("an object type needs a class name");
    // Each name is compared with the names before it, so a duplicate is reported at its second
    // position: for a, b, a the error comes at i = 2, j = 0.
    for (std::size_t i = 0; i < properties_.size(); ++i) {
        const auto& name = properties_[i].name;
        if (name.empty()) throw std::invalid_argument(className_ + ": a property needs a name");
        for (std::size_t j = 0; j < i; ++j) {
            if (properties_[j].name == name) {
                throw std::invalid_argument(className_ + ": property " + name + " declared twice");
            }
        }
    }
    for (const auto& index : indexes_) {
        if (index.size() < 2)
            throw std::invalid_argument(className_ + ": an index over several properties needs two");
        for (const auto& name : index)
            if (!indexOf(name))
                throw std::invalid_argument(className_ + ": the index names no property " + name);
    }
    // Without a key primaryKeyIndex_ stays 0, which is also a valid position, so callers have to
    // ask hasPrimaryKey() first.
    if (primaryKey_.empty()) return;
    const auto index = indexOf(primaryKey_);
    if (!index) throw std::invalid_argument(className_ + ": no property " + primaryKey_);
    const auto& key = properties_[*index];
    if (key.optional || (key.type != PropertyType::text && key.type != PropertyType::integer)) {
        throw std::invalid_argument(className_ +
                                    ": the primary key must be a required text or integer");
    }
    primaryKeyIndex_ = *index;
}

std::optional<std::size_t> ObjectSchema::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < properties_.size(); ++i) {
        if (properties_[i].name == name) return i;
    }
    return std::nullopt;
}

Value ObjectSchema::zeroValue(const Property& property) {
    // An optional property without a default yields the absent value here; the switch below is
    // reached only by required properties whose default is absent.
    if (!property.defaultValue.isNull() || property.optional) return property.defaultValue;
    switch (property.type) {
    case PropertyType::boolean:
        return false;
    case PropertyType::integer:
        return std::int64_t{0};
    case PropertyType::real:
    case PropertyType::float32:
        return 0.0;
    case PropertyType::text:
        return std::string();
    case PropertyType::date:
        return Foundation::Date{};
    case PropertyType::data:
        return Data{};
    case PropertyType::numberList:
        return NumberList{};
    case PropertyType::textList:
        return TextList{};
    }
    return {};
}

} // namespace ObjectStore
