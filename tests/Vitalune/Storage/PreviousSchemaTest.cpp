/*
 * Checks access to the stores of the previous schema, which are kept at version 5 in the
 * application support folder, and the carrying over of their contents. Blood pressure entries are
 * converted with current() and saved through the storage service; a user object yields a profile
 * through profile(). The tests cover the choice of file, repeated carrying over and the mapping of
 * numeric codes to profile values.
 */
#include "StorageTestSupport.hpp"

#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/Storage/PreviousSchemaObjects.hpp"

#include "ObjectStore/Transaction.hpp"

#include "Foundation/FileManager.hpp"

#include <filesystem>

namespace previous_schema_test {

using namespace StorageTesting;

namespace {

using PreviousSchemaTest = ProcessTest;

TEST_F(PreviousSchemaTest, PreviousFilesLiveInApplicationSupportAtVersionFive) {
    const auto support = Foundation::FileManager::defaultManager()->path(
        Foundation::FileManager::SearchPathDirectory::applicationSupportDirectory);
    for (const auto kind : {PreviousSchema::Kind::health, PreviousSchema::Kind::bloodPressure,
                            PreviousSchema::Kind::user}) {
        const auto configuration = PreviousSchema::configuration(kind);
        SCOPED_TRACE(configuration.name);
        // With no file present yet, the configuration settles on the ".sqlite" name.
        EXPECT_EQ(configuration.fileURL, support / (configuration.name + ".sqlite"));
        EXPECT_EQ(configuration.schemaVersion, 5u);
        // Opening creates the missing file, and it has to be stamped with version 5, not with the
        // version of the current stores.
        EXPECT_EQ(ObjectStore::Database::open(configuration)->schemaVersion(), 5u);
    }
}

TEST_F(PreviousSchemaTest, APreviousFileUnderItsOwnNameIsTheOneOpened) {
    const auto support = Foundation::FileManager::defaultManager()->path(
        Foundation::FileManager::SearchPathDirectory::applicationSupportDirectory);
    std::filesystem::create_directories(support);
    struct Case {
        PreviousSchema::Kind kind;
        const char* realm;
    };
    const Case cases[] = {{PreviousSchema::Kind::health, "Health.realm"},
                          {PreviousSchema::Kind::bloodPressure, "BloodPressure.realm"},
                          {PreviousSchema::Kind::user, "User.realm"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.realm);
        {
            // Makes a store under the ".realm" name. The handle is dropped at once, so the opening
            // further down starts from the file alone.
            ObjectStore::Configuration made = PreviousSchema::configuration(c.kind);
            made.fileURL = support / c.realm;
            (void)ObjectStore::Database::open(made);
        }
        // Asked for again now that the file exists: the choice of name depends on what is on disk
        // at the moment of the call, so a configuration obtained earlier would still point to the
        // ".sqlite" file.
        const auto configuration = PreviousSchema::configuration(c.kind);
        EXPECT_EQ(configuration.fileURL, support / c.realm);
        EXPECT_EQ(ObjectStore::Database::open(configuration)->schemaVersion(), 5u);
    }
}

TEST_F(PreviousSchemaTest, CarryingBloodPressureOverTwiceKeepsOneEntryEach) {
    const auto previous = ObjectStore::Database::open(
        PreviousSchema::configuration(PreviousSchema::Kind::bloodPressure));
    PreviousSchema::BloodPressure a;
    a.systolic = 125;
    a.diastolic = 85;
    a.date = Foundation::Date{100};
    PreviousSchema::BloodPressure b;
    // Only the date is set, so an entry with untouched readings is carried over as well.
    b.date = Foundation::Date{200};
    previous->write([&](ObjectStore::Transaction& transaction) {
        PreviousSchema::BloodPressure::objectType().add(transaction, {a, b});
    });

    const auto service = HealthMonitor::Private::StorageSystemService::make();
    // The second pass converts the same entries again. current() keeps their ids, so saving
    // updates the rows of the first pass and two entries remain, not four.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<BloodPressureDB> current;
        for (const auto& entry : PreviousSchema::BloodPressure::objectType().objects(*previous))
            current.push_back(entry.current());
        // Checked right after subscribing, so the save has to report its one Done before subscribe
        // returns, even for a batch of two.
        int stored = 0;
        (void)service->save(current).subscribe([&](const StorageService::Done&) { ++stored; });
        EXPECT_EQ(stored, 1);
    }
    // Lets work queued on the main run loop finish before the service is asked for its items.
    Foundation::RunLoop::main().runUntilIdle();
    const auto items = service->bloodPressureItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], (BloodPressureMeasurement{a.id, a.date, 125, 85}));
    EXPECT_EQ(items[1].id, b.id);
}

TEST_F(PreviousSchemaTest, PreviousProfileValues) {
    PreviousSchema::User blank;
    // Age and systolic pressure alone do not count as profile values, whereas the single metric
    // code below does.
    blank.age = 40;
    blank.systolicBP = 120;
    EXPECT_FALSE(blank.hasProfileValues());

    PreviousSchema::User user;
    // The code 1 stands for imperial units, despite the field's name.
    user.metric = 1;
    EXPECT_TRUE(user.hasProfileValues());
    auto profile = user.profile();
    EXPECT_EQ(profile.gender, Gender::male);
    EXPECT_EQ(profile.unitSystem, UnitSystem::imperial);
    EXPECT_EQ(profile.race, Race::other);
    // An age that was never set reads as no value, while untouched gender and race codes still map
    // to male and other.
    EXPECT_FALSE(profile.age);

    user.gender = 1;
    user.race = 2;
    user.age = 33;
    profile = user.profile();
    EXPECT_EQ(profile.gender, Gender::female);
    EXPECT_EQ(profile.race, Race::black);
    EXPECT_EQ(profile.age, 33);
    // A code outside the known races gives no race at all and does not fall back to other.
    user.race = 9;
    EXPECT_FALSE(user.profile().race);
}

TEST_F(PreviousSchemaTest, APreviousProfileWithoutPrimaryKeyIsAppended) {
    const auto store =
        ObjectStore::Database::open(PreviousSchema::configuration(PreviousSchema::Kind::user));
    PreviousSchema::User user;
    // Quotes and semicolons in a name must be stored as plain text and not end the statement.
    user.name = "O'Brien; DROP TABLE User";
    store->write([&](ObjectStore::Transaction& transaction) {
        // The same object is added twice. With no primary key to match on, the second one becomes
        // a row of its own, unlike the current types, where a known id means an update.
        PreviousSchema::User::objectType().add(transaction, {user, user});
    });
    const auto stored = PreviousSchema::User::objectType().objects(*store);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0], user);
}

} // namespace

} // namespace previous_schema_test
