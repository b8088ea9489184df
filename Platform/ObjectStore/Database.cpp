#include "ObjectStore/Database.hpp"

#include "Foundation/Shared.hpp"
#include "ObjectStore/Detail/DatabaseImpl.hpp"
#include "ObjectStore/Errors.hpp"

#include "Foundation/Console.hpp"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <mutex>
#include <thread>

namespace ObjectStore {
namespace {

using Detail::Connection;
using Detail::quoted;
using Detail::Statement;

// The nearest folder of `file` that exists (the file's own folder, or the first of its parents
// that is there when some are missing): the one a new file or folder would be made in.
std::filesystem::path existingFolderOf(const std::filesystem::path& file) {
    auto folder = file.parent_path();
    std::error_code error;
    while (!folder.empty() && !std::filesystem::exists(folder, error) &&
           folder != folder.parent_path())
        folder = folder.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// A read-write handle writes the file and makes its write-ahead log and index beside it: both
// the file and its folder must let this process write. Throws AccessError naming the one that
// does not.
void checkWritable(const std::string& storeName, const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        if (::access(file.c_str(), R_OK | W_OK) != 0)
            throw AccessError(storeName, file, file, errno);
    }
    const auto folder = existingFolderOf(file);
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        throw AccessError(storeName, file, folder, errno);
}

// True when the file system `folder` is on has no room left for this process: not the few pages
// a store's write-ahead log and its index take.
bool hasNoRoom(const std::filesystem::path& folder) {
    struct statvfs status {};
    if (::statvfs(folder.c_str(), &status) != 0) return false;
    const auto blocks = ::geteuid() == 0 ? status.f_bfree : status.f_bavail;
    return static_cast<unsigned long long>(blocks) * status.f_frsize < 64u * 1024;
}

// An error of SQLite's that a full disk gives while a store opens: "database or disk is full", or
// "disk I/O error" when the index of its write-ahead log cannot grow.
bool isFullDiskCode(int resultCode) {
    const int primary = resultCode & 0xff;
    return primary == SQLITE_FULL || primary == SQLITE_IOERR;
}

// Makes the directory (mode 0700) and an empty file (mode 0600) when they are missing, so the
// database and the side files SQLite creates beside it (which take the file's mode) are private.
void prepareFile(const std::string& storeName, const std::filesystem::path& file) {
    const auto fail = [&](const std::string& what, const std::filesystem::path& where) {
        if (errno == EACCES || errno == EPERM || errno == EROFS || errno == ENOSPC)
            throw AccessError(storeName, file, where, errno);
        throw OpenError("cannot open store " + storeName + " at " + file.string() + ": " + what +
                            ": " + std::strerror(errno),
                        storeName, file);
    };
    const auto directory = file.parent_path();
    if (!directory.empty()) {
        std::error_code error;
        if (!std::filesystem::exists(directory, error)) {
            std::filesystem::path partial;
            for (const auto& part : directory) {
                partial /= part;
                if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
                    fail("cannot create " + partial.string(), partial);
                }
            }
        }
    }
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return;
    }
    if (errno != EEXIST) fail("cannot create the file", directory.empty() ? file : directory);
}

// Whether the file's write-ahead log holds anything: transactions not yet copied into the file,
// which a reader must see through the log.
bool hasWriteAheadLog(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file.string() + "-wal", error);
    return !error && size > 0;
}

struct Column {
    std::string affinity;
    bool notNull = false;
    bool primaryKey = false;
};

// What opening has to do to a file so it holds the declared types.
struct SchemaPlan {
    std::vector<std::string> statements; // DDL, in order
    bool stampVersion = false;
    bool createsTable = false;
    // The properties whose columns the statements add, by class name.
    std::map<std::string, std::vector<Property>> addedColumns;
};

