/*
 * Turns what happens in measuring, results, readiness, heart score, health data and sharing into
 * analytics events. A static function picks a case, packs its arguments under fixed text keys and
 * hands both to the private constructor of its class. Later, name() maps the stored case to the
 * event's text through a switch. Keys and names are written out by hand here, so renaming an
 * enumerator leaves them unchanged, while editing a string changes the event itself. Events share
 * no state and need no order of calls: an event is complete when its static function returns.
 */
#include "Vitalune/Services/Analytics/AnalyticsMeasurementEvents.hpp"

#include "Foundation/DateFormatter.hpp"

AnalyticsHeartRateVariabilityEvent
AnalyticsHeartRateVariabilityEvent::measureStarted(bool isSessionStart) {
    // Only a session start carries a spot. Other starts get the case alone, so the key is absent
    // rather than empty: measureStarted(true) holds spot = session_start, measureStarted(false)
    // holds no parameters, and both give the same name. Code that reads the parameters has to cope
    // with the missing key.
    if (!isSessionStart) return AnalyticsHeartRateVariabilityEvent(Case::measureStarted);
    // Wrapping the literal in std::string fixes the value's type as text. A bare literal becomes a
    // const char pointer, which C++ can also turn into a bool, and bool is another type these
    // parameters take, as in permissionNativePopupTapped().
    return AnalyticsHeartRateVariabilityEvent(Case::measureStarted,
                                              {{"spot", std::string("session_start")}});
}

AnalyticsHeartRateVariabilityEvent
AnalyticsHeartRateVariabilityEvent::cancelledMeasurement(std::string reason) {
    // The string is taken by value and moved on, so a caller that passes a temporary makes no copy
    // at the call. An empty reason still yields the reason key, unlike startTapped(), which has no
    // keys.
    return AnalyticsHeartRateVariabilityEvent(Case::cancelledMeasurement,
                                              {{"reason", std::move(reason)}});
}

AnalyticsHeartRateVariabilityEvent
AnalyticsHeartRateVariabilityEvent::stateChanged(std::string state) {
    // No check limits the text to a known set, so the callers decide which distinct states can
    // turn up in the events.
    return AnalyticsHeartRateVariabilityEvent(Case::stateChanged, {{"state", std::move(state)}});
}

AnalyticsHeartRateVariabilityEvent AnalyticsHeartRateVariabilityEvent::startTapped() {
    // The second constructor argument is left out, so its default gives the event an empty
    // parameter set. The other functions that pass a case alone work the same way.
    return AnalyticsHeartRateVariabilityEvent(Case::startTapped);
}

AnalyticsHeartRateVariabilityEvent AnalyticsHeartRateVariabilityEvent::retakeMeasurement() {
    // The name of this case ends in low_accuracy, and the function takes no argument that could
    // say otherwise, so a retake for another reason would be recorded as a low-accuracy one.
    return AnalyticsHeartRateVariabilityEvent(Case::retakeMeasurement);
}

AnalyticsHeartRateVariabilityEvent AnalyticsHeartRateVariabilityEvent::tapOnScreen() {
    return AnalyticsHeartRateVariabilityEvent(Case::tapOnScreen);
}

// The switch has no default branch, so a compiler that warns about unhandled enumerators can point
// out a case that was added to the enum but not here. The other name() functions follow the same
// pattern.
std::string AnalyticsHeartRateVariabilityEvent::name() const {
    switch (case_) {
    case Case::measureStarted:
        // Stands for both forms of measureStarted(); only the spot parameter tells a session start
        // from the rest. It lacks the HRV_ prefix of the other names in this switch, so a filter
        // on that prefix doesn't find it.
        return "Measure_started";
    case Case::cancelledMeasurement:
        return "HRV_measure_cancelled";
    case Case::stateChanged:
        return "HRV_measure_state_changed";
    case Case::startTapped:
        return "HRV_measure_start_tapped";
    case Case::retakeMeasurement:
        // The low accuracy is part of the text because the event has no parameter that could hold
        // it.
        return "HRV_measure_retake_measurement_low_accuracy";
    case Case::tapOnScreen:
        return "HRV_measure_tap_on_screen";
    }
    // Reached only if case_ holds a number that matches no enumerator, which an enum object can do
    // after a cast. Without this line the function would then run off its end, which is undefined
    // behaviour; with it the name is empty.
    return {};
}

