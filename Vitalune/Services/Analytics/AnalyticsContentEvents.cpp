/*
 * Builds the events of the app's content screens and gives them their reported names. A static
 * function stores a case together with the parameters that belong to it, under fixed text keys;
 * name() later maps the stored case to a fixed text. The two halves meet only in case_, so a new
 * event needs an enumerator, a static function and a line in the switch of name(). Nothing is
 * sent, checked or remembered here: values go into the event as the caller gave them, apart from
 * enum spots, which become text, and missing heart rates, which become 0.
 */
#include "Vitalune/Services/Analytics/AnalyticsContentEvents.hpp"

// The spot is an enum, so its raw text is looked up and copied into a string of its own. The key
// "spot" then holds text, like the free-text parameters of the other events.
AnalyticsDashboardEvent AnalyticsDashboardEvent::tabEntered(DashbordSpot spot) {
    return AnalyticsDashboardEvent(Case::tabEntered, {{"spot", std::string(rawValue(spot))}});
}

// The argument is called spot but is reported under the key "tab". Readers of the data have to
// look for "tab" here and for "spot" in tabEntered().
AnalyticsDashboardEvent AnalyticsDashboardEvent::viewAllMeasurementsTapped(std::string spot) {
    return AnalyticsDashboardEvent(Case::viewAllMeasurementsTapped, {{"tab", std::move(spot)}});
}

// The period is passed on unchanged, so two spellings of the same period would be counted as two.
AnalyticsDashboardEvent AnalyticsDashboardEvent::trendSwitcherTapped(std::string period) {
    return AnalyticsDashboardEvent(Case::trendSwitcherTapped, {{"period", std::move(period)}});
}

AnalyticsDashboardEvent AnalyticsDashboardEvent::measurementDeleted(std::string type) {
    return AnalyticsDashboardEvent(Case::measurementDeleted, {{"type", std::move(type)}});
}

// From here to measurementDashScrolled() the events pass just a case. They add no parameters, and
// the name alone tells them apart.
AnalyticsDashboardEvent AnalyticsDashboardEvent::addBloodPressureTapped() {
    return AnalyticsDashboardEvent(Case::addBloodPressureTapped);
}

AnalyticsDashboardEvent AnalyticsDashboardEvent::healthInsightsTapped() {
    return AnalyticsDashboardEvent(Case::healthInsightsTapped);
}

AnalyticsDashboardEvent AnalyticsDashboardEvent::dataShareTapped() {
    return AnalyticsDashboardEvent(Case::dataShareTapped);
}

AnalyticsDashboardEvent AnalyticsDashboardEvent::viewAllTrendsTapped() {
    return AnalyticsDashboardEvent(Case::viewAllTrendsTapped);
}

AnalyticsDashboardEvent AnalyticsDashboardEvent::explainerTapped() {
    return AnalyticsDashboardEvent(Case::explainerTapped);
}

AnalyticsDashboardEvent AnalyticsDashboardEvent::explainerSeen() {
    return AnalyticsDashboardEvent(Case::explainerSeen);
}

AnalyticsDashboardEvent AnalyticsDashboardEvent::explainerClosed() {
    return AnalyticsDashboardEvent(Case::explainerClosed);
}

AnalyticsDashboardEvent AnalyticsDashboardEvent::calendarTapped() {
    return AnalyticsDashboardEvent(Case::calendarTapped);
}

AnalyticsDashboardEvent AnalyticsDashboardEvent::sleepDashScrolled() {
    return AnalyticsDashboardEvent(Case::sleepDashScrolled);
}

AnalyticsDashboardEvent AnalyticsDashboardEvent::workoutDashScrolled() {
    return AnalyticsDashboardEvent(Case::workoutDashScrolled);
}

AnalyticsDashboardEvent AnalyticsDashboardEvent::measurementDashScrolled() {
    return AnalyticsDashboardEvent(Case::measurementDashScrolled);
}

