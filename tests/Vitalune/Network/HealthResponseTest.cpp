/*
 * Checks how an entry of three optional records chooses its date and how it is written to and read
 * from JSON. The fixture launches a process whose clock stands still until the run loop is
 * advanced, which lets dates be compared with now exactly.
 */
#include "Vitalune/Models/Storage/HealthResponse.hpp"

#include "TestMeasurements.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "HealthMonitor/Analysis/HMHealthMonitor+DecodingError.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace {

class HealthResponseTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }
};

TEST_F(HealthResponseTest, DateComesFromTheFirstPresentMemberElseNowReadAnew) {
    const BloodPressureMeasurement pressure{"b1", Foundation::Date{9 * 3600.0}, 120, 80};
    const HealthResponse both{testMeasurement("m1", 10 * 3600.0), pressure, std::nullopt};
    const HealthResponse wrist{std::nullopt, std::nullopt, PulseWrist{"w", Foundation::Date{7.0}}};
    const HealthResponse empty;

    // Member order decides, not time: the measurement of 10 h wins over the pressure reading of 9
    // h.
    EXPECT_EQ(both.date(), Foundation::Date{10 * 3600.0});
    EXPECT_EQ((HealthResponse{std::nullopt, pressure, std::nullopt}.date()), pressure.date);
    EXPECT_EQ(wrist.date(), Foundation::Date{7.0});
    const auto first = empty.date();
    EXPECT_EQ(first, Foundation::Date::now());
    // Moving the clock shows that an empty entry asks for the time on each call and doesn't keep
    // the time of its creation.
    Foundation::RunLoop::main().advance(5);
    EXPECT_EQ(empty.date(), first.addingTimeInterval(5));
}

TEST_F(HealthResponseTest, NullOrMissingMembersReadAsAbsentAndABadMemberFailsTheEntry) {
    const BloodPressureMeasurement pressure{"b1", Foundation::Date{9 * 3600.0}, 120, 80};
    Json written = HealthResponse{std::nullopt, pressure, std::nullopt};

    EXPECT_EQ(written.size(), 1u) << "absent members are left out, never null";
    EXPECT_EQ(written.get<HealthResponse>(),
              (HealthResponse{std::nullopt, pressure, std::nullopt}));
    EXPECT_EQ(Json::parse(R"({"bloodPressure":null})").get<HealthResponse>(), HealthResponse{});
    EXPECT_EQ(Json::object().get<HealthResponse>(), HealthResponse{});
    // A member that is present but lacks its date throws; it isn't treated as absent.
    EXPECT_THROW((void)Json::parse(R"({"pulseWrist":{"id":"w"}})").get<HealthResponse>(),
                 HMHealthMonitor::DecodingError);
    EXPECT_NE((HealthResponse{std::nullopt, pressure, std::nullopt}),
              (HealthResponse{testMeasurement("m1", 0), pressure, std::nullopt}));
}

} // namespace
