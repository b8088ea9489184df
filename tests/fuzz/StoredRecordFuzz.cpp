// Stored records as a store file may hold them: every cell of a row of any of the app's stored
// types set to a value of any storage class (as a damaged file, or one another program wrote,
// holds), read back through the object store and turned into the app's records.

#include "FuzzSupport.hpp"

#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Services/Storage/HealthVariabilityDB.hpp"
#include "Vitalune/Services/Storage/StorageService.hpp"
#include "Vitalune/Services/Storage/StoredObjects.hpp"
#include "Vitalune/Services/Storage/UserStorageObject.hpp"

#include "ObjectStore/Database.hpp"
#include "ObjectStore/Errors.hpp"
#include "ObjectStore/NumberList.hpp"


#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

using Kind = StorageService::Kind;

// Two ways into one store file: the object store that reads the rows, and a plain SQLite
// connection that writes them. Writing past the object store is what lets a cell hold a value its
// typed side would not produce.
struct Store {
    std::shared_ptr<ObjectStore::Database> database;
    sqlite3* writer = nullptr;
};

// Opens the store on the first call and hands the same one to every later input, so rows outlive
// the input that wrote them until writeRows deletes them.
Store& store() {
    static Store opened = [] {
        Store made;
        ObjectStore::Configuration configuration;
        configuration.name = "FuzzStore";
        configuration.fileURL = FuzzSupport::scratchDirectory() / "store" / "records.sqlite";
        configuration.schemaVersion = StorageService::schemaVersion;
        // Every kind is registered before opening, because any input may pick any of them.
        for (const auto kind : StorageService::allKinds)
            configuration.objectTypes.push_back(StorageService::objectType(kind));
        made.database = ObjectStore::Database::open(configuration);
        // Comes after the object store has opened, since the path is taken from it and both
        // connections must share that file.
        FuzzSupport::check(sqlite3_open(made.database->path().c_str(), &made.writer) == SQLITE_OK,
                           "the store file does not open for writing");
        return made;
    }();
    return opened;
}

// For statements that must succeed and return no rows that matter; a failure here is a failed
// check, unlike a refused insert in writeRows.
void execute(sqlite3* db, const std::string& sql) {
    FuzzSupport::check(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK,
                       sqlite3_errmsg(db));
}

// Double quotes make SQLite read the name as an identifier even if it is a keyword. The name
// itself must contain no double quote, as none is escaped.
std::string quotedName(const std::string& name) {
    return "\"" + name + "\"";
}

// Binds one cell of a storage class and value the input chooses.
void bindCell(sqlite3_stmt* statement, int index, FuzzedDataProvider& input) {
    // The range 0 to 5 matches the cases below, with 5 reaching the default. When the input runs
    // out the provider returns the lower bound, so the remaining cells become null.
    switch (input.ConsumeIntegralInRange(0, 5)) {
    case 0:
        sqlite3_bind_null(statement, index);
        return;
    case 1:
        sqlite3_bind_int64(statement, index, input.ConsumeIntegral<std::int64_t>());
        return;
    case 2: {
        // Edge values the ranged pick in the next case seldom or never gives: signed zeros, huge
        // values, the smallest subnormal, infinities and NaN. SQLite stores a bound NaN as NULL.
        const double special[] = {0.0, -0.0, 1e308, -1e308, 5e-324, 1.0 / 0.0, -1.0 / 0.0,
                                  __builtin_nan("")};
        sqlite3_bind_double(statement, index, input.PickValueInArray(special));
        return;
    }
    case 3:
        sqlite3_bind_double(statement, index, input.ConsumeFloatingPoint<double>());
        return;
    case 4: {
        const auto text = input.ConsumeRandomLengthString(64);
        // The string dies at the end of this case, before the statement is stepped, so
        // SQLITE_TRANSIENT has SQLite take its own copy. The explicit length keeps embedded zero
        // bytes.
        sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
        return;
    }
    default: {
        const auto bytes = input.ConsumeRandomLengthString(32);
        // An empty string still has a non-null data pointer, so it is bound as a zero-length blob
        // and not as NULL.
        sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()),
                          SQLITE_TRANSIENT);
        return;
    }
    }
}

