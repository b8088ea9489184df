/*
 * Checks that HMHealthMonitor values turn into their HealthMonitor counterparts and that those
 * carry the right keys and texts. Measure states pass through MeasureState::from, which for
 * finished states also works out an interval count and a reason to retake, and that reason then
 * supplies the sentence shown. Records travel both ways, through engineRecord and
 * healthVariability, and lose only what the round trip is meant to drop. Tables of named cases
 * drive the larger tests, with SCOPED_TRACE telling which row failed.
 */
#include "Vitalune/Services/HealthMonitor/HealthMonitor+InterpretationType.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+MeasureState.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+RetakeReason.hpp"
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
    // The rates belong to the intervals: 60000 / 800 ms is 75 and 60000 / 810 ms is about 74.1
    // beats a minute.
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

TEST(HealthMonitorMirrorsTest, FinishedStatesCarryTheIntervalCountAndTheRetakeReason) {
    using Reason = HealthMonitor::RetakeReason;
    using Count = HealthVariability::IntervalCount;
    // Starts from one full payload, so that the rows built with it differ only in pulse quality
    // and interval cleaning.
    const auto engine = [](HMHealthMonitor::PulseQuality pulse,
                           HMHealthMonitor::IntervalCleaning cleaning) {
        EngineState::Progress p{{800, 810}, {75, 74.1}, 74.5};
        p.pulse = pulse;
        p.cleaning = std::move(cleaning);
        return p;
    };
    // The engine's finished state of a pulse slower than the slowest measured: no lists.
    const auto slow = [](HMHealthMonitor::PulseQuality pulse, double rate) {
        EngineState::Progress p;
        p.pulse = pulse;
        // The table passes a weak pulse along with the rate of 37.6, yet expects Reason::slow and
        // not weakPulse: a slow rate is reported ahead of a poor signal.
        p.slowRate = rate;
        return p;
    };
    // A default PulseQuality counts as good: paired with the kept cleaning it gives no reason to
    // retake.
    const HMHealthMonitor::PulseQuality good{};
    HMHealthMonitor::PulseQuality weak{};
    weak.quality = 0.2;
    weak.reliable = false;
    // Quality is set to 0.9 although the pulse is marked unreliable, so the expected reason can
    // only come from the contradiction and not from a weak signal.
    auto contradicted = good;
    contradicted.quality = 0.9;
    contradicted.fundamentalRatio = 2; // counted at half the trace's rhythm: beats lost
    contradicted.rateContradicted = true;
    contradicted.reliable = false;
    // Only the beats' shapes contradict the rate: a diastolic wave counted as a beat.
    auto countedTwice = good;
    // Unlike the case before, fundamentalRatio keeps its default and gentleness is set instead;
    // that turns the outcome from rateContradicted into countedTwice.
    countedTwice.quality = 0.9;
    countedTwice.gentleness = 0.4;
    countedTwice.rateContradicted = true;
    countedTwice.reliable = false;
    // Both faults at once settle the precedence: the expected reason is weakPulse, so the
    // contradicted rate is not mentioned when the signal itself is poor.
    auto weakAndContradicted = weak;
    weakAndContradicted.rateContradicted = true;
    // Leaving out 13 of 100 intervals gives a count but no reason, while the 42 of 100 in the next
    // value, which comes with a message, gives intervalsSpoiled.
    const HMHealthMonitor::IntervalCleaning kept{100, 13, ""};
    const HMHealthMonitor::IntervalCleaning spoiled{
        100, 42, "the finger moved or the pulse was lost for too long: 42 of 100 intervals were spoiled"};
    // The closing true marks the two rates. Nothing was left out, so the count is 50 and 0, and
    // the 13 in the message reaches neither the count nor the reason.
    const HMHealthMonitor::IntervalCleaning twoRates{
        50, 0, "the beats were counted at two rates, one twice the other: 13 of 50 intervals at the slower",
        true};
    struct Case {
        const char* name;
        EngineState engine;
        std::optional<Count> count;
        std::optional<Reason> reason;
    };
    // An empty cleaning gives no count at all, which differs from {100, 0, ""}, where 100
    // intervals were looked at and none was left out. The row still measuring feeds a weak pulse
    // and spoiled intervals into a progress state and expects neither count nor reason, since both
    // are worked out for finished states only.
    const Case cases[] = {
        {"kept", EngineState::finished(engine(good, kept)), Count{100, 13}, std::nullopt},
        {"nothing left out", EngineState::finished(engine(good, {100, 0, ""})), Count{100, 0},
         std::nullopt},
        {"spoiled", EngineState::finished(engine(good, spoiled)), Count{100, 42},
         Reason{Reason::Case::intervalsSpoiled, 100, 42}},
        {"rate contradicted", EngineState::finished(engine(contradicted, {})), std::nullopt,
         Reason{Reason::Case::rateContradicted}},
        {"counted twice", EngineState::finished(engine(countedTwice, {})), std::nullopt,
         Reason{Reason::Case::countedTwice}},
        {"two rates", EngineState::finished(engine(good, twoRates)), Count{50, 0},
         Reason{Reason::Case::twoRates}},
        {"weak pulse", EngineState::finished(engine(weak, {})), std::nullopt,
         Reason{Reason::Case::weakPulse}},
        {"weak and contradicted", EngineState::finished(engine(weakAndContradicted, {})),
         std::nullopt, Reason{Reason::Case::weakPulse}},
        {"still measuring", EngineState::progress(engine(weak, spoiled)), std::nullopt,
         std::nullopt},
        {"slower than 40 bpm", EngineState::finished(slow(weak, 37.6)), std::nullopt,
         Reason::slow(37.6)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto state = MeasureState::from(c.engine);
        // Stops here when there is no payload, because the two checks that follow dereference it.
        ASSERT_TRUE(state.progressPayload());
        EXPECT_EQ(state.progressPayload()->intervalCount, c.count);
        EXPECT_EQ(state.progressPayload()->retakeReason, c.reason);
    }
}

// The descriptions are read inside a launched process with console echo turned off; the other
// tests here are plain TEST and launch nothing themselves.
class RetakeReasonTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
    }
    void TearDown() override { Foundation::Process::terminate(); }
};