// There is no default label, so a compiler that checks switches over enums can point out a new
// enumerator that has no name yet. The returned texts are what the analytics data is keyed by;
// changing one starts a new series under another name.
std::string AnalyticsDashboardEvent::name() const {
    switch (case_) {
    case Case::tabEntered:
        return "Dashboard_tab_entered";
    case Case::viewAllMeasurementsTapped:
        return "Dashboard_view_all_measurements_tapped";
    case Case::trendSwitcherTapped:
        // This name and the next lack the Dashboard_ prefix, so filtering by that prefix misses
        // them.
        return "Trend_switcher_tapped";
    case Case::measurementDeleted:
        return "Measurement_deleted";
    case Case::addBloodPressureTapped:
        return "Dashboard_add_blood_pressure_tapped";
    case Case::healthInsightsTapped:
        // The reported name says hrv although the case does not, so searching for the case name
        // will not find it in the data.
        return "Dashboard_health_hrv_insights_tapped";
    case Case::dataShareTapped:
        return "Dashboard_measurements_data_share_tapped";
    case Case::viewAllTrendsTapped:
        return "Dashboard_view_all_trends_tapped";
    case Case::explainerTapped:
        return "Dashboard_explainer_tapped";
    case Case::explainerSeen:
        return "Dashboard_explainer_seen";
    case Case::explainerClosed:
        return "Dashboard_explainer_closed";
    case Case::calendarTapped:
        return "Calendar_tap";
    case Case::sleepDashScrolled:
        // The three scroll events are written wholly in lower case, unlike the others of this
        // family. Names are plain text, so the capitals matter when they are compared.
        return "sleep_dash_scrolled";
    case Case::workoutDashScrolled:
        return "workout_dash_scrolled";
    case Case::measurementDashScrolled:
        return "measurement_dash_scrolled";
    }
    // Reached only if case_ holds a value that is none of the enumerators. Without this line the
    // function would then end without returning a string, which is undefined behaviour.
    return {};
}

AnalyticsFeedEvent AnalyticsFeedEvent::dateInteraction(std::string type) {
    return AnalyticsFeedEvent(Case::dateInteraction, {{"type", std::move(type)}});
}

AnalyticsFeedEvent AnalyticsFeedEvent::dataDeleted() {
    return AnalyticsFeedEvent(Case::dataDeleted);
}

AnalyticsFeedEvent AnalyticsFeedEvent::pulseWristTapped() {
    return AnalyticsFeedEvent(Case::pulseWristTapped);
}

// The prefix is not shared by the whole family: pulseWristTapped reports PulseWrist_tile_tapped,
// without Feed_.
std::string AnalyticsFeedEvent::name() const {
    switch (case_) {
    case Case::dateInteraction:
        return "Feed_date_interaction";
    case Case::dataDeleted:
        return "Feed_data_deleted";
    case Case::pulseWristTapped:
        return "PulseWrist_tile_tapped";
    }
    return {};
}

// The tab goes under "tab_loaded" here and under "tab_tapped" in tapped(), so a tab opened by
// default is not mixed with one the user chose, even when both hold the same text.
AnalyticsTabBarEvent AnalyticsTabBarEvent::defaultOpened(std::string tab) {
    return AnalyticsTabBarEvent(Case::defaultOpened, {{"tab_loaded", std::move(tab)}});
}

AnalyticsTabBarEvent AnalyticsTabBarEvent::tapped(std::string tab) {
    return AnalyticsTabBarEvent(Case::tapped, {{"tab_tapped", std::move(tab)}});
}

std::string AnalyticsTabBarEvent::name() const {
    switch (case_) {
    case Case::defaultOpened:
        return "Tab_bar_default_opened";
    case Case::tapped:
        return "Tab_bar_tapped";
    }
    return {};
}

