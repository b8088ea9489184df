/*
 * Checks the storage service: which file belongs to which kind, how write streams report success
 * and failure, and whether the stored types come back unchanged. Writes are described as streams
 * that do nothing until subscribed; run subscribes to one and gathers its values, completions and
 * error. Results are mostly read from a store opened again after the write. The file ends with the
 * helper that drops duplicates from a list.
 */
#include "StorageTestSupport.hpp"

#include "Vitalune/Services/Storage/HealthVariabilityDB.hpp"
#include "Vitalune/Services/Storage/StoredObjects.hpp"
#include "Vitalune/Services/Storage/UserStorageObject.hpp"

#include "ObjectStore/Transaction.hpp"

#include "Rx/Rx.hpp"

#include "Foundation/FileManager.hpp"

#include <fstream>
#include <iterator>

namespace storage_service_test {

using namespace StorageTesting;
using Kind = StorageService::Kind;

namespace {

using StorageServiceTest = ProcessTest;

// What one subscription delivered. A successful write gives one value, one completion and no
// error; a failed one gives only the error.
struct Events {
    int values = 0;
    int completions = 0;
    std::exception_ptr error;
};

// Subscribes once and returns straight away. The callbacks refer to the local events object, so
// this suits only streams that finish before subscribe returns.
Events run(const Rx::Observable<StorageService::Done>& stream) {
    Events events;
    (void)stream.subscribe([&](const StorageService::Done&) { ++events.values; },
                           [&](std::exception_ptr error) { events.error = error; },
                           [&] { ++events.completions; });
    return events;
}

TEST_F(StorageServiceTest, ConfigurationsNameTheNineFilesInDocuments) {
    const std::pair<Kind, const char*> cases[] = {
        {Kind::hrvHealthVariability, "HRVHealthVariability"},
        {Kind::bloodPressureMeasurement, "BloodPressureMeasurement"},
        {Kind::user, "VitaluneUser"},
        {Kind::lessonReport, "LessonReport"},
        {Kind::instaFavorites, "InstaFavorites"},
        {Kind::aiCoach, "AICoach"},
        {Kind::activitySleep, "ActivitySleep"},
        {Kind::activitySleepHeartRate, "ActivitySleepHeartRate"},
        {Kind::activityWorkout, "ActivityWorkout"},
    };
    const auto documents = Foundation::FileManager::defaultManager()->path(
        Foundation::FileManager::SearchPathDirectory::documentDirectory);
    const StorageService storage;
    for (const auto& [kind, name] : cases) {
        SCOPED_TRACE(name);
        // Building a configuration only computes names and paths; the file must not exist until
        // open is called further down.
        const auto configuration = storage.configuration(kind);
        EXPECT_EQ(configuration.name, name);
        EXPECT_EQ(configuration.fileURL, documents / (std::string(name) + ".sqlite"));
        EXPECT_EQ(configuration.schemaVersion, 7u);
        EXPECT_FALSE(std::filesystem::exists(*configuration.fileURL)) << "touches no file";
        // For Kind::aiCoach, for example, the text is "schema AICoach changed".
        EXPECT_EQ(StorageService::fatalMessageText(kind),
                  std::string("schema ") + name + " changed");
        const auto store = storage.open(kind);
        EXPECT_TRUE(std::filesystem::exists(*configuration.fileURL));
    }
}

TEST_F(StorageServiceTest, AStoreThatCannotBeOpenedStopsTheProgramAndKeepsItsFile) {
    // In this style the child process runs the test again from its start up to the statement that
    // dies, so it does not inherit threads caught halfway.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const StorageService storage;
    const auto path = *storage.configuration(Kind::activityWorkout).fileURL;
    std::filesystem::create_directories(path.parent_path());
    {
        // The inner block closes the stream, so all 4096 bytes are on disk before the store is
        // opened. They lack the header of an SQLite file, which makes opening fail.
        std::ofstream file(path, std::ios::binary);
        file << std::string(4096, 'x');
    }
    // Opening ends only the child process; the parent goes on and can check that the file was
    // neither replaced nor emptied.
    EXPECT_DEATH((void)storage.open(Kind::activityWorkout),
                 "ObjectStore schema ActivityWorkout changed");
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), {});
    EXPECT_EQ(bytes, std::string(4096, 'x'));
}

