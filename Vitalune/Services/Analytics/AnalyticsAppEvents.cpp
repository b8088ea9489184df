/*
 * Builds named analytics events for start-up, permission prompts, pushes, consent, onboarding,
 * settings, update, sign-in, symptoms and rating. A static factory picks a Case and, where the
 * event has details, passes key and value pairs with it to the constructor. Later name() turns the
 * stored Case into the event's name and does not look at the parameters. The types share no state
 * here and need no order of calls, so an event can be built wherever it is needed. Adding an event
 * takes a factory here and a matching branch in that type's name().
 */
#include "Vitalune/Services/Analytics/AnalyticsAppEvents.hpp"

// The text is taken by value and moved into the parameter, so a caller's own string changes only
// if the caller moved it in. An empty text still produces an "options" entry.
AnalyticsLaunchEvent AnalyticsLaunchEvent::firstOpen(std::string options) {
    return AnalyticsLaunchEvent(Case::firstOpen, {{"options", std::move(options)}});
}

AnalyticsLaunchEvent AnalyticsLaunchEvent::sessionStart() {
    return AnalyticsLaunchEvent(Case::sessionStart);
}

// The returned text is the event's outward name, while the Case is internal. Renaming a Case
// changes nothing outside, but changing a string turns the event into a differently named one.
std::string AnalyticsLaunchEvent::name() const {
    // There is no default branch, so a compiler that checks enum switches can warn when a new Case
    // has no name yet. Adding a default would silence that warning.
    switch (case_) {
    case Case::firstOpen:
        return "First_open";
    case Case::sessionStart:
        return "Session_start";
    }
    // Reached only when case_ holds a value that no branch lists. Without this return, such a
    // value would run off the end of a non-void function, which is undefined behaviour; here it
    // yields an empty name instead.
    return {};
}

// The result goes out exactly as given and is not checked against a list of known results, so
// callers must agree on the wording themselves.
AnalyticsAppTrackingTransparencyEvent
AnalyticsAppTrackingTransparencyEvent::tapped(std::string resultType) {
    return AnalyticsAppTrackingTransparencyEvent(Case::tapped,
                                                 {{"result_type", std::move(resultType)}});
}

// The name is the same for every result. For example, tapped("denied") is named "ATT_popup_tapped"
// and the answer is found under "result_type".
std::string AnalyticsAppTrackingTransparencyEvent::name() const {
    switch (case_) {
    case Case::tapped:
        return "ATT_popup_tapped";
    }
    return {};
}

// Both answers share one event: resolved(true) and resolved(false) have the same name and differ
// in the "accepted" value, which is passed as a bool and not as text.
AnalyticsNotificationEvent AnalyticsNotificationEvent::resolved(bool accepted) {
    return AnalyticsNotificationEvent(Case::resolved, {{"accepted", accepted}});
}

AnalyticsNotificationEvent AnalyticsNotificationEvent::prepushScreenShown() {
    return AnalyticsNotificationEvent(Case::prepushScreenShown);
}

// Kept apart from prepushScreenShown(), so the two screens can be counted separately by name.
// Neither carries parameters.
AnalyticsNotificationEvent AnalyticsNotificationEvent::pushPopupShown() {
    return AnalyticsNotificationEvent(Case::pushPopupShown);
}

// The letter case differs between these names: the first starts with a capital and the other two
// do not. Code that compares names must use the exact spelling.
std::string AnalyticsNotificationEvent::name() const {
    switch (case_) {
    case Case::resolved:
        return "Push_notification_permission_resolved";
    case Case::prepushScreenShown:
        return "prepush_screen_shown";
    case Case::pushPopupShown:
        return "push_popup_shown";
    }
    return {};
}

// All four arguments are strings, so the compiler cannot catch two that are swapped. The order is
// id, title, subtitle, message, and it matches the order of the keys below.
AnalyticsPushEvent AnalyticsPushEvent::received(std::string id, std::string title,
                                                std::string subtitle, std::string message) {
    return AnalyticsPushEvent(Case::received, {{"id", std::move(id)},
                                               {"title", std::move(title)},
                                               {"subtitle", std::move(subtitle)},
                                               {"message", std::move(message)}});
}

