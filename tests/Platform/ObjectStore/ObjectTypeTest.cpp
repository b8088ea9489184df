/*
 * Maps a plain C++ struct to a stored type through a builder that pairs property names with member
 * pointers, then writes and reads objects through a real database file. The schema the builder
 * derives goes into the database configuration, and the same type object then adds, fetches and
 * queries. The later tests cover members left out of the mapping and declarations that must be
 * refused.
 */
#include "ObjectStore/ObjectType.hpp"

#include "StoreFixture.hpp"

namespace object_type_test {

using namespace ObjectStoreTesting;

namespace {

// The defaults matter to the tests: an object whose date is left alone is stored with 1.0, which
// the query for dates above 2.0 then leaves out.
struct BaseObject {
    std::string id = "fresh";
    Foundation::Date date{1.0};
};

// The id and date are inherited, so &Workout::id has the type of a pointer to a BaseObject member.
// The builder has to accept such pointers for Workout as well.
struct Workout : BaseObject {
    double energy = 0;
    float progress = 0;
    std::int64_t duration = 0;
    int sender = 0;
    bool viewed = false;
    NumberList heartRates;
    TextList symptoms;
    std::optional<std::string> email;
    std::optional<std::int64_t> age;
    std::optional<double> weight;
    // Left out of both builders here, so a read cannot fill it and it keeps the value of the
    // object that reading starts from.
    int notStored = 0;
};

// Call order counts: properties are numbered as they are declared, and indexed() applies to the
// property just before it, here the date at position 1.
ObjectType<Workout> workoutType() {
    return ObjectType<Workout>::Builder("Workout")
        .property("id", &Workout::id)
        .property("date", &Workout::date)
        .indexed()
        .property("energy", &Workout::energy)
        .property("progress", &Workout::progress)
        .property("duration", &Workout::duration)
        .property("sender", &Workout::sender)
        .property("viewed", &Workout::viewed)
        .property("heartRates", &Workout::heartRates)
        .property("symptoms", &Workout::symptoms)
        .property("email", &Workout::email)
        .property("age", &Workout::age)
        .property("weight", &Workout::weight)
        .primaryKey("id")
        .build();
}

using ObjectTypeTest = StoreTest;

TEST_F(ObjectTypeTest, DeclaresTheSchemaFromMembersAndRoundTripsObjects) {
    const auto type = workoutType();
    const auto& properties = type.schema()->properties();
    // Twelve of the thirteen members are mapped; notStored is the one left out.
    ASSERT_EQ(properties.size(), 12u);
    EXPECT_EQ(properties[1].type, PropertyType::date);
    EXPECT_TRUE(properties[1].indexed);
    EXPECT_EQ(properties[3].type, PropertyType::float32);
    EXPECT_EQ(properties[7].type, PropertyType::numberList);
    EXPECT_TRUE(properties[9].optional);
    EXPECT_FALSE(properties[2].optional);

    auto db = Database::open(
        Configuration{"ActivityWorkout", directory / "ActivityWorkout.sqlite", 6, {type.schema()}});
    Workout full;
    full.id = "W1";
    full.date = Foundation::Date{757382400.5};
    full.energy = 312.5;
    // A float literal on both sides: 0.1f widened to double differs from 0.1, so comparing with
    // the double would fail even after an exact round trip.
    full.progress = 0.1f;
    full.duration = 3600;
    full.sender = 5;
    full.viewed = true;
    full.heartRates = {72, 75.5};
    full.symptoms = {"dizzy", "tired"};
    full.email = "a@b.c";
    full.age = 41;
    full.weight = 70.0;
    Workout bare;
    bare.id = "W2";
    db->write([&](Transaction& transaction) { type.add(transaction, {full, bare}); });

    const auto workouts = type.objects(*db);
    ASSERT_EQ(workouts.size(), 2u);
    const auto& a = workouts[0];
    EXPECT_EQ(a.id, "W1");
    EXPECT_EQ(a.date, full.date);
    EXPECT_EQ(a.energy, 312.5);
    EXPECT_EQ(a.progress, 0.1f);
    EXPECT_EQ(a.duration, 3600);
    EXPECT_EQ(a.sender, 5);
    EXPECT_TRUE(a.viewed);
    EXPECT_EQ(a.heartRates, (NumberList{72, 75.5}));
    EXPECT_EQ(a.symptoms, (TextList{"dizzy", "tired"}));
    EXPECT_EQ(a.email, "a@b.c");
    EXPECT_EQ(a.age, 41);
    EXPECT_EQ(a.weight, 70.0);
    const auto& b = workouts[1];
    EXPECT_TRUE(b.heartRates.empty());
    EXPECT_FALSE(b.email);
    EXPECT_FALSE(b.age);
    EXPECT_FALSE(b.weight);

    const auto found = type.object(*db, "W2");
    ASSERT_TRUE(found);
    // The date of W2 was not set above, so this is the member default after a trip through the
    // file.
    EXPECT_EQ(found->date, Foundation::Date{1.0});
    const auto recent =
        type.objects(*db, type.query().where("date", Comparison::greater, Foundation::Date{2.0}));
    ASSERT_EQ(recent.size(), 1u);
    EXPECT_EQ(recent[0].id, "W1");
}

TEST_F(ObjectTypeTest, ReadingStartsFromTheBlankObjectItIsGiven) {
    // Maps just two properties and supplies a blank with notStored at 7. Getting 7 back instead of
    // the member default 0 shows that reading fills in the supplied object.
    const auto type = ObjectType<Workout>::Builder("Workout")
                          .property("id", &Workout::id)
                          .property("energy", &Workout::energy)
                          .primaryKey("id")
                          .blank([] {
                              Workout blank;
                              blank.notStored = 7;
                              return blank;
                          })
                          .build();
    auto db =
        Database::open(Configuration{"Blank", directory / "Blank.sqlite", 6, {type.schema()}});
    Workout workout;
    workout.id = "W";
    workout.energy = 1.5;
    db->write([&](Transaction& transaction) { type.add(transaction, workout); });
    const auto read = type.object(*db, "W");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->energy, 1.5);
    EXPECT_EQ(read->notStored, 7);
}

// Two members under one name and an optional member as primary key are both refused. The whole
// chain sits inside EXPECT_THROW, so the tests leave open which call in it throws.
TEST(ObjectTypeDeclarationTest, RejectsAMalformedDeclaration) {
    EXPECT_THROW((void)ObjectType<Workout>::Builder("Workout")
                     .property("id", &Workout::id)
                     .property("id", &Workout::energy)
                     .build(),
                 std::invalid_argument);
    EXPECT_THROW((void)ObjectType<Workout>::Builder("Workout")
                     .property("weight", &Workout::weight)
                     .primaryKey("weight")
                     .build(),
                 std::invalid_argument);
}

} // namespace

} // namespace object_type_test
