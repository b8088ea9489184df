/*
 * Checks that data written in the previous store's format ends up in the current services. Tests
 * write old records to disk with writeOld(), let migrate() run a fresh UpdateViewModel over them,
 * then read the result back through the users and engine that the model was given. The old records
 * have to be written before migrate() runs, and results are read once the main run loop is idle.
 * One test calls the conversion function directly, without any store.
 */
#include "Vitalune/Screens/Entry/Update/UpdateViewModel.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "ObjectStore/Database.hpp"
#include "ObjectStore/Transaction.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace migration_test {

using PreviousSchema::BloodPressure;
using PreviousSchema::User;

class MigrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        users = Foundation::makeShared<UserService>();
        engine = HealthMonitor::Service::make(users, nullptr, nullptr, nullptr);
    }
    // The engine was built with the user service, so it is released first, and both are gone
    // before the process is terminated.
    void TearDown() override {
        engine.reset();
        users.reset();
        Foundation::Process::terminate();
    }

    // Turns each object into a record through its own type description and adds them all in one
    // transaction. The database handle is local, so the test keeps none open when the migration
    // starts.
    template <class T> static void writeOld(PreviousSchema::Kind kind, const std::vector<T>& objects) {
        const auto database = ObjectStore::Database::open(PreviousSchema::configuration(kind));
        database->write([&](ObjectStore::Transaction& transaction) {
            for (const auto& object : objects) transaction.add(T::objectType().toRecord(object));
        });
    }
    // Builds a new view model on each call, so a second call can't lean on anything the first
    // model remembered: carrying data over only once has to follow from what is stored. The local
    // model also stays alive until the loop has drained the work it queued.
    void migrate() {
        const auto model = Foundation::makeShared<UpdateViewModel>(engine, users);
        model->migrateBloodPressure();
        model->migrateUser();
        Foundation::RunLoop::main().runUntilIdle();
    }

    std::shared_ptr<UserService> users;
    std::shared_ptr<HealthMonitor::Service> engine;
};

TEST_F(MigrationTest, OldProfilesConvertToTheCurrentUnitsAndFields) {
    // Plain race and gender are the old numeric codes; race_ and gender_ are the values expected
    // after conversion.
    struct Case {
        const char* name;
        std::int64_t metric, gender, race, age, weight, height;
        std::optional<std::string> weightText, heightText;
        std::optional<Race> race_;
        std::optional<Gender> gender_;
    };
    // Metric input becomes pounds and feet: 70 gives 70 × 2.20462 = 154.32, and 175 gives 175 /
    // 30.48 = 5.74. A height of 95 is raised to 100 first (100 / 30.48 = 3.28), while 205 is
    // converted as it is (6.73). Imperial numbers are only turned into text. A weight of 0 and the
    // race code 9 give no value, yet race code 0 does give one.
    const Case cases[] = {
        {"metric", 0, 0, 1, 33, 70, 175, "154.3235835294143", "5.741469816272966", Race::white,
         Gender::male},
        {"short metric", 0, 1, 9, 0, 0, 95, std::nullopt, "3.2808398950131235", std::nullopt,
         Gender::female},
        {"tall metric", 0, 1, 0, 0, 0, 205, std::nullopt, "6.725721784776903", Race::other,
         Gender::female},
        {"imperial", 1, 0, 6, 40, 154, 5, "154", "5", Race::southAsian, Gender::male},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        User old;
        old.metric = c.metric;
        old.gender = c.gender;
        old.race = c.race;
        old.age = c.age;
        old.weight = c.weight;
        old.height = c.height;
        VitaluneUser current;
        current.email = "kept@example.org";
        const auto user = UpdateViewModel::migratedUser(old, current);
        EXPECT_EQ(user.weight, c.weightText);
        EXPECT_EQ(user.height, c.heightText);
        EXPECT_EQ(user.race, c.race_);
        EXPECT_EQ(user.gender, c.gender_);
        EXPECT_EQ(user.unitSystem, c.metric == 0 ? UnitSystem::metric : UnitSystem::imperial);
        // An old age of 0 means that none was entered, so it must arrive as an empty optional and
        // not as 0.
        EXPECT_EQ(user.age, c.age ? std::optional(c.age) : std::nullopt);
        EXPECT_EQ(user.email, "kept@example.org");
    }
}

TEST_F(MigrationTest, EntriesAndTheProfileAreCarriedOverOnceEvenWhenRunTwice) {
    BloodPressure first;
    first.systolic = 120;
    first.diastolic = 80;
    BloodPressure second;
    second.systolic = 135;
    second.diastolic = 85;
    writeOld(PreviousSchema::Kind::bloodPressure, std::vector{first, second});
    User old;
    old.weight = 70;
    old.height = 175;
    writeOld(PreviousSchema::Kind::user, std::vector{old});

    migrate();
    // The old stores still hold the same records here, so a repeat that added them again would
    // leave four entries where two are expected.
    migrate();
    const auto entries = engine->storageService()->bloodPressureItems();
    EXPECT_EQ(entries.size(), 2u);
    const auto stored = users->storedUserObject();
    ASSERT_TRUE(stored);
    EXPECT_EQ(VitaluneUser(*stored).weight, "154.3235835294143");
}

// Age is the one field set here. With weight and height left at their defaults, an age of 50 is
// not enough for a profile to be stored.
TEST_F(MigrationTest, AnAllZeroProfileChangesNothing) {
    User old;
    old.age = 50;
    writeOld(PreviousSchema::Kind::user, std::vector{old});
    migrate();
    EXPECT_FALSE(users->storedUserObject());
}

TEST_F(MigrationTest, ADamagedOldStoreIsKeptAndSkipped) {
    const auto path = *PreviousSchema::configuration(PreviousSchema::Kind::user).fileURL;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the migration opens the file. The folder is created first because a file stream does not
    // create missing directories.
    std::ofstream(path, std::ios::binary) << "not a store at all";
    const auto model = Foundation::makeShared<UpdateViewModel>(engine, users);
    int reported = 0;
    // Each subscription is disposed at once and so counts just what it receives while subscribing.
    // One probe before and one after the migration must add up to 1: a subject that never reported
    // completion would give 0, and one that already held a value beforehand would give 2.
    model->userCompletedSubject.asObservable().subscribe([&](const auto&) { ++reported; }).dispose();
    model->migrateUser();
    Foundation::RunLoop::main().runUntilIdle();
    model->userCompletedSubject.asObservable().subscribe([&](const auto&) { ++reported; }).dispose();
    EXPECT_EQ(reported, 1);
    std::ifstream in(path, std::ios::binary);
    const std::string contents{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(contents, "not a store at all");
    EXPECT_FALSE(users->storedUserObject());
}

} // namespace migration_test