// The id is stored as "topic_tag", while newTagTapped() stores its own as plain "id".
AnalyticsInsightsEvent AnalyticsInsightsEvent::topicSelected(std::string id) {
    return AnalyticsInsightsEvent(Case::topicSelected, {{"topic_tag", std::move(id)}});
}

// Uses the same key as courseClosed(), so an opening and a closing can be matched by "course_id".
AnalyticsInsightsEvent AnalyticsInsightsEvent::courseOpened(std::string id) {
    return AnalyticsInsightsEvent(Case::courseOpened, {{"course_id", std::move(id)}});
}

AnalyticsInsightsEvent AnalyticsInsightsEvent::courseClosed(std::string id) {
    return AnalyticsInsightsEvent(Case::courseClosed, {{"course_id", std::move(id)}});
}

// Carries the lesson but not its course; a reader who needs the course must derive it from the
// lesson id.
AnalyticsInsightsEvent AnalyticsInsightsEvent::courseLessonStarted(std::string id) {
    return AnalyticsInsightsEvent(Case::courseLessonStarted, {{"lesson_id", std::move(id)}});
}

// The four values are reported side by side and not checked against each other. A duration of 300,
// a current time of 120 and isEnded false give exactly those values; isEnded comes from the caller
// and is not worked out from the times. The two floats are neighbours, so a swap would go
// unnoticed.
AnalyticsInsightsEvent AnalyticsInsightsEvent::courseLessonEnded(std::string id, float duration,
                                                                 float currentTime, bool isEnded) {
    return AnalyticsInsightsEvent(Case::courseLessonEnded, {{"lesson_id", std::move(id)},
                                                            {"duration", duration},
                                                            {"current_time", currentTime},
                                                            {"is_ended", isEnded}});
}

// The state is free text and names no fixed set of values here, so the callers decide on its
// wording.
AnalyticsInsightsEvent AnalyticsInsightsEvent::courseLessonPlayButtonTapped(std::string id,
                                                                            std::string state) {
    return AnalyticsInsightsEvent(Case::courseLessonPlayButtonTapped,
                                  {{"lesson_id", std::move(id)}, {"state", std::move(state)}});
}

// The story comes first and the card second. Both are strings, so swapped arguments compile and
// end up under each other's key.
AnalyticsInsightsEvent AnalyticsInsightsEvent::cardOpened(std::string storyID, std::string id) {
    return AnalyticsInsightsEvent(Case::cardOpened,
                                  {{"story_id", std::move(storyID)}, {"card_id", std::move(id)}});
}

// Repeats the two ids of cardOpened() under the same keys, so the pair can be joined, and adds how
// the card was closed.
AnalyticsInsightsEvent AnalyticsInsightsEvent::cardClosed(std::string storyID, std::string id,
                                                          std::string closeType) {
    return AnalyticsInsightsEvent(Case::cardClosed, {{"story_id", std::move(storyID)},
                                                     {"card_id", std::move(id)},
                                                     {"close_type", std::move(closeType)}});
}

// Has no "story_id", unlike the opened, closed and action events of a card, so a share can be
// joined to them by "card_id" alone.
AnalyticsInsightsEvent AnalyticsInsightsEvent::cardShared(std::string id, std::string method) {
    return AnalyticsInsightsEvent(
        Case::cardShared, {{"card_id", std::move(id)}, {"share_method", std::move(method)}});
}

AnalyticsInsightsEvent AnalyticsInsightsEvent::cardAction(std::string storyID, std::string id,
                                                          std::string action) {
    return AnalyticsInsightsEvent(Case::cardAction, {{"story_id", std::move(storyID)},
                                                     {"card_id", std::move(id)},
                                                     {"action", std::move(action)}});
}

// One case serves every step; the step name tells which one was completed.
AnalyticsInsightsEvent AnalyticsInsightsEvent::stressTestStepCompleted(std::string stepName) {
    return AnalyticsInsightsEvent(Case::stressTestStepCompleted,
                                  {{"step_name", std::move(stepName)}});
}

