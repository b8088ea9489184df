#pragma once
// The typed face of a stored object type: a schema declared from a C++ class's members, with the
// conversions between the class and records. A service declares each stored type once and keeps
// the ObjectType (immutable, shareable between threads) for as long as it uses the store:
//
//   const ObjectStore::ObjectType<HKSleepDB> type =
//       ObjectStore::ObjectType<HKSleepDB>::Builder("HKSleepDB")
//           .property("id", &HKSleepDB::id)
//           .property("date", &HKSleepDB::date).indexed()
//           .property("periodType", &HKSleepDB::periodType)
//           .primaryKey("id")
//           .build();
//
// Member types: bool, int, std::int64_t, double, float (32-bit), std::string, Foundation::Date,
// Data, NumberList, TextList, and std::optional of each (an optional property).

#include "Foundation/Shared.hpp"
#include "ObjectStore/Database.hpp"
#include "ObjectStore/Record.hpp"
#include "ObjectStore/Schema.hpp"

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace ObjectStore {

namespace Detail {

template <class M> struct PropertyTraits;
template <> struct PropertyTraits<bool> { static constexpr auto type = PropertyType::boolean; };
template <> struct PropertyTraits<int> { static constexpr auto type = PropertyType::integer; };
template <> struct PropertyTraits<std::int64_t> {
    static constexpr auto type = PropertyType::integer;
};
template <> struct PropertyTraits<double> { static constexpr auto type = PropertyType::real; };
template <> struct PropertyTraits<float> { static constexpr auto type = PropertyType::float32; };
template <> struct PropertyTraits<std::string> { static constexpr auto type = PropertyType::text; };
template <> struct PropertyTraits<Foundation::Date> {
    static constexpr auto type = PropertyType::date;
};
template <> struct PropertyTraits<Data> { static constexpr auto type = PropertyType::data; };
template <> struct PropertyTraits<NumberList> {
    static constexpr auto type = PropertyType::numberList;
};
template <> struct PropertyTraits<TextList> {
    static constexpr auto type = PropertyType::textList;
};

template <class M> struct IsOptional : std::false_type { using Inner = M; };
template <class M> struct IsOptional<std::optional<M>> : std::true_type { using Inner = M; };

inline Value toValue(bool value) {
    return value;
}
inline Value toValue(int value) {
    return value;
}
inline Value toValue(std::int64_t value) {
    return value;
}
inline Value toValue(double value) {
    return value;
}
inline Value toValue(float value) {
    return static_cast<double>(value);
}
inline Value toValue(const std::string& value) {
    return value;
}
inline Value toValue(Foundation::Date value) {
    return value;
}
inline Value toValue(const Data& value) {
    return value;
}
inline Value toValue(const NumberList& value) {
    return value;
}
inline Value toValue(const TextList& value) {
    return value;
}
template <class M> Value toValue(const std::optional<M>& value) {
    return value ? toValue(*value) : Value();
}

inline void assign(bool& out, const Value& value) {
    out = value.asInteger() != 0;
}
inline void assign(int& out, const Value& value) {
    out = static_cast<int>(value.asInteger());
}
inline void assign(std::int64_t& out, const Value& value) {
    out = value.asInteger();
}
inline void assign(double& out, const Value& value) {
    out = value.asDouble();
}
inline void assign(float& out, const Value& value) {
    out = static_cast<float>(value.asDouble());
}
inline void assign(std::string& out, const Value& value) {
    out = value.asText();
}
inline void assign(Foundation::Date& out, const Value& value) {
    out = value.asDate();
}
inline void assign(Data& out, const Value& value) {
    out = value.asData();
}
inline void assign(NumberList& out, const Value& value) {
    out = value.asNumberList();
}
inline void assign(TextList& out, const Value& value) {
    out = value.asTextList();
}
template <class M> void assign(std::optional<M>& out, const Value& value) {
    if (value.isNull()) {
        out.reset();
        return;
    }
    M inner{};
    assign(inner, value);
    out = std::move(inner);
}

} // namespace Detail

template <class T> class ObjectType {
    struct Accessor {
        std::function<Value(const T&)> get;
        std::function<void(T&, const Value&)> set;
    };

public:
    class Builder {
    public:
        explicit Builder(std::string className) : className_(std::move(className)) {}

        // Declares the member `member` (of T or a base of T) as the property `name`.
        template <class M, class B> Builder& property(std::string name, M B::*member) {
            static_assert(std::is_base_of_v<B, T>, "the member belongs to another class");
            using Traits = Detail::PropertyTraits<typename Detail::IsOptional<M>::Inner>;
            properties_.emplace_back(std::move(name), Traits::type, Detail::IsOptional<M>::value);
            accessors_.push_back(
                Accessor{[member](const T& object) {
                             return Detail::toValue(static_cast<const B&>(object).*member);
                         },
                         [member](T& object, const Value& value) {
                             Detail::assign(static_cast<B&>(object).*member, value);
                         }});
            return *this;
        }
        // Indexes the property declared last.
        Builder& indexed() {
            properties_.back().indexed = true;
            return *this;
        }
        // Sets what a column added to an older file holds, for the property declared last.
        Builder& defaultValue(Value value) {
            properties_.back().defaultValue = std::move(value);
            return *this;
        }
        // How reading makes the object it fills in; T{} unless set. Worth setting when T's
        // default constructor does real work (a fresh UUID, a clock reading) that reading would
        // only overwrite.
        Builder& blank(std::function<T()> make) {
            blank_ = std::move(make);
            return *this;
        }
        Builder& primaryKey(std::string name) {
            primaryKey_ = std::move(name);
            return *this;
        }
        // Adds an index over these properties, in this order (ObjectSchema's `indexes`).
        Builder& index(std::vector<std::string> properties) {
            indexes_.push_back(std::move(properties));
            return *this;
        }
        // Throws std::invalid_argument as ObjectSchema's constructor does.
        [[nodiscard]] ObjectType build() {
            return ObjectType(Foundation::makeShared<const ObjectSchema>(
                                  className_, std::move(properties_), std::move(primaryKey_),
                                  std::move(indexes_)),
                              std::move(accessors_), std::move(blank_));
        }

    private:
        std::string className_;
        std::vector<Property> properties_;
        std::vector<Accessor> accessors_;
        std::string primaryKey_;
        std::vector<std::vector<std::string>> indexes_;
        std::function<T()> blank_;
    };

    [[nodiscard]] const SchemaPtr& schema() const { return schema_; }
    [[nodiscard]] Query query() const { return Query(schema_); }

    [[nodiscard]] Record toRecord(const T& object) const {
        std::vector<Value> values;
        values.reserve(accessors_.size());
        for (const auto& accessor : accessors_)
            values.push_back(accessor.get(object));
        return Record(schema_, std::move(values));
    }
    // Starts from a blank T (see Builder::blank) and sets every declared member.
    [[nodiscard]] T fromRecord(const Record& record) const {
        T object = blank_ ? blank_() : T{};
        for (std::size_t i = 0; i < accessors_.size(); ++i)
            accessors_[i].set(object, record.at(i));
        return object;
    }
    [[nodiscard]] std::vector<T> fromRecords(const std::vector<Record>& records) const {
        std::vector<T> objects;
        objects.reserve(records.size());
        for (const auto& record : records)
            objects.push_back(fromRecord(record));
        return objects;
    }

    // Forwarders to Database and Transaction, converting on the way. A list is converted record
    // by record as the store reads it, so the records are never held beside the objects.
    [[nodiscard]] std::vector<T> objects(const Database& database) const {
        return objects(database, query());
    }
    [[nodiscard]] std::vector<T> objects(const Database& database, const Query& query) const {
        std::vector<T> objects;
        forEach(database, query, [&](T&& object) { objects.push_back(std::move(object)); });
        return objects;
    }
    // Each object the query gives, converted as it is read (Database::forEach).
    void forEach(const Database& database, const Query& query,
                 const std::function<void(T&&)>& each) const {
        database.forEach(query, [&](Record&& record) { each(fromRecord(record)); });
    }
    // How many objects the query gives (Database::count).
    [[nodiscard]] std::size_t count(const Database& database, const Query& query) const {
        return database.count(query);
    }
    [[nodiscard]] std::optional<T> object(const Database& database, const Value& key) const {
        const auto record = database.object(schema_, key);
        if (!record) return std::nullopt;
        return fromRecord(*record);
    }
    void add(Transaction& transaction, const T& object) const { transaction.add(toRecord(object)); }
    void add(Transaction& transaction, const std::vector<T>& objects) const {
        for (const auto& object : objects)
            transaction.add(toRecord(object));
    }

private:
    ObjectType(SchemaPtr schema, std::vector<Accessor> accessors, std::function<T()> blank)
        : schema_(std::move(schema)), accessors_(std::move(accessors)), blank_(std::move(blank)) {}

    SchemaPtr schema_;
    std::vector<Accessor> accessors_;
    std::function<T()> blank_;
};

} // namespace ObjectStore
