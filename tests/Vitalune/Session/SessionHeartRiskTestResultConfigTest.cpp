#include "Vitalune/Services/Session/SessionHeartRiskTestResultConfig.hpp"

#include "Foundation/Process.hpp"
#include "Rx/DisposeBag.hpp"

#include <gtest/gtest.h>

using Foundation::Date;
using Foundation::Process;
using Foundation::UserDefaults;

namespace {

class SessionHeartRiskTestResultConfigTest : public ::testing::Test {
protected:
    void SetUp() override { Process::launch(); }
    void TearDown() override { Process::terminate(); }

    void collect(const std::shared_ptr<SessionHeartRiskTestResultConfig>& config) {
        config->savedSubject.subscribe([this](const HeartRiskTestResult& r) { received.push_back(r); })
            .disposed(bag);
    }

    std::vector<HeartRiskTestResult> received;
    Rx::DisposeBag bag;
};

const VitaluneRisk::UserParameters woman{
    Gender::female, Race::southAsian, 52, {190, 45, 135, true, SmokerStatus::former, false}};

TEST_F(SessionHeartRiskTestResultConfigTest, NothingIsPublishedBeforeTheFirstTest) {
    const auto config = SessionHeartRiskTestResultConfig::make();
    collect(config);
    EXPECT_TRUE(received.empty());
    EXPECT_FALSE(config->heartRiskTestResult().has_value());
}

TEST_F(SessionHeartRiskTestResultConfigTest, SaveWritesEveryKeyBeforePublishingOnce) {
    const auto config = SessionHeartRiskTestResultConfig::make();
    collect(config);
    const Date date{800000000};
    config->save(woman, {{1, "a", ""}, {2, "b", ""}, {3, "c", ""}}, 2, true, false, date,
                 {12.5, 1.25, 80, 15.6});
    ASSERT_EQ(received.size(), 1u);
    const auto& r = received[0];
    EXPECT_EQ(r.date, date);
    EXPECT_EQ(r.riskFactorCount, 3);
    EXPECT_EQ(r.userRiskPercentage, 12.5);
    EXPECT_EQ(r.optimalRiskPercentage, 1.25);
    EXPECT_EQ(r.ignoreQuestionNumbers, 2);
    EXPECT_EQ(r.userParameters.gender, Gender::female);
    EXPECT_EQ(r.userParameters.race, Race::southAsian);
    EXPECT_EQ(r.userParameters.age, 52);
    EXPECT_EQ(r.userParameters.clinicData, woman.clinicData);
    EXPECT_TRUE(r.skippedCholesterolStep);
    EXPECT_FALSE(r.skippedSystolicStep);
    const auto defaults = UserDefaults::standard();
    EXPECT_EQ(defaults->optionalInt("gender"), 1);
    EXPECT_EQ(defaults->optionalInt("race"), 4);
    EXPECT_EQ(defaults->optionalInt("smokerStatus"), 2);
}

TEST_F(SessionHeartRiskTestResultConfigTest, EverySavePublishesOneNewResultEvenAtTheSameDate) {
    const auto config = SessionHeartRiskTestResultConfig::make();
    collect(config);
    const Date date{800000000};
    config->save(woman, {}, 0, false, false, date, {12.5, 1.25, 80, 15.6});
    config->save(woman, {{1, "a", ""}}, 1, false, true, date, {20, 2, 70, 15.6});
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1].date, date);
    EXPECT_EQ(received[1].riskFactorCount, 1);
    EXPECT_EQ(received[1].userRiskPercentage, 20);
    EXPECT_TRUE(received[1].skippedSystolicStep);
    EXPECT_EQ(config->heartRiskTestResult()->userRiskPercentage, 20);
    config->save(woman, {{1, "a", ""}}, 1, false, true, date, {20, 2, 70, 15.6});
    EXPECT_EQ(received.size(), 3u) << "an unchanged result saved again is still a new test";
}

TEST_F(SessionHeartRiskTestResultConfigTest, AStoredResultIsPublishedAtOnceAfterRelaunch) {
    SessionHeartRiskTestResultConfig::make()->save(woman, {}, 0, false, false, Date{800000000},
                                                   {3, 1, 70, 4.2});
    Process::relaunch();
    const auto config = SessionHeartRiskTestResultConfig::make();
    collect(config);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].userParameters.race, Race::southAsian);
    ASSERT_TRUE(config->heartRiskTestResult().has_value());
}

TEST_F(SessionHeartRiskTestResultConfigTest, ForeignOrPartialValuesReadWithDefaults) {
    const auto defaults = UserDefaults::standard();
    struct Case {
        const char* name;
        std::function<void()> write;
        std::function<void(const HeartRiskTestResult&)> check;
    };
    const Case cases[] = {
        {"gender 0 is male", [&] { defaults->set(std::int64_t{0}, "gender"); },
         [](const auto& r) { EXPECT_EQ(r.userParameters.gender, Gender::male); }},
        {"race 9 is white", [&] { defaults->set(std::int64_t{9}, "race"); },
         [](const auto& r) { EXPECT_EQ(r.userParameters.race, Race::white); }},
        {"no race is black", [&] { defaults->removeObject("race"); },
         [](const auto& r) { EXPECT_EQ(r.userParameters.race, Race::black); }},
        {"smoker status 5 is yes", [&] { defaults->set(std::int64_t{5}, "smokerStatus"); },
         [](const auto& r) { EXPECT_EQ(r.userParameters.clinicData.smokerStatus, SmokerStatus::yes); }},
        {"a text age reads 0", [&] { defaults->set("52", "age"); },
         [](const auto& r) { EXPECT_EQ(r.userParameters.age, 0); }},
    };
    const auto config = SessionHeartRiskTestResultConfig::make();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.write();
        c.check(config->readStoredResult());
    }
}

} // namespace