// Both keys are present even when a reading is missing, because value_or(0) puts 0 in its place:
// an active rate of 120 with no resting rate gives active_hr 120 and resting_hr 0. A 0 in the data
// therefore also stands for "not measured" and should be left out of averages.
AnalyticsInsightsEvent
AnalyticsInsightsEvent::stressTestFinished(std::optional<std::int64_t> activeHR,
                                           std::optional<std::int64_t> restingHR) {
    return AnalyticsInsightsEvent(
        Case::stressTestFinished,
        {{"active_hr", activeHR.value_or(0)}, {"resting_hr", restingHR.value_or(0)}});
}

AnalyticsInsightsEvent AnalyticsInsightsEvent::communityPostOpened(std::string id,
                                                                   std::string title) {
    return AnalyticsInsightsEvent(Case::communityPostOpened,
                                  {{"id", std::move(id)}, {"title", std::move(title)}});
}

AnalyticsInsightsEvent AnalyticsInsightsEvent::questionOpened(std::string id, std::string title) {
    return AnalyticsInsightsEvent(Case::questionOpened,
                                  {{"id", std::move(id)}, {"title", std::move(title)}});
}

// The number is passed on without an offset, so whether the first answer counts as 0 or 1 is the
// caller's choice. Neither the question's id nor its title is included.
AnalyticsInsightsEvent AnalyticsInsightsEvent::questionAnswerTapped(std::int64_t number,
                                                                    bool isCorrectAnswer) {
    return AnalyticsInsightsEvent(Case::questionAnswerTapped,
                                  {{"number", number}, {"is_correct_answer", isCorrectAnswer}});
}

// Same keys as questionOpened(), so the two can be paired by "id".
AnalyticsInsightsEvent AnalyticsInsightsEvent::questionClosed(std::string id, std::string title) {
    return AnalyticsInsightsEvent(Case::questionClosed,
                                  {{"id", std::move(id)}, {"title", std::move(title)}});
}

// The spot is turned into its raw text, as in the dashboard and podcast events. The id and the
// type stay free text.
AnalyticsInsightsEvent AnalyticsInsightsEvent::newCardOpened(std::string id, std::string type,
                                                             OpenSpot spot) {
    return AnalyticsInsightsEvent(
        Case::newCardOpened,
        {{"id", std::move(id)}, {"type", std::move(type)}, {"spot", std::string(rawValue(spot))}});
}

AnalyticsInsightsEvent AnalyticsInsightsEvent::newTagTapped(std::string id) {
    return AnalyticsInsightsEvent(Case::newTagTapped, {{"id", std::move(id)}});
}

// Adding and removing a favorite share this one case, so the action text has to tell which of them
// happened.
AnalyticsInsightsEvent AnalyticsInsightsEvent::newFavoritesTapped(std::string id,
                                                                  std::string action) {
    return AnalyticsInsightsEvent(Case::newFavoritesTapped,
                                  {{"id", std::move(id)}, {"action", std::move(action)}});
}

AnalyticsInsightsEvent AnalyticsInsightsEvent::stressTestShown() {
    return AnalyticsInsightsEvent(Case::stressTestShown);
}

AnalyticsInsightsEvent AnalyticsInsightsEvent::stressTestClosed() {
    return AnalyticsInsightsEvent(Case::stressTestClosed);
}

AnalyticsInsightsEvent AnalyticsInsightsEvent::stressTestStartTapped() {
    return AnalyticsInsightsEvent(Case::stressTestStartTapped);
}

AnalyticsInsightsEvent AnalyticsInsightsEvent::tapped() {
    return AnalyticsInsightsEvent(Case::tapped);
}

AnalyticsInsightsEvent AnalyticsInsightsEvent::sourceButtonTapped() {
    return AnalyticsInsightsEvent(Case::sourceButtonTapped);
}

