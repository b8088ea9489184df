// Every image and text key the activity cards name loads from the resources.

#include "../../Reusable/ToolkitTestSupport.hpp"
#include "../ScreenResourcesTestSupport.hpp"

namespace {

// Adds nothing to the toolkit fixture; it gives the test a suite name of its own and the set-up
// the resource lookups run under.
class DashboardActivityResourcesTest : public ToolkitViewTest {};

TEST_F(DashboardActivityResourcesTest, EveryNamedImageAndTextLoads) {
    // Names are written out by hand, so an image newly used by a card isn't covered until it is
    // added here. The array goes to the helper whole, and no count has to be kept in step.
    const char* const images[] = {
        "ActivitySleep/img_sleep_bg", "ActivitySleep/img_workout_bg",
        "ActivitySleep/ico_arrow_circle", "ActivitySleep/ico_moon",
        "ActivitySleep/ico_restorative-sleep", "ActivitySleep/ico_sleep-start",
        "ActivitySleep/ico_sleep-end", "ActivityWorkout/ico_workout",
        "ActivityWorkout/ico_kilocalories", "ActivityWorkout/ico_workout-start",
        "ActivityWorkout/ico_workout-end", "Dashboard/Activity/ico_sleep",
        "Dashboard/Activity/ico_workout", "Dashboard/Activity/ico_sleep_small",
        "Dashboard/Activity/ico_workout_small", "Dashboard/Activity/img_activity_empty_icons",
        "Dashboard/HealthKit/ico_healthkit_measurement"};
    expectImagesLoad(images);

    // Dots belong to the key: "new_dashboard_cards.view_all" and "dashboard_view_all" are two
    // separate entries, and both must have a text.
    const char* const keys[] = {
        "dashboard_view_all", "new_dashboard_cards.view_all", "new_dashboard_cards.activity_title",
        "new_dashboard_cards.activity.workout_title", "new_dashboard_cards.activity.workout_time",
        "new_dashboard_cards.activity.workout_kilocalories",
        "new_dashboard_cards.activity.sleep_title", "new_dashboard_cards.activity.sleep_timeInBed",
        "new_dashboard_cards.activity.sleep_hoursOfSleep",
        "new_dashboard_cards.activity.sleep_restorative", "new_dashboard_cards.activity.sleep_awake",
        "new_dashboard_cards.activity.sleep_sleep", "new_dashboard_cards.activity.sleep_rem",
        "new_dashboard_cards.activity.sleep_light", "new_dashboard_cards.activity.sleep_deep",
        "result_heart_rate", "bpm_title", "bpm_unit"};
    expectKeysHaveTexts(keys);
}

} // namespace