// Replaces the rows of the type's table with one to three rows of fuzzed cells.
void writeRows(const ObjectStore::ObjectSchema& schema, FuzzedDataProvider& input) {
    auto* db = store().writer;
    // One transaction holds the delete and the inserts, so the reading connection sees the new
    // rows only after the commit.
    execute(db, "BEGIN");
    execute(db, "DELETE FROM " + quotedName(schema.className()));
    std::string columns;
    std::string places;
    // Builds both lists in property order. Properties a and b give "a","b" and ?,? so the n-th
    // placeholder belongs to the n-th property.
    for (const auto& property : schema.properties()) {
        columns += (columns.empty() ? "" : ",") + quotedName(property.name);
        places += places.empty() ? "?" : ",?";
    }
    // With OR REPLACE a row that repeats a unique key removes the earlier one, so the table can
    // end with fewer rows than were inserted.
    const auto sql = "INSERT OR REPLACE INTO " + quotedName(schema.className()) + " (" + columns +
                     ") VALUES (" + places + ")";
    sqlite3_stmt* statement = nullptr;
    FuzzSupport::check(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK,
                       sqlite3_errmsg(db));
    const int rows = input.ConsumeIntegralInRange(1, 3);
    for (int row = 0; row < rows; ++row) {
        // SQLite numbers parameters from 1, hence i + 1.
        for (int i = 0; i < static_cast<int>(schema.properties().size()); ++i)
            bindCell(statement, i + 1, input);
        // A cell the table's constraints refuse leaves the row out, as it would any writer.
        (void)sqlite3_step(statement);
        // A stepped statement must be reset before it accepts new bindings. Reset keeps the old
        // ones, but the next row binds every cell again.
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    execute(db, "COMMIT");
}

// The second list is optional, so a record with one list can use the same call. Results are
// dropped: only the parsing matters.
void readNumberLists(const std::string& a, const std::string& b = {}) {
    (void)ObjectStore::parseNumberList(a);
    (void)ObjectStore::parseNumberList(b);
}

// Reads the type's rows back as the app does.
void readObjects(Kind kind) {
    const auto& database = *store().database;
    // Kinds whose records need no further decoding stop at fetching the rows; the others also run
    // the conversion that follows.
    switch (kind) {
    case Kind::hrvHealthVariability:
        // Takes each row to the app's record and back, then runs the comparison. Its answer is
        // discarded, so a difference is not reported.
        for (const auto& stored : HealthVariabilityDB::objectType().objects(database)) {
            const HealthVariability record(stored);
            (void)hasSameStoredValues(stored, HealthVariabilityDB(record));
        }
        return;
    case Kind::bloodPressureMeasurement:
        (void)BloodPressureDB::objectType().objects(database);
        return;
    case Kind::user:
        (void)UserStorageObject::objectType().objects(database);
        return;
    case Kind::lessonReport:
        (void)LessonReportDB::objectType().objects(database);
        return;
    case Kind::instaFavorites:
        (void)InstaFavoriteDB::objectType().objects(database);
        return;
    case Kind::aiCoach:
        (void)AICoachChatItemDB::objectType().objects(database);
        return;
    case Kind::activitySleep:
        (void)HKSleepDB::objectType().objects(database);
        return;
    // The rates are held in a text-like field that fetching alone does not parse, so each row's
    // list is parsed here.
    case Kind::activitySleepHeartRate:
        for (const auto& rates : HKHeartRateDB::objectType().objects(database))
            readNumberLists(rates.heartRates);
        return;
    case Kind::activityWorkout:
        for (const auto& workout : HKWorkoutItemDB::objectType().objects(database))
            readNumberLists(workout.heartRates, workout.heartRatesDates);
        return;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::launchQuietProcess();
    return 0;
}

// The first choice taken from the input is the kind, then the rows are written and read back. An
// empty input therefore gives the first kind and one row of nulls. Writing stays outside the try
// block, so the handlers cover only errors raised while reading.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto kind = input.PickValueInArray(StorageService::allKinds);
    writeRows(*StorageService::objectType(kind), input);
    // These two errors are the accepted ways to refuse a damaged row; any other exception leaves
    // the function.
    try {
        readObjects(kind);
    } catch (const ObjectStore::CorruptValue&) {
    } catch (const ObjectStore::StatementError&) {
    }
    FuzzSupport::forgetLog();
    return 0;
}
