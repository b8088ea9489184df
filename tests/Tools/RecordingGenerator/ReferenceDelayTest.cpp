// The reference oximeters' delay: a display built from a known rate series and shown k seconds
// late is found k seconds late, from the rate itself and from beats timed at that rate; beats
// misread throughout give no delay; a held-back subject is judged at the median of the others'
// delays, never its own; and a window's reference read later stops at the recording's end.

#include "PulseEvaluation/PulseEvaluation.hpp"
#include "PulseEvaluation/ReferenceDelay.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace reference_delay_test {

namespace {

using PulseEvaluation::beatRate;
using PulseEvaluation::fittedDelay;
using PulseEvaluation::heldBackDelay;
using PulseEvaluation::RateSeries;

// A rate that moves as a lowered-oxygen recording's does: two slow swings of 12 and 6 bpm.
double rateAt(double t) {
    return 70 + 12 * std::sin(2 * std::numbers::pi * t / 90) +
           6 * std::sin(2 * std::numbers::pi * t / 37);
}

// The display at each of `seconds` seconds: whole bpm, showing the rate at `t(s)` seconds `delay`
// seconds late, and no reading before the first it can show.
std::vector<double> displayOf(std::size_t seconds, int delay, double (*t)(std::size_t)) {
    std::vector<double> reference(seconds, 0);
    for (std::size_t s = static_cast<std::size_t>(delay); s < seconds; ++s)
        reference[s] = std::round(rateAt(t(s - static_cast<std::size_t>(delay))));
    return reference;
}

double secondStart(std::size_t s) { return static_cast<double>(s); }
double secondMiddle(std::size_t s) { return static_cast<double>(s) + 0.5; }

TEST(ReferenceDelayTest, ShiftedReferenceGivesItsDelay) {
    for (const int k : {0, 1, 4, 7, 12, 15}) {
        // Two hands of different lengths; on one the rate is misread (tripled, as a diastolic wave
        // counted twice would) for three minutes, and the display misses ten seconds.
        RateSeries left{displayOf(600, k, secondStart), {}};
        RateSeries right{displayOf(480, k, secondStart), {}};
        for (std::size_t s = 0; s < 600; ++s) left.rate.push_back(rateAt(secondStart(s)));
        for (std::size_t s = 0; s < 480; ++s) right.rate.push_back(rateAt(secondStart(s)));
        for (std::size_t s = 100; s < 280; ++s) right.rate[s] *= 3;
        for (std::size_t s = 300; s < 310; ++s) left.reference[s] = 0;
        EXPECT_EQ(fittedDelay({left, right}), k) << "shown " << k << " s late";
    }
}

TEST(ReferenceDelayTest, BeatsOfAKnownRateGiveTheReferencesDelay) {
    // Beats timed at the rate, each interval 60 / the rate at its start; the display shows the
    // rate at the middle of each second.
    std::vector<double> beats{0.3};
    while (beats.back() < 600) beats.push_back(beats.back() + 60 / rateAt(beats.back()));
    const auto rate = beatRate(beats, 600);
    ASSERT_EQ(rate.size(), 600u);
    for (const int k : {0, 5, 7, 11}) {
        EXPECT_EQ(fittedDelay({RateSeries{displayOf(600, k, secondMiddle), rate}}), k)
            << "shown " << k << " s late";
    }
}

TEST(ReferenceDelayTest, MisreadBeatsOrNothingToCompareGiveNoDelay) {
    // Beats counted at three times the rate throughout, as on a pulse whose diastolic waves are
    // counted as beats; no display at all; no counted beats.
    RateSeries tripled{displayOf(300, 7, secondStart), {}};
    for (std::size_t s = 0; s < 300; ++s) tripled.rate.push_back(3 * rateAt(secondStart(s)));
    const RateSeries blank{std::vector<double>(300, 0), tripled.rate};
    const RateSeries uncounted{tripled.reference, std::vector<double>(300, NAN)};
    for (const auto& [what, series] : std::vector<std::pair<std::string, RateSeries>>{
             {"misread", tripled}, {"no display", blank}, {"no beats", uncounted}})
        EXPECT_EQ(fittedDelay({series}), -1) << what;
    // Fewer than three intervals in the span: no rate for that second.
    const auto sparse = beatRate({10, 11, 12}, 20);
    for (const double r : sparse) EXPECT_TRUE(std::isnan(r));
}

TEST(ReferenceDelayTest, HeldBackSubjectTakesTheMedianOfTheOthers) {
    struct Case {
        std::map<std::string, int> fitted;
        std::string held;
        int expected;
    };
    const std::map<std::string, int> six{{"a", 8}, {"b", 7}, {"c", 9},
                                         {"d", -1}, {"e", 9}, {"f", 8}};
    const Case cases[] = {
        // Others 8 9 9 8: 8.5, rounded up (with its own 7 the median would be 8).
        {six, "b", 9},
        // Others 8 7 9 8, the subject without a delay left out: 8.
        {six, "c", 8},
        // Without a delay of its own, judged at the others' 8 7 9 9 8: 8.
        {six, "d", 8},
        // Its own 15 would lift the median of 2 3 4 from 3 to 3.5.
        {{{"a", 15}, {"b", 2}, {"c", 3}, {"d", 4}}, "a", 3},
        // No other subject has a delay.
        {{{"a", 7}, {"b", -1}}, "a", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(heldBackDelay(c.fitted, c.held), c.expected) << c.held;
}

TEST(ReferenceDelayTest, WindowsReadTheReferenceLaterUntilTheEnd) {
    // A minute's trace whose display rises by 1 bpm a second from 60; windows of 20 s.
    PulseEvaluation::Trace trace;
    trace.name = "1-Left";
    trace.subject = "1";
    trace.colours.assign(60 * 30, {40, 60, 30});
    for (int s = 0; s < 60; ++s) trace.reference.push_back(60 + s);
    const auto windows = PulseEvaluation::traceWindows({trace}, 20);
    ASSERT_EQ(windows.size(), 3u);
    struct Case {
        std::size_t window;
        std::size_t delay;
        double expected; // NaN: runs past the end
    };
    const Case cases[] = {
        {0, 0, 69.5}, {0, 7, 76.5}, {0, 15, 84.5}, {1, 15, 104.5},
        {2, 0, 109.5}, {2, 1, NAN}, {2, 15, NAN},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(windows[c.window].laterReference.size(),
                  static_cast<std::size_t>(PulseEvaluation::longestDelay) + 1);
        const double later = windows[c.window].laterReference[c.delay];
        if (std::isnan(c.expected)) EXPECT_TRUE(std::isnan(later)) << c.window << " " << c.delay;
        else EXPECT_DOUBLE_EQ(later, c.expected) << c.window << " " << c.delay;
    }
    // Spread: highest less lowest second, 19 bpm in every window read in full.
    EXPECT_DOUBLE_EQ(windows[0].laterSpread[7], 19);
    EXPECT_DOUBLE_EQ(windows[0].referenceBpm, 69.5);
}

} // namespace

} // namespace reference_delay_test
