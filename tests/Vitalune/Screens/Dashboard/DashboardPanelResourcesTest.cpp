// Every image, colour and text key the dashboard's history panels name loads from the resources.

#include "Foundation/Bundle.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIImage.hpp"
#include "../../Reusable/ToolkitTestSupport.hpp"

#include <string>
#include <vector>

namespace {

class DashboardPanelResourcesTest : public ToolkitViewTest {};

TEST_F(DashboardPanelResourcesTest, EveryNamedImageColourAndTextLoads) {
    const char* const images[] = {
        "Dashboard/HeartHealth/ico_heart", "Dashboard/ico_view_all_arrow",
        "HRVResult/TrendDirection/ico_green_up", "Dashboard/TotalMeasurements/img_map",
        "Dashboard/TotalMeasurements/ico_new_logo", "Share/share_facebook_logo",
        "Share/share_instagram_logo", "Share/share_twitter_logo", "Dashboard/Trends/ico_trends",
        "Dashboard/HeartRisk/ico_heart_risk", "Dashboard/HeartRisk/Slider/ico_thumb",
        "Challenge/img_dashboard_chellenge_card", "Dashboard/Insights/img_measuring_device",
        "Dashboard/Insights/img_how_to_measure_watch", "Dashboard/Video/video_preview",
        "Dashboard/Video/video_play", "Dashboard/Insights/img_insights"};
    for (const auto* name : images) EXPECT_TRUE(UIImage::named(name)) << name;

    const char* const colours[] = {
        "primary_gray", "primary_medium_black", "primary_medium_gray", "secondary_bg_gray",
        "secondary_green", "secondary_light_gray", "secondary_orange", "secondary_red",
        "secondary_light_green", "secondary_light_orange", "secondary_light_red"};
    for (const auto* name : colours) EXPECT_TRUE(UIColor::named(name)) << name;

    std::vector<std::string> keys = {
        "heart_score_heart_health", "heart_score_heart_score", "heart_score_result_ready",
        "heart_score_measure_to_see", "heart_score_heart_score_reflects",
        "heart_score_calculating", "heart_score_measurement_to_go",
        "heart_score_measurements_to_go", "heart_score_your_score_is", "hrv_veryLow",
        "heart_score_borderline", "energy_good", "bpm_state_excellent",
        "heart_score_trend_direction_ending", "dashboard_get_info", "dashboard_recommended",
        "health_kit_measuring_with_device", "health_kit_how_connect", "health_kit_how_measure",
        "health_kit_take_hrv_with_watch", "dashboard_welcome", "dashboard_watch_video",
        "dashboard_science_it", "dashboard_what_is_hrv", "heart_risk_health_tests",
        "heart_risk_test", "heart_risk_your_risk", "heart_risk_aim_for", "hrv_low",
        "heart_risk_medium", "heart_risk_high", "heart_risk_cardiovascular_disease",
        "heart_risk_take_test_to_estimate", "heart_risk_key_risk_factor",
        "heart_risk_number_key_risk_factors", "dashboard_statistics", "dashboard_trends",
        "dashboard_take_measurements", "stress_title", "tension_title", "energy_title"};
    for (const char* level : {"low", "borderline", "good", "excellent"}) {
        for (const char* trend : {"negative", "positive", "neutral"}) {
            for (const char* part : {"_title", "_description"}) {
                keys.push_back(std::string("heart_score_") + level + "_" + trend + part);
            }
        }
    }
    for (const char* direction : {"higher", "lower"}) {
        for (const char* number : {"singular", "plural"}) {
            keys.push_back(std::string("heart_score_") + direction + "_trend_direction_" + number);
        }
    }
    const auto bundle = Foundation::Bundle::main();
    for (const auto& key : keys) {
        EXPECT_NE(bundle->localizedString(key, "", "Localization"), key) << key;
    }
}

} // namespace
