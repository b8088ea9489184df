/*
 * Gives each kind of data its own store, with one name, one object type and one file, and opens it
 * or writes to it. The name and type of a kind flow into configuration, which open uses for its
 * first attempt and, where allowed, for a second, read-only one. Writes offered as observables all
 * pass through one helper that runs performWrite on subscription and turns its result into Rx
 * events. The access mode is the only state shared across the process.
 */
#include "Vitalune/Services/Storage/StorageService.hpp"

#include "Vitalune/Services/Storage/HealthVariabilityDB.hpp"
#include "Vitalune/Services/Storage/StoredObjects.hpp"
#include "Vitalune/Services/Storage/UserStorageObject.hpp"

#include "ObjectStore/Errors.hpp"
#include "ObjectStore/Transaction.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/FileManager.hpp"

#include <atomic>
#include <stdexcept>

// The name is also the stem of the file name built in configuration, so changing one makes the app
// open a different file and leaves the existing data behind.
std::string StorageService::storeName(Kind kind) {
    switch (kind) {
    case Kind::hrvHealthVariability:
        return "HRVHealthVariability";
    case Kind::bloodPressureMeasurement:
        return "BloodPressureMeasurement";
    case Kind::user:
        return "VitaluneUser";
    case Kind::lessonReport:
        return "LessonReport";
    case Kind::instaFavorites:
        return "InstaFavorites";
    case Kind::aiCoach:
        return "AICoach";
    case Kind::activitySleep:
        return "ActivitySleep";
    case Kind::activitySleepHeartRate:
        return "ActivitySleepHeartRate";
    case Kind::activityWorkout:
        return "ActivityWorkout";
    }
    return {};
}

std::string StorageService::fatalMessageText(Kind kind) {
    return "schema " + storeName(kind) + " changed";
}

// A new kind needs a case here as well as in storeName; without one it would get a null schema and
// an empty name.
ObjectStore::SchemaPtr StorageService::objectType(Kind kind) {
    switch (kind) {
    case Kind::hrvHealthVariability:
        return HealthVariabilityDB::objectType().schema();
    case Kind::bloodPressureMeasurement:
        return BloodPressureDB::objectType().schema();
    case Kind::user:
        return UserStorageObject::objectType().schema();
    case Kind::lessonReport:
        return LessonReportDB::objectType().schema();
    case Kind::instaFavorites:
        return InstaFavoriteDB::objectType().schema();
    case Kind::aiCoach:
        return AICoachChatItemDB::objectType().schema();
    case Kind::activitySleep:
        return HKSleepDB::objectType().schema();
    case Kind::activitySleepHeartRate:
        return HKHeartRateDB::objectType().schema();
    case Kind::activityWorkout:
        return HKWorkoutItemDB::objectType().schema();
    }
    return nullptr;
}

// Builds the description without opening anything. The files go in the documents directory,
// whereas the earlier schema's are looked for under application support.
ObjectStore::Configuration StorageService::configuration(Kind kind) const {
    ObjectStore::Configuration configuration;
    configuration.name = storeName(kind);
    configuration.schemaVersion = schemaVersion;
    configuration.objectTypes = {objectType(kind)};
    const auto fileName = storeName(kind) + "." + fileExtension;
    try {
        const auto directory = Foundation::FileManager::defaultManager()->path(
            Foundation::FileManager::SearchPathDirectory::documentDirectory);
        // An empty path is treated like a failed lookup, so a bare file name is never used as a
        // location relative to the working directory.
        if (!directory.empty()) configuration.fileURL = directory / fileName;
    } catch (const std::exception&) {
        // No documents location: the configuration has no file location.
    }
    return configuration;
}

namespace {
// Shared by every StorageService instance, and atomic because threads may set and read it at the
// same time.
std::atomic<StorageService::Access> processAccess{StorageService::Access::readWrite};
} // namespace

// Has to be called before the openings it is meant to affect: open looks at the mode at the moment
// access is refused.
void StorageService::setAccess(Access access) {
    processAccess = access;
}

StorageService::Access StorageService::access() {
    return processAccess;
}