AnalyticsMeasureEvent AnalyticsMeasureEvent::shown(MeasureSpot spot) {
    // rawValue() gives a string_view, and the std::string copies its characters, so the event owns
    // its text. The spot onStartSession becomes on_start_session through the table at the end of
    // the header.
    return AnalyticsMeasureEvent(Case::shown, {{"spot", std::string(rawValue(spot))}});
}

std::string AnalyticsMeasureEvent::name() const {
    switch (case_) {
    // The only case of the family, so every AnalyticsMeasureEvent has this name and two of them
    // can differ only in their spot.
    case Case::shown:
        return "Measure_shown";
    }
    return {};
}

AnalyticsCameraEvent AnalyticsCameraEvent::permissionNativePopupTapped(bool accepted) {
    // The flag stays a bool, and one event name covers both answers: they differ in the value, not
    // in the name.
    return AnalyticsCameraEvent(Case::permissionNativePopupTapped, {{"accepted", accepted}});
}

AnalyticsCameraEvent AnalyticsCameraEvent::permissionSettingsPopupShown() {
    return AnalyticsCameraEvent(Case::permissionSettingsPopupShown);
}

AnalyticsCameraEvent AnalyticsCameraEvent::permissionSettingsPopupClosed() {
    return AnalyticsCameraEvent(Case::permissionSettingsPopupClosed);
}

AnalyticsCameraEvent AnalyticsCameraEvent::permissionSettingsPopupUserSettingsOpened() {
    return AnalyticsCameraEvent(Case::permissionSettingsPopupUserSettingsOpened);
}

std::string AnalyticsCameraEvent::name() const {
    switch (case_) {
    case Case::permissionNativePopupTapped:
        return "Camera_permission_native_popup_tapped";
    case Case::permissionSettingsPopupShown:
        return "Camera_permission_settings_popup_shown";
    case Case::permissionSettingsPopupClosed:
        return "Camera_permission_settings_popup_closed";
    case Case::permissionSettingsPopupUserSettingsOpened:
        // Leaves out the settings_popup part that the two names before it contain, so a search for
        // that part finds those two but not this one.
        return "Camera_permission_user_settings_opened";
    }
    return {};
}

AnalyticsNewResultEvent AnalyticsNewResultEvent::shown(std::string spot, std::string source,
                                                       std::string card) {
    // All three arguments are strings, so swapping two of them compiles and files a value under
    // the wrong key. The order is spot, source, card: shown(x, y, z) gives spot = x, source = y
    // and card = z.
    return AnalyticsNewResultEvent(
        Case::shown,
        {{"spot", std::move(spot)}, {"source", std::move(source)}, {"card", std::move(card)}});
}

AnalyticsNewResultEvent AnalyticsNewResultEvent::saved(Foundation::Date date, std::string source) {
    // The date goes in as a Date, whereas readinessCalculated() first turns its date into text.
    // The source key is the same as in shown(), so both events can be grouped by it if callers
    // pass the same texts.
    return AnalyticsNewResultEvent(Case::saved, {{"date", date}, {"source", std::move(source)}});
}

AnalyticsNewResultEvent AnalyticsNewResultEvent::interaction(std::string action) {
    // Uses the same action key as tutorialAction(); only the event names keep the two kinds of
    // action apart.
    return AnalyticsNewResultEvent(Case::interaction, {{"action", std::move(action)}});
}

AnalyticsNewResultEvent AnalyticsNewResultEvent::tutorialStep(std::string title) {
    // The step is identified by its title and not by a number, so a reworded or translated title
    // counts as a different value.
    return AnalyticsNewResultEvent(Case::tutorialStep, {{"title", std::move(title)}});
}

AnalyticsNewResultEvent AnalyticsNewResultEvent::tutorialAction(std::string action) {
    return AnalyticsNewResultEvent(Case::tutorialAction, {{"action", std::move(action)}});
}

