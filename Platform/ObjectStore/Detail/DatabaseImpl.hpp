#pragma once
// Internal: the state behind one Database handle. Confined to the thread that opened the handle.

#include "ObjectStore/Database.hpp"
#include "ObjectStore/Detail/ChangeRegistry.hpp"
#include "ObjectStore/Detail/SQLite.hpp"

#include <map>
#include <set>
#include <thread>

namespace ObjectStore {

struct Database::Impl {
    Configuration configuration;
    std::filesystem::path path; // canonical
    std::shared_ptr<Detail::ChangeRegistry> registry;
    std::thread::id thread = std::this_thread::get_id();
    std::unique_ptr<Detail::Connection> connection;
    // Prepared insert-or-update statements by class name; declared after the connection so they
    // are finalised before it closes.
    std::map<std::string, std::unique_ptr<Detail::Statement>> upserts;
    bool writing = false;
    bool readOnly = false; // every write fails
    std::set<std::string> changedTypes; // of the transaction in progress
    // What a type's objects are selected from, by class name, where it is not the type's own
    // table: a file of an older version read as it stands lacks columns added since, which read
    // as the values an upgrade would give them.
    std::map<std::string, std::string> sources;

    void checkThread() const;
    // SQL text for what `type`'s objects are selected from.
    [[nodiscard]] std::string sourceOf(const ObjectSchema& type) const;
    // The declared schema of `type`'s class; throws UnknownProperty for a type the configuration
    // does not declare and std::invalid_argument for a schema that differs from the declared one.
    const ObjectSchema& declared(const ObjectSchema& type) const;
    // Hands each record the query gives to `row`, at most one when `firstOnly`.
    void select(const Query& query, bool firstOnly, const std::function<void(Record&&)>& row) const;
    [[nodiscard]] std::vector<Record> select(const Query& query, bool firstOnly) const;
    [[nodiscard]] std::size_t count(const Query& query) const;
    Detail::Statement& upsertFor(const ObjectSchema& schema);
};

} // namespace ObjectStore
