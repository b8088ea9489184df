#include "Vitalune/Services/HealthMonitor/HealthMonitor+InterpretationType.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+MeasureState.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+TrackerResponse.hpp"
#include "Vitalune/Services/HealthMonitor/HealthVariability+EngineRecord.hpp"

#include "ServiceTestSupport.hpp"

#include "UIKit/UIImage.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace HealthMonitorMirrorsTesting {

using EngineState = HMHealthMonitor::MeasureState;
using HealthMonitor::MeasureState;

TEST(HealthMonitorMirrorsTest, MeasureStatesConvertCaseByCaseWithTheirPayloads) {
    const EngineState::Progress payload{{800, 810}, {75, 74.1}, 74.5};
    struct Case {
        const char* name;
        EngineState engine;
        MeasureState expected;
    };
    const Case cases[] = {
        {"detecting", EngineState::detecting(812.5, 73), MeasureState::detecting(812.5, 73)},
        {"progress", EngineState::progress(payload),
         MeasureState::progress({{800, 810}, {75, 74.1}, 74.5})},
        {"finished", EngineState::finished(payload),
         MeasureState::finished({{800, 810}, {75, 74.1}, 74.5})},
        {"noFinger", EngineState::noFinger(), MeasureState::noFinger()},
        {"calibrating", EngineState::calibrating(), MeasureState::calibrating()},
        {"motion", EngineState::motion(), MeasureState::motion()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MeasureState::from(c.engine), c.expected);
    }
}

TEST(HealthMonitorMirrorsTest, TrackerResponsesAndTrendsConvertByName) {
    using ER = HMHealthMonitor::TrackerResponse;
    using R = HealthMonitor::TrackerResponse;
    EXPECT_EQ(HealthMonitor::trackerResponse(ER::permissionDenied), R::permissionDenied);
    EXPECT_EQ(HealthMonitor::trackerResponse(ER::permissionNotDetermined),
              R::permissionNotDetermined);
    EXPECT_EQ(HealthMonitor::trackerResponse(ER::track), R::track);
    using ET = HMHealthMonitor::TrendDirection;
    using T = HealthMonitor::TrendDirection;
    EXPECT_EQ(HealthMonitor::trendDirection(ET::noChanged), T::noChanged);
    EXPECT_EQ(HealthMonitor::trendDirection(ET::increased), T::increased);
    EXPECT_EQ(HealthMonitor::trendDirection(ET::decreased), T::decreased);
}

TEST(HealthMonitorMirrorsTest, InterpretationTypesHaveTheirTitleKeysIconsAndEngineCase) {
    using T = HealthMonitor::InterpretationType;
    struct Case {
        T type;
        const char* titleKey;
        const char* icon;
    };
    const Case cases[] = {
        {T::summary, "summary_title", "HRVResult/Tile/ico_summary_new"},
        {T::bpm, "bpm_title", "HRVResult/Tile/ico_pulse_new"},
        {T::stress, "stress_title", "HRVResult/Tile/ico_stress_new"},
        {T::energy, "energy_title", "HRVResult/Tile/ico_energy_new"},
        {T::tension, "tension_title", "HRVResult/Tile/ico_tension_new"},
        {T::healthBalance, "health_balance_title", "HRVResult/Tile/ico_balance_new"},
        {T::harmony, "harmony_title", "HRVResult/HalfPie/ico_harmony_new"},
        {T::brainBodySynthesis, "brain_body_synthesis_title", "HRVResult/HalfPie/ico_balance_new"},
        {T::avrr, "avrr_title", ""},
        {T::sdnn, "sdnn_title", ""},
        {T::rmssd, "rmssd_title", ""},
        {T::pnn50, "pnn50_title", ""},
        {T::hrv, "hrv_title", "HRVResult/Tile/ico_hrv_new"},
        {T::cv, "cv_title", ""},
        {T::respiratoryRate, "respiratory_rate_title", ""},
        {T::relativeFrequency, "", ""},
        {T::totalPower, "", ""},
        {T::lf, "", ""},
        {T::hf, "", ""},
        {T::vlf, "", ""},
    };
    ASSERT_EQ(std::size(cases), HealthMonitor::allInterpretationTypes.size());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(HealthMonitor::name(c.type));
        EXPECT_EQ(HealthMonitor::allInterpretationTypes[i], c.type) << "case order";
        EXPECT_EQ(static_cast<int>(HealthMonitor::engineType(c.type)), static_cast<int>(i));
        EXPECT_STREQ(HealthMonitor::titleKey(c.type), c.titleKey);
        EXPECT_STREQ(HealthMonitor::iconName(c.type), c.icon);
        if (std::string(c.titleKey).empty()) {
            EXPECT_EQ(HealthMonitor::title(c.type), "");
        }
        if (std::string(c.icon).empty()) {
            EXPECT_EQ(HealthMonitor::icon(c.type)->cgImage(), nullptr) << "an empty image";
        }
    }
}