AnalyticsNewResultEvent AnalyticsNewResultEvent::closed() {
    return AnalyticsNewResultEvent(Case::closed);
}

AnalyticsNewResultEvent AnalyticsNewResultEvent::shownRetakeBanner() {
    // Records only that the banner appeared. A retake has its own event in another family,
    // AnalyticsHeartRateVariabilityEvent::retakeMeasurement().
    return AnalyticsNewResultEvent(Case::shownRetakeBanner);
}

AnalyticsNewResultEvent AnalyticsNewResultEvent::shownPersonalisedProfileScreen() {
    // Counterpart of passedPersonalisedProfileScreen(). Neither has parameters, so nothing in the
    // events themselves links one showing of the screen to its passing.
    return AnalyticsNewResultEvent(Case::shownPersonalisedProfileScreen);
}

AnalyticsNewResultEvent AnalyticsNewResultEvent::passedPersonalisedProfileScreen() {
    return AnalyticsNewResultEvent(Case::passedPersonalisedProfileScreen);
}

std::string AnalyticsNewResultEvent::name() const {
    switch (case_) {
    case Case::shown:
        return "HRV_new_result_shown";
    case Case::saved:
        return "HRV_new_result_saved";
    case Case::interaction:
        return "HRV_new_result_interaction";
    case Case::tutorialStep:
        return "HRV_new_result_tutorial_step";
    case Case::tutorialAction:
        // The texts differ from the enumerators by whole words: this one gains taken at its end,
        // and the two profile names below drop Personalised. A name derived from the enumerator
        // would be a different event.
        return "HRV_new_result_tutorial_action_taken";
    case Case::closed:
        return "HRV_new_result_closed";
    case Case::shownRetakeBanner:
        return "HRV_new_result_shown_retake_banner";
    case Case::shownPersonalisedProfileScreen:
        return "HRV_new_result_shown_profile_screen";
    case Case::passedPersonalisedProfileScreen:
        return "HRV_new_result_passed_profile_screen";
    }
    return {};
}

AnalyticsComparisonEvent AnalyticsComparisonEvent::open() {
    return AnalyticsComparisonEvent(Case::open);
}

AnalyticsComparisonEvent AnalyticsComparisonEvent::genderSwitched() {
    // Shows that a switch took place, not which gender was chosen. In the same way ageSelected()
    // leaves out the age.
    return AnalyticsComparisonEvent(Case::genderSwitched);
}

AnalyticsComparisonEvent AnalyticsComparisonEvent::ageSelected() {
    return AnalyticsComparisonEvent(Case::ageSelected);
}

std::string AnalyticsComparisonEvent::name() const {
    switch (case_) {
    case Case::open:
        // Plural here, singular in the two names below. A filter on Comparison_ with the
        // underscore misses this one, because an s follows the word Comparison.
        return "Comparisons_opened";
    case Case::genderSwitched:
        return "Comparison_gender_switched";
    case Case::ageSelected:
        return "Comparison_age_selected";
    }
    return {};
}

AnalyticsReadinessEvent AnalyticsReadinessEvent::readinessViewed(ReadinessShowType type) {
    // The type of the argument decides which texts rawValue() draws on. Three different
    // enumerations end up under the same type key in this family, so a type value has to be read
    // together with the event name.
    return AnalyticsReadinessEvent(Case::readinessViewed, {{"type", std::string(rawValue(type))}});
}

AnalyticsReadinessEvent
AnalyticsReadinessEvent::readinessCalculated(Foundation::Date date, ReadinessCalculatingType type) {
    // A new formatter for each call keeps the function free of shared state, at the cost of
    // building one for each event.
    Foundation::DateFormatter formatter;
    // HH is the two-digit hour from 00 to 23 and mm the minute; capital MM would be the month.
    // Five past seven in the evening becomes 19:05.
    formatter.setDateFormat("HH:mm");
    // Only the hour and minute of the date are kept: calculations at 08:30 on two different days
    // give the same time value.
    return AnalyticsReadinessEvent(
        Case::readinessCalculated,
        {{"time", formatter.string(date)}, {"type", std::string(rawValue(type))}});
}

