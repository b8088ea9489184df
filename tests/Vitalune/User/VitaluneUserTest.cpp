/*
 * Covers the profile model on its own and its conversion to and from the stored object. The first
 * tests compute norms, age groups and comment ids from a profile held in memory. The later ones
 * follow a value from storage code to optional field and back through overlay(), where an absent
 * field generally keeps the stored value but an absent identity clears it.
 */
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Services/Storage/UserStorageObject.hpp"

#include "Foundation/Process.hpp"

#include <gtest/gtest.h>

namespace {

VitaluneUser person(std::optional<Gender> gender, std::optional<std::int64_t> age) {
    VitaluneUser user;
    user.gender = gender;
    user.age = age;
    return user;
}

// The upper age of a band belongs to it: a male of 25 has norm 86.5, one of 26 has 66.0. Pulse and
// HRV bands do not change together, as that same step leaves the male pulse range at 49 to 81.
// Without a gender or an age the results are zeros, while ages 0 and -3 get the values of the
// youngest band.
TEST(VitaluneUserTest, RestingPulseAndHrvNormsFollowGenderAndAgeBands) {
    struct Case {
        std::optional<Gender> gender;
        std::optional<std::int64_t> age;
        std::pair<int, int> pulse;
        double norm;
        std::pair<int, int> hrvRange;
    };
    // In these rows the upper end of the HRV range is the norm rounded up: 32.1 gives 33, and 66.0
    // stays 66. Norms need not fall with age, as the male one rises from 30.6 at 75 to 33.1 at 76.
    const Case cases[] = {
        {std::nullopt, 30, {0, 0}, 0, {0, 0}},
        {Gender::male, std::nullopt, {0, 0}, 0, {0, 0}},
        {Gender::male, 25, {49, 81}, 86.5, {19, 87}},
        {Gender::male, 26, {49, 81}, 66.0, {14, 66}},
        {Gender::female, 25, {54, 84}, 68.7, {15, 69}},
        {Gender::female, 26, {54, 82}, 55.7, {12, 56}},
        {Gender::male, 65, {51, 81}, 32.1, {7, 33}},
        {Gender::male, 66, {50, 79}, 30.6, {6, 31}},
        {Gender::male, 75, {50, 79}, 30.6, {6, 31}},
        {Gender::male, 76, {50, 79}, 33.1, {7, 34}},
        {Gender::female, 76, {54, 84}, 25.5, {5, 26}},
        {Gender::female, 0, {54, 84}, 68.7, {15, 69}},
        {Gender::male, -3, {49, 81}, 86.5, {19, 87}},
    };
    for (const auto& c : cases) {
        // A missing age is shown as -999, a number no row uses.
        SCOPED_TRACE(::testing::Message() << "age " << c.age.value_or(-999));
        const auto user = person(c.gender, c.age);
        EXPECT_EQ(user.normalRestingPulseRange(), c.pulse);
        EXPECT_EQ(user.ageNormHrv(), c.norm);
        EXPECT_EQ(user.hrvNormRange(), c.hrvRange);
    }
}

// Groups span five years up to 59, ten years from 60 to 79, and have no upper end from 80. That
// open end is nullopt, distinct from the {0, 0} returned for a missing age. Gender plays no part.
TEST(VitaluneUserTest, AgeGroups) {
    using Group = std::pair<int, std::optional<int>>;
    EXPECT_EQ(person(std::nullopt, std::nullopt).ageGroup(), (Group{0, 0}));
    const std::pair<std::int64_t, Group> cases[] = {
        {19, {13, 19}}, {20, {20, 24}}, {59, {55, 59}},          {60, {60, 69}},
        {69, {60, 69}}, {79, {70, 79}}, {80, {80, std::nullopt}}};
    for (const auto& [age, group] : cases) {
        SCOPED_TRACE(age);
        EXPECT_EQ(person(std::nullopt, age).ageGroup(), group);
    }
}

TEST(VitaluneUserTest, ReportedCommentPaths) {
    VitaluneUser user;
    EXPECT_TRUE(user.reportedCommentIDs().empty());
    EXPECT_EQ(user.reportedCommentsCount("p1"), 0);
    // Entries are split at the dot: the id is the text after it, the count goes by the text before
    // it. So "p1" counts 2 and "c7" counts 0, although two entries end in it. An entry without a
    // dot serves as both, and empty or repeated ids are kept.
    user.reportedPathListCommentIDs =
        std::vector<std::string>{"p1.c7", "lonely", "p1.c8", "", "p2.c7"};
    EXPECT_EQ(user.reportedCommentIDs(),
              (std::vector<std::string>{"c7", "lonely", "c8", "", "c7"}));
    EXPECT_EQ(user.reportedCommentsCount("p1"), 2);
    EXPECT_EQ(user.reportedCommentsCount("lonely"), 1);
    EXPECT_EQ(user.reportedCommentsCount("c7"), 0);
}

class UserStorageObjectTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }
};

