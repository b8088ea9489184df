/*
 * Sets analytics events beside the name and parameters each must report, and compares the two. One
 * function builds the rows for events that pass their values on unchanged, another those for
 * events that work something out first, such as a clock time or a default text. The same rows feed
 * a second test that counts distinct events and looks for names used by more than one family. An
 * event is therefore counted only once it has a row, and adding one changes the totals there. A
 * last test turns raw texts back into enumeration values.
 */
#include "Vitalune/Services/Analytics/AnalyticsEvent.hpp"
#include "Vitalune/Services/Analytics/HRVResultSpot.hpp"

#include "Foundation/Locale.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/TimeZone.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <utility>

using Backend::AnalyticsParameters;
using Backend::AnalyticsValue;
using Foundation::Date;

namespace {

// One row of the tables: an event as its factories build it, with the name and parameters it must
// give. Rows are written as braced lists in the order of these members, so changing that order
// means changing the rows too. An empty pair of braces in last place says that the event must have
// no parameters, not that they go unchecked.
struct CatalogueCase {
    // Points at a string literal from the tables, so it stays valid after the vector of rows is
    // gone. It also labels failures, but it does not identify a row: Measure_started, for one, has
    // a row with a spot and a row without, and the printed parameters tell them apart.
    const char* name;
    // Built by two nested factories. The inner one picks the case and takes the values, the outer
    // one wraps it in its family, as in
    // AnalyticsEvent::camera(AnalyticsCameraEvent::permissionNativePopupTapped(true)). The
    // completeness test later reads both choices back, the family from family().index() and the
    // case from eventCase().
    AnalyticsEvent event;
    // The rows spell out the type of a value where a bare literal would have another one: 7 is an
    // int and a quoted text is a character pointer, so they are written as std::int64_t{7} and
    // std::string("..."). For the same reason the lesson times are 1.25f and 3.5f, which are
    // floats, while the time in AH_measurements_synced is 2.5, a double. Keep the suffixes and
    // type names when editing a row.
    AnalyticsParameters parameters;
};

// Turns parameters into one line of text for a failure message. expectCase streams it after its
// comparison, and googletest evaluates what is streamed only when the comparison fails, so rows
// that match do not pay for the formatting.
std::string printed(const AnalyticsParameters& parameters) {
    std::ostringstream out;
    // Called by its qualified name, so the overload in Backend is used whatever an unqualified <<
    // would find for this type from inside the anonymous namespace.
    Backend::operator<<(out, parameters);
    return out.str();
}

// Every case whose parameters copy its values: texts, numbers, flags, dates and lists under the
// catalogue's keys, and spot enumerations as their raw texts. Distinct sample values per case
// make a swapped or misplaced value show.
std::vector<CatalogueCase> copiedValueCases() {
    // The sample texts are named after the factory's arguments, while the keys are the ones the
    // event reports, and the two often differ: topicSelected("id-text") reports under topic_tag,
    // viewAllMeasurementsTapped("spot-text") under tab, and welcomeOpened("place-text") under
    // source. Where two flags stand side by side they get opposite values, as in
    // reportGenerated(7, true, false), which must give bp true and success false; equal flags
    // would hide a swap. Enumeration arguments appear as raw texts, so inSession is expected as
    // in_session and ReadinessShowType::manual as on_tap.
    return {
        {"HRV_measure_cancelled",
         AnalyticsEvent::heartRateVariability(
             AnalyticsHeartRateVariabilityEvent::cancelledMeasurement("reason-text")),
         {{"reason", std::string("reason-text")}}},
        {"HRV_measure_state_changed",
         AnalyticsEvent::heartRateVariability(
             AnalyticsHeartRateVariabilityEvent::stateChanged("state-text")),
         {{"state", std::string("state-text")}}},
        {"HRV_measure_start_tapped",
         AnalyticsEvent::heartRateVariability(AnalyticsHeartRateVariabilityEvent::startTapped()),
         {}},
        {"HRV_measure_retake_measurement_low_accuracy",
         AnalyticsEvent::heartRateVariability(
             AnalyticsHeartRateVariabilityEvent::retakeMeasurement()),
         {}},
        {"HRV_measure_tap_on_screen",
         AnalyticsEvent::heartRateVariability(AnalyticsHeartRateVariabilityEvent::tapOnScreen()),
         {}},
        {"Measure_shown",
         AnalyticsEvent::measure(
             AnalyticsMeasureEvent::shown(AnalyticsMeasureEvent::MeasureSpot::tabbar)),
         {{"spot", std::string("tabbar")}}},
        {"Camera_permission_native_popup_tapped",
         AnalyticsEvent::camera(AnalyticsCameraEvent::permissionNativePopupTapped(true)),
         {{"accepted", true}}},
        {"Camera_permission_settings_popup_shown",
         AnalyticsEvent::camera(AnalyticsCameraEvent::permissionSettingsPopupShown()),
         {}},
        {"Camera_permission_settings_popup_closed",
         AnalyticsEvent::camera(AnalyticsCameraEvent::permissionSettingsPopupClosed()),
         {}},
        {"Camera_permission_user_settings_opened",
         AnalyticsEvent::camera(AnalyticsCameraEvent::permissionSettingsPopupUserSettingsOpened()),
         {}},
        {"HRV_new_result_shown",
         AnalyticsEvent::newResult(
             AnalyticsNewResultEvent::shown("spot-text", "source-text", "card-text")),
         {{"spot", std::string("spot-text")},
          {"source", std::string("source-text")},
          {"card", std::string("card-text")}}},
        {"HRV_new_result_saved",
         AnalyticsEvent::newResult(
             AnalyticsNewResultEvent::saved(Date{780000000.0}, "source-text")),
         {{"date", Date{780000000.0}}, {"source", std::string("source-text")}}},
        {"HRV_new_result_interaction",
         AnalyticsEvent::newResult(AnalyticsNewResultEvent::interaction("action-text")),
         {{"action", std::string("action-text")}}},
        {"HRV_new_result_tutorial_step",
         AnalyticsEvent::newResult(AnalyticsNewResultEvent::tutorialStep("title-text")),
         {{"title", std::string("title-text")}}},
        {"HRV_new_result_tutorial_action_taken",
         AnalyticsEvent::newResult(AnalyticsNewResultEvent::tutorialAction("action-text")),
         {{"action", std::string("action-text")}}},
        {"HRV_new_result_closed", AnalyticsEvent::newResult(AnalyticsNewResultEvent::closed()), {}},
        {"HRV_new_result_shown_retake_banner",
         AnalyticsEvent::newResult(AnalyticsNewResultEvent::shownRetakeBanner()),
         {}},
        {"HRV_new_result_shown_profile_screen",
         AnalyticsEvent::newResult(AnalyticsNewResultEvent::shownPersonalisedProfileScreen()),
         {}},
        {"HRV_new_result_passed_profile_screen",
         AnalyticsEvent::newResult(AnalyticsNewResultEvent::passedPersonalisedProfileScreen()),
         {}},
        {"Comparisons_opened", AnalyticsEvent::comparison(AnalyticsComparisonEvent::open()), {}},
        {"Comparison_gender_switched",
         AnalyticsEvent::comparison(AnalyticsComparisonEvent::genderSwitched()),
         {}},
        {"Comparison_age_selected",
         AnalyticsEvent::comparison(AnalyticsComparisonEvent::ageSelected()),
         {}},
        {"readiness_viewed",
         AnalyticsEvent::readiness(
             AnalyticsReadinessEvent::readinessViewed(ReadinessShowType::manual)),
         {{"type", std::string("on_tap")}}},
        {"readiness_see_result_tapped",
         AnalyticsEvent::readiness(AnalyticsReadinessEvent::readinessSeeResultTapped()),
         {}},
        {"readiness_empty_tapped",
         AnalyticsEvent::readiness(AnalyticsReadinessEvent::readinessEmptyTapped()),
         {}},
        {"Heart_score_calculated",
         AnalyticsEvent::heartAge(AnalyticsHeartAgeEvent::heart_score_calculated()),
         {}},
        {"Heart_score_stats_opened",
         AnalyticsEvent::heartAge(AnalyticsHeartAgeEvent::heart_score_stats_opened()),
         {}},
        {"Share_heart_score_tapped",
         AnalyticsEvent::heartAge(AnalyticsHeartAgeEvent::share_heart_score_tapped()),
         {}},
        {"AH_shown",
         AnalyticsEvent::healthKit(
             AnalyticsHealthKitEvent::shown(AnalyticsHealthKitEvent::HealthSpot::inSession)),
         {{"spot", std::string("in_session")}}},
        {"AH_connect_tapped",
         AnalyticsEvent::healthKit(AnalyticsHealthKitEvent::connectTapped(true)),
         {{"accepted", true}}},
        {"AH_measurements_synced",
         AnalyticsEvent::healthKit(AnalyticsHealthKitEvent::measurementsSynced(7, 2.5)),
         {{"num", std::int64_t{7}}, {"time", 2.5}}},
        {"AH_refresh_triggered",
         AnalyticsEvent::healthKit(AnalyticsHealthKitEvent::refreshTriggered("location-text")),
         {{"location", std::string("location-text")}}},
        {"AH_healthkit_parse_error",
         AnalyticsEvent::healthKit(AnalyticsHealthKitEvent::parseError("error-text")),
         {{"error", std::string("error-text")}}},
        {"AH_dashboard_connect_device_tapped",
         AnalyticsEvent::healthKit(AnalyticsHealthKitEvent::dashboardConnectDeviceTapped()),
         {}},
        {"AH_device_connect_tapped",
         AnalyticsEvent::healthKit(AnalyticsHealthKitEvent::deviceConnectTapped()),
         {}},
        {"AH_aw_how_to_connect_tapped",
         AnalyticsEvent::healthKit(AnalyticsHealthKitEvent::awHowToConnectTapped()),
         {}},
        {"AH_aw_how_to_measure_tapped",
         AnalyticsEvent::healthKit(AnalyticsHealthKitEvent::awHowToMeasureTapped()),
         {}},
        {"AH_connect_open_settings",
         AnalyticsEvent::healthKit(AnalyticsHealthKitEvent::connectOpenSettings()),
         {}},
        {"AH_shown_tutorial",
         AnalyticsEvent::healthKit(AnalyticsHealthKitEvent::shownTutorial()),
         {}},
        {"AH_device_connected",
         AnalyticsEvent::healthKit(AnalyticsHealthKitEvent::deviceConnected()),
         {}},
        {"AH_sleep_synced",
         AnalyticsEvent::healthKitActivity(
             AnalyticsHealthKitActivityEvent::sleepSynced("device-text")),
         {{"device", std::string("device-text")}}},
        {"AH_workout_synced",
         AnalyticsEvent::healthKitActivity(
             AnalyticsHealthKitActivityEvent::workoutSynced("device-text", "type-text")),
         {{"device", std::string("device-text")}, {"type", std::string("type-text")}}},
        {"sleep_screen_opened",
         AnalyticsEvent::healthKitActivity(
             AnalyticsHealthKitActivityEvent::sleepScreenOpened("spot-text", "device-text")),
         {{"spot", std::string("spot-text")}, {"device", std::string("device-text")}}},
        {"workout_screen_opened",
         AnalyticsEvent::healthKitActivity(
             AnalyticsHealthKitActivityEvent::workoutScreenOpened("spot-text")),
         {{"spot", std::string("spot-text")}}},
        {"activity_push_send",
         AnalyticsEvent::healthKitActivity(
             AnalyticsHealthKitActivityEvent::activityPushSend("activity-text")),
         {{"activity", std::string("activity-text")}}},
        {"activity_push_opened",
         AnalyticsEvent::healthKitActivity(
             AnalyticsHealthKitActivityEvent::activityPushOpened("activity-text")),
         {{"activity", std::string("activity-text")}}},
        {"AH_sleep_init_synced",
         AnalyticsEvent::healthKitActivity(AnalyticsHealthKitActivityEvent::sleepInitSynced()),
         {}},
        {"AH_workout_init_synced",
         AnalyticsEvent::healthKitActivity(AnalyticsHealthKitActivityEvent::workoutInitSynced()),
         {}},
        {"AH_connection_update",
         AnalyticsEvent::healthKitActivity(AnalyticsHealthKitActivityEvent::connectionUpdate()),
         {}},
        {"AH_connect_dashboard_tapped",
         AnalyticsEvent::healthKitActivity(
             AnalyticsHealthKitActivityEvent::connectDashboardTapped()),
         {}},
        {"Report_generated",
         AnalyticsEvent::healthReport(AnalyticsHealthReportEvent::reportGenerated(7, true, false)),
         {{"days", std::int64_t{7}}, {"bp", true}, {"success", false}}},
        {"Export_report_tapped",
         AnalyticsEvent::healthReport(AnalyticsHealthReportEvent::exportReportTapped()),
         {}},
        {"Risk_test_start",
         AnalyticsEvent::heartRiskTest(AnalyticsHeartRiskTestEvent::start("source-text")),
         {{"source", std::string("source-text")}}},
        {"Risk_test_closed",
         AnalyticsEvent::heartRiskTest(AnalyticsHeartRiskTestEvent::closed("question-text")),
         {{"question", std::string("question-text")}}},
        {"Risk_test_open_result",
         AnalyticsEvent::heartRiskTest(AnalyticsHeartRiskTestEvent::open()),
         {}},
        {"Risk_test_completed",
         AnalyticsEvent::heartRiskTest(AnalyticsHeartRiskTestEvent::completed()),
         {}},
        {"Dashboard_blood_pressure_opened",
         AnalyticsEvent::bloodPressure(AnalyticsBloodPressureEvent::opened()),
         {}},
        {"Stats_BP_added", AnalyticsEvent::bloodPressure(AnalyticsBloodPressureEvent::added()), {}},
        {"Share_button_tapped",
         AnalyticsEvent::share(AnalyticsShareEvent::shareButtonTapped("spot-text")),
         {{"spot", std::string("spot-text")}}},
        {"Share_Instagram_tapped",
         AnalyticsEvent::share(AnalyticsShareEvent::shareInstagramTapped("card-text")),
         {{"card", std::string("card-text")}}},
        {"Share_Facebook_tapped",
         AnalyticsEvent::share(AnalyticsShareEvent::shareFacebookTapped("card-text")),
         {{"card", std::string("card-text")}}},
        {"Share_more_tapped",
         AnalyticsEvent::share(AnalyticsShareEvent::shareMoreTapped("card-text")),
         {{"card", std::string("card-text")}}},
        {"Dashboard_tab_entered",
         AnalyticsEvent::dashboard(AnalyticsDashboardEvent::tabEntered(
             AnalyticsDashboardEvent::DashbordSpot::onStartSession)),
         {{"spot", std::string("on_start_session")}}},
        {"Dashboard_view_all_measurements_tapped",
         AnalyticsEvent::dashboard(AnalyticsDashboardEvent::viewAllMeasurementsTapped("spot-text")),
         {{"tab", std::string("spot-text")}}},
        {"Trend_switcher_tapped",
         AnalyticsEvent::dashboard(AnalyticsDashboardEvent::trendSwitcherTapped("period-text")),
         {{"period", std::string("period-text")}}},
        {"Measurement_deleted",
         AnalyticsEvent::dashboard(AnalyticsDashboardEvent::measurementDeleted("type-text")),
         {{"type", std::string("type-text")}}},
        {"Dashboard_add_blood_pressure_tapped",
         AnalyticsEvent::dashboard(AnalyticsDashboardEvent::addBloodPressureTapped()),
         {}},
        {"Dashboard_health_hrv_insights_tapped",
         AnalyticsEvent::dashboard(AnalyticsDashboardEvent::healthInsightsTapped()),
         {}},
        {"Dashboard_measurements_data_share_tapped",
         AnalyticsEvent::dashboard(AnalyticsDashboardEvent::dataShareTapped()),
         {}},
        {"Dashboard_view_all_trends_tapped",
         AnalyticsEvent::dashboard(AnalyticsDashboardEvent::viewAllTrendsTapped()),
         {}},
        {"Dashboard_explainer_tapped",
         AnalyticsEvent::dashboard(AnalyticsDashboardEvent::explainerTapped()),
         {}},
        {"Dashboard_explainer_seen",
         AnalyticsEvent::dashboard(AnalyticsDashboardEvent::explainerSeen()),
         {}},
        {"Dashboard_explainer_closed",
         AnalyticsEvent::dashboard(AnalyticsDashboardEvent::explainerClosed()),
         {}},
        {"Calendar_tap", AnalyticsEvent::dashboard(AnalyticsDashboardEvent::calendarTapped()), {}},
        {"sleep_dash_scrolled",
         AnalyticsEvent::dashboard(AnalyticsDashboardEvent::sleepDashScrolled()),
         {}},
        {"workout_dash_scrolled",
         AnalyticsEvent::dashboard(AnalyticsDashboardEvent::workoutDashScrolled()),
         {}},
        {"measurement_dash_scrolled",
         AnalyticsEvent::dashboard(AnalyticsDashboardEvent::measurementDashScrolled()),
         {}},
        {"Feed_date_interaction",
         AnalyticsEvent::feed(AnalyticsFeedEvent::dateInteraction("type-text")),
         {{"type", std::string("type-text")}}},
        {"Feed_data_deleted", AnalyticsEvent::feed(AnalyticsFeedEvent::dataDeleted()), {}},
        {"PulseWrist_tile_tapped",
         AnalyticsEvent::feed(AnalyticsFeedEvent::pulseWristTapped()),
         {}},
        {"Tab_bar_default_opened",
         AnalyticsEvent::tabBar(AnalyticsTabBarEvent::defaultOpened("tab-text")),
         {{"tab_loaded", std::string("tab-text")}}},
        {"Tab_bar_tapped",
         AnalyticsEvent::tabBar(AnalyticsTabBarEvent::tapped("tab-text")),
         {{"tab_tapped", std::string("tab-text")}}},
        {"Insights_topic_selected",
         AnalyticsEvent::insights(AnalyticsInsightsEvent::topicSelected("id-text")),
         {{"topic_tag", std::string("id-text")}}},
        {"Insights_course_opened",
         AnalyticsEvent::insights(AnalyticsInsightsEvent::courseOpened("id-text")),
         {{"course_id", std::string("id-text")}}},
        {"Insights_course_closed",
         AnalyticsEvent::insights(AnalyticsInsightsEvent::courseClosed("id-text")),
         {{"course_id", std::string("id-text")}}},
        {"Insights_course_lesson_started",
         AnalyticsEvent::insights(AnalyticsInsightsEvent::courseLessonStarted("id-text")),
         {{"lesson_id", std::string("id-text")}}},
        {"Insights_course_lesson_ended",
         AnalyticsEvent::insights(
             AnalyticsInsightsEvent::courseLessonEnded("id-text", 1.25f, 3.5f, true)),
         {{"lesson_id", std::string("id-text")},
          {"duration", 1.25f},
          {"current_time", 3.5f},
          {"is_ended", true}}},
        {"Insights_course_lesson_play_button_tapped",
         AnalyticsEvent::insights(
             AnalyticsInsightsEvent::courseLessonPlayButtonTapped("id-text", "state-text")),
         {{"lesson_id", std::string("id-text")}, {"state", std::string("state-text")}}},
        {"Insights_card_opened",
         AnalyticsEvent::insights(AnalyticsInsightsEvent::cardOpened("storyID-text", "id-text")),
         {{"story_id", std::string("storyID-text")}, {"card_id", std::string("id-text")}}},
        {"Insights_card_closed",
         AnalyticsEvent::insights(
             AnalyticsInsightsEvent::cardClosed("storyID-text", "id-text", "closeType-text")),
         {{"story_id", std::string("storyID-text")},
          {"card_id", std::string("id-text")},
          {"close_type", std::string("closeType-text")}}},
        {"Insights_card_shared",
         AnalyticsEvent::insights(AnalyticsInsightsEvent::cardShared("id-text", "method-text")),
         {{"card_id", std::string("id-text")}, {"share_method", std::string("method-text")}}},
        {"Insights_card_action",
         AnalyticsEvent::insights(
             AnalyticsInsightsEvent::cardAction("storyID-text", "id-text", "action-text")),
         {{"story_id", std::string("storyID-text")},
          {"card_id", std::string("id-text")},
          {"action", std::string("action-text")}}},
        {"Insights_stress_test_step_completed",
         AnalyticsEvent::insights(AnalyticsInsightsEvent::stressTestStepCompleted("stepName-text")),
         {{"step_name", std::string("stepName-text")}}},
        {"Insights_community_post_opened",
         AnalyticsEvent::insights(
             AnalyticsInsightsEvent::communityPostOpened("id-text", "title-text")),
         {{"id", std::string("id-text")}, {"title", std::string("title-text")}}},
        {"Insights_question_opened",
         AnalyticsEvent::insights(AnalyticsInsightsEvent::questionOpened("id-text", "title-text")),
         {{"id", std::string("id-text")}, {"title", std::string("title-text")}}},
        {"Insights_question_answer_tapped",
         AnalyticsEvent::insights(AnalyticsInsightsEvent::questionAnswerTapped(7, true)),
         {{"number", std::int64_t{7}}, {"is_correct_answer", true}}},
        {"Insights_question_closed",
         AnalyticsEvent::insights(AnalyticsInsightsEvent::questionClosed("id-text", "title-text")),
         {{"id", std::string("id-text")}, {"title", std::string("title-text")}}},
        {"Insights_insta_card_opened",
         AnalyticsEvent::insights(AnalyticsInsightsEvent::newCardOpened(
             "id-text", "type-text", AnalyticsInsightsEvent::OpenSpot::insights)),
         {{"id", std::string("id-text")},
          {"type", std::string("type-text")},
          {"spot", std::string("insights")}}},
        {"Insights_insta_tag_tapped",
         AnalyticsEvent::insights(AnalyticsInsightsEvent::newTagTapped("id-text")),
         {{"id", std::string("id-text")}}},
        {"Insights_insta_favorites_tapped",
         AnalyticsEvent::insights(
             AnalyticsInsightsEvent::newFavoritesTapped("id-text", "action-text")),
         {{"id", std::string("id-text")}, {"action", std::string("action-text")}}},
        {"Insights_stress_test_shown",
         AnalyticsEvent::insights(AnalyticsInsightsEvent::stressTestShown()),
         {}},
        {"Insights_stress_test_closed",
         AnalyticsEvent::insights(AnalyticsInsightsEvent::stressTestClosed()),
         {}},
        {"Insights_stress_test_start_tapped",
         AnalyticsEvent::insights(AnalyticsInsightsEvent::stressTestStartTapped()),
         {}},
        {"Tab_insights_tapped", AnalyticsEvent::insights(AnalyticsInsightsEvent::tapped()), {}},
        {"Insights_insta_source_tapped",
         AnalyticsEvent::insights(AnalyticsInsightsEvent::sourceButtonTapped()),
         {}},
        {"podcast_playlist_screen_shown",
         AnalyticsEvent::podcast(AnalyticsPodcastEvent::podcastPlaylistScreenShown(
             PodcastSpot::playlist, "playlist-text")),
         {{"spot", std::string("playlist")}, {"playlist", std::string("playlist-text")}}},
        {"podcast_episode_tap",
         AnalyticsEvent::podcast(AnalyticsPodcastEvent::podcastEpisodeTap(
             PodcastSpot::playlist, "playlist-text", "episode-text")),
         {{"spot", std::string("playlist")},
          {"playlist", std::string("playlist-text")},
          {"episode", std::string("episode-text")}}},
        {"podcast_player_open",
         AnalyticsEvent::podcast(AnalyticsPodcastEvent::podcastPlayerOpen(
             PodcastSpot::playlist, "playlist-text", "episode-text")),
         {{"spot", std::string("playlist")},
          {"playlist", std::string("playlist-text")},
          {"episode", std::string("episode-text")}}},
        {"podcast_player_closed",
         AnalyticsEvent::podcast(
             AnalyticsPodcastEvent::podcastPlayerClosed("playlist-text", "episode-text")),
         {{"playlist", std::string("playlist-text")}, {"episode", std::string("episode-text")}}},
        {"challenge_welcome_opened",
         AnalyticsEvent::challenge(AnalyticsChallengeEvent::welcomeOpened("place-text")),
         {{"source", std::string("place-text")}}},
        {"challenge_card_completed",
         AnalyticsEvent::challenge(AnalyticsChallengeEvent::cardCompleted("cardTitle-text")),
         {{"card_title", std::string("cardTitle-text")}}},
        {"challenge_card_action_tapped",
         AnalyticsEvent::challenge(
             AnalyticsChallengeEvent::cardActionTapped("type-text", "cardTitle-text")),
         {{"type", std::string("type-text")}, {"card_title", std::string("cardTitle-text")}}},
        {"challenge_completed",
         AnalyticsEvent::challenge(AnalyticsChallengeEvent::completed(7)),
         {{"cards_completed", std::int64_t{7}}}},
        {"challenge_started", AnalyticsEvent::challenge(AnalyticsChallengeEvent::started()), {}},
        {"challenge_tab_entered",
         AnalyticsEvent::challenge(AnalyticsChallengeEvent::tabEntered()),
         {}},
        {"challenge_card_source_tapped",
         AnalyticsEvent::challenge(AnalyticsChallengeEvent::cardSorceTapped()),
         {}},
        {"Chat_button_tapped",
         AnalyticsEvent::aicoach(AnalyticsAICoachEvent::tapped("spot-text")),
         {{"spot", std::string("spot-text")}}},
        {"Chat_question_sent",
         AnalyticsEvent::aicoach(AnalyticsAICoachEvent::questionSent("type-text")),
         {{"type", std::string("type-text")}}},
        {"Chat_limit_reached",
         AnalyticsEvent::aicoach(AnalyticsAICoachEvent::limitReached("type-text")),
         {{"type", std::string("type-text")}}},
        {"Chat_answer_received",
         AnalyticsEvent::aicoach(AnalyticsAICoachEvent::answerReceived(7, 2.5)),
         {{"total", std::int64_t{7}}, {"cost", 2.5}}},
        {"Chat_alert_shown", AnalyticsEvent::aicoach(AnalyticsAICoachEvent::alertShown()), {}},
        {"Chat_error", AnalyticsEvent::aicoach(AnalyticsAICoachEvent::chatError()), {}},
        {"Chat_error_internal",
         AnalyticsEvent::aicoach(AnalyticsAICoachEvent::chatErrorInternal()),
         {}},
        {"Chat_error_pending",
         AnalyticsEvent::aicoach(AnalyticsAICoachEvent::chatErrorPending()),
         {}},
        {"Chat_reset_tapped", AnalyticsEvent::aicoach(AnalyticsAICoachEvent::resetTapped()), {}},
        {"dashboard_survey_tapped", AnalyticsEvent::survey(AnalyticsSurveyEvent::tapped()), {}},
        {"dashboard_survey_closed", AnalyticsEvent::survey(AnalyticsSurveyEvent::closed()), {}},
        {"test_device_selected",
         AnalyticsEvent::fakedoor(AnalyticsFakedoorEvent::deviceSelected("device-text")),
         {{"device", std::string("device-text")}}},
        {"test_device_screen_open", AnalyticsEvent::fakedoor(AnalyticsFakedoorEvent::shown()), {}},
        {"test_device_closed",
         AnalyticsEvent::fakedoor(AnalyticsFakedoorEvent::deviceClosed()),
         {}},
        {"First_open",
         AnalyticsEvent::launch(AnalyticsLaunchEvent::firstOpen("options-text")),
         {{"options", std::string("options-text")}}},
        {"Session_start", AnalyticsEvent::launch(AnalyticsLaunchEvent::sessionStart()), {}},
        {"ATT_popup_tapped",
         AnalyticsEvent::appTrackingTransparency(
             AnalyticsAppTrackingTransparencyEvent::tapped("resultType-text")),
         {{"result_type", std::string("resultType-text")}}},
        {"Push_notification_permission_resolved",
         AnalyticsEvent::notification(AnalyticsNotificationEvent::resolved(true)),
         {{"accepted", true}}},
        {"prepush_screen_shown",
         AnalyticsEvent::notification(AnalyticsNotificationEvent::prepushScreenShown()),
         {}},
        {"push_popup_shown",
         AnalyticsEvent::notification(AnalyticsNotificationEvent::pushPopupShown()),
         {}},
        {"Push_received",
         AnalyticsEvent::push(AnalyticsPushEvent::received("id-text", "title-text", "subtitle-text",
                                                           "message-text")),
         {{"id", std::string("id-text")},
          {"title", std::string("title-text")},
          {"subtitle", std::string("subtitle-text")},
          {"message", std::string("message-text")}}},
        {"Push_tapped",
         AnalyticsEvent::push(
             AnalyticsPushEvent::tapped("id-text", "title-text", "subtitle-text", "message-text")),
         {{"id", std::string("id-text")},
          {"title", std::string("title-text")},
          {"subtitle", std::string("subtitle-text")},
          {"message", std::string("message-text")}}},
        {"Consent_shown", AnalyticsEvent::consent(AnalyticsConsentEvent::shown()), {}},
        {"Consent_update_shown", AnalyticsEvent::consent(AnalyticsConsentEvent::updateShown()), {}},
        {"Consent_agree_tapped", AnalyticsEvent::consent(AnalyticsConsentEvent::agreeTapped()), {}},
        {"Consent_update_agree_tapped",
         AnalyticsEvent::consent(AnalyticsConsentEvent::updateAgreeTapped()),
         {}},
        {"onb_take_your_pulse_shown",
         AnalyticsEvent::onboarding(AnalyticsOnboardingEvent::heartRateNewShown()),
         {}},
        {"onb_find_out_more_shown",
         AnalyticsEvent::onboarding(AnalyticsOnboardingEvent::findOutMoreShown()),
         {}},
        {"onb_learn_about",
         AnalyticsEvent::onboarding(AnalyticsOnboardingEvent::healthyLivingShown()),
         {}},
        {"onb_share_doctor",
         AnalyticsEvent::onboarding(AnalyticsOnboardingEvent::sharePdfNewShown()),
         {}},
        {"onb_ai_coach", AnalyticsEvent::onboarding(AnalyticsOnboardingEvent::aiCoachShown()), {}},
        {"onb_measure_stress",
         AnalyticsEvent::onboarding(AnalyticsOnboardingEvent::stressLevelsShown()),
         {}},
        {"onb_wellbeing",
         AnalyticsEvent::onboarding(AnalyticsOnboardingEvent::wellbeingShown()),
         {}},
        {"onb_personalization",
         AnalyticsEvent::onboarding(AnalyticsOnboardingEvent::personalizationShown()),
         {}},
        {"onb_gender", AnalyticsEvent::onboarding(AnalyticsOnboardingEvent::genderPassed()), {}},
        {"onb_age", AnalyticsEvent::onboarding(AnalyticsOnboardingEvent::agePassed()), {}},
        {"onb_height", AnalyticsEvent::onboarding(AnalyticsOnboardingEvent::heightPassed()), {}},
        {"onb_weight", AnalyticsEvent::onboarding(AnalyticsOnboardingEvent::weightPassed()), {}},
        {"onb_loading", AnalyticsEvent::onboarding(AnalyticsOnboardingEvent::loadingShown()), {}},
        {"onb_welcome", AnalyticsEvent::onboarding(AnalyticsOnboardingEvent::welcome()), {}},
        {"questionnaire_goal_tapped",
         AnalyticsEvent::onboardingQuestionnaire(
             AnalyticsOnboardingQuestionnaireEvent::goalTapped({"a", "b"})),
         {{"option", std::vector<std::string>{"a", "b"}}}},
        {"questionnaire_relatives_tapped",
         AnalyticsEvent::onboardingQuestionnaire(
             AnalyticsOnboardingQuestionnaireEvent::relativesTapped({"a", "b"})),
         {{"option", std::vector<std::string>{"a", "b"}}}},
        {"questionnaire_symptoms_tapped",
         AnalyticsEvent::onboardingQuestionnaire(
             AnalyticsOnboardingQuestionnaireEvent::symptomsTapped({"a", "b"})),
         {{"option", std::vector<std::string>{"a", "b"}}}},
        {"questionnaire_bloodpressure_entered",
         AnalyticsEvent::onboardingQuestionnaire(
             AnalyticsOnboardingQuestionnaireEvent::bpEntered({"a", "b"})),
         {{"option", std::vector<std::string>{"a", "b"}}}},
        {"questionnaire_weight_tapped",
         AnalyticsEvent::onboardingQuestionnaire(
             AnalyticsOnboardingQuestionnaireEvent::weightTapped({"a", "b"})),
         {{"option", std::vector<std::string>{"a", "b"}}}},
        {"questionnaire_sleep_tapped",
         AnalyticsEvent::onboardingQuestionnaire(
             AnalyticsOnboardingQuestionnaireEvent::sleepTapped({"a", "b"})),
         {{"option", std::vector<std::string>{"a", "b"}}}},
        {"questionnaire_diet_tapped",
         AnalyticsEvent::onboardingQuestionnaire(
             AnalyticsOnboardingQuestionnaireEvent::dietTapped({"a", "b"})),
         {{"option", std::vector<std::string>{"a", "b"}}}},
        {"questionnaire_habits_tapped",
         AnalyticsEvent::onboardingQuestionnaire(
             AnalyticsOnboardingQuestionnaireEvent::habitsTapped({"a", "b"})),
         {{"option", std::vector<std::string>{"a", "b"}}}},
        {"questionnaire_activity_tapped",
         AnalyticsEvent::onboardingQuestionnaire(
             AnalyticsOnboardingQuestionnaireEvent::activityTapped({"a", "b"})),
         {{"option", std::vector<std::string>{"a", "b"}}}},
        {"onboarding_reminder_tapped",
         AnalyticsEvent::onboardingQuestionnaire(
             AnalyticsOnboardingQuestionnaireEvent::reminderTapped(7)),
         {{"reminder_slots", std::int64_t{7}}}},
        {"onboarding_set_reminders",
         AnalyticsEvent::onboardingQuestionnaire(
             AnalyticsOnboardingQuestionnaireEvent::setReminders(7)),
         {{"reminder_slots", std::int64_t{7}}}},
        {"questionnaire_shown",
         AnalyticsEvent::onboardingQuestionnaire(AnalyticsOnboardingQuestionnaireEvent::shown()),
         {}},
        {"questionnaire_start_closed",
         AnalyticsEvent::onboardingQuestionnaire(
             AnalyticsOnboardingQuestionnaireEvent::startClosed()),
         {}},
        {"questionnaire_summary_shown",
         AnalyticsEvent::onboardingQuestionnaire(
             AnalyticsOnboardingQuestionnaireEvent::summaryShown()),
         {}},
        {"onboarding_reminder_skipped",
         AnalyticsEvent::onboardingQuestionnaire(
             AnalyticsOnboardingQuestionnaireEvent::reminderSkipped()),
         {}},
        {"onboarding_reminder_disabled",
         AnalyticsEvent::onboardingQuestionnaire(
             AnalyticsOnboardingQuestionnaireEvent::reminderDisabled()),
         {}},
        {"onb_q_screen_shown",
         AnalyticsEvent::quiz(AnalyticsQuizOnboardingEvent::onb_q_screen_shown(7)),
         {{"srceen", std::int64_t{7}}}},
        {"onb_loader_screen_shown",
         AnalyticsEvent::quiz(AnalyticsQuizOnboardingEvent::onb_loader_screen_shown()),
         {}},
        {"Settings_action",
         AnalyticsEvent::settings(AnalyticsSettingsEvent::action("action-text")),
         {{"option_tapped", std::string("action-text")}}},
        {"Settings_profile_account_details_saved",
         AnalyticsEvent::settings(
             AnalyticsSettingsEvent::profileAccountDetailsSaved("source-text")),
         {{"source", std::string("source-text")}}},
        {"Settings_reminder_enabled",
         AnalyticsEvent::settings(AnalyticsSettingsEvent::reminderEnabled(true)),
         {{"is_enabled", true}}},
        {"Settings_reminder_notification_time",
         AnalyticsEvent::settings(AnalyticsSettingsEvent::reminderNotificationSet("time-text")),
         {{"time", std::string("time-text")}}},
        {"haptic_feedback_toggle_tap",
         AnalyticsEvent::settings(AnalyticsSettingsEvent::hapticFeedbackToggleTap(true)),
         {{"haptic", true}}},
        {"Settings_shown", AnalyticsEvent::settings(AnalyticsSettingsEvent::shown()), {}},
        {"Settings_dismissed", AnalyticsEvent::settings(AnalyticsSettingsEvent::dismissed()), {}},
        {"Settings_support_email_sent",
         AnalyticsEvent::settings(AnalyticsSettingsEvent::supportEmailSent()),
         {}},
        {"Settings_request_email_sent",
         AnalyticsEvent::settings(AnalyticsSettingsEvent::requestEmailSent()),
         {}},
        {"Settings_profile_dismissed",
         AnalyticsEvent::settings(AnalyticsSettingsEvent::profileAccountDismissed()),
         {}},
        {"Settings_profile_units_changed",
         AnalyticsEvent::settings(AnalyticsSettingsEvent::profileAccountUnitsChanged()),
         {}},
        {"Update_screen_shown",
         AnalyticsEvent::updateOldVersion(AnalyticsUpdateOldVersionEvent::shown()),
         {}},
        {"Update_screen_completed",
         AnalyticsEvent::updateOldVersion(AnalyticsUpdateOldVersionEvent::completed()),
         {}},
        {"sign_up_screen_open",
         AnalyticsEvent::auth(AnalyticsAuthEvent::signUpOpen("spot-text")),
         {{"spot", std::string("spot-text")}}},
        {"sign_up_tap",
         AnalyticsEvent::auth(
             AnalyticsAuthEvent::signUpTap(AnalyticsAuthEvent::AuthMethod::google)),
         {{"option", std::string("google")}}},
        {"sign_up_finish",
         AnalyticsEvent::auth(
             AnalyticsAuthEvent::signUpFinish(AnalyticsAuthEvent::AuthMethod::google)),
         {{"option", std::string("google")}}},
        {"sign_in_screen_open",
         AnalyticsEvent::auth(AnalyticsAuthEvent::signInOpen("spot-text")),
         {{"spot", std::string("spot-text")}}},
        {"sign_in_tap",
         AnalyticsEvent::auth(
             AnalyticsAuthEvent::signInTap(AnalyticsAuthEvent::AuthMethod::google)),
         {{"option", std::string("google")}}},
        {"sign_in_finish",
         AnalyticsEvent::auth(
             AnalyticsAuthEvent::signInFinish(AnalyticsAuthEvent::AuthMethod::google)),
         {{"option", std::string("google")}}},
        {"auth_error",
         AnalyticsEvent::auth(AnalyticsAuthEvent::authError("error-text")),
         {{"error", std::string("error-text")}}},
        {"profile_settings_tap",
         AnalyticsEvent::auth(AnalyticsAuthEvent::profileSettingsOpen()),
         {}},
        {"deactivate_account", AnalyticsEvent::auth(AnalyticsAuthEvent::deactivateAccount()), {}},
        {"deactivate_account_final",
         AnalyticsEvent::auth(AnalyticsAuthEvent::deactivateAccountFinal()),
         {}},
        {"logout_account", AnalyticsEvent::auth(AnalyticsAuthEvent::logoutAcc()), {}},
        {"sign_up_date_terms_screen_open",
         AnalyticsEvent::auth(AnalyticsAuthEvent::signUpDateOpen()),
         {}},
        {"forgot_password_screen_open",
         AnalyticsEvent::auth(AnalyticsAuthEvent::forgotPasswordOpen()),
         {}},
        {"email_instructions_send",
         AnalyticsEvent::auth(AnalyticsAuthEvent::instructionsSend()),
         {}},
        {"sign_in_screen_open",
         AnalyticsEvent::symptoms(AnalyticsSymptomsEvent::signInScreenOpen("spot-text")),
         {{"spot", std::string("spot-text")}}},
        {"sign_up_screen_open",
         AnalyticsEvent::symptoms(AnalyticsSymptomsEvent::signUpScreenOpen("spot-text")),
         {{"spot", std::string("spot-text")}}},
        {"measure_symptoms_open",
         AnalyticsEvent::symptoms(AnalyticsSymptomsEvent::measureSymptomsOpen("spot-text")),
         {{"spot", std::string("spot-text")}}},
        {"selected_symptoms",
         AnalyticsEvent::symptoms(AnalyticsSymptomsEvent::selectedSymptoms({"a", "b"})),
         {{"symptoms", std::vector<std::string>{"a", "b"}}}},
        {"Review_shown", AnalyticsEvent::rateUs(AnalyticsRateUsEvent::shown()), {}},
    };
}

// The cases whose parameters are derived from their values rather than copied.
std::vector<CatalogueCase> derivedValueCases() {
    using HRV = AnalyticsHeartRateVariabilityEvent;
    using HeartAge = AnalyticsHeartAgeEvent;
    using Insights = AnalyticsInsightsEvent;
    using Quiz = AnalyticsQuizOnboardingEvent;
    using Readiness = AnalyticsReadinessEvent;
    // 07:05 in Berlin on 7 March 2025.
    const auto sevenOhFive = Date::fromTimeIntervalSince1970(1741327500);
    // The rows cover the branches of each rule. A missing heart rate in the stress test is
    // reported as 0, not left out, on either side. Of the section numbers tried, 4 gives
    // little_more_care, while its neighbours 3 and 5, and 0, give you_not_alone, so the special
    // title belongs to 4 alone among them. An empty list of goals keeps its key, with an empty
    // list as the value. Two events here, readiness_viewed and questionnaire_goal_tapped, also
    // have a row in the first table with other values.
    return {
        {"Measure_started",
         AnalyticsEvent::heartRateVariability(HRV::measureStarted(true)),
         {{"spot", std::string("session_start")}}},
        {"Measure_started", AnalyticsEvent::heartRateVariability(HRV::measureStarted(false)), {}},
        {"readiness_calculated",
         AnalyticsEvent::readiness(
             Readiness::readinessCalculated(sevenOhFive, ReadinessCalculatingType::stressEnergy)),
         {{"time", std::string("07:05")}, {"type", std::string("stress_energy")}}},
        {"readiness_calculated",
         AnalyticsEvent::readiness(
             Readiness::readinessCalculated(sevenOhFive, ReadinessCalculatingType::baseline)),
         {{"time", std::string("07:05")}, {"type", std::string("baseline")}}},
        {"readiness_viewed",
         AnalyticsEvent::readiness(Readiness::readinessViewed(ReadinessShowType::automatic)),
         {{"type", std::string("auto")}}},
        {"readiness_help_tapped",
         AnalyticsEvent::readiness(Readiness::readinessHelpTapped(ReadinessTipType::main)),
         {{"type", std::string("main")}}},
        {"readiness_help_tapped",
         AnalyticsEvent::readiness(Readiness::readinessHelpTapped(ReadinessTipType::accuracy)),
         {{"type", std::string("accuracy")}}},
        {"readiness_help_tapped",
         AnalyticsEvent::readiness(Readiness::readinessHelpTapped(ReadinessTipType::contributors)),
         {{"type", std::string("contributors")}}},
        {"readiness_help_tapped",
         AnalyticsEvent::readiness(Readiness::readinessHelpTapped(ReadinessTipType::timeline)),
         {{"type", std::string("timeline")}}},
        {"Heart_score_popup_shown",
         AnalyticsEvent::heartAge(HeartAge::heart_score_popup_shown(3, 60, 2, 12.5)),
         {{"measurement_requirements", std::int64_t{3}},
          {"timer_requirements", std::int64_t{60}},
          {"measurement_state", std::int64_t{2}},
          {"timer_state", 12.5}}},
        {"Heart_score_popup_shown",
         AnalyticsEvent::heartAge(
             HeartAge::heart_score_popup_shown(3, 60, std::nullopt, std::nullopt)),
         {{"measurement_requirements", std::int64_t{3}},
          {"timer_requirements", std::int64_t{60}},
          {"measurement_state", nullptr},
          {"timer_state", nullptr}}},
        {"Insights_stress_test_finished",
         AnalyticsEvent::insights(Insights::stressTestFinished(std::nullopt, 58)),
         {{"active_hr", std::int64_t{0}}, {"resting_hr", std::int64_t{58}}}},
        {"Insights_stress_test_finished",
         AnalyticsEvent::insights(Insights::stressTestFinished(96, std::nullopt)),
         {{"active_hr", std::int64_t{96}}, {"resting_hr", std::int64_t{0}}}},
        {"onb_section_screen_shown",
         AnalyticsEvent::quiz(Quiz::onb_section_screen_shown(4)),
         {{"title", std::string("little_more_care")}}},
        {"onb_section_screen_shown",
         AnalyticsEvent::quiz(Quiz::onb_section_screen_shown(0)),
         {{"title", std::string("you_not_alone")}}},
        {"onb_section_screen_shown",
         AnalyticsEvent::quiz(Quiz::onb_section_screen_shown(3)),
         {{"title", std::string("you_not_alone")}}},
        {"onb_section_screen_shown",
         AnalyticsEvent::quiz(Quiz::onb_section_screen_shown(5)),
         {{"title", std::string("you_not_alone")}}},
        {"questionnaire_goal_tapped",
         AnalyticsEvent::onboardingQuestionnaire(
             AnalyticsOnboardingQuestionnaireEvent::goalTapped({})),
         {{"option", std::vector<std::string>{}}}},
    };
}

// Fixes the surroundings that a formatted time depends on. The tables are built inside the test
// bodies, so after SetUp, and the time comes out the same whether an event formats it when it is
// made or when its parameters are asked for. Building the tables earlier, as static data for
// example, would lose that.
class AnalyticsEventTest : public ::testing::Test {
protected:
    // Runs before each test, so the settings are put back even if an earlier test has changed
    // them.
    void SetUp() override {
        Foundation::Process::launch();
        // The expected time is "07:05", with a leading zero and no AM or PM, although a US clock
        // time is usually written 7:05 AM. These rows therefore also show that the reported time
        // keeps one fixed form under a locale with a 12-hour clock.
        Foundation::Locale::setCurrent(Foundation::Locale("en_US"));
        // The sample instant, 1741327500 seconds after 1970, is 06:05 in UTC. Berlin is one hour
        // ahead in early March, before summer time begins, which gives the expected 07:05. Left to
        // the zone of the machine, the readiness_calculated rows would pass in some places and
        // fail in others.
        Foundation::TimeZone::setCurrent(*Foundation::TimeZone::make("Europe/Berlin"));
    }
    void TearDown() override { Foundation::Process::terminate(); }
};

// The kind of each parameter value must match too: a float is not a double, a date is not a
// text and null is not a missing key. AnalyticsValue's equality compares the alternative first.
void expectCase(const CatalogueCase& c) {
    // An expectation, not an assertion, so a wrong name does not hide wrong parameters: both
    // mismatches of a row are reported together. name() returns a string object, so the comparison
    // with the character pointer goes by the letters and not by address.
    EXPECT_EQ(c.event.name(), c.name);
    // The whole set is compared at once, so a key too many fails just as a missing one does. For
    // example, measureStarted(false) must give no spot at all, while heart_score_popup_shown
    // without its two states must still give both keys, each holding null.
    EXPECT_EQ(c.event.parameters(), c.parameters)
        << "got " << printed(c.event.parameters()) << ", want " << printed(c.parameters);
}

// Walks both tables with the same check. A mismatch does not end either loop, so one run lists all
// the rows that are wrong, which helps after a change that touches many events.
TEST_F(AnalyticsEventTest, EveryCaseGivesItsNameAndParameters) {
    // The loop keeps the returned vector alive until it ends, so taking each row by reference is
    // enough and no event is copied.
    for (const auto& c : copiedValueCases()) {
        // expectCase is shared, so a failure points at the same source line whichever row caused
        // it. This trace adds the row's expected name to the message.
        SCOPED_TRACE(c.name);
        expectCase(c);
    }
    // Several rows here build the same event from different values, such as the four
    // readiness_help_tapped rows, one for each tip type used. They share a trace name, so the type
    // value in the printed parameters shows which one failed.
    for (const auto& c : derivedValueCases()) {
        SCOPED_TRACE(c.name);
        expectCase(c);
    }
}

// Each (family, case) pair once; 212 in all. Only the sign-in and sign-up screen events share
// a name, between the account and the symptom families.
TEST_F(AnalyticsEventTest, TheCatalogueIsCompleteAndNamesAreUniqueButTwo) {
    // A plain copy of the first table, not const, because the rows of the second are appended to
    // it. Both are needed for the totals: six events, among them Measure_started and
    // readiness_calculated, have rows only in the second.
    auto all = copiedValueCases();
    // The temporary vector lives until the loop ends and its elements are not const, so each row
    // can be moved into `all` and the event inside it need not be copied.
    for (auto& c : derivedValueCases())
        all.push_back(std::move(c));
    // Holds one entry for each distinct event, however many rows it has. The case number alone
    // would not do, since each family numbers its own cases and two families can use the same
    // number; paired with the family's index it is unambiguous.
    std::set<std::pair<std::size_t, int>> cases;
    // Collects for each name the families that use it, not the rows. Several rows of one event add
    // the same family again and leave the set at size one, so repeated rows do not look like a
    // shared name.
    std::map<std::string, std::set<std::size_t>> familiesByName;
    for (const auto& c : all) {
        // The position of the held type in the family variant. Only whether two positions differ
        // matters here, so reordering the variant's types changes the numbers but not the result
        // of this test.
        const auto family = c.event.family().index();
        // The held type is known only at run time, and each family has its own type of case. The
        // generic lambda is compiled for every family, and the cast to int gives all of them the
        // one return type that std::visit requires.
        const int eventCase =
            std::visit([](const auto& event) { return static_cast<int>(event.eventCase()); },
                       c.event.family());
        // Has no effect when the pair is already there. The 18 rows of the second table add just
        // six pairs this way: three of the four readiness_help_tapped rows, for instance, repeat
        // the pair of the first.
        cases.emplace(family, eventCase);
        // Indexing creates an empty set the first time a name is met. The key is the name the
        // event itself reports, not the one written in the row, so the uniqueness check rests on
        // the events' real output.
        familiesByName[c.event.name()].insert(family);
        // The present names reach both limits exactly: onb_age has 7 characters, and
        // HRV_measure_retake_measurement_low_accuracy has 43. An event with a shorter or longer
        // name fails here until the limits are changed as well. These are expectations, so the
        // loop still gathers the remaining rows for the totals below.
        EXPECT_GE(c.event.name().size(), 7u) << c.name;
        EXPECT_LE(c.event.name().size(), 43u) << c.name;
    }
    // Goes up by one for each new event that has a row and down when an event loses its last row.
    // A second row for an event already listed leaves it as it is.
    EXPECT_EQ(cases.size(), 212u);
    // Two names are each used by two events, so 212 events give 212 - 2 = 210 names. This total
    // also catches what the loop below cannot: if two cases of the same family had the same name,
    // that name would still belong to one family, but the count here would fall to 209.
    EXPECT_EQ(familiesByName.size(), 210u);
    // Checks each name by itself, so that when the total above is off because of a clash between
    // families, the message names the text concerned.
    for (const auto& [name, families] : familiesByName) {
        SCOPED_TRACE(name);
        // Both the account family and the symptom family report these two, and in both the only
        // parameter is spot. The name and parameters together therefore do not tell which family
        // an event came from; only the family index does. That is why the sets above hold indexes.
        const bool shared = name == "sign_in_screen_open" || name == "sign_up_screen_open";
        // An exact count in both directions. A third family using one of the shared names fails,
        // and so does one of the two giving it up; in that case the condition above and the 210
        // need changing together.
        EXPECT_EQ(families.size(), shared ? 2u : 1u);
    }
}

// The conversions return an optional, and a text that is not a raw value gives an empty one, not a
// default or an error. Comparing such an optional with an enumeration value succeeds only if it
// holds that very value, so an empty result fails the positive checks too.
TEST_F(AnalyticsEventTest, SpotsAreMadeFromTheirRawTextsOnly) {
    // The raw text is what the events report: the tables expect on_tap for
    // ReadinessShowType::manual and auto for automatic. These two lines check the way back from
    // text to value, so a raw text has to change in both places.
    EXPECT_EQ(readinessShowTypeFromRawValue("on_tap"), ReadinessShowType::manual);
    EXPECT_EQ(readinessShowTypeFromRawValue("auto"), ReadinessShowType::automatic);
    // "manual" is the name of the value in the code, not its raw text, and must not be accepted in
    // its place.
    EXPECT_EQ(readinessShowTypeFromRawValue("manual"), std::nullopt);
    // The same distinction for a text of several words: the form with underscores is found, while
    // the spelling of the C++ name, heartRiskTest, on the next line is not.
    EXPECT_EQ(hrvResultSpotFromRawValue("heart_risk_test"), HRVResultSpot::heartRiskTest);
    EXPECT_EQ(hrvResultSpotFromRawValue("heartRiskTest"), std::nullopt);
    EXPECT_EQ(dashbordSpotFromRawValue("in_session"),
              AnalyticsDashboardEvent::DashbordSpot::inSession);
    // The match is exact, letter case included. The raw text for the Google method in the tables
    // is the lower-case google, and a capitalised method name such as this one finds nothing.
    EXPECT_EQ(authMethodFromRawValue("Apple"), std::nullopt);
}

} // namespace