AnalyticsReadinessEvent AnalyticsReadinessEvent::readinessHelpTapped(ReadinessTipType type) {
    return AnalyticsReadinessEvent(Case::readinessHelpTapped,
                                   {{"type", std::string(rawValue(type))}});
}

AnalyticsReadinessEvent AnalyticsReadinessEvent::readinessSeeResultTapped() {
    return AnalyticsReadinessEvent(Case::readinessSeeResultTapped);
}

AnalyticsReadinessEvent AnalyticsReadinessEvent::readinessEmptyTapped() {
    return AnalyticsReadinessEvent(Case::readinessEmptyTapped);
}

std::string AnalyticsReadinessEvent::name() const {
    switch (case_) {
    case Case::readinessViewed:
        // The names of this family are entirely in lower case, unlike those of the families above.
        // Text comparison is case-sensitive, so Readiness_viewed would be another event.
        return "readiness_viewed";
    case Case::readinessCalculated:
        return "readiness_calculated";
    case Case::readinessHelpTapped:
        return "readiness_help_tapped";
    case Case::readinessSeeResultTapped:
        return "readiness_see_result_tapped";
    case Case::readinessEmptyTapped:
        return "readiness_empty_tapped";
    }
    return {};
}

// Puts in all four keys whatever the optionals hold: an absent state becomes a null value, not a
// missing key. With requirements 3 and 2, a measurement state of 1 and no timer state, the event
// holds measurement_requirements 3, timer_requirements 2, measurement_state 1 and timer_state
// null.
AnalyticsHeartAgeEvent AnalyticsHeartAgeEvent::heart_score_popup_shown(
    std::int64_t measurementRequirements, std::int64_t timerRequirements,
    std::optional<std::int64_t> measurementState, std::optional<double> timerState) {
    // Both arms of each conditional are wrapped in AnalyticsValue because the ?: operator needs a
    // common type, which a number and nullptr don't have. The condition asks whether the optional
    // holds a value, not whether that value is non-zero, so a state of 0 goes in as 0 and not as
    // null.
    return AnalyticsHeartAgeEvent(
        Case::heart_score_popup_shown,
        {{"measurement_requirements", measurementRequirements},
         {"timer_requirements", timerRequirements},
         {"measurement_state", measurementState ? Backend::AnalyticsValue(*measurementState)
                                                : Backend::AnalyticsValue(nullptr)},
         {"timer_state",
          timerState ? Backend::AnalyticsValue(*timerState) : Backend::AnalyticsValue(nullptr)}});
}

AnalyticsHeartAgeEvent AnalyticsHeartAgeEvent::heart_score_calculated() {
    // The score itself isn't among the parameters; the event says only that one was calculated.
    return AnalyticsHeartAgeEvent(Case::heart_score_calculated);
}

AnalyticsHeartAgeEvent AnalyticsHeartAgeEvent::heart_score_stats_opened() {
    return AnalyticsHeartAgeEvent(Case::heart_score_stats_opened);
}

AnalyticsHeartAgeEvent AnalyticsHeartAgeEvent::share_heart_score_tapped() {
    return AnalyticsHeartAgeEvent(Case::share_heart_score_tapped);
}

std::string AnalyticsHeartAgeEvent::name() const {
    switch (case_) {
    case Case::heart_score_popup_shown:
        return "Heart_score_popup_shown";
    case Case::heart_score_calculated:
        return "Heart_score_calculated";
    case Case::heart_score_stats_opened:
        return "Heart_score_stats_opened";
    case Case::share_heart_score_tapped:
        return "Share_heart_score_tapped";
    }
    return {};
}

AnalyticsHealthKitEvent AnalyticsHealthKitEvent::shown(HealthSpot spot) {
    // The spot afterOnboarding gives the same text here as in AnalyticsMeasureEvent, so the event
    // names AH_shown and Measure_shown are needed to tell the two apart.
    return AnalyticsHealthKitEvent(Case::shown, {{"spot", std::string(rawValue(spot))}});
}