// Tries the store as configured first. A refused access leads to a read-only attempt only in the
// readingWhereUnwritable mode; any other opening error goes to stopProgram, because retrying
// read-only would not cure it.
std::shared_ptr<ObjectStore::Database> StorageService::open(Kind kind) const {
    auto configuration = this->configuration(kind);
    try {
        return ObjectStore::Database::open(configuration);
    } catch (const ObjectStore::AccessError& error) {
        if (access() != Access::readingWhereUnwritable) ObjectStore::stopProgram(error);
        Foundation::print(std::string("[StorageService] ") + error.what() + "; reading it only");
    } catch (const ObjectStore::OpenError& error) {
        ObjectStore::stopProgram(error);
    }
    // Only the read-only flag changes, so the second attempt uses the same file, version and type.
    // If it fails too, openOrStop deals with it and no third way is tried.
    configuration.readOnly = true;
    return ObjectStore::Database::openOrStop(configuration);
}

// Returns null on success and the caught exception otherwise, so a failure in the block reaches
// the caller as a value that must be checked, not as a throw.
std::exception_ptr
StorageService::performWrite(const std::shared_ptr<ObjectStore::Database>& database,
                             const WriteBlock& block, const std::vector<std::uint64_t>& excluding) {
    try {
        database->write(block, excluding);
        return nullptr;
    } catch (const std::exception& error) {
        Foundation::print("[StorageService] write to " + database->name() +
                          " failed: " + error.what());
        return std::current_exception();
    } catch (...) {
        // Something thrown that is not a std::exception has no message to print, but it is still
        // captured and returned.
        Foundation::print("[StorageService] write to " + database->name() + " failed");
        return std::current_exception();
    }
}

namespace {
// Nothing is written when this is called: the write runs inside each subscription. Without a
// subscriber there is no write, and two subscribers write twice. The captured shared pointer keeps
// the database alive until then.
Rx::Observable<StorageService::Done> oneShot(std::shared_ptr<ObjectStore::Database> database,
                                             StorageService::WriteBlock block,
                                             std::vector<std::uint64_t> excluding) {
    return Rx::Observable<StorageService::Done>::create(
        [database = std::move(database), block = std::move(block),
         excluding = std::move(excluding)](const Rx::AnyObserver<StorageService::Done>& observer) {
            // An observer gets either an error alone, or one Done followed by completion.
            if (auto failure = StorageService::performWrite(database, block, excluding)) {
                observer.onError(failure);
            } else {
                observer.onNext(StorageService::Done{});
                observer.onCompleted();
            }
            // The write has already ended by now, so there is nothing left to cancel.
            return Rx::Disposable();
        });
}
} // namespace

Rx::Observable<StorageService::Done>
StorageService::writeObject(std::shared_ptr<ObjectStore::Database> database,
                            ObjectStore::Record object) {
    // The block owns the record, so the caller's may go away before subscription. It is captured
    // as const, so a second subscription still finds it intact.
    return oneShot(std::move(database),
                   [object = std::move(object)](ObjectStore::Transaction& transaction) {
                       transaction.add(object);
                   },
                   {});
}

Rx::Observable<StorageService::Done>
StorageService::writeObjects(std::shared_ptr<ObjectStore::Database> database,
                             std::vector<ObjectStore::Record> objects) {
    // All the objects go into one transaction instead of one write for each.
    return oneShot(std::move(database),
                   [objects = std::move(objects)](ObjectStore::Transaction& transaction) {
                       transaction.add(objects);
                   },
                   {});
}

Rx::Observable<StorageService::Done>
StorageService::deleteAllObjects(std::shared_ptr<ObjectStore::Database> database,
                                 ObjectStore::SchemaPtr type) {
    // Removes the objects of the given type only; the type is chosen by the caller, not taken from
    // the database.
    return oneShot(std::move(database),
                   [type = std::move(type)](ObjectStore::Transaction& transaction) {
                       transaction.removeAll(type);
                   },
                   {});
}

Rx::Observable<StorageService::Done>
StorageService::writeWithoutNotifying(std::shared_ptr<ObjectStore::Database> database,
                                      WriteBlock block, std::vector<std::uint64_t> excluding) {
    // The only one of these calls that passes on an exclusion list; the others give an empty one.
    return oneShot(std::move(database), std::move(block), std::move(excluding));
}

// Uses each text as its own key and leaves the work to the overload that takes a key function; the
// second argument is what keeps this from calling itself.
std::vector<std::string> removingDuplicates(const std::vector<std::string>& texts) {
    return removingDuplicates(texts, [](const std::string& text) { return text; });
}