TEST_F(RetakeReasonTextsTest, EachReasonSaysWhyInEnglishWithItsCounts) {
    using Reason = HealthMonitor::RetakeReason;
    struct Case {
        Reason reason;
        const char* text;
    };
    // The reason takes the total first and the spoiled number second, whereas the sentence says
    // them the other way round: 100, 42 reads "42 of 100". A slow rate is shown as a whole number,
    // 35.4 as 35, and the 5 given to cameraSilent does not appear in its text.
    const Case cases[] = {
        {{Reason::Case::intervalsSpoiled, 100, 42},
         "Your finger moved or your pulse was lost for too long: 42 of 100 beat intervals were "
         "spoiled. Keep your fingertip still on the lens and try again."},
        {{Reason::Case::rateContradicted},
         "The counted heart rate does not match the rhythm of your pulse, so beats were missed. "
         "Cover the lens and the flash with your fingertip, keep it still and try again."},
        {{Reason::Case::countedTwice},
         "The second, softer wave of each heartbeat was counted as a beat of its own, so the heart "
         "rate came out twice too high. Keep your fingertip still on the lens and the flash and "
         "try again."},
        {{Reason::Case::twoRates},
         "Your pulse was counted at two rates, one twice the other, so your heart rate could not "
         "be told. Keep your fingertip still on the lens and the flash and try again."},
        {{Reason::Case::weakPulse}, "The signal was too weak for an accurate result."},
        {Reason::slow(35.4),
         "Your pulse (about 35 bpm) is slower than 40 beats a minute, the slowest this measures. "
         "The camera cannot take a measurement of it."},
        {Reason::cameraSilent(5),
         "The camera stopped sending pictures before the measurement was done. Try again."},
    };
    for (const auto& c : cases) {
        // The key of the reason's kind names the failing row, as these rows have no name of their
        // own.
        SCOPED_TRACE(Reason::descriptionKey(c.reason.kind));
        EXPECT_EQ(c.reason.description(), c.text);
    }
}