AnalyticsHealthKitEvent AnalyticsHealthKitEvent::connectTapped(bool accepted) {
    return AnalyticsHealthKitEvent(Case::connectTapped, {{"accepted", accepted}});
}

AnalyticsHealthKitEvent AnalyticsHealthKitEvent::measurementsSynced(std::int64_t num, double time) {
    // Neither the key nor the event name fixes a unit for time, so values can be compared only if
    // all callers use the same one. A synchronisation of nothing still makes an event, with num 0.
    return AnalyticsHealthKitEvent(Case::measurementsSynced, {{"num", num}, {"time", time}});
}

AnalyticsHealthKitEvent AnalyticsHealthKitEvent::refreshTriggered(std::string location) {
    return AnalyticsHealthKitEvent(Case::refreshTriggered, {{"location", std::move(location)}});
}

AnalyticsHealthKitEvent AnalyticsHealthKitEvent::parseError(std::string error) {
    // The error text goes in unshortened and unfiltered, so the caller decides what it may
    // contain.
    return AnalyticsHealthKitEvent(Case::parseError, {{"error", std::move(error)}});
}

AnalyticsHealthKitEvent AnalyticsHealthKitEvent::dashboardConnectDeviceTapped() {
    // Has a name of its own, apart from deviceConnectTapped(), instead of one shared name with a
    // spot parameter. The two kinds of tap are therefore counted separately.
    return AnalyticsHealthKitEvent(Case::dashboardConnectDeviceTapped);
}

AnalyticsHealthKitEvent AnalyticsHealthKitEvent::deviceConnectTapped() {
    return AnalyticsHealthKitEvent(Case::deviceConnectTapped);
}

AnalyticsHealthKitEvent AnalyticsHealthKitEvent::awHowToConnectTapped() {
    return AnalyticsHealthKitEvent(Case::awHowToConnectTapped);
}

AnalyticsHealthKitEvent AnalyticsHealthKitEvent::awHowToMeasureTapped() {
    return AnalyticsHealthKitEvent(Case::awHowToMeasureTapped);
}

AnalyticsHealthKitEvent AnalyticsHealthKitEvent::connectOpenSettings() {
    return AnalyticsHealthKitEvent(Case::connectOpenSettings);
}

AnalyticsHealthKitEvent AnalyticsHealthKitEvent::shownTutorial() {
    return AnalyticsHealthKitEvent(Case::shownTutorial);
}

AnalyticsHealthKitEvent AnalyticsHealthKitEvent::deviceConnected() {
    return AnalyticsHealthKitEvent(Case::deviceConnected);
}

std::string AnalyticsHealthKitEvent::name() const {
    switch (case_) {
    case Case::shown:
        return "AH_shown";
    case Case::connectTapped:
        return "AH_connect_tapped";
    case Case::measurementsSynced:
        return "AH_measurements_synced";
    case Case::refreshTriggered:
        return "AH_refresh_triggered";
    case Case::parseError:
        // Contains healthkit after the AH_ prefix, so this text can't be formed from the prefix
        // and the enumerator as its neighbours can.
        return "AH_healthkit_parse_error";
    case Case::dashboardConnectDeviceTapped:
        return "AH_dashboard_connect_device_tapped";
    case Case::deviceConnectTapped:
        return "AH_device_connect_tapped";
    case Case::awHowToConnectTapped:
        return "AH_aw_how_to_connect_tapped";
    case Case::awHowToMeasureTapped:
        return "AH_aw_how_to_measure_tapped";
    case Case::connectOpenSettings:
        return "AH_connect_open_settings";
    case Case::shownTutorial:
        return "AH_shown_tutorial";
    case Case::deviceConnected:
        return "AH_device_connected";
    }
    return {};
}

AnalyticsHealthKitActivityEvent AnalyticsHealthKitActivityEvent::sleepSynced(std::string device) {
    return AnalyticsHealthKitActivityEvent(Case::sleepSynced, {{"device", std::move(device)}});
}

