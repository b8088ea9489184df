// Every image, colour and text key the dashboard's history panels name loads from the resources.

#include "AVFoundation/AVAsset.hpp"
#include "Foundation/Bundle.hpp"
#include "UIKit/UIColor.hpp"
#include "../../Reusable/ToolkitTestSupport.hpp"
#include "../ScreenResourcesTestSupport.hpp"

#include <string>
#include <vector>

namespace {

// Names of images, colours, texts and clips used by the dashboard panels are listed here by hand
// and looked up in the app's resources, so a renamed or missing resource fails a test instead of
// leaving a gap on screen. Families of names that differ only in a level, period or number are
// built in nested loops and added to the same list before one helper checks them all. Nothing
// links the lists to the panels: a panel that starts to use a new name needs it added here too.
class DashboardPanelResourcesTest : public ToolkitViewTest {};

TEST_F(DashboardPanelResourcesTest, EveryNamedImageColourAndTextLoads) {
    // Names are looked up exactly as spelled, img_dashboard_chellenge_card included, so a spelling
    // changed here has to change in the resources as well.
    const char* const images[] = {
        "Dashboard/HeartHealth/ico_heart", "Dashboard/ico_view_all_arrow",
        "HRVResult/TrendDirection/ico_green_up", "Dashboard/TotalMeasurements/img_map",
        "Dashboard/TotalMeasurements/ico_new_logo", "Share/share_facebook_logo",
        "Share/share_instagram_logo", "Share/share_twitter_logo", "Dashboard/Trends/ico_trends",
        "Dashboard/HeartRisk/ico_heart_risk", "Dashboard/HeartRisk/Slider/ico_thumb",
        "Challenge/img_dashboard_chellenge_card", "Dashboard/Insights/img_measuring_device",
        "Dashboard/Insights/img_how_to_measure_watch", "Dashboard/Video/video_preview",
        "Dashboard/Video/video_play", "Dashboard/Insights/img_insights"};
    expectImagesLoad(images);

    const char* const colours[] = {
        "primary_gray", "primary_medium_black", "primary_medium_gray", "secondary_bg_gray",
        "secondary_green", "secondary_light_gray", "secondary_orange", "secondary_red",
        "secondary_light_green", "secondary_light_orange", "secondary_light_red"};
    expectColoursLoad(colours);

    // The keys are in a vector, not an array like the lists above, because the loops below append
    // to it.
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
    // Four levels, three trends and two parts give 24 keys, such as heart_score_low_negative_title
    // and heart_score_excellent_neutral_description. Every combination must have a text, since a
    // score can pair any level with any trend.
    for (const char* level : {"low", "borderline", "good", "excellent"}) {
        for (const char* trend : {"negative", "positive", "neutral"}) {
            for (const char* part : {"_title", "_description"}) {
                keys.push_back(std::string("heart_score_") + level + "_" + trend + part);
            }
        }
    }
    // Singular and plural forms are separate keys, which gives four, for example
    // heart_score_higher_trend_direction_singular.
    for (const char* direction : {"higher", "lower"}) {
        for (const char* number : {"singular", "plural"}) {
            keys.push_back(std::string("heart_score_") + direction + "_trend_direction_" + number);
        }
    }
    // The check runs once, after both loops, so the built keys are covered together with the
    // written ones.
    expectKeysHaveTexts(keys);
}

} // namespace