// Uses the same four keys as received(), so a tap can be matched to its delivery by "id". A key
// changed in one of the two factories should be changed in the other to keep that match.
AnalyticsPushEvent AnalyticsPushEvent::tapped(std::string id, std::string title,
                                              std::string subtitle, std::string message) {
    return AnalyticsPushEvent(Case::tapped, {{"id", std::move(id)},
                                             {"title", std::move(title)},
                                             {"subtitle", std::move(subtitle)},
                                             {"message", std::move(message)}});
}

// With identical parameter keys in both cases, the name is what tells a delivery from a tap.
std::string AnalyticsPushEvent::name() const {
    switch (case_) {
    case Case::received:
        return "Push_received";
    case Case::tapped:
        return "Push_tapped";
    }
    return {};
}

AnalyticsConsentEvent AnalyticsConsentEvent::shown() {
    return AnalyticsConsentEvent(Case::shown);
}

// The update variant is a Case of its own and not a flag on shown(), so first consent and renewed
// consent can be told apart by name alone, with no parameter to read.
AnalyticsConsentEvent AnalyticsConsentEvent::updateShown() {
    return AnalyticsConsentEvent(Case::updateShown);
}

AnalyticsConsentEvent AnalyticsConsentEvent::agreeTapped() {
    return AnalyticsConsentEvent(Case::agreeTapped);
}

AnalyticsConsentEvent AnalyticsConsentEvent::updateAgreeTapped() {
    return AnalyticsConsentEvent(Case::updateAgreeTapped);
}

// The four names form two pairs, shown and agreed, for the plain and the "update" consent. A share
// of agreements should be taken within one pair.
std::string AnalyticsConsentEvent::name() const {
    switch (case_) {
    case Case::shown:
        return "Consent_shown";
    case Case::updateShown:
        return "Consent_update_shown";
    case Case::agreeTapped:
        return "Consent_agree_tapped";
    case Case::updateAgreeTapped:
        return "Consent_update_agree_tapped";
    }
    return {};
}

// No factory of this type passes parameters; the step reached is carried entirely by the name.
AnalyticsOnboardingEvent AnalyticsOnboardingEvent::heartRateNewShown() {
    return AnalyticsOnboardingEvent(Case::heartRateNewShown);
}

AnalyticsOnboardingEvent AnalyticsOnboardingEvent::findOutMoreShown() {
    return AnalyticsOnboardingEvent(Case::findOutMoreShown);
}

AnalyticsOnboardingEvent AnalyticsOnboardingEvent::healthyLivingShown() {
    return AnalyticsOnboardingEvent(Case::healthyLivingShown);
}

AnalyticsOnboardingEvent AnalyticsOnboardingEvent::sharePdfNewShown() {
    return AnalyticsOnboardingEvent(Case::sharePdfNewShown);
}

AnalyticsOnboardingEvent AnalyticsOnboardingEvent::aiCoachShown() {
    return AnalyticsOnboardingEvent(Case::aiCoachShown);
}

AnalyticsOnboardingEvent AnalyticsOnboardingEvent::stressLevelsShown() {
    return AnalyticsOnboardingEvent(Case::stressLevelsShown);
}

AnalyticsOnboardingEvent AnalyticsOnboardingEvent::wellbeingShown() {
    return AnalyticsOnboardingEvent(Case::wellbeingShown);
}

AnalyticsOnboardingEvent AnalyticsOnboardingEvent::personalizationShown() {
    return AnalyticsOnboardingEvent(Case::personalizationShown);
}

// Records that the step was passed. The chosen value is not part of the event, and the same holds
// for the age, height and weight steps below.
AnalyticsOnboardingEvent AnalyticsOnboardingEvent::genderPassed() {
    return AnalyticsOnboardingEvent(Case::genderPassed);
}

AnalyticsOnboardingEvent AnalyticsOnboardingEvent::agePassed() {
    return AnalyticsOnboardingEvent(Case::agePassed);
}

AnalyticsOnboardingEvent AnalyticsOnboardingEvent::heightPassed() {
    return AnalyticsOnboardingEvent(Case::heightPassed);
}