AnalyticsHealthKitActivityEvent AnalyticsHealthKitActivityEvent::workoutSynced(std::string device,
                                                                               std::string type) {
    // Here device is the first argument, while in sleepScreenOpened() it is the second. Both
    // functions take two strings, so the compiler doesn't notice a mix-up.
    return AnalyticsHealthKitActivityEvent(
        Case::workoutSynced, {{"device", std::move(device)}, {"type", std::move(type)}});
}

AnalyticsHealthKitActivityEvent
AnalyticsHealthKitActivityEvent::sleepScreenOpened(std::string spot, std::string device) {
    return AnalyticsHealthKitActivityEvent(
        Case::sleepScreenOpened, {{"spot", std::move(spot)}, {"device", std::move(device)}});
}

AnalyticsHealthKitActivityEvent
AnalyticsHealthKitActivityEvent::workoutScreenOpened(std::string spot) {
    // Holds no device, unlike sleepScreenOpened(), so openings of the workout screen can't be
    // split by device from this event alone.
    return AnalyticsHealthKitActivityEvent(Case::workoutScreenOpened, {{"spot", std::move(spot)}});
}

AnalyticsHealthKitActivityEvent
AnalyticsHealthKitActivityEvent::activityPushSend(std::string activity) {
    // Shares the activity key with activityPushOpened(). Openings can be set against sent
    // notifications for each activity as long as callers pass the same text to both functions.
    return AnalyticsHealthKitActivityEvent(Case::activityPushSend,
                                           {{"activity", std::move(activity)}});
}

AnalyticsHealthKitActivityEvent
AnalyticsHealthKitActivityEvent::activityPushOpened(std::string activity) {
    return AnalyticsHealthKitActivityEvent(Case::activityPushOpened,
                                           {{"activity", std::move(activity)}});
}

AnalyticsHealthKitActivityEvent AnalyticsHealthKitActivityEvent::sleepInitSynced() {
    // An event of its own rather than a flag on sleepSynced(), and without a device. A count of
    // AH_sleep_synced therefore doesn't contain it. workoutInitSynced() relates to workoutSynced()
    // in the same way.
    return AnalyticsHealthKitActivityEvent(Case::sleepInitSynced);
}

AnalyticsHealthKitActivityEvent AnalyticsHealthKitActivityEvent::workoutInitSynced() {
    return AnalyticsHealthKitActivityEvent(Case::workoutInitSynced);
}

AnalyticsHealthKitActivityEvent AnalyticsHealthKitActivityEvent::connectionUpdate() {
    return AnalyticsHealthKitActivityEvent(Case::connectionUpdate);
}

AnalyticsHealthKitActivityEvent AnalyticsHealthKitActivityEvent::connectDashboardTapped() {
    return AnalyticsHealthKitActivityEvent(Case::connectDashboardTapped);
}

std::string AnalyticsHealthKitActivityEvent::name() const {
    switch (case_) {
    case Case::sleepSynced:
        return "AH_sleep_synced";
    case Case::workoutSynced:
        return "AH_workout_synced";
    case Case::sleepScreenOpened:
        // This name and the next three have no AH_ prefix, unlike the rest of the switch, so a
        // filter on AH_ shows only part of the family.
        return "sleep_screen_opened";
    case Case::workoutScreenOpened:
        return "workout_screen_opened";
    case Case::activityPushSend:
        return "activity_push_send";
    case Case::activityPushOpened:
        return "activity_push_opened";
    case Case::sleepInitSynced:
        return "AH_sleep_init_synced";
    case Case::workoutInitSynced:
        return "AH_workout_init_synced";
    case Case::connectionUpdate:
        return "AH_connection_update";
    case Case::connectDashboardTapped:
        return "AH_connect_dashboard_tapped";
    }
    return {};
}

AnalyticsHealthReportEvent AnalyticsHealthReportEvent::reportGenerated(std::int64_t days, bool bp,
                                                                       bool success) {
    // A failed report is recorded under the same name as a successful one, so counting reports
    // means looking at success. reportGenerated(30, true, false) gives days 30, bp true and
    // success false.
    return AnalyticsHealthReportEvent(Case::reportGenerated,
                                      {{"days", days}, {"bp", bp}, {"success", success}});
}