std::map<std::string, Column> columnsOf(Connection& connection, const std::string& table) {
    std::map<std::string, Column> columns;
    Statement statement(connection, "SELECT name, type, \"notnull\", pk FROM pragma_table_info(?)");
    statement.bindText(1, table);
    while (statement.step()) {
        columns[statement.columnText(0)] =
            Column{Detail::affinityOf(statement.columnText(1)), statement.columnInteger(2) != 0,
                   statement.columnInteger(3) != 0};
    }
    return columns;
}

bool indexExists(Connection& connection, const std::string& name) {
    Statement statement(connection,
                        "SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?");
    statement.bindText(1, name);
    return statement.step();
}

std::uint64_t storedVersion(Connection& connection) {
    Statement statement(connection, "PRAGMA user_version");
    statement.step();
    return static_cast<std::uint64_t>(statement.columnInteger(0));
}

// Compares the file with the configuration without changing it. Throws SchemaError for a file of
// a newer version and for columns that differ from the declared ones.
SchemaPlan planSchema(Connection& connection, const Configuration& configuration) {
    const auto& name = configuration.name;
    const auto& path = connection.path();
    const auto version = storedVersion(connection);
    if (version > configuration.schemaVersion) {
        throw SchemaError("store " + name + " has schema version " + std::to_string(version) +
                              ", newer than " + std::to_string(configuration.schemaVersion),
                          name, path);
    }
    SchemaPlan plan;
    plan.stampVersion = version < configuration.schemaVersion;
    for (const auto& type : configuration.objectTypes) {
        const auto table = quoted(type->className());
        const auto columns = columnsOf(connection, type->className());
        if (columns.empty()) {
            std::string create = "CREATE TABLE " + table + " (";
            for (std::size_t i = 0; i < type->properties().size(); ++i) {
                const auto& property = type->properties()[i];
                const bool key = type->hasPrimaryKey() && i == type->primaryKeyIndex();
                create += (i ? ", " : "") + quoted(property.name) + " " +
                          Detail::columnDefinition(property, key);
            }
            plan.statements.push_back(create + ")");
            plan.createsTable = true;
        }
        for (std::size_t i = 0; i < type->properties().size(); ++i) {
            const auto& property = type->properties()[i];
            const bool key = type->hasPrimaryKey() && i == type->primaryKeyIndex();
            if (columns.empty()) break;
            const auto found = columns.find(property.name);
            if (found == columns.end()) {
                if (version >= configuration.schemaVersion || key) {
                    throw SchemaError("store " + name + ": " + type->className() + " lacks " +
                                          property.name + " at schema version " +
                                          std::to_string(version),
                                      name, path);
                }
                plan.statements.push_back("ALTER TABLE " + table + " ADD COLUMN " +
                                          quoted(property.name) + " " +
                                          Detail::columnDefinition(property, false));
                plan.addedColumns[type->className()].push_back(property);
                continue;
            }
            const auto& column = found->second;
            if (column.affinity != Detail::affinityOf(property) ||
                column.notNull != (!property.optional || key) || column.primaryKey != key) {
                throw SchemaError("store " + name + ": " + type->className() + "." + property.name +
                                      " is stored with another type",
                                  name, path);
            }
        }
        // Each index, of one property or several, named by the type and its properties; one a
        // file lacks (made before the index was declared) is made as it opens, the rows as they
        // are.
        const auto addIndex = [&](const std::vector<std::string>& properties) {
            std::string index = type->className();
            std::string list;
            for (const auto& name : properties) {
                index += "_" + name;
                list += (list.empty() ? "" : ", ") + Detail::quoted(name);
            }
            if (!columns.empty() && indexExists(connection, index)) return;
            plan.statements.push_back("CREATE INDEX " + Detail::quoted(index) + " ON " + table +
                                      " (" + list + ")");
        };
        for (const auto& property : type->properties())
            if (property.indexed) addIndex({property.name});
        for (const auto& properties : type->indexes())
            addIndex(properties);
    }
    return plan;
}

// How long opening waits for a lock another handle holds.
constexpr std::chrono::milliseconds busyTimeout{5000};

