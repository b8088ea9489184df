// Every image, colour and text key the blood-pressure, calendar, challenge, device and banner
// panels name loads from the resources (a missing colour would light every scale step alike).

#include "../../Reusable/ToolkitTestSupport.hpp"
#include "../ScreenResourcesTestSupport.hpp"

namespace {

// Looks up by name the resources that these dashboard panels ask for, so that a missing or renamed
// one fails here instead of leaving a gap on screen. The lists are written by hand and passed to
// shared helpers, one each for images, colours and texts. No panel is built, so a name newly used
// by a panel is covered only once it is added to its list.
class DashboardPressurePanelResourcesTest : public ToolkitViewTest {};

TEST_F(DashboardPressurePanelResourcesTest, EveryNamedImageColourAndTextLoads) {
    const char* const images[] = {
        "Dashboard/BloodPressure/ico_blood_pressure", "Dashboard/ico_view_all_arrow",
        "Challenge/img_challenge_target", "Challenge/ico_checked_challenge",
        "Challenge/ico_unchecked_challenge", "Rudedov/ico_close", "Fakedoor/img_device_logos",
        "Dashboard/HealthKit/ico_healthkit_device_green",
        "Dashboard/HealthKit/ico_healthkit_banner_watch",
        "Dashboard/HealthKit/ico_healthkit_banner_arrow"};
    // Each kind of resource has its own list and helper because the three are looked up in
    // different ways.
    expectImagesLoad(images);

    const char* const colours[] = {
        "primary_gray", "primary_medium_gray", "primary_medium_black", "primary_button_blue",
        "secondary_red", "secondary_orange", "secondary_green", "secondary_mint",
        "secondary_white", "secondary_bg_gray", "secondary_light_gray", "secondary_light_red"};
    expectColoursLoad(colours);

    // Singular and plural wordings are separate keys, as with health_kit_measurement_found and
    // health_kit_measurements_found, so both have to be listed.
    const char* const keys[] = {
        "dashboard_more_features", "statistics_blood_pressure", "statistics_systolic",
        "statistics_diastolic", "dashboard_status", "dashboard_bp_diary", "dashboard_low",
        "dashboard_optimal", "dashboard_normal", "dashboard_high_normal",
        "dashboard_hypertension", "dashboard_bp", "dashboard_add_bp",
        "statistics_add_first_measurement", "statistics_sys", "statistics_dia", "statistics_mmhg",
        "measurement_done", "dashboard_challenge_title", "dashboard_challenge_completed_tasks",
        "dashboard_challenge_of", "dashboard_challenge_check_in",
        "dashboard_challenge_perform_tasks", "dashboard_challenge_improve_lifestyle",
        "dashboard_challenge_button", "dashboard_fakedoor_title", "dashboard_fakedoor_button",
        "health_kit_connect_device", "health_kit_data_updated", "health_kit_measurement_found",
        "health_kit_measurements_found"};
    expectKeysHaveTexts(keys);
}

} // namespace
