/*
 * Turns the writes of a transaction into SQL statements. Adding, removing by query and updating
 * each check the thread, resolve the declared schema, bind values by position and run; the other
 * writing methods end in one of these. Whenever a statement reports changed rows, the class name
 * goes into the shared changedTypes set, so a write that alters nothing leaves no mark there.
 * Inserts reuse one prepared statement per class, while deletes and updates prepare theirs for
 * each call.
 */
#include "ObjectStore/Transaction.hpp"

#include "ObjectStore/Database.hpp"
#include "ObjectStore/Detail/DatabaseImpl.hpp"
#include "ObjectStore/Errors.hpp"

#include <stdexcept>

namespace ObjectStore {
namespace {

using Detail::quoted;
using Detail::Statement;

bool fits(const Property& property, const Value& value) {
    using K = Value::Kind;
    // The absent value has no kind to compare, so the property's optional flag alone decides.
    if (value.isNull()) return property.optional;
    switch (property.type) {
    case PropertyType::boolean:
    case PropertyType::integer:
        // Booleans and integers stand in for each other, and number properties below also take an
        // integer; a real is never accepted for an integer property.
        return value.kind() == K::boolean || value.kind() == K::integer;
    case PropertyType::real:
    case PropertyType::float32:
        return value.kind() == K::real || value.kind() == K::integer;
    case PropertyType::text:
        return value.kind() == K::text;
    case PropertyType::date:
        return value.kind() == K::date;
    case PropertyType::data:
        return value.kind() == K::data;
    case PropertyType::numberList:
        return value.kind() == K::numberList;
    case PropertyType::textList:
        return value.kind() == K::textList;
    }
    return false;
}

void checkFits(const ObjectSchema& schema, const Property& property, const Value& value) {
    if (fits(property, value)) return;
    throw std::invalid_argument(schema.className() + "." + property.name +
                                (value.isNull() ? " is required" : ": value of another kind"));
}

// For a type T with key id and one more property name, the text reads, quoting aside: INSERT INTO
// T (...) VALUES (?, ?) ON CONFLICT (id) DO UPDATE SET name = excluded.name WHERE T.name IS NOT
// excluded.name.
std::string upsertText(const ObjectSchema& schema) {
    const auto table = quoted(schema.className());
    std::string placeholders;
    for (std::size_t i = 0; i < schema.properties().size(); ++i)
        placeholders += i ? ", ?" : "?";
    std::string sql = "INSERT INTO " + table + " (" + Detail::columnList(schema) + ") VALUES (" +
                      placeholders + ")";
    if (!schema.hasPrimaryKey()) return sql;
    // Updating in place keeps the row (and its place in store order); the WHERE leaves a row
    // whose values are all equal untouched, so an unchanged object changes nothing.
    std::string set;
    // IS NOT treats two NULLs as equal and NULL against a value as different; with <> such a
    // comparison gives NULL and a change to or from the absent value would be missed.
    std::string differs;
    for (std::size_t i = 0; i < schema.properties().size(); ++i) {
        if (i == schema.primaryKeyIndex()) continue;
        const auto column = quoted(schema.properties()[i].name);
        set += (set.empty() ? "" : ", ") + column + " = excluded." + column;
        differs +=
            (differs.empty() ? "" : " OR ") + table + "." + column + " IS NOT excluded." + column;
    }
    sql += " ON CONFLICT (" + quoted(schema.primaryKey()) + ") DO ";
    // A type whose only property is its key has nothing to update, and an empty SET list would not
    // be valid SQL.
    if (set.empty()) return sql + "NOTHING";
    return sql + "UPDATE SET " + set + " WHERE " + differs;
}

} // namespace

Detail::Statement& Database::Impl::upsertFor(const ObjectSchema& schema) {
    // The statement is cached by class name alone, so its text must hold for that name as long as
    // the cache lives. A slot left empty because preparing threw is filled on the next call.
    auto& statement = upserts[schema.className()];
    if (!statement) statement = std::make_unique<Statement>(*connection, upsertText(schema));
    return *statement;
}

void Transaction::add(const Record& record) {
    auto& impl = *database_.impl_;
    impl.checkThread();
    const auto& schema = impl.declared(record.schema());
    const auto& properties = schema.properties();
    // All values are checked before the first one is bound, so a misfit throws without touching
    // the cached statement.
    for (std::size_t i = 0; i < properties.size(); ++i) {
        checkFits(schema, properties[i], record.at(i));
    }
    auto& statement = impl.upsertFor(schema);
    // An earlier add may have thrown before its closing reset, so the shared statement is also
    // reset before binding.
    statement.resetQuietly();
    for (std::size_t i = 0; i < properties.size(); ++i) {
        statement.bind(static_cast<int>(i + 1), record.at(i), properties[i].type);
    }
    if (statement.run() > 0) impl.changedTypes.insert(schema.className());
    statement.resetQuietly();
}

void Transaction::add(const std::vector<Record>& records) {
    for (const auto& record : records)
        add(record);
}

bool Transaction::remove(const SchemaPtr& type, const Value& primaryKey) {
    if (!type->hasPrimaryKey()) {
        throw std::invalid_argument(type->className() + " has no primary key");
    }
    return remove(Query(type).where(type->primaryKey(), Comparison::equal, primaryKey)) > 0;
}

std::size_t Transaction::remove(const Query& query) {
    auto& impl = *database_.impl_;
    impl.checkThread();
    const auto& schema = impl.declared(query.schema());
    const auto clause = Detail::clauseFor(query);
    Statement statement(*impl.connection,
                        "DELETE FROM " + quoted(schema.className()) + clause.where);
    // The where text is appended directly to the table name, so it carries its own WHERE keyword,
    // or is empty to match every row; its parameters are bound from 1.
    Detail::bindAll(statement, clause);
    const auto removed = statement.run();
    if (removed > 0) impl.changedTypes.insert(schema.className());
    return static_cast<std::size_t>(removed);
}

std::size_t Transaction::removeAll(const SchemaPtr& type) {
    return remove(Query(type));
}

std::size_t Transaction::update(const Query& query, std::string_view name, const Value& value) {
    auto& impl = *database_.impl_;
    impl.checkThread();
    const auto& schema = impl.declared(query.schema());
    const auto index = schema.indexOf(name);
    if (!index) {
        throw UnknownProperty(schema.className() + " has no property " + std::string(name),
                              impl.configuration.name, impl.path);
    }
    const auto& property = schema.properties()[*index];
    checkFits(schema, property, value);
    const auto clause = Detail::clauseFor(query);
    const auto column = quoted(property.name);
    // Rows that already hold the value are left alone, so they count as unchanged.
    Statement statement(*impl.connection,
                        "UPDATE " + quoted(schema.className()) + " SET " + column + " = ?" +
                            (clause.where.empty() ? " WHERE " : clause.where + " AND ") + column +
                            " IS NOT ?");
    // The new value is bound twice, around the query's parameters: with two of those, 1 is the SET
    // value, 2 and 3 belong to the clause and 4 is the IS NOT comparison.
    statement.bind(1, value, property.type);
    Detail::bindAll(statement, clause, 2);
    statement.bind(static_cast<int>(clause.parameters.size()) + 2, value, property.type);
    const auto changed = statement.run();
    if (changed > 0) impl.changedTypes.insert(schema.className());
    return static_cast<std::size_t>(changed);
}

std::vector<Record> Transaction::objects(const Query& query) const {
    return database_.objects(query);
}

} // namespace ObjectStore