// Case names and reported names differ in places, so look an event up by the text returned here
// and not by its identifier. The cases that begin with "new" are reported with "insta" instead:
// newCardOpened gives Insights_insta_card_opened, which keeps it apart from Insights_card_opened.
std::string AnalyticsInsightsEvent::name() const {
    switch (case_) {
    case Case::topicSelected:
        return "Insights_topic_selected";
    case Case::courseOpened:
        return "Insights_course_opened";
    case Case::courseClosed:
        return "Insights_course_closed";
    case Case::courseLessonStarted:
        return "Insights_course_lesson_started";
    case Case::courseLessonEnded:
        return "Insights_course_lesson_ended";
    case Case::courseLessonPlayButtonTapped:
        return "Insights_course_lesson_play_button_tapped";
    case Case::cardOpened:
        return "Insights_card_opened";
    case Case::cardClosed:
        return "Insights_card_closed";
    case Case::cardShared:
        return "Insights_card_shared";
    case Case::cardAction:
        return "Insights_card_action";
    case Case::stressTestStepCompleted:
        return "Insights_stress_test_step_completed";
    case Case::stressTestFinished:
        return "Insights_stress_test_finished";
    case Case::communityPostOpened:
        return "Insights_community_post_opened";
    case Case::questionOpened:
        return "Insights_question_opened";
    case Case::questionAnswerTapped:
        return "Insights_question_answer_tapped";
    case Case::questionClosed:
        return "Insights_question_closed";
    case Case::newCardOpened:
        return "Insights_insta_card_opened";
    case Case::newTagTapped:
        return "Insights_insta_tag_tapped";
    case Case::newFavoritesTapped:
        return "Insights_insta_favorites_tapped";
    case Case::stressTestShown:
        return "Insights_stress_test_shown";
    case Case::stressTestClosed:
        return "Insights_stress_test_closed";
    case Case::stressTestStartTapped:
        return "Insights_stress_test_start_tapped";
    case Case::tapped:
        // The one name of this family that does not start with Insights_; a filter on that prefix
        // leaves it out.
        return "Tab_insights_tapped";
    case Case::sourceButtonTapped:
        // Reported with the insta group, although its case name lacks the "new" of the others.
        return "Insights_insta_source_tapped";
    }
    return {};
}

// The spot leads the parameters in the podcast events that have one, and its type is an enum, so
// it cannot be swapped with the playlist by mistake.
AnalyticsPodcastEvent AnalyticsPodcastEvent::podcastPlaylistScreenShown(PodcastSpot spot,
                                                                        std::string playlist) {
    return AnalyticsPodcastEvent(
        Case::podcastPlaylistScreenShown,
        {{"spot", std::string(rawValue(spot))}, {"playlist", std::move(playlist)}});
}

// Takes the same three values under the same keys as podcastPlayerOpen(). A tap and the player
// opening after it can thus be compared field by field; the case is the sole difference.
AnalyticsPodcastEvent AnalyticsPodcastEvent::podcastEpisodeTap(PodcastSpot spot,
                                                               std::string playlist,
                                                               std::string episode) {
    return AnalyticsPodcastEvent(Case::podcastEpisodeTap, {{"spot", std::string(rawValue(spot))},
                                                           {"playlist", std::move(playlist)},
                                                           {"episode", std::move(episode)}});
}

AnalyticsPodcastEvent AnalyticsPodcastEvent::podcastPlayerOpen(PodcastSpot spot,
                                                               std::string playlist,
                                                               std::string episode) {
    return AnalyticsPodcastEvent(Case::podcastPlayerOpen, {{"spot", std::string(rawValue(spot))},
                                                           {"playlist", std::move(playlist)},
                                                           {"episode", std::move(episode)}});
}