AnalyticsOnboardingEvent AnalyticsOnboardingEvent::weightPassed() {
    return AnalyticsOnboardingEvent(Case::weightPassed);
}

AnalyticsOnboardingEvent AnalyticsOnboardingEvent::loadingShown() {
    return AnalyticsOnboardingEvent(Case::loadingShown);
}

AnalyticsOnboardingEvent AnalyticsOnboardingEvent::welcome() {
    return AnalyticsOnboardingEvent(Case::welcome);
}

// Several names differ from their Case, so search by the string when tracing a reported event back
// to code. For example, healthyLivingShown is reported as "onb_learn_about" and sharePdfNewShown
// as "onb_share_doctor".
std::string AnalyticsOnboardingEvent::name() const {
    switch (case_) {
    // This branch and the next one end in "_shown"; the remaining names in this switch have no
    // such ending, even where the Case does.
    case Case::heartRateNewShown:
        return "onb_take_your_pulse_shown";
    case Case::findOutMoreShown:
        return "onb_find_out_more_shown";
    case Case::healthyLivingShown:
        return "onb_learn_about";
    case Case::sharePdfNewShown:
        return "onb_share_doctor";
    case Case::aiCoachShown:
        return "onb_ai_coach";
    case Case::stressLevelsShown:
        return "onb_measure_stress";
    case Case::wellbeingShown:
        return "onb_wellbeing";
    case Case::personalizationShown:
        return "onb_personalization";
    case Case::genderPassed:
        return "onb_gender";
    case Case::agePassed:
        return "onb_age";
    case Case::heightPassed:
        return "onb_height";
    case Case::weightPassed:
        return "onb_weight";
    case Case::loadingShown:
        return "onb_loading";
    case Case::welcome:
        return "onb_welcome";
    }
    return {};
}

// The picked answers travel together as one list under the singular key "option", so two picks
// make one event and not two. An empty list still produces the entry, with nothing in it. The
// other factories here that take a list work the same way.
AnalyticsOnboardingQuestionnaireEvent
AnalyticsOnboardingQuestionnaireEvent::goalTapped(std::vector<std::string> options) {
    return AnalyticsOnboardingQuestionnaireEvent(Case::goalTapped,
                                                 {{"option", std::move(options)}});
}

AnalyticsOnboardingQuestionnaireEvent
AnalyticsOnboardingQuestionnaireEvent::relativesTapped(std::vector<std::string> options) {
    return AnalyticsOnboardingQuestionnaireEvent(Case::relativesTapped,
                                                 {{"option", std::move(options)}});
}

AnalyticsOnboardingQuestionnaireEvent
AnalyticsOnboardingQuestionnaireEvent::symptomsTapped(std::vector<std::string> options) {
    return AnalyticsOnboardingQuestionnaireEvent(Case::symptomsTapped,
                                                 {{"option", std::move(options)}});
}

// The entered values arrive as texts and are passed on as texts; nothing here parses them or
// checks their number or order.
AnalyticsOnboardingQuestionnaireEvent
AnalyticsOnboardingQuestionnaireEvent::bpEntered(std::vector<std::string> options) {
    return AnalyticsOnboardingQuestionnaireEvent(Case::bpEntered, {{"option", std::move(options)}});
}

AnalyticsOnboardingQuestionnaireEvent
AnalyticsOnboardingQuestionnaireEvent::weightTapped(std::vector<std::string> options) {
    return AnalyticsOnboardingQuestionnaireEvent(Case::weightTapped,
                                                 {{"option", std::move(options)}});
}

AnalyticsOnboardingQuestionnaireEvent
AnalyticsOnboardingQuestionnaireEvent::sleepTapped(std::vector<std::string> options) {
    return AnalyticsOnboardingQuestionnaireEvent(Case::sleepTapped,
                                                 {{"option", std::move(options)}});
}

AnalyticsOnboardingQuestionnaireEvent
AnalyticsOnboardingQuestionnaireEvent::dietTapped(std::vector<std::string> options) {
    return AnalyticsOnboardingQuestionnaireEvent(Case::dietTapped,
                                                 {{"option", std::move(options)}});
}