namespace {

TEST_F(DashboardPanelResourcesTest, EveryMeasurementPanelResourceLoads) {
    // This list repeats every image of the test above and adds those of the measurement, readiness
    // and activity panels, so an image dropped from the resources may fail both tests.
    std::vector<std::string> images = {
        "Dashboard/LastMeasurement/img_measurement_bg", "Dashboard/LastMeasurement/img_chart_grid",
        "Dashboard/LastMeasurement/ico_heart", "Dashboard/LastMeasurement/img_take_measurement",
        "Dashboard/HealthKit/ico_healthkit_measurement", "Dashboard/HealthKit/ico_healthkit_view_all",
        "Dashboard/HeartHealth/ico_heart", "Dashboard/HeartRisk/ico_heart_risk",
        "Dashboard/HeartRisk/Slider/ico_thumb", "Dashboard/Insights/img_how_to_measure_watch",
        "Dashboard/Insights/img_insights", "Dashboard/Insights/img_measuring_device",
        "Dashboard/TotalMeasurements/img_map", "Dashboard/TotalMeasurements/ico_new_logo",
        "Dashboard/Trends/ico_trends", "Dashboard/Video/video_play", "Dashboard/Video/video_preview",
        "Dashboard/BloodPressure/ico_blood_pressure", "Dashboard/ico_view_all_arrow",
        "ActivitySleep/ico_arrow_circle", "ActivitySleep/img_workout_bg", "ActivityWorkout/ico_workout",
        "ActivityWorkout/ico_kilocalories", "Challenge/img_challenge_target",
        "Challenge/img_dashboard_chellenge_card", "Fakedoor/img_device_logos", "Rudedov/ico_close",
        "HRVResult/Banner/ico_pulse", "HRVResult/Banner/ico_score", "HRVResult/Banner/ico_hrv",
        "HRVResult/TrendDirection/ico_green_up", "Readiness/ico_readiness",
        "Share/share_facebook_logo", "Share/share_instagram_logo", "Share/share_twitter_logo",
        "Dashboard/BloodPressure/ico_add", "Readiness/ico_trend_up", "Readiness/ico_help"};
    for (const char* prefix : {"HRVResult/Banner/Poor/img_poor_", "HRVResult/Banner/BelowNormal/img_belowNormal_",
                               "HRVResult/Banner/AboveNormal/img_aboveNormal_", "HRVResult/Banner/Great/img_great_"}) {
        // Each of the four banner levels has 40 numbered images, 160 in all. Numbers start at 0
        // and have no leading zeros, so the first family runs from img_poor_0 to img_poor_39, and
        // a gap anywhere in it is caught.
        for (int i = 0; i < 40; ++i) images.push_back(prefix + std::to_string(i));
    }
    expectImagesLoad(images);

    expectColoursLoad({"primary_button_blue", "primary_gray", "primary_medium_black",
                       "primary_medium_gray", "secondary_bg_gray", "secondary_green",
                       "secondary_light_gray", "secondary_mint", "secondary_orange", "secondary_red",
                       "secondary_white", "secondary_light_green", "secondary_light_orange",
                       "secondary_light_red"});
    // These colours are written as hex strings, not looked up by name. Two of them have no leading
    // #, and 6C6C6C appears both ways, so the parser must accept either form.
    for (const char* hex : {"#0085FF", "#00C2FF", "#031B30", "#161616", "#1A1A1A", "#1B1B1B", "#31BFAE",
                            "#597086", "#6C6C6C", "6C6C6C", "262626", "#94BD3B", "#9BAAB8", "#AF4AFF",
                            "#DBE1E9", "#E7EFF9", "#F5F5F5", "#FF8F5E", "#FFFFFF"}) {
        // make() returns an empty result for a string it can't parse. The check does not stop the
        // loop, and the message names the string that failed.
        EXPECT_TRUE(UIColor::make(hex)) << hex;
    }

    std::vector<std::string> keys = {
        "dashboard_last_measurement", "new_dashboard_cards.view_all", "dashboard_view_all",
        "result_heart_rate", "dashboard_take_first_measurement", "common_words_continue", "bpm_title",
        "hrv_title", "summary_score_title", "bpm_unit", "hrv_unit", "dashboard_date_at_time", "avg",
        "dashboard_view_all_measurements", "dashboard_health_insights", "readiness_title",
        "common_words_today", "readiness_empty_title", "readiness_empty_description",
        "readiness_check_in", "readiness_just_now", "readiness_hour_ago", "readiness_hours_ago",
        "readiness_accuracy", "bpm_state_low", "bpm_state_average", "bpm_state_normal",
        "dashboard_view_all_trends", "dashboard_cant_load_video", "dashboard_bp_title"};
    // Five levels, three periods and two parts give 30 keys, such as
    // readiness_very_low_morning_title. The texts have no evening period, although the clips
    // further down do.
    for (const char* level : {"very_low", "low", "average", "good", "excellent"}) {
        for (const char* period : {"morning", "day", "night"}) {
            for (const char* part : {"_title", "_description"}) {
                keys.push_back(std::string("readiness_") + level + "_" + period + part);
            }
        }
    }
    expectKeysHaveTexts(keys);
    const auto bundle = Foundation::Bundle::main();
    // Having a text is not enough for this key: it must also keep the {time} placeholder, or there
    // would be no place to put the time. A translation that drops or renames the placeholder fails
    // here.
    EXPECT_NE(bundle->localizedString("dashboard_date_at_time", "", "Localization").find("{time}"),
              std::string::npos);

    // The clips cover four periods of the day and the empty state. Each name is built as
    // readiness_ plus the period, so the first is readiness_morning.mp4.
    for (const char* period : {"morning", "day", "evening", "night", "empty"}) {
        // The trace adds the period to any failure inside the loop, since the checks themselves
        // don't say which clip they concern.
        SCOPED_TRACE(period);
        const auto url = bundle->url(std::string("readiness_") + period, "mp4");
        // The URL is dereferenced next, so a missing clip ends the test here and the clips after
        // it are not checked.
        ASSERT_TRUE(url);
        const auto media = AVAsset(*url).media();
        ASSERT_TRUE(media) << "the clip decodes";
        // A file can open and still be nearly empty, so the clip must also last longer than 1 and
        // hold at least 11 frames.
        EXPECT_GT(media->duration, 1);
        EXPECT_GT(media->frameCount(), 10u);
        // Asking for a frame at half the duration shows that the video data can be decoded further
        // in, not just at its start.
        EXPECT_TRUE(media->frame(media->duration / 2)) << "a frame decodes mid-clip";
    }
}

} // namespace