// Has no spot, unlike the other podcast events. To learn where a closed player was opened from,
// join it to the open event by playlist and episode.
AnalyticsPodcastEvent AnalyticsPodcastEvent::podcastPlayerClosed(std::string playlist,
                                                                 std::string episode) {
    return AnalyticsPodcastEvent(Case::podcastPlayerClosed, {{"playlist", std::move(playlist)},
                                                             {"episode", std::move(episode)}});
}

std::string AnalyticsPodcastEvent::name() const {
    switch (case_) {
    case Case::podcastPlaylistScreenShown:
        return "podcast_playlist_screen_shown";
    case Case::podcastEpisodeTap:
        return "podcast_episode_tap";
    case Case::podcastPlayerOpen:
        return "podcast_player_open";
    case Case::podcastPlayerClosed:
        return "podcast_player_closed";
    }
    return {};
}

// The argument place is reported under the key "source".
AnalyticsChallengeEvent AnalyticsChallengeEvent::welcomeOpened(std::string place) {
    return AnalyticsChallengeEvent(Case::welcomeOpened, {{"source", std::move(place)}});
}

AnalyticsChallengeEvent AnalyticsChallengeEvent::cardCompleted(std::string cardTitle) {
    return AnalyticsChallengeEvent(Case::cardCompleted, {{"card_title", std::move(cardTitle)}});
}

// The type comes before the title. Both are strings, so the order is the only guard against a
// swap.
AnalyticsChallengeEvent AnalyticsChallengeEvent::cardActionTapped(std::string type,
                                                                  std::string cardTitle) {
    return AnalyticsChallengeEvent(
        Case::cardActionTapped, {{"type", std::move(type)}, {"card_title", std::move(cardTitle)}});
}

// The count is passed on as it is, with no check of its range, so 0 is reported like any other
// number.
AnalyticsChallengeEvent AnalyticsChallengeEvent::completed(std::int64_t completedTasksCount) {
    return AnalyticsChallengeEvent(Case::completed, {{"cards_completed", completedTasksCount}});
}

AnalyticsChallengeEvent AnalyticsChallengeEvent::started() {
    return AnalyticsChallengeEvent(Case::started);
}

AnalyticsChallengeEvent AnalyticsChallengeEvent::tabEntered() {
    return AnalyticsChallengeEvent(Case::tabEntered);
}

// The identifier is spelled Sorce, but name() returns challenge_card_source_tapped. Renaming the
// function or the case leaves the reported name untouched.
AnalyticsChallengeEvent AnalyticsChallengeEvent::cardSorceTapped() {
    return AnalyticsChallengeEvent(Case::cardSorceTapped);
}

std::string AnalyticsChallengeEvent::name() const {
    switch (case_) {
    case Case::welcomeOpened:
        return "challenge_welcome_opened";
    case Case::cardCompleted:
        return "challenge_card_completed";
    case Case::cardActionTapped:
        return "challenge_card_action_tapped";
    case Case::completed:
        return "challenge_completed";
    case Case::started:
        return "challenge_started";
    case Case::tabEntered:
        return "challenge_tab_entered";
    case Case::cardSorceTapped:
        return "challenge_card_source_tapped";
    }
    return {};
}

// The spot is free text here, not an enum as in the dashboard and podcast events, so no lookup
// keeps its spelling uniform.
AnalyticsAICoachEvent AnalyticsAICoachEvent::tapped(std::string spot) {
    return AnalyticsAICoachEvent(Case::tapped, {{"spot", std::move(spot)}});
}

AnalyticsAICoachEvent AnalyticsAICoachEvent::questionSent(std::string type) {
    return AnalyticsAICoachEvent(Case::questionSent, {{"type", std::move(type)}});
}

// Shares the key "type" with questionSent(), so the limits reached can be set against the
// questions sent for each type.
AnalyticsAICoachEvent AnalyticsAICoachEvent::limitReached(std::string type) {
    return AnalyticsAICoachEvent(Case::limitReached, {{"type", std::move(type)}});
}