AnalyticsOnboardingQuestionnaireEvent
AnalyticsOnboardingQuestionnaireEvent::habitsTapped(std::vector<std::string> options) {
    return AnalyticsOnboardingQuestionnaireEvent(Case::habitsTapped,
                                                 {{"option", std::move(options)}});
}

AnalyticsOnboardingQuestionnaireEvent
AnalyticsOnboardingQuestionnaireEvent::activityTapped(std::vector<std::string> options) {
    return AnalyticsOnboardingQuestionnaireEvent(Case::activityTapped,
                                                 {{"option", std::move(options)}});
}

// The count is passed as an integer without a range check, so 0 goes out as 0.
AnalyticsOnboardingQuestionnaireEvent
AnalyticsOnboardingQuestionnaireEvent::reminderTapped(std::int64_t slots) {
    return AnalyticsOnboardingQuestionnaireEvent(Case::reminderTapped, {{"reminder_slots", slots}});
}

// Shares the key "reminder_slots" with reminderTapped(), so the two counts can be compared, but
// the name must be read to know which step a count belongs to.
AnalyticsOnboardingQuestionnaireEvent
AnalyticsOnboardingQuestionnaireEvent::setReminders(std::int64_t slots) {
    return AnalyticsOnboardingQuestionnaireEvent(Case::setReminders, {{"reminder_slots", slots}});
}

AnalyticsOnboardingQuestionnaireEvent AnalyticsOnboardingQuestionnaireEvent::shown() {
    return AnalyticsOnboardingQuestionnaireEvent(Case::shown);
}

AnalyticsOnboardingQuestionnaireEvent AnalyticsOnboardingQuestionnaireEvent::startClosed() {
    return AnalyticsOnboardingQuestionnaireEvent(Case::startClosed);
}

AnalyticsOnboardingQuestionnaireEvent AnalyticsOnboardingQuestionnaireEvent::summaryShown() {
    return AnalyticsOnboardingQuestionnaireEvent(Case::summaryShown);
}

// Skipping and disabling are separate events without a slot count, so neither looks like
// setReminders() with 0 slots.
AnalyticsOnboardingQuestionnaireEvent AnalyticsOnboardingQuestionnaireEvent::reminderSkipped() {
    return AnalyticsOnboardingQuestionnaireEvent(Case::reminderSkipped);
}

AnalyticsOnboardingQuestionnaireEvent AnalyticsOnboardingQuestionnaireEvent::reminderDisabled() {
    return AnalyticsOnboardingQuestionnaireEvent(Case::reminderDisabled);
}

// Two prefixes are in use: the four reminder cases start with "onboarding_" and the rest with
// "questionnaire_". A filter on "questionnaire_" alone therefore leaves out the reminder steps,
// although they belong to this type.
std::string AnalyticsOnboardingQuestionnaireEvent::name() const {
    switch (case_) {
    case Case::goalTapped:
        return "questionnaire_goal_tapped";
    case Case::relativesTapped:
        return "questionnaire_relatives_tapped";
    case Case::symptomsTapped:
        return "questionnaire_symptoms_tapped";
    case Case::bpEntered:
        return "questionnaire_bloodpressure_entered";
    case Case::weightTapped:
        return "questionnaire_weight_tapped";
    case Case::sleepTapped:
        return "questionnaire_sleep_tapped";
    case Case::dietTapped:
        return "questionnaire_diet_tapped";
    case Case::habitsTapped:
        return "questionnaire_habits_tapped";
    case Case::activityTapped:
        return "questionnaire_activity_tapped";
    case Case::reminderTapped:
        return "onboarding_reminder_tapped";
    case Case::setReminders:
        return "onboarding_set_reminders";
    case Case::shown:
        return "questionnaire_shown";
    case Case::startClosed:
        return "questionnaire_start_closed";
    case Case::summaryShown:
        return "questionnaire_summary_shown";
    case Case::reminderSkipped:
        return "onboarding_reminder_skipped";
    case Case::reminderDisabled:
        return "onboarding_reminder_disabled";
    }
    return {};
}

AnalyticsQuizOnboardingEvent AnalyticsQuizOnboardingEvent::onb_q_screen_shown(std::int64_t screen) {
    return AnalyticsQuizOnboardingEvent(Case::onb_q_screen_shown, {{"srceen", screen}});
}