AnalyticsHealthReportEvent AnalyticsHealthReportEvent::exportReportTapped() {
    // Holds neither days nor bp, so nothing in the event ties an export to a particular report.
    return AnalyticsHealthReportEvent(Case::exportReportTapped);
}

std::string AnalyticsHealthReportEvent::name() const {
    switch (case_) {
    case Case::reportGenerated:
        return "Report_generated";
    case Case::exportReportTapped:
        return "Export_report_tapped";
    }
    return {};
}

AnalyticsHeartRiskTestEvent AnalyticsHeartRiskTestEvent::start(std::string source) {
    return AnalyticsHeartRiskTestEvent(Case::start, {{"source", std::move(source)}});
}

AnalyticsHeartRiskTestEvent AnalyticsHeartRiskTestEvent::closed(std::string question) {
    // The question is free text, so the same question has to be passed in the same form each time
    // for its counts to add up.
    return AnalyticsHeartRiskTestEvent(Case::closed, {{"question", std::move(question)}});
}

AnalyticsHeartRiskTestEvent AnalyticsHeartRiskTestEvent::open() {
    return AnalyticsHeartRiskTestEvent(Case::open);
}

AnalyticsHeartRiskTestEvent AnalyticsHeartRiskTestEvent::completed() {
    return AnalyticsHeartRiskTestEvent(Case::completed);
}

std::string AnalyticsHeartRiskTestEvent::name() const {
    switch (case_) {
    case Case::start:
        return "Risk_test_start";
    case Case::closed:
        return "Risk_test_closed";
    case Case::open:
        // What is opened is the result, which the enumerator alone doesn't tell; the beginning of
        // the test is Risk_test_start.
        return "Risk_test_open_result";
    case Case::completed:
        return "Risk_test_completed";
    }
    return {};
}

AnalyticsBloodPressureEvent AnalyticsBloodPressureEvent::opened() {
    return AnalyticsBloodPressureEvent(Case::opened);
}

AnalyticsBloodPressureEvent AnalyticsBloodPressureEvent::added() {
    // The values that were entered stay out of the event; it records only that something was
    // added.
    return AnalyticsBloodPressureEvent(Case::added);
}

std::string AnalyticsBloodPressureEvent::name() const {
    switch (case_) {
    case Case::opened:
        // The two names of this family share no prefix, one starting with Dashboard_ and the other
        // with Stats_, so each has to be looked up by its full text.
        return "Dashboard_blood_pressure_opened";
    case Case::added:
        return "Stats_BP_added";
    }
    return {};
}

AnalyticsShareEvent AnalyticsShareEvent::shareButtonTapped(std::string spot) {
    // Uses the key spot where the three functions below use card, so a reader of share events has
    // to choose the key by the event name.
    return AnalyticsShareEvent(Case::shareButtonTapped, {{"spot", std::move(spot)}});
}

AnalyticsShareEvent AnalyticsShareEvent::shareInstagramTapped(std::string card) {
    // The share target is part of the event name and not a parameter, so a further target needs a
    // new enumerator, a static function and a branch in name().
    return AnalyticsShareEvent(Case::shareInstagramTapped, {{"card", std::move(card)}});
}

AnalyticsShareEvent AnalyticsShareEvent::shareFacebookTapped(std::string card) {
    return AnalyticsShareEvent(Case::shareFacebookTapped, {{"card", std::move(card)}});
}

AnalyticsShareEvent AnalyticsShareEvent::shareMoreTapped(std::string card) {
    return AnalyticsShareEvent(Case::shareMoreTapped, {{"card", std::move(card)}});
}

std::string AnalyticsShareEvent::name() const {
    switch (case_) {
    case Case::shareButtonTapped:
        return "Share_button_tapped";
    case Case::shareInstagramTapped:
        return "Share_Instagram_tapped";
    case Case::shareFacebookTapped:
        return "Share_Facebook_tapped";
    case Case::shareMoreTapped:
        return "Share_more_tapped";
    }
    return {};
}
