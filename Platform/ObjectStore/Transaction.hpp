#pragma once
// The writes of one write transaction (Database::write). Lives only for the length of the block it
// is handed to, on the handle's thread. Every operation throws StatementError when SQLite fails;
// the transaction is then rolled back whole.

#include "ObjectStore/Query.hpp"
#include "ObjectStore/Record.hpp"

#include <cstddef>
#include <vector>

namespace ObjectStore {

class Database;

class Transaction {
public:
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Inserts the record, or, when an object with its primary key is stored, updates that object in
    // place (it keeps its position in store order), writing only when a value differs. A type
    // without a primary key always appends.
    void add(const Record& record);
    void add(const std::vector<Record>& records);
    // Deletes the object with this primary key; false when none is stored.
    bool remove(const SchemaPtr& type, const Value& primaryKey);
    // Deletes every object the query matches; returns how many.
    std::size_t remove(const Query& query);
    // Deletes every object of the type; returns how many.
    std::size_t removeAll(const SchemaPtr& type);
    // Sets `property` to `value` on every object the query matches; returns how many changed.
    std::size_t update(const Query& query, std::string_view property, const Value& value);

    // Reads, seeing this transaction's own writes.
    [[nodiscard]] std::vector<Record> objects(const Query& query) const;

private:
    friend class Database;
    explicit Transaction(Database& database) : database_(database) {}
    Database& database_;
};

} // namespace ObjectStore
