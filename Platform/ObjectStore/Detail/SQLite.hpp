#pragma once
// Internal: the thin layer over the SQLite C interface that the rest of the store uses. Every
// result code of SQLite goes through Connection::check, which turns failures into the store's
// errors. A Connection belongs to one Database handle and its thread.

#include "ObjectStore/Query.hpp"
#include "ObjectStore/Record.hpp"
#include "ObjectStore/Schema.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace ObjectStore::Detail {

class Connection {
public:
    enum class Mode {
        readWrite,
        // Reading, with the file's write-ahead log and its index where they are.
        readOnly,
        // Reading a file nothing writes to (no write-ahead log), touching no side file.
        immutable,
        // An empty private database in memory.
        memory,
    };
    // Opens the existing file `path` (nothing for `memory`). Throws OpenError.
    Connection(std::string storeName, std::filesystem::path path, Mode mode = Mode::readWrite);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    // Throws unless `resultCode` is SQLITE_OK, SQLITE_ROW or SQLITE_DONE: OpenError while the
    // store is being opened, StatementError afterwards. `what` names the step that failed.
    void check(int resultCode, const std::string& what) const;
    void setBusyTimeout(int milliseconds);
    // From now on failures are StatementErrors.
    void finishOpening() { opening_ = false; }

    // Runs SQL text that takes no parameters (text made by this library only).
    void execute(const std::string& sql);
    // Rows changed by the latest statement.
    [[nodiscard]] std::int64_t changes() const;
    [[nodiscard]] bool inTransaction() const;
    // Whether SQLite opened the file for reading only (a file it may not write).
    [[nodiscard]] bool isReadOnly() const;

    [[nodiscard]] const std::string& storeName() const { return storeName_; }
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    [[nodiscard]] sqlite3* get() const { return db_; }

private:
    std::string storeName_;
    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    bool opening_ = true;
};

class Statement {
public:
    Statement(Connection& connection, const std::string& sql);
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    // Binds parameter `index` (1-based) as the stored form of `value` for a property of `type`.
    void bind(int index, const Value& value, PropertyType type);
    void bindText(int index, const std::string& text);
    // Runs one step; true when a row is ready to read.
    bool step();
    // Runs to completion and returns the rows changed.
    std::int64_t run();
    void reset();
    // Readies a cached statement for its next use. A failure SQLite repeats here was reported by
    // the step that met it.
    void resetQuietly() noexcept;

    // Column `index` (0-based) read as `property`. Throws CorruptValue.
    [[nodiscard]] Value column(int index, const Property& property) const;
    [[nodiscard]] std::int64_t columnInteger(int index) const;
    [[nodiscard]] std::string columnText(int index) const;
    [[nodiscard]] bool columnIsNull(int index) const;

private:
    Connection& connection_;
    sqlite3_stmt* statement_ = nullptr;
    std::string sql_;
};

// SQL text for a quoted identifier ("name", inner quotes doubled).
[[nodiscard]] std::string quoted(const std::string& identifier);
// The declared column type and constraints of a property, without its name.
[[nodiscard]] std::string columnDefinition(const Property& property, bool primaryKey);
// SQL text for the value a column added to an older file holds for the rows already there.
[[nodiscard]] std::string addedColumnValue(const Property& property);
// The type affinity SQLite gives a declared type: "INTEGER", "TEXT", "BLOB", "REAL" or "NUMERIC".
[[nodiscard]] std::string affinityOf(const std::string& declaredType);
// The affinity a property's column must have.
[[nodiscard]] std::string affinityOf(const Property& property);

// " WHERE ..." (or nothing), " ORDER BY ..." and " LIMIT n" (or nothing), with the values to bind
// in order.
struct Clause {
    std::string where;
    std::string order;
    std::string limit;
    std::vector<std::pair<Value, PropertyType>> parameters;
};
[[nodiscard]] Clause clauseFor(const Query& query);
// Binds the clause's values to the statement's parameters from `first` on.
void bindAll(Statement& statement, const Clause& clause, int first = 1);
// The selected column list of a type, in property order.
[[nodiscard]] std::string columnList(const ObjectSchema& schema);
// The same for a query's objects: a property the query leaves out (Query::leavingOut) is selected
// as NULL, never read from the row.
[[nodiscard]] std::string columnList(const Query& query);
// The value each property the query leaves out reads as (the zero of its type), by property;
// nothing for the others.
[[nodiscard]] std::vector<std::optional<Value>> leftOutValues(const Query& query);
// Reads one row of columnList(query) into a record; a property the query leaves out takes its
// value from `leftOut` (leftOutValues) without being read.
[[nodiscard]] Record readRecord(const Statement& statement, const Query& query,
                                const std::vector<std::optional<Value>>& leftOut);

} // namespace ObjectStore::Detail