// The screen number selects a title and is not sent itself. Screen 4 gives "little_more_care"; any
// other number, such as 2 or 7, gives "you_not_alone". A further section screen would need its own
// branch here to get its own title.
AnalyticsQuizOnboardingEvent
AnalyticsQuizOnboardingEvent::onb_section_screen_shown(std::int64_t screen) {
    // The conditional yields a plain character pointer, and the explicit std::string makes the
    // parameter an owned string like the text values elsewhere.
    return AnalyticsQuizOnboardingEvent(
        Case::onb_section_screen_shown,
        {{"title", std::string(screen == 4 ? "little_more_care" : "you_not_alone")}});
}

AnalyticsQuizOnboardingEvent AnalyticsQuizOnboardingEvent::onb_loader_screen_shown() {
    return AnalyticsQuizOnboardingEvent(Case::onb_loader_screen_shown);
}

// In this type the strings repeat the Case names letter for letter, but nothing ties them
// together: renaming a Case leaves the reported name as it is.
std::string AnalyticsQuizOnboardingEvent::name() const {
    switch (case_) {
    case Case::onb_q_screen_shown:
        return "onb_q_screen_shown";
    case Case::onb_section_screen_shown:
        return "onb_section_screen_shown";
    case Case::onb_loader_screen_shown:
        return "onb_loader_screen_shown";
    }
    return {};
}

// One general event covers many settings taps; the caller's text under "option_tapped" says which
// one, so it should stay stable for a given option.
AnalyticsSettingsEvent AnalyticsSettingsEvent::action(std::string action) {
    return AnalyticsSettingsEvent(Case::action, {{"option_tapped", std::move(action)}});
}

AnalyticsSettingsEvent AnalyticsSettingsEvent::profileAccountDetailsSaved(std::string source) {
    return AnalyticsSettingsEvent(Case::profileAccountDetailsSaved,
                                  {{"source", std::move(source)}});
}

// Sent for switching off as well: reminderEnabled(false) is still named
// "Settings_reminder_enabled", with "is_enabled" set to false. Counting by name alone gives the
// number of changes, not of reminders turned on.
AnalyticsSettingsEvent AnalyticsSettingsEvent::reminderEnabled(bool isEnabled) {
    return AnalyticsSettingsEvent(Case::reminderEnabled, {{"is_enabled", isEnabled}});
}

// The time is ready-made text, so its format is whatever the caller produced; it is neither parsed
// nor normalised here.
AnalyticsSettingsEvent AnalyticsSettingsEvent::reminderNotificationSet(std::string time) {
    return AnalyticsSettingsEvent(Case::reminderNotificationSet, {{"time", std::move(time)}});
}

// As with reminderEnabled(), one event serves both positions of the switch, and the bool under
// "haptic" tells them apart.
AnalyticsSettingsEvent AnalyticsSettingsEvent::hapticFeedbackToggleTap(bool isEnabled) {
    return AnalyticsSettingsEvent(Case::hapticFeedbackToggleTap, {{"haptic", isEnabled}});
}

AnalyticsSettingsEvent AnalyticsSettingsEvent::shown() {
    return AnalyticsSettingsEvent(Case::shown);
}

AnalyticsSettingsEvent AnalyticsSettingsEvent::dismissed() {
    return AnalyticsSettingsEvent(Case::dismissed);
}

AnalyticsSettingsEvent AnalyticsSettingsEvent::supportEmailSent() {
    return AnalyticsSettingsEvent(Case::supportEmailSent);
}

AnalyticsSettingsEvent AnalyticsSettingsEvent::requestEmailSent() {
    return AnalyticsSettingsEvent(Case::requestEmailSent);
}

AnalyticsSettingsEvent AnalyticsSettingsEvent::profileAccountDismissed() {
    return AnalyticsSettingsEvent(Case::profileAccountDismissed);
}

// Records that the units were changed, not which units were chosen.
AnalyticsSettingsEvent AnalyticsSettingsEvent::profileAccountUnitsChanged() {
    return AnalyticsSettingsEvent(Case::profileAccountUnitsChanged);
}

