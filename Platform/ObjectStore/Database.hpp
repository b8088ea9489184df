#pragma once
// A handle on one store file: an embedded SQLite database holding the objects of the types its
// configuration declares, one table per type. Handles are cheap to open and are used on the thread
// that opened them only; any number of handles, in any threads, may be open on one file. Changes
// committed through any handle reach the observers registered through every handle on that file,
// in this process, on the queue each observer registered from.
//
// The file is kept in write-ahead-log mode with full synchronisation: a commit is on disk when
// write() returns, readers never block the writer, and a process killed at any moment leaves the
// file holding exactly the transactions that committed. The file and its side files have mode 0600.

#include "ObjectStore/ObservationToken.hpp"
#include "ObjectStore/Query.hpp"
#include "ObjectStore/Record.hpp"
#include "ObjectStore/Transaction.hpp"

#include "Foundation/DispatchQueue.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ObjectStore {

class OpenError;

struct Configuration {
    // The store's name, carried by every error and the fatal message.
    std::string name;
    // The store file. Absent: opening fails (there is no fallback location).
    std::optional<std::filesystem::path> fileURL;
    // Stamped into the file. A file of a lower version is brought up to this one by adding what
    // the declared types lack; a file of a higher version does not open.
    std::uint64_t schemaVersion = 0;
    // The types the store holds.
    std::vector<SchemaPtr> objectTypes;
    // Opens the file for reading only, writing nothing to it or its folder: a missing file reads
    // as an empty store, and every write fails. A file that would need bringing up to the
    // configured version does not open.
    bool readOnly = false;
};

class Database {
    struct Passkey {};

public:
    // Opens (creating when missing, with its directory) the store file and makes sure it holds
    // the declared types at the configured version. Throws AccessError when the file or its
    // folder cannot be written (a read-write handle needs both), OpenError (no location, not a
    // store file, damaged) or SchemaError; in every case the file is left exactly as it was.
    [[nodiscard]] static std::shared_ptr<Database> open(const Configuration& configuration);
    // The same; a store that cannot be opened stops the program with its fatal message.
    [[nodiscard]] static std::shared_ptr<Database> openOrStop(const Configuration& configuration);

    Database(Passkey, const Configuration& configuration);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    [[nodiscard]] const std::string& name() const;
    // The canonical path of the store file.
    [[nodiscard]] const std::filesystem::path& path() const;
    [[nodiscard]] std::uint64_t schemaVersion() const;

    // Every object of the type, in store order. Reads throw StatementError or CorruptValue.
    [[nodiscard]] std::vector<Record> objects(const SchemaPtr& type) const;
    [[nodiscard]] std::vector<Record> objects(const Query& query) const;
    // Hands each object the query gives to `row` as it is read, in the query's order, holding one
    // record at a time: a long result is never a list in memory. `row` reads and must not write
    // through this handle; an exception from it ends the read and goes on to the caller.
    void forEach(const Query& query, const std::function<void(Record&&)>& row) const;
    // How many objects the query gives (its sort aside), read without reading them.
    [[nodiscard]] std::size_t count(const Query& query) const;
    // The first object the query gives, or nothing.
    [[nodiscard]] std::optional<Record> first(const Query& query) const;
    // The object with this primary key, or nothing.
    [[nodiscard]] std::optional<Record> object(const SchemaPtr& type,
                                               const Value& primaryKey) const;

    // Runs `block` in one write transaction and commits it. When the block throws, or a write or
    // the commit fails, everything is rolled back and the exception goes on to the caller (SQLite
    // failures as StatementError). After a commit that changed rows, every observer of a changed
    // type on this file, except those whose token ids are in `excluding`, is called once,
    // asynchronously, on its queue. A write inside a write on the same handle is a programmer's
    // error.
    void write(const std::function<void(Transaction&)>& block,
               const std::vector<std::uint64_t>& excluding = {});

    // Registers `observer` for the commits that change objects of `type` in this file, through
    // any handle. It is called on the queue the caller runs on (the main queue outside any queue).
    [[nodiscard]] ObservationToken observe(const SchemaPtr& type, std::function<void()> observer);
    // The same, delivering on `queue`.
    [[nodiscard]] ObservationToken observe(const SchemaPtr& type, Foundation::DispatchQueue queue,
                                           std::function<void()> observer);

    struct Impl;

private:
    friend class Transaction;
    void openForReading(const std::filesystem::path& file);
    // The read-write opening past the checks of access: the file made, the schema brought up.
    void openForWriting(const std::filesystem::path& file);
    std::unique_ptr<Impl> impl_;
};

// Stops the program because a store could not be opened: logs the cause, then the store's fatal
// message ("ObjectStore schema <store name> changed", or for a store that cannot be written
// "ObjectStore <store name> cannot be written: <path>: <reason>"), and aborts, or ends the
// program through the stop handler when one is set. Nothing is deleted.
[[noreturn]] void stopProgram(const OpenError& error);
// Replaces the abort of stopProgram (after its log line) by `handler`, which must end the
// program; a handler that returns is followed by the abort. Empty: the abort again.
void setStopHandler(std::function<void(const OpenError&)> handler);

} // namespace ObjectStore