TEST_F(StorageServiceTest, AddingAStoredIdUpdatesInPlace) {
    const StorageService storage;
    const auto store = storage.open(Kind::bloodPressureMeasurement);
    const auto& type = BloodPressureDB::objectType();
    BloodPressureDB first;
    first.id = "first";
    first.systolic = 120;
    BloodPressureDB second;
    second.id = "second";
    // Two records form one write, so there is one value and one completion, not one per record.
    auto events =
        run(StorageService::writeObjects(store, {type.toRecord(first), type.toRecord(second)}));
    EXPECT_EQ(events.values, 1);
    EXPECT_EQ(events.completions, 1);
    first.systolic = 135;
    // The id is already stored, so this replaces the row's values; a delete followed by an insert
    // could move it behind "second".
    events = run(StorageService::writeObject(store, type.toRecord(first)));
    EXPECT_EQ(events.values, 1);
    const auto stored = type.objects(*store);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].id, "first") << "keeps its place";
    EXPECT_EQ(stored[0].systolic, 135);
}

TEST_F(StorageServiceTest, EachSubscriptionWritesOnce) {
    const StorageService storage;
    const auto store = storage.open(Kind::aiCoach);
    int runs = 0;
    // Creating the stream must not run the block. Each subscription then runs it anew, so
    // subscribing twice to the same stream writes twice.
    const auto stream =
        StorageService::writeWithoutNotifying(store, [&](ObjectStore::Transaction&) { ++runs; });
    EXPECT_EQ(runs, 0) << "cold until subscribed";
    run(stream);
    run(stream);
    EXPECT_EQ(runs, 2);
}

TEST_F(StorageServiceTest, AFailedWriteIsReportedAndLoggedAndKeepsWhatWasStored) {
    const StorageService storage;
    const auto store = storage.open(Kind::bloodPressureMeasurement);
    const auto& type = BloodPressureDB::objectType();
    BloodPressureDB kept;
    kept.id = "kept";
    kept.systolic = 110;
    run(StorageService::writeObject(store, type.toRecord(kept)));
    // Has to come after the write of kept, which would otherwise fail too and leave nothing to
    // compare with.
    makeWritesFail(storage, Kind::bloodPressureMeasurement, "BloodPressureDB");

    auto changed = kept;
    changed.systolic = 1;
    BloodPressureDB added;
    // Creating these streams writes nothing yet; each one runs in the loop below. The last case
    // fails through an exception from the block itself, which has to arrive as the stream's error
    // and not escape from subscribe.
    const std::pair<const char*, Rx::Observable<StorageService::Done>> cases[] = {
        {"update", StorageService::writeObject(store, type.toRecord(changed))},
        {"batch",
         StorageService::writeObjects(store, {type.toRecord(added), type.toRecord(changed)})},
        {"delete all", StorageService::deleteAllObjects(store, type.schema())},
        {"block",
         StorageService::writeWithoutNotifying(
             store, [](ObjectStore::Transaction&) { throw std::runtime_error("block failed"); })},
    };
    for (const auto& [name, stream] : cases) {
        SCOPED_TRACE(name);
        // Cleared for each case, so that the message found below must come from this write and not
        // from an earlier one.
        Foundation::Console::shared().clear();
        const auto events = run(stream);
        EXPECT_EQ(events.values, 0);
        EXPECT_EQ(events.completions, 0);
        EXPECT_TRUE(events.error);
        EXPECT_TRUE(Foundation::Console::shared().contains(
            "[StorageService] write to BloodPressureMeasurement failed"));
    }
    // After four failures the single row still has systolic 110: no update was applied, the batch
    // left no part behind and nothing was deleted.
    const auto stored = type.objects(*storage.open(Kind::bloodPressureMeasurement));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0], kept);
}

TEST_F(StorageServiceTest, DeletingAllOfAnEmptyStoreCompletes) {
    const StorageService storage;
    const auto store = storage.open(Kind::instaFavorites);
    const auto events =
        run(StorageService::deleteAllObjects(store, InstaFavoriteDB::objectType().schema()));
    // Having nothing to delete is a success and still delivers its value.
    EXPECT_EQ(events.values, 1);
    EXPECT_EQ(events.completions, 1);
}

TEST_F(StorageServiceTest, HostileTextIsStoredLiterallyAndNeverAsSql) {
    const StorageService storage;
    const auto store = storage.open(Kind::aiCoach);
    const auto& type = AICoachChatItemDB::objectType();
    AICoachChatItemDB item;
    // The hostile text serves as primary key as well, so it is used both when writing and when
    // looking the row up.
    item.id = "x'); DROP TABLE \"AICoachChatItemDB\"; --";
    item.message = "He said \"hi\"; SELECT * FROM users WHERE 'a'='a'; DELETE FROM t; -- ünïcødé";
    run(StorageService::writeObject(store, type.toRecord(item)));
    const auto reopened = storage.open(Kind::aiCoach);
    const auto stored = type.objects(*reopened);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0], item);
    // Finding the row by this id shows that the lookup treats the text as a value too.
    EXPECT_TRUE(type.object(*reopened, item.id).has_value());
}