std::string AnalyticsSettingsEvent::name() const {
    switch (case_) {
    case Case::action:
        return "Settings_action";
    case Case::profileAccountDetailsSaved:
        return "Settings_profile_account_details_saved";
    case Case::reminderEnabled:
        return "Settings_reminder_enabled";
    case Case::reminderNotificationSet:
        return "Settings_reminder_notification_time";
    case Case::hapticFeedbackToggleTap:
        // The one name in this type without the "Settings_" prefix, so a filter on that prefix
        // does not find it.
        return "haptic_feedback_toggle_tap";
    case Case::shown:
        return "Settings_shown";
    case Case::dismissed:
        return "Settings_dismissed";
    case Case::supportEmailSent:
        return "Settings_support_email_sent";
    case Case::requestEmailSent:
        return "Settings_request_email_sent";
    // The name drops the word "account" that the Case has, as does the next one, while the
    // saved-details name above keeps it.
    case Case::profileAccountDismissed:
        return "Settings_profile_dismissed";
    case Case::profileAccountUnitsChanged:
        return "Settings_profile_units_changed";
    }
    return {};
}

AnalyticsUpdateOldVersionEvent AnalyticsUpdateOldVersionEvent::shown() {
    return AnalyticsUpdateOldVersionEvent(Case::shown);
}

// Pairs with shown(): the share of completed updates can be read from the two names, as neither
// event has parameters.
AnalyticsUpdateOldVersionEvent AnalyticsUpdateOldVersionEvent::completed() {
    return AnalyticsUpdateOldVersionEvent(Case::completed);
}

std::string AnalyticsUpdateOldVersionEvent::name() const {
    switch (case_) {
    case Case::shown:
        return "Update_screen_shown";
    case Case::completed:
        return "Update_screen_completed";
    }
    return {};
}

// The caller names the place the screen was opened from. signInOpen() uses the same "spot" key, so
// the two entry screens can be compared by place.
AnalyticsAuthEvent AnalyticsAuthEvent::signUpOpen(std::string spot) {
    return AnalyticsAuthEvent(Case::signUpOpen, {{"spot", std::move(spot)}});
}

// The method is sent as its rawValue() text, so a change to that text also changes what is
// reported here and in the three other factories that take a method.
AnalyticsAuthEvent AnalyticsAuthEvent::signUpTap(AuthMethod method) {
    return AnalyticsAuthEvent(Case::signUpTap, {{"option", std::string(rawValue(method))}});
}

// Has the same "option" key and text as signUpTap(), which lets taps and finished sign-ups be
// compared per method. Nothing here checks that a tap came first; callers send each event at the
// right moment.
AnalyticsAuthEvent AnalyticsAuthEvent::signUpFinish(AuthMethod method) {
    return AnalyticsAuthEvent(Case::signUpFinish, {{"option", std::string(rawValue(method))}});
}

AnalyticsAuthEvent AnalyticsAuthEvent::signInOpen(std::string spot) {
    return AnalyticsAuthEvent(Case::signInOpen, {{"spot", std::move(spot)}});
}

AnalyticsAuthEvent AnalyticsAuthEvent::signInTap(AuthMethod method) {
    return AnalyticsAuthEvent(Case::signInTap, {{"option", std::string(rawValue(method))}});
}

AnalyticsAuthEvent AnalyticsAuthEvent::signInFinish(AuthMethod method) {
    return AnalyticsAuthEvent(Case::signInFinish, {{"option", std::string(rawValue(method))}});
}

// The error text is passed on unchanged, neither shortened nor mapped to a code, so the caller
// decides how much detail the event carries.
AnalyticsAuthEvent AnalyticsAuthEvent::authError(std::string error) {
    return AnalyticsAuthEvent(Case::authError, {{"error", std::move(error)}});
}

AnalyticsAuthEvent AnalyticsAuthEvent::profileSettingsOpen() {
    return AnalyticsAuthEvent(Case::profileSettingsOpen);
}

AnalyticsAuthEvent AnalyticsAuthEvent::deactivateAccount() {
    return AnalyticsAuthEvent(Case::deactivateAccount);
}

