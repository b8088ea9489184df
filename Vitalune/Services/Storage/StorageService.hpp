#pragma once
// The app's one gateway to its object stores: the nine store files in the documents directory, the
// configuration each is opened with, and the write routines that every storing service wraps into
// a one-shot stream. Stateless; instances are interchangeable and any thread may use one. A handle
// opened from a configuration is used on the thread that opened it only.

#include "ObjectStore/Database.hpp"
#include "ObjectStore/Record.hpp"

#include "Rx/Observable.hpp"

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <variant>
#include <vector>

class StorageService {
public:
    enum class Kind {
        hrvHealthVariability,
        bloodPressureMeasurement,
        user,
        lessonReport,
        instaFavorites,
        aiCoach,
        activitySleep,
        activitySleepHeartRate,
        activityWorkout,
    };
    static constexpr std::array<Kind, 9> allKinds{
        Kind::hrvHealthVariability, Kind::bloodPressureMeasurement, Kind::user,
        Kind::lessonReport,         Kind::instaFavorites,           Kind::aiCoach,
        Kind::activitySleep,        Kind::activitySleepHeartRate,   Kind::activityWorkout};

    // The single value a write stream sends once its transaction has committed.
    using Done = std::monostate;
    using WriteBlock = std::function<void(ObjectStore::Transaction&)>;

    // Version 7 added the measurement's interval count (null in the objects stored before).
    static constexpr std::uint64_t schemaVersion = 7;
    static constexpr const char* fileExtension = "sqlite";

    // The store's fixed name ("HRVHealthVariability", ...), which names its file.
    [[nodiscard]] static std::string storeName(Kind kind);
    // The text the program stops with, after the database's name, when the store cannot be
    // opened: "schema <store name> changed".
    [[nodiscard]] static std::string fatalMessageText(Kind kind);
    // The stored object type that lives in the store.
    [[nodiscard]] static ObjectStore::SchemaPtr objectType(Kind kind);

    // The file <Documents>/<store name>.sqlite at schema version 7, holding the kind's type. When
    // the documents location cannot be determined the configuration has no file location (and
    // opening it fails). Touches no file.
    [[nodiscard]] ObjectStore::Configuration configuration(Kind kind) const;
    // Opens a handle on the calling thread; a store that cannot be opened stops the program with
    // "ObjectStore schema <store name> changed" (or, when it cannot be written, with that reason).
    // Nothing is deleted. Under readingWhereUnwritable a store that cannot be written opens for
    // reading, and writes to it fail.
    [[nodiscard]] std::shared_ptr<ObjectStore::Database> open(Kind kind) const;

    // How this process opens its stores: for reading and writing (the app), or, for a program
    // that only reads (a listing), for reading alone where the file or its folder cannot be
    // written.
    enum class Access { readWrite, readingWhereUnwritable };
    static void setAccess(Access access);
    [[nodiscard]] static Access access();

    // One-shot cold streams: each subscription runs one write transaction on `database`, on the
    // subscribing thread (the one that opened the handle), then sends Done and completes. A failed
    // transaction is rolled back, logged with the store's name and cause, and ends the stream with
    // its error instead (no Done). Every observer of the store is told of the change, except those
    // whose token ids are in `excluding`. Adds insert, or update in place an object whose id is
    // stored already, writing only changed fields.
    [[nodiscard]] static Rx::Observable<Done>
    writeObject(std::shared_ptr<ObjectStore::Database> database, ObjectStore::Record object);
    [[nodiscard]] static Rx::Observable<Done>
    writeObjects(std::shared_ptr<ObjectStore::Database> database,
                 std::vector<ObjectStore::Record> objects);
    // Deletes every object of `type` (the store's type).
    [[nodiscard]] static Rx::Observable<Done>
    deleteAllObjects(std::shared_ptr<ObjectStore::Database> database, ObjectStore::SchemaPtr type);
    // Runs the caller's block; a block that throws fails the write.
    [[nodiscard]] static Rx::Observable<Done>
    writeWithoutNotifying(std::shared_ptr<ObjectStore::Database> database, WriteBlock block,
                          std::vector<std::uint64_t> excluding = {});

    // Runs one transaction at once and reports the outcome: nullptr when it committed, else the
    // failure (logged as the write streams log it).
    [[nodiscard]] static std::exception_ptr
    performWrite(const std::shared_ptr<ObjectStore::Database>& database, const WriteBlock& block,
                 const std::vector<std::uint64_t>& excluding = {});
};

// The list with every later element equal to an earlier one dropped, in input order.
[[nodiscard]] std::vector<std::string> removingDuplicates(const std::vector<std::string>& texts);
// The same, with elements equal when their keys are (the key a hashable value, such as an id).
template <class T, class KeyOf>
[[nodiscard]] std::vector<T> removingDuplicates(const std::vector<T>& elements, KeyOf keyOf) {
    std::vector<T> result;
    std::unordered_set<std::decay_t<decltype(keyOf(elements.front()))>> seen;
    for (const auto& element : elements)
        if (seen.insert(keyOf(element)).second) result.push_back(element);
    return result;
}