// Cases are compared by enumerator and not by number, so the test holds even if the two enums list
// their cases in different orders.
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
    // The order of the rows is part of the test: row i must be entry i of allInterpretationTypes
    // and number i of the engine's enum, so a new type needs the same position in all three. An
    // empty string stands for no title or no icon; avrr, for instance, has a title only, and
    // relativeFrequency has neither.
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
    // Checked before the loop, which uses one index for both lists; a shorter
    // allInterpretationTypes would otherwise be read past its end.
    ASSERT_EQ(std::size(cases), HealthMonitor::allInterpretationTypes.size());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(HealthMonitor::name(c.type));
        EXPECT_EQ(HealthMonitor::allInterpretationTypes[i], c.type) << "case order";
        // For example bpm, in row 1, must convert to the engine case whose value is 1.
        EXPECT_EQ(static_cast<int>(HealthMonitor::engineType(c.type)), static_cast<int>(i));
        // EXPECT_STREQ compares characters and tells null from empty, so a type without a title
        // has to return an empty string and not a null pointer.
        EXPECT_STREQ(HealthMonitor::titleKey(c.type), c.titleKey);
        EXPECT_STREQ(HealthMonitor::iconName(c.type), c.icon);
        if (std::string(c.titleKey).empty()) {
            EXPECT_EQ(HealthMonitor::title(c.type), "");
        }
        if (std::string(c.icon).empty()) {
            // The returned pointer is dereferenced, so even a type without an icon must give an
            // image object; only the cgImage inside it is null.
            EXPECT_EQ(HealthMonitor::icon(c.type)->cgImage(), nullptr) << "an empty image";
        }
    }
}

TEST(HealthMonitorMirrorsTest, MeasureStatesHaveTheirStatusAndTipKeys) {
    using C = MeasureState::Case;
    using Keys = std::vector<std::string>;
    // Copies the C strings into std::string, so that the lists are compared by content and order
    // instead of by pointer.
    const auto keys = [](C kind) {
        Keys out;
        for (const auto* key : MeasureState::tipKeys(kind))
            out.emplace_back(key);
        return out;
    };
    // Expected for detecting and progress alike: the tips stay the same when measuring begins, and
    // only the title changes.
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
    // Set to true so that dropping it shows; false is also the value expected after the round trip
    // and would prove nothing. The .25 of the date is a whole number of milliseconds that a double
    // holds exactly, so the date comes back unchanged.
    record.isSyncedWithBack = true;
    const auto engine = engineRecord(record);
    EXPECT_EQ(engine.id, "m1");
    EXPECT_EQ(engine.date, record.date);
    EXPECT_EQ(engine.spectral, record.spectral);
    auto expected = record;
    expected.isSyncedWithBack = false;
    EXPECT_EQ(healthVariability(engine), expected);

    auto fine = engine;
    // The extra 0.9 ms is cut off, not rounded up: .2509 becomes .250 and not .251.
    fine.date = Foundation::Date{740000000.2509};
    EXPECT_EQ(healthVariability(fine).date, Foundation::Date{740000000.25})
        << "cut to the millisecond the server keeps";

    auto broken = engine;
    // One NaN among the key values is enough for the whole record to be refused.
    broken.statistical.rmssd = std::nan("");
    EXPECT_TRUE(hasFiniteKeyValues(engine));
    EXPECT_FALSE(hasFiniteKeyValues(broken));
}

} // namespace HealthMonitorMirrorsTesting