TEST(HealthMonitorMirrorsTest, MeasureStatesHaveTheirStatusAndTipKeys) {
    using C = MeasureState::Case;
    using Keys = std::vector<std::string>;
    const auto keys = [](C kind) {
        Keys out;
        for (const auto* key : MeasureState::tipKeys(kind))
            out.emplace_back(key);
        return out;
    };
    const Keys working{"measurement_breathe_normally", "measurement_relax_and_stay",
                       "measurement_taking_rate_rhythm"};
    EXPECT_STREQ(MeasureState::titleKey(C::detecting), "measurement_preparing");
    EXPECT_EQ(keys(C::detecting), working);
    EXPECT_STREQ(MeasureState::titleKey(C::progress), "measurement_measuring");
    EXPECT_EQ(keys(C::progress), working);
    EXPECT_STREQ(MeasureState::titleKey(C::finished), "measurement_done");
    EXPECT_EQ(keys(C::finished), Keys{"measurement_see_what_heart_tells"});
    EXPECT_STREQ(MeasureState::titleKey(C::noFinger), "measurement_no_finger");
    EXPECT_EQ(keys(C::noFinger),
              (Keys{"measurement_place_tip_on_camera", "measurement_cover_entire_lens",
                    "measurement_place_finger_on_lens"}));
    EXPECT_STREQ(MeasureState::titleKey(C::calibrating), "measurement_calibrating");
    EXPECT_EQ(keys(C::calibrating), (Keys{"measurement_hold_comfortably",
                                          "measurement_dont_press_hard",
                                          "measurement_finding_pulse"}));
    EXPECT_STREQ(MeasureState::titleKey(C::motion), "measurement_motion_detected");
    EXPECT_EQ(keys(C::motion),
              (Keys{"measurement_try_hold_steady", "measurement_movement_warning"}));
}

TEST(HealthMonitorMirrorsTest, RecordsRoundTripThroughTheEngineExceptTheSyncFlag) {
    auto record = ServiceTesting::storedRecord("m1", Foundation::Date{740000000.25});
    record.isSyncedWithBack = true;
    const auto engine = engineRecord(record);
    EXPECT_EQ(engine.id, "m1");
    EXPECT_EQ(engine.date, record.date);
    EXPECT_EQ(engine.spectral, record.spectral);
    auto expected = record;
    expected.isSyncedWithBack = false;
    EXPECT_EQ(healthVariability(engine), expected);

    auto fine = engine;
    fine.date = Foundation::Date{740000000.2509};
    EXPECT_EQ(healthVariability(fine).date, Foundation::Date{740000000.25})
        << "cut to the millisecond the server keeps";

    auto broken = engine;
    broken.statistical.rmssd = std::nan("");
    EXPECT_TRUE(hasFiniteKeyValues(engine));
    EXPECT_FALSE(hasFiniteKeyValues(broken));
}

} // namespace HealthMonitorMirrorsTesting