// Switches the file to write-ahead logging. That takes the file's exclusive lock; when another
// handle brings up the same new file at the same moment (two programs started together), SQLite
// may answer "database is locked" at once rather than wait, as waiting could deadlock. The switch
// is tried again until the busy timeout has passed.
void useWriteAheadLog(Connection& connection) {
    const auto deadline = std::chrono::steady_clock::now() + busyTimeout;
    for (;;) {
        try {
            Statement journal(connection, "PRAGMA journal_mode = WAL");
            journal.step();
            return;
        } catch (const OpenError& error) {
            if ((error.resultCode() & 0xff) != SQLITE_BUSY ||
                std::chrono::steady_clock::now() >= deadline) {
                throw;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void ensureSchema(Connection& connection, const Configuration& configuration) {
    if (const auto plan = planSchema(connection, configuration);
        plan.statements.empty() && !plan.stampVersion) {
        return;
    }
    connection.execute("BEGIN IMMEDIATE");
    try {
        // Planned again inside the lock: another handle may have brought the file up meanwhile.
        const auto plan = planSchema(connection, configuration);
        for (const auto& statement : plan.statements)
            connection.execute(statement);
        if (plan.stampVersion) {
            connection.execute("PRAGMA user_version = " +
                               std::to_string(configuration.schemaVersion));
        }
        connection.execute("COMMIT");
    } catch (...) {
        if (connection.inTransaction()) {
            try {
                connection.execute("ROLLBACK");
            } catch (const Error&) {
                // The first failure is the one to report; closing the connection rolls back.
            }
        }
        throw;
    }
}

} // namespace

std::string Database::Impl::sourceOf(const ObjectSchema& type) const {
    const auto found = sources.find(type.className());
    return found != sources.end() ? found->second : quoted(type.className());
}

void Database::Impl::checkThread() const {
    assert(thread == std::this_thread::get_id() && "a store handle is used off its own thread");
}

const ObjectSchema& Database::Impl::declared(const ObjectSchema& type) const {
    for (const auto& schema : configuration.objectTypes) {
        if (schema->className() != type.className()) continue;
        if (schema.get() == &type) return *schema;
        const auto& a = schema->properties();
        const auto& b = type.properties();
        const bool same =
            a.size() == b.size() &&
            std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
                return x.name == y.name && x.type == y.type && x.optional == y.optional;
            });
        if (!same) {
            throw std::invalid_argument("store " + configuration.name + ": " + type.className() +
                                        " differs from its declared schema");
        }
        return *schema;
    }
    throw UnknownProperty("store " + configuration.name + " holds no type " + type.className(),
                          configuration.name, path);
}

void Database::Impl::select(const Query& query, bool firstOnly,
                            const std::function<void(Record&&)>& row) const {
    checkThread();
    declared(query.schema());
    const auto clause = Detail::clauseFor(query);
    Statement statement(*connection, "SELECT " + Detail::columnList(query) + " FROM " +
                                         sourceOf(query.schema()) + clause.where + clause.order +
                                         (firstOnly ? " LIMIT 1" : clause.limit));
    Detail::bindAll(statement, clause);
    const auto leftOut = Detail::leftOutValues(query);
    while (statement.step())
        row(Detail::readRecord(statement, query, leftOut));
}

std::vector<Record> Database::Impl::select(const Query& query, bool firstOnly) const {
    std::vector<Record> records;
    select(query, firstOnly, [&](Record&& record) { records.push_back(std::move(record)); });
    return records;
}

std::size_t Database::Impl::count(const Query& query) const {
    checkThread();
    declared(query.schema());
    const auto clause = Detail::clauseFor(query);
    std::string source = sourceOf(query.schema()) + clause.where;
    if (!clause.limit.empty()) source = "(SELECT 1 FROM " + source + clause.limit + ")";
    Statement statement(*connection, "SELECT count(*) FROM " + source);
    Detail::bindAll(statement, clause);
    statement.step();
    return static_cast<std::size_t>(statement.columnInteger(0));
}

std::shared_ptr<Database> Database::open(const Configuration& configuration) {
    return Foundation::makeShared<Database>(Passkey{}, configuration);
}

std::shared_ptr<Database> Database::openOrStop(const Configuration& configuration) {
    try {
        return open(configuration);
    } catch (const OpenError& error) {
        stopProgram(error);
    }
}

Database::Database(Passkey, const Configuration& configuration) : impl_(std::make_unique<Impl>()) {
    impl_->configuration = configuration;
    const auto& name = configuration.name;
    if (!configuration.fileURL) {
        throw OpenError("store " + name + " has no file location", name, {});
    }
    const auto& file = *configuration.fileURL;
    if (configuration.readOnly) {
        openForReading(file);
        return;
    }
    checkWritable(name, file);
    try {
        openForWriting(file);
    } catch (const AccessError&) {
        throw;
    } catch (const OpenError& failure) {
        // A full disk is said as such, as a folder that cannot be written is: the store can still
        // be read as it stands.
        if (isFullDiskCode(failure.resultCode()) && hasNoRoom(existingFolderOf(file))) {
            impl_->connection.reset();
            throw AccessError(name, file, existingFolderOf(file), ENOSPC);
        }
        throw;
    }
}

void Database::openForWriting(const std::filesystem::path& file) {
    const auto& configuration = impl_->configuration;
    const auto& name = configuration.name;
    prepareFile(name, file);
    std::error_code error;
    impl_->path = std::filesystem::canonical(file, error);
    if (error) {
        throw OpenError("cannot open store " + name + " at " + file.string() + ": " +
                            error.message(),
                        name, file);
    }
    impl_->connection = std::make_unique<Connection>(name, impl_->path);
    auto& connection = *impl_->connection;
    // Checked again by SQLite, which opens a file it may not write for reading only.
    if (connection.isReadOnly()) throw AccessError(name, file, file, EACCES);
    // Another handle may hold the write lock for a moment (a commit on another thread).
    connection.setBusyTimeout(static_cast<int>(busyTimeout.count()));
    // Checked before anything is written: a damaged or newer file stays as it is.
    planSchema(connection, configuration);
    useWriteAheadLog(connection);
    connection.execute("PRAGMA synchronous = FULL");
    ensureSchema(connection, configuration);
    connection.finishOpening();
    impl_->registry = Detail::ChangeRegistry::shared();
}

void Database::openForReading(const std::filesystem::path& file) {
    const auto& configuration = impl_->configuration;
    const auto& name = configuration.name;
    std::error_code error;
    const bool exists = std::filesystem::exists(file, error);
    impl_->path = exists ? std::filesystem::canonical(file, error) : file;
    if (error) {
        throw OpenError("cannot open store " + name + " at " + file.string() + ": " +
                            error.message(),
                        name, file);
    }
    using Mode = Connection::Mode;
    // Without a log to read through, the file alone holds every commit: it is read as it
    // stands, so that no index file has to be made beside it.
    const auto mode = !exists ? Mode::memory : hasWriteAheadLog(file) ? Mode::readOnly : Mode::immutable;
    impl_->connection = std::make_unique<Connection>(name, impl_->path, mode);
    auto& connection = *impl_->connection;
    connection.setBusyTimeout(static_cast<int>(busyTimeout.count()));
    const auto plan = planSchema(connection, configuration);
    if (mode == Mode::memory) {
        for (const auto& statement : plan.statements)
            connection.execute(statement);
    } else if (plan.createsTable) {
        throw OpenError(
            "store " + name + " at " + file.string() + " needs bringing up to schema version " +
                std::to_string(configuration.schemaVersion) + ", which reading alone cannot do",
            name, file);
    } else {
        // An older file is read as it stands: the columns an upgrade would add read as the
        // values it would give them; an index it lacks only speeds reading up.
        for (const auto& [className, added] : plan.addedColumns) {
            std::string source = "(SELECT rowid AS rowid, *";
            for (const auto& property : added)
                source +=
                    ", " + Detail::addedColumnValue(property) + " AS " + quoted(property.name);
            impl_->sources[className] =
                source + " FROM " + quoted(className) + ") AS " + quoted(className);
        }
    }
    connection.finishOpening();
    impl_->readOnly = true;
    impl_->registry = Detail::ChangeRegistry::shared();
}

Database::~Database() = default;

const std::string& Database::name() const {
    return impl_->configuration.name;
}
const std::filesystem::path& Database::path() const {
    return impl_->path;
}
std::uint64_t Database::schemaVersion() const {
    return impl_->configuration.schemaVersion;
}

std::vector<Record> Database::objects(const SchemaPtr& type) const {
    return impl_->select(Query(type), false);
}

std::vector<Record> Database::objects(const Query& query) const {
    return impl_->select(query, false);
}

void Database::forEach(const Query& query, const std::function<void(Record&&)>& row) const {
    impl_->select(query, false, row);
}

std::size_t Database::count(const Query& query) const {
    return impl_->count(query);
}

std::optional<Record> Database::first(const Query& query) const {
    auto records = impl_->select(query, true);
    if (records.empty()) return std::nullopt;
    return std::move(records.front());
}

std::optional<Record> Database::object(const SchemaPtr& type, const Value& primaryKey) const {
    if (!type->hasPrimaryKey()) {
        throw std::invalid_argument(type->className() + " has no primary key");
    }
    return first(Query(type).where(type->primaryKey(), Comparison::equal, primaryKey));
}

void Database::write(const std::function<void(Transaction&)>& block,
                     const std::vector<std::uint64_t>& excluding) {
    impl_->checkThread();
    if (impl_->readOnly) {
        throw StatementError("store " + name() + " (" + path().string() + ") is open for reading only",
                             name(), path());
    }
    assert(!impl_->writing && "a write inside a write on the same handle");
    if (impl_->writing) throw std::logic_error("store " + name() + ": nested write");
    auto& connection = *impl_->connection;
    connection.execute("BEGIN IMMEDIATE");
    impl_->writing = true;
    impl_->changedTypes.clear();
    try {
        Transaction transaction(*this);
        block(transaction);
        connection.execute("COMMIT");
    } catch (...) {
        impl_->writing = false;
        impl_->changedTypes.clear();
        if (connection.inTransaction()) {
            try {
                connection.execute("ROLLBACK");
            } catch (const Error&) {
                // The first failure is the one to report; closing the connection rolls back.
            }
        }
        throw;
    }
    impl_->writing = false;
    const auto changed = std::move(impl_->changedTypes);
    impl_->changedTypes.clear();
    if (!changed.empty()) impl_->registry->notify(impl_->path, changed, excluding);
}

ObservationToken Database::observe(const SchemaPtr& type, std::function<void()> observer) {
    return observe(type, Foundation::DispatchQueue::current(), std::move(observer));
}

ObservationToken Database::observe(const SchemaPtr& type, Foundation::DispatchQueue queue,
                                   std::function<void()> observer) {
    impl_->declared(*type);
    return impl_->registry->add(impl_->path, name(), type->className(), std::move(queue),
                                std::move(observer));
}

namespace {
std::mutex stopHandlerMutex;
std::function<void(const OpenError&)>& stopHandler() {
    static std::function<void(const OpenError&)> handler;
    return handler;
}
} // namespace

void setStopHandler(std::function<void(const OpenError&)> handler) {
    const std::lock_guard lock(stopHandlerMutex);
    stopHandler() = std::move(handler);
}

void stopProgram(const OpenError& error) {
    Foundation::print(std::string("[ObjectStore] ") + error.what());
    const auto message = error.fatalMessage();
    Foundation::print(message);
    std::function<void(const OpenError&)> handler;
    {
        const std::lock_guard lock(stopHandlerMutex);
        handler = stopHandler();
    }
    if (handler) handler(error);
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(stderr);
    std::abort();
}

} // namespace ObjectStore
