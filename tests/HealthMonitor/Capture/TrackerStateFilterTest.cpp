/*
 * Replays short series of measuring states through the filter in front of the state stream and
 * counts what passes. The filter is a static function of the previous and the current state, so
 * the helper has to carry the previous one along.
 */
#include "HealthMonitor/Capture/HMHealthMonitor+Private+Tracker.hpp"

#include <gtest/gtest.h>

using HMHealthMonitor::MeasureState;
using HMHealthMonitor::Private::TrackerService;

namespace {

// How many of `states` a subscriber of the state stream receives.
int delivered(const std::vector<MeasureState>& states) {
    int count = 0;
    // Empty before the first state, which passes even when it is of a kind whose repeats are
    // dropped.
    std::optional<MeasureState> previous;
    for (const auto& state : states) {
        count += TrackerService::passesStateFilter(previous, state);
        // Updated for dropped states as well, so each state is compared with its direct
        // predecessor, not with the last one delivered.
        previous = state;
    }
    return count;
}

// Repeats of motion and of an equal finished result are dropped, while noFinger and calibrating
// pass each time.
TEST(TrackerStateFilterTest, RepeatedStatesTable) {
    const auto finished = MeasureState::finished({{800}, {800}, 75});
    struct Case { const char* name; std::vector<MeasureState> states; int delivered; };
    const Case cases[] = {
        {"noFinger x3", {MeasureState::noFinger(), MeasureState::noFinger(), MeasureState::noFinger()}, 3},
        {"motion x3", {MeasureState::motion(), MeasureState::motion(), MeasureState::motion()}, 1},
        {"motion, noFinger, motion", {MeasureState::motion(), MeasureState::noFinger(), MeasureState::motion()}, 3},
        {"finished x2", {finished, finished}, 1},
        {"calibrating x2", {MeasureState::calibrating(), MeasureState::calibrating()}, 2},
        {"detecting with other values", {MeasureState::detecting(800, 75), MeasureState::detecting(810, 74)}, 2},
        {"progress x2", {MeasureState::progress({{1}, {1}, 60}), MeasureState::progress({{1, 2}, {1, 2}, 60})}, 2},
        {"first state of any case", {MeasureState::motion()}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(delivered(c.states), c.delivered);
    }
}

} // namespace