// Writes one object, opens the store again and expects it to be the only row, so it can be used
// once per type and store in a test. It compares with ==, which rules out objects holding NaN.
template <class T> void expectRoundTrip(const StorageService& storage, Kind kind, const T& object) {
    const auto& type = T::objectType();
    run(StorageService::writeObject(storage.open(kind), type.toRecord(object)));
    const auto stored = type.objects(*storage.open(kind));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0], object);
}

TEST_F(StorageServiceTest, EveryStoredTypeRoundTrips) {
    const StorageService storage;
    auto measurement = HealthVariabilityDB(sampleRecord("M", Foundation::Date{123.000001}));
    // An empty text has to come back as an empty text.
    measurement.bpmRRBpmIntervals = "";
    expectRoundTrip(storage, Kind::hrvHealthVariability, measurement);

    BloodPressureDB bloodPressure;
    bloodPressure.systolic = 141;
    // The store does not check ranges, so even a negative pressure comes back as written.
    bloodPressure.diastolic = -3;
    expectRoundTrip(storage, Kind::bloodPressureMeasurement, bloodPressure);

    UserStorageObject user;
    user.userId = "u-1";
    user.email = "a@b.c";
    user.gender = "female";
    user.race = "eastAsian";
    user.weight = "70.5";
    user.age = 44;
    user.smokerStatus = 2;
    // The empty entry in the middle must survive, so that the list still has three items.
    user.symptoms = {"dizziness", "", "chest pain"};
    user.likedListPostIDs = {"p1"};
    expectRoundTrip(storage, Kind::user, user);

    LessonReportDB lesson;
    lesson.courseId = "c";
    // 0.1 has no exact binary form, so the comparison holds only if storing does not alter the
    // float.
    lesson.progress = 0.1f;
    lesson.isViewed = true;
    expectRoundTrip(storage, Kind::lessonReport, lesson);

    InstaFavoriteDB favorite;
    favorite.storyId = "story";
    expectRoundTrip(storage, Kind::instaFavorites, favorite);

    AICoachChatItemDB chat;
    chat.message = "line one\nline two";
    chat.senderIndex = 2;
    expectRoundTrip(storage, Kind::aiCoach, chat);

    HKSleepDB sleep;
    sleep.periodType = 4;
    sleep.deviceType = "Watch6,1";
    // A negative value lies before the reference date, and its fraction must be kept as well.
    sleep.startDate = Foundation::Date{-5.25};
    expectRoundTrip(storage, Kind::activitySleep, sleep);

    HKHeartRateDB heartRate;
    heartRate.parentId = heartRate.id;
    heartRate.heartRates = "61.0,62.5";
    expectRoundTrip(storage, Kind::activitySleepHeartRate, heartRate);

    HKWorkoutItemDB workout;
    // NaN is why this type is written and read by hand here instead of through expectRoundTrip.
    workout.totalEnergyBurned = std::numeric_limits<double>::quiet_NaN();
    workout.name = "High Intensity Interval Training";
    workout.totalDistance = std::numeric_limits<double>::infinity();
    workout.duration = 1800;
    workout.heartRates = "120.0,130.0";
    workout.heartRatesDates = "1700000000.0,1700000005.5";
    const auto& type = HKWorkoutItemDB::objectType();
    run(StorageService::writeObject(storage.open(Kind::activityWorkout), type.toRecord(workout)));
    const auto stored = type.objects(*storage.open(Kind::activityWorkout));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_TRUE(std::isnan(stored[0].totalEnergyBurned));
    EXPECT_EQ(stored[0].totalDistance, std::numeric_limits<double>::infinity());
    auto comparable = stored[0];
    // With the NaN replaced by 0 on both sides, the remaining fields can be compared in one go.
    comparable.totalEnergyBurned = workout.totalEnergyBurned = 0;
    EXPECT_EQ(comparable, workout);
}

TEST_F(StorageServiceTest, RemovingDuplicatesKeepsFirstOccurrencesInOrder) {
    // The third item repeats "a" and the fifth repeats "b"; both are dropped and the others keep
    // their order.
    EXPECT_EQ(removingDuplicates(std::vector<std::string>{"a", "b", "a", "c", "b"}),
              (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(removingDuplicates(std::vector<std::string>{}).empty());
    HKWorkoutItemDB first;
    first.id = "w";
    first.name = "first";
    auto second = first;
    second.name = "second";
    // With a key function only the key decides: the two items differ in name but share the id "w",
    // so the later one goes.
    const auto kept = removingDuplicates(std::vector<HKWorkoutItemDB>{first, second},
                                         [](const HKWorkoutItemDB& item) { return item.id; });
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].name, "first");
}

} // namespace

} // namespace storage_service_test