// Lists read as present and empty and clinicData as present with nothing set, whereas single
// values are absent. The avatar index is the exception: a new object already has one from 1 to 11.
TEST_F(UserStorageObjectTest, ANewObjectReadsAsAnEmptyProfile) {
    const UserStorageObject object;
    const VitaluneUser user(object);
    EXPECT_EQ(user.id, object.id);
    EXPECT_FALSE(user.unitSystem || user.gender || user.age || user.race || user.weight ||
                 user.height || user.userId || user.email || user.token);
    EXPECT_EQ(user.clinicData, VitaluneUser::ClinicData{});
    ASSERT_TRUE(user.avatarIndex);
    EXPECT_GE(*user.avatarIndex, 1);
    EXPECT_LE(*user.avatarIndex, 11);
    EXPECT_EQ(user.symptoms, std::vector<std::string>{});
    EXPECT_EQ(user.answeredListVoteIDs, std::vector<std::string>{});
}

TEST_F(UserStorageObjectTest, StoredCodesReadAsProfileValues) {
    UserStorageObject object;
    // Converts afresh on each call, so every expectation sees the assignment just before it.
    const auto read = [&] { return VitaluneUser(object); };
    object.unitSystem = 2;
    EXPECT_FALSE(read().unitSystem);
    object.unitSystem = 1;
    EXPECT_EQ(read().unitSystem, UnitSystem::metric);
    object.age = 1;
    EXPECT_EQ(read().age, 1);
    // Yes/no codes treat an unknown number differently from the enumerations: 2 reads as false
    // here, while unit system 2 and smoker status 3 read as absent.
    object.isTreatedForHypertension = 2;
    EXPECT_EQ(read().clinicData->isTreatedForHypertension, false);
    object.isDiabetes = 1;
    EXPECT_EQ(read().clinicData->isDiabetes, true);
    object.smokerStatus = 3;
    EXPECT_FALSE(read().clinicData->smokerStatus);
    object.smokerStatus = 2;
    EXPECT_EQ(read().clinicData->smokerStatus, SmokerStatus::former);
    object.gender = "Male";
    EXPECT_FALSE(read().gender);
    object.race = "eastAsia";
    EXPECT_FALSE(read().race);
    object.race = "eastAsian";
    EXPECT_EQ(read().race, Race::eastAsian);
    object.weight = "";
    EXPECT_FALSE(read().weight);
    // Zero is a real measurement here and must not be taken for a missing one.
    object.totalCholesterol = 0;
    EXPECT_EQ(read().clinicData->totalCholesterol, 0);
}

TEST_F(UserStorageObjectTest, OverlayKeepsWhatTheProfileLeavesAbsent) {
    UserStorageObject old;
    old.userId = "account";
    old.email = "a@b.c";
    old.age = 40;
    old.systolicBP = 130;
    old.isDiabetes = 1;
    old.symptoms = {"s1"};
    old.likedListPostIDs = {"p"};
    old.weight = "80.0";

    VitaluneUser user;
    user.id = "another id";
    // Clinic data merges field by field: isDiabetes goes from 1 to 0, while systolicBP, absent in
    // this block, stays 130.
    user.clinicData = VitaluneUser::ClinicData{};
    user.clinicData->isDiabetes = false;
    // An empty list is a value and clears the stored symptoms; the liked posts, left absent,
    // survive.
    user.symptoms = std::vector<std::string>{};
    user.gender = Gender::male;
    const auto object = UserStorageObject::overlay(old, user);

    EXPECT_EQ(object.id, old.id);
    EXPECT_FALSE(object.userId) << "the account identity is always written";
    EXPECT_FALSE(object.email);
    EXPECT_EQ(object.age, 40);
    EXPECT_EQ(object.systolicBP, 130);
    EXPECT_EQ(object.isDiabetes, 0);
    EXPECT_TRUE(object.symptoms.empty());
    EXPECT_EQ(object.likedListPostIDs, std::vector<std::string>{"p"});
    EXPECT_EQ(object.weight, "80.0");
    EXPECT_EQ(object.gender, "male");
    EXPECT_EQ(object.avatarIndex, old.avatarIndex);
}

TEST_F(UserStorageObjectTest, AProfileReadFromCodesSavesBackUnchanged) {
    UserStorageObject old;
    old.userId = "u";
    old.unitSystem = 0;
    old.gender = "female";
    old.age = 33;
    old.race = "white";
    old.height = "170.0";
    old.totalCholesterol = 200;
    old.hdlc = 50;
    old.isTreatedForHypertension = 0;
    old.smokerStatus = 1;
    old.reportedPathListCommentIDs = {"p.c"};
    auto again = UserStorageObject::overlay(old, VitaluneUser(old));
    // The overlay's date may differ from the old one, so it is aligned before comparing the whole
    // objects, id included.
    again.date = old.date;
    EXPECT_EQ(again, old);
}

} // namespace