// The total stays a whole number and the cost a double: 850 and 0.5 are stored as 850 under
// "total" and 0.5 under "cost". Neither key names a unit.
AnalyticsAICoachEvent AnalyticsAICoachEvent::answerReceived(std::int64_t total, double cost) {
    return AnalyticsAICoachEvent(Case::answerReceived, {{"total", total}, {"cost", cost}});
}

AnalyticsAICoachEvent AnalyticsAICoachEvent::alertShown() {
    return AnalyticsAICoachEvent(Case::alertShown);
}

// The three error events carry no parameters, so the name is all that tells an internal or pending
// error from a general one.
AnalyticsAICoachEvent AnalyticsAICoachEvent::chatError() {
    return AnalyticsAICoachEvent(Case::chatError);
}

AnalyticsAICoachEvent AnalyticsAICoachEvent::chatErrorInternal() {
    return AnalyticsAICoachEvent(Case::chatErrorInternal);
}

AnalyticsAICoachEvent AnalyticsAICoachEvent::chatErrorPending() {
    return AnalyticsAICoachEvent(Case::chatErrorPending);
}

AnalyticsAICoachEvent AnalyticsAICoachEvent::resetTapped() {
    return AnalyticsAICoachEvent(Case::resetTapped);
}

// The reported names begin with Chat_ and not with the name of the class. Note that tapped is the
// button, Chat_button_tapped, while resetTapped has a name of its own.
std::string AnalyticsAICoachEvent::name() const {
    switch (case_) {
    case Case::tapped:
        return "Chat_button_tapped";
    case Case::questionSent:
        return "Chat_question_sent";
    case Case::limitReached:
        return "Chat_limit_reached";
    case Case::answerReceived:
        return "Chat_answer_received";
    case Case::alertShown:
        return "Chat_alert_shown";
    case Case::chatError:
        return "Chat_error";
    case Case::chatErrorInternal:
        return "Chat_error_internal";
    case Case::chatErrorPending:
        return "Chat_error_pending";
    case Case::resetTapped:
        return "Chat_reset_tapped";
    }
    return {};
}

AnalyticsSurveyEvent AnalyticsSurveyEvent::tapped() {
    return AnalyticsSurveyEvent(Case::tapped);
}

AnalyticsSurveyEvent AnalyticsSurveyEvent::closed() {
    return AnalyticsSurveyEvent(Case::closed);
}

// These names start with a small d, unlike the Dashboard_ names of AnalyticsDashboardEvent, so a
// case-sensitive filter treats the two groups apart.
std::string AnalyticsSurveyEvent::name() const {
    switch (case_) {
    case Case::tapped:
        return "dashboard_survey_tapped";
    case Case::closed:
        return "dashboard_survey_closed";
    }
    return {};
}

// Of the three events in this family, this one alone says which device; shown() and deviceClosed()
// carry just their case.
AnalyticsFakedoorEvent AnalyticsFakedoorEvent::deviceSelected(std::string device) {
    return AnalyticsFakedoorEvent(Case::deviceSelected, {{"device", std::move(device)}});
}

AnalyticsFakedoorEvent AnalyticsFakedoorEvent::shown() {
    return AnalyticsFakedoorEvent(Case::shown);
}

AnalyticsFakedoorEvent AnalyticsFakedoorEvent::deviceClosed() {
    return AnalyticsFakedoorEvent(Case::deviceClosed);
}

// The names begin with test_device_, so nothing in the data repeats the word Fakedoor from the
// class. The shown case is reported as test_device_screen_open, not as shown.
std::string AnalyticsFakedoorEvent::name() const {
    switch (case_) {
    case Case::deviceSelected:
        return "test_device_selected";
    case Case::shown:
        return "test_device_screen_open";
    case Case::deviceClosed:
        return "test_device_closed";
    }
    // As in the other families, an empty name can come only from a value outside the enum, so an
    // event made by the static functions above does not get here.
    return {};
}