// A separate event from deactivateAccount(), with its own name, so the two steps can be counted
// apart.
AnalyticsAuthEvent AnalyticsAuthEvent::deactivateAccountFinal() {
    return AnalyticsAuthEvent(Case::deactivateAccountFinal);
}

AnalyticsAuthEvent AnalyticsAuthEvent::logoutAcc() {
    return AnalyticsAuthEvent(Case::logoutAcc);
}

AnalyticsAuthEvent AnalyticsAuthEvent::signUpDateOpen() {
    return AnalyticsAuthEvent(Case::signUpDateOpen);
}

AnalyticsAuthEvent AnalyticsAuthEvent::forgotPasswordOpen() {
    return AnalyticsAuthEvent(Case::forgotPasswordOpen);
}

// Carries no parameters, so neither the recipient nor the outcome of sending is part of the event.
AnalyticsAuthEvent AnalyticsAuthEvent::instructionsSend() {
    return AnalyticsAuthEvent(Case::instructionsSend);
}

std::string AnalyticsAuthEvent::name() const {
    switch (case_) {
    case Case::signUpOpen:
        return "sign_up_screen_open";
    case Case::signUpTap:
        return "sign_up_tap";
    case Case::signUpFinish:
        return "sign_up_finish";
    case Case::signInOpen:
        return "sign_in_screen_open";
    case Case::signInTap:
        return "sign_in_tap";
    case Case::signInFinish:
        return "sign_in_finish";
    case Case::authError:
        return "auth_error";
    // The Case says open but the reported name says tap; look for "profile_settings_tap" when
    // following this event.
    case Case::profileSettingsOpen:
        return "profile_settings_tap";
    case Case::deactivateAccount:
        return "deactivate_account";
    case Case::deactivateAccountFinal:
        return "deactivate_account_final";
    case Case::logoutAcc:
        return "logout_account";
    case Case::signUpDateOpen:
        return "sign_up_date_terms_screen_open";
    case Case::forgotPasswordOpen:
        return "forgot_password_screen_open";
    case Case::instructionsSend:
        return "email_instructions_send";
    }
    return {};
}

// Gives the same name and the same "spot" key as AnalyticsAuthEvent::signInOpen(). By name, the
// two cannot be told apart, so the "spot" value has to show where the event came from.
AnalyticsSymptomsEvent AnalyticsSymptomsEvent::signInScreenOpen(std::string spot) {
    return AnalyticsSymptomsEvent(Case::signInScreenOpen, {{"spot", std::move(spot)}});
}

// Likewise matches AnalyticsAuthEvent::signUpOpen() in name and key. Renaming the string in one
// type without the other would split the count in two.
AnalyticsSymptomsEvent AnalyticsSymptomsEvent::signUpScreenOpen(std::string spot) {
    return AnalyticsSymptomsEvent(Case::signUpScreenOpen, {{"spot", std::move(spot)}});
}

AnalyticsSymptomsEvent AnalyticsSymptomsEvent::measureSymptomsOpen(std::string spot) {
    return AnalyticsSymptomsEvent(Case::measureSymptomsOpen, {{"spot", std::move(spot)}});
}

// The whole selection goes out as one list under "symptoms", in the caller's order and with any
// duplicates kept. An empty selection still creates the entry.
AnalyticsSymptomsEvent AnalyticsSymptomsEvent::selectedSymptoms(std::vector<std::string> list) {
    return AnalyticsSymptomsEvent(Case::selectedSymptoms, {{"symptoms", std::move(list)}});
}

std::string AnalyticsSymptomsEvent::name() const {
    switch (case_) {
    case Case::signInScreenOpen:
        return "sign_in_screen_open";
    case Case::signUpScreenOpen:
        return "sign_up_screen_open";
    case Case::measureSymptomsOpen:
        return "measure_symptoms_open";
    case Case::selectedSymptoms:
        return "selected_symptoms";
    }
    return {};
}

AnalyticsRateUsEvent AnalyticsRateUsEvent::shown() {
    return AnalyticsRateUsEvent(Case::shown);
}

// The reported name speaks of a review, not of rating, so search for "Review_shown" to find this
// event.
std::string AnalyticsRateUsEvent::name() const {
    switch (case_) {
    case Case::shown:
        return "Review_shown";
    }
    return {};
}
