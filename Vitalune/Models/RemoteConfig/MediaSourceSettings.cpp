/*
 * Reads the remote settings record from JSON key by key and answers two questions from it: whether
 * the AI chat and the survey are on for a language. decode passes each key to a converter, and the
 * enum converters here throw on a text that has no case, so one unknown value fails the whole
 * record. The two checks come in pairs: the overload without arguments gets the language code from
 * the locale and calls the one that takes a code.
 */
#include "Vitalune/Models/RemoteConfig/MediaSourceSettings.hpp"

#include "Vitalune/Models/RemoteConfig/RemoteConfigBuiltInDefaults.hpp"
#include "Vitalune/Models/RemoteConfig/RemoteConfigJSONReader.hpp"

#include "Foundation/Locale.hpp"
#include "Foundation/URL.hpp"

#include <algorithm>
#include <ostream>

using RemoteConfigJSON::asBool;
using RemoteConfigJSON::asInt64;
using RemoteConfigJSON::asString;
using RemoteConfigJSON::asStringList;
using RemoteConfigJSON::optional;
using RemoteConfigJSON::required;
using RemoteConfigJSON::requireObject;

namespace {

// Takes (json, path) like asBool or asString, so decode can pass it to optional as a converter. An
// absent key therefore leaves the setting empty, while a text without a matching case throws with
// the path of the entry.
OnboardingType asOnboardingType(const nlohmann::json& json, const std::string& path) {
    const auto value = onboardingTypeFromRawValue(asString(json, path));
    if (!value) throw RemoteConfigDecodingError(path, "unknown OnboardingType text");
    return *value;
}

// Same contract as asOnboardingType: the value is dereferenced only after the throw has ruled out
// an empty lookup.
StartupMeasurementType asStartupMeasurementType(const nlohmann::json& json, const std::string& path) {
    const auto value = startupMeasurementTypeFromRawValue(asString(json, path));
    if (!value) throw RemoteConfigDecodingError(path, "unknown StartupMeasurementType text");
    return *value;
}

// Accepts the texts of readinessTypeRawValues: "full" gives ReadinessType::full, while "half" has
// no row and throws.
ReadinessType asReadinessType(const nlohmann::json& json, const std::string& path) {
    const auto value = readinessTypeFromRawValue(asString(json, path));
    if (!value) throw RemoteConfigDecodingError(path, "unknown ReadinessType text");
    return *value;
}

// A new questionnaire type has to be known to onboardingQuestionnaireTypeFromRawValue before the
// remote settings send it; until then its text fails the whole record, not only this setting.
OnboardingQuestionnaireType asOnboardingQuestionnaireType(const nlohmann::json& json, const std::string& path) {
    const auto value = onboardingQuestionnaireTypeFromRawValue(asString(json, path));
    if (!value) throw RemoteConfigDecodingError(path, "unknown OnboardingQuestionnaireType text");
    return *value;
}

// The result decides the AI chat: isAIChatEnabled compares it with ChatTestingMode::ai.
ChatTestingMode asChatTestingMode(const nlohmann::json& json, const std::string& path) {
    const auto value = chatTestingModeFromRawValue(asString(json, path));
    if (!value) throw RemoteConfigDecodingError(path, "unknown ChatTestingMode text");
    return *value;
}

// Whether the text parses as an address; the empty text does not.
bool readsAsAddress(std::string_view text) {
    // The emptiness test comes first, so make is called only with texts that have content.
    return !text.empty() && Foundation::URL::make(text).has_value();
}

// Returns the string by value; callers keep it in a local while a view of it is in use.
std::optional<std::string> currentLanguageCode() {
    return Foundation::Locale::current().languageCode();
}

} // namespace

// Lists the keys that decode reads, in the same order. decode spells each key out again and does
// not consult this list, so adding or renaming a key means changing both.
const std::array<std::string_view, 50>& MediaSourceSettings::codingKeys() {
    // The length is fixed by hand: more than 50 texts do not compile, while fewer compile and
    // leave empty views at the end. With a new key, raise it here and in the return type.
    static constexpr std::array<std::string_view, 50> keys{
    "tabs_config",
    "rate_us_config",
    "insights_replies_count",
    "support_email",
    "consent_screen_style",
    "hrv_rr_duration",
    "total_measurements",
    "hrv_accuracy_min_percent_cancel_measurement",
    "hrv_max_frequency_absolute_total",
    "faq_url",
    "terms_url",
    "privacy_url",
    "website_url",
    "survey_url",
    "stress_test_sec_duration",
    "pulsewrist_smoke_test_is_live",
    "heart_age_measurement_count",
    "heart_age_calculation_time",
    "is_challenge_enabled",
    "is_questionnaire_challenge_enabled",
    "allowed_locales_for_survey",
    "onboarding_version",
    "startup_measurement",
    "readiness_feature",
    "pushes",
    "onboarding_questionnaire",
    "ai_coach_terms_url",
    "chats_testing",
    "ab_insights_result",
    "ab_insights_dashboard",
    "push_perm_popup",
    "test_device_validation",
    "bp_new_card",
    "att_during_onboarding",
    "type_view",
    "is_welcome_onboarding_enabled",
    "is_dashboard_calendar_enabled",
    "dash_charts_close",
    "is_symptoms_onb",
    "is_signup_onb",
    "is_symptoms_measure",
    "is_signup_measure",
    "dashboard_new_activity_measurement_style",
    "dashboard_scrolling_events",
    "personalized_screen_onboarding",
    "result_tutor",
    "new_result_card",
    "new_result_card_tutor",
    "new_onb_after_measurement",
    "ads_shown",
    };
    return keys;
}

// Fills a local record from top to bottom and throws at the first failing entry, so a caller gets
// a complete record or none. With two bad entries, only the earlier one in this order is reported.
MediaSourceSettings MediaSourceSettings::decode(const nlohmann::json& json, const std::string& path) {
    requireObject(json, path);
    MediaSourceSettings settings;
    // These first four entries have no fallback: a missing tabs_config or support_email fails the
    // record even if everything else is present.
    settings.tabSettings = required(json, "tabs_config", path, RemoteConfigTabSettings::decode);
    settings.rateUsSettings = required(json, "rate_us_config", path, RateUsConfigSettings::decode);
    settings.insightsRepliesCount = required(json, "insights_replies_count", path, asInt64);
    settings.supportEmail = required(json, "support_email", path, asString);
    // From here a missing or null key leaves the field empty, which readers can tell apart from a
    // value sent as 0 or false. A present entry of the wrong type still throws.
    settings._consentScreenStyle = optional(json, "consent_screen_style", path, asString);
    settings._hrvRRDuration = optional(json, "hrv_rr_duration", path, asInt64);
    settings._totalMeasurements = optional(json, "total_measurements", path, asInt64);
    settings._hrvAccuracyMinPercent = optional(json, "hrv_accuracy_min_percent_cancel_measurement", path, asInt64);
    settings._hrvMaxFrequencyAbsoluteTotal = optional(json, "hrv_max_frequency_absolute_total", path, asInt64);
    settings._faqURL = optional(json, "faq_url", path, asString);
    settings._termsURL = optional(json, "terms_url", path, asString);
    settings._privacyURL = optional(json, "privacy_url", path, asString);
    settings._websiteURL = optional(json, "website_url", path, asString);
    settings._surveyURL = optional(json, "survey_url", path, asString);
    settings._stressTestSecDuration = optional(json, "stress_test_sec_duration", path, asInt64);
    settings._pulsewristSmokeTestIsLive = optional(json, "pulsewrist_smoke_test_is_live", path, asBool);
    settings._heartAgeMeasurementCount = optional(json, "heart_age_measurement_count", path, asInt64);
    settings._heartAgeCalculationTime = optional(json, "heart_age_calculation_time", path, asInt64);
    settings._isChallengeEnabled = optional(json, "is_challenge_enabled", path, asBool);
    settings._isQestionnaireChallengeEnabled = optional(json, "is_questionnaire_challenge_enabled", path, asBool);
    // isSurveyEnabled needs this list: when it is left empty, the survey is off for every
    // language.
    settings._allowedLocalesForSurvey = optional(json, "allowed_locales_for_survey", path, asStringList);
    settings._onboardingVersion = optional(json, "onboarding_version", path, asOnboardingType);
    settings._startupMeasurementState = optional(json, "startup_measurement", path, asStartupMeasurementType);
    settings._readinessFeature = optional(json, "readiness_feature", path, asReadinessType);
    // A nested record uses its own decode as the converter, so an error inside pushes fails these
    // settings too.
    settings._pushes = optional(json, "pushes", path, PushesConfigSettings::decode);
    settings._onboardingQuestionnaire = optional(json, "onboarding_questionnaire", path, asOnboardingQuestionnaireType);
    settings._aiCoachTermsURL = optional(json, "ai_coach_terms_url", path, asString);
    settings._chatTestingMode = optional(json, "chats_testing", path, asChatTestingMode);
    // Four required switches in the midst of optional entries: settings that leave out any one of
    // them are rejected whole.
    settings._abInsightsResult = required(json, "ab_insights_result", path, asBool);
    settings._abInsightsDashboard = required(json, "ab_insights_dashboard", path, asBool);
    settings._pushPermPopup = required(json, "push_perm_popup", path, asBool);
    settings._testDeviceValidation = required(json, "test_device_validation", path, asBool);
    // The entries from here on are optional again. A new setting read this way does not cause
    // settings that lack its key to be rejected.
    settings._bpNewCard = optional(json, "bp_new_card", path, asBool);
    settings._isAttDuringOnboardingEnabled = optional(json, "att_during_onboarding", path, asBool);
    settings._typeView = optional(json, "type_view", path, asString);
    settings._isWelcomeOnboardingEnabled = optional(json, "is_welcome_onboarding_enabled", path, asBool);
    settings._isDashboardCalendarEnabled = optional(json, "is_dashboard_calendar_enabled", path, asBool);
    settings._dashChartsClose = optional(json, "dash_charts_close", path, asBool);
    settings._isSymptomsOnb = optional(json, "is_symptoms_onb", path, asBool);
    settings._isSignupOnb = optional(json, "is_signup_onb", path, asBool);
    settings._isSymptomsMeasure = optional(json, "is_symptoms_measure", path, asBool);
    settings._isSignupMeasure = optional(json, "is_signup_measure", path, asBool);
    settings._dashboardNewActivityMeasurementStyle = optional(json, "dashboard_new_activity_measurement_style", path, asBool);
    settings._dashboardScrollingEvents = optional(json, "dashboard_scrolling_events", path, asBool);
    settings._personalized_screen_onboarding = optional(json, "personalized_screen_onboarding", path, asBool);
    settings._resultTutor = optional(json, "result_tutor", path, asBool);
    settings._newResultCard = optional(json, "new_result_card", path, asBool);
    settings._newResultCardTutor = optional(json, "new_result_card_tutor", path, asBool);
    settings._newOnbAfterMeasurement = optional(json, "new_onb_after_measurement", path, asBool);
    settings._adsShown = optional(json, "ads_shown", path, asBool);
    return settings;
}

MediaSourceSettings MediaSourceSettings::builtInDefaults() {
    return RemoteConfigBuiltInDefaults::shared().mediaSource();
}

// Only the exact code "en" passes, so "de", "en-US" and a missing code all give false. The mode is
// optional, and an empty one compares unequal to ai, so it needs no check of its own.
bool MediaSourceSettings::isAIChatEnabled(std::optional<std::string_view> languageCode) const {
    if (!languageCode || *languageCode != "en") return false;
    return _chatTestingMode == ChatTestingMode::ai;
}

// Needs both a survey address that parses and a list that contains the code. With a list of "en"
// and "de", the code "de" gives true and "fr" gives false; the comparison is exact.
bool MediaSourceSettings::isSurveyEnabled(std::optional<std::string_view> languageCode) const {
    // The presence test has to come before the address is dereferenced for parsing.
    if (!_surveyURL || !readsAsAddress(*_surveyURL)) return false;
    // A missing code does not end the check as it does in isAIChatEnabled; the fallback text is
    // searched for in the list like any other code.
    const auto code = languageCode.value_or("");
    const auto& allowed = _allowedLocalesForSurvey;
    // The list is tested first because dereferencing an empty optional is undefined behaviour;
    // without a list the answer is false.
    return allowed && std::find(allowed->begin(), allowed->end(), code) != allowed->end();
}

bool MediaSourceSettings::isAIChatEnabled() const {
    // Kept in a named local so that the view built from it stays valid throughout the call.
    const auto code = currentLanguageCode();
    return isAIChatEnabled(code ? std::optional<std::string_view>(*code) : std::nullopt);
}

// Asks for the language code on each call and stores nothing in the settings.
bool MediaSourceSettings::isSurveyEnabled() const {
    const auto code = currentLanguageCode();
    return isSurveyEnabled(code ? std::optional<std::string_view>(*code) : std::nullopt);
}

void from_json(const nlohmann::json& json, MediaSourceSettings& settings) {
    settings = MediaSourceSettings::decode(json);
}

// Prints a partial view: seven settings are shown and the closing "..." marks the rest, so two
// records that print alike may still differ. The duration goes through to_string because both arms
// of the conditional need a common type with the "(not set)" text.
std::ostream& operator<<(std::ostream& out, const MediaSourceSettings& settings) {
    return out << "{tabs " << settings.tabSettings << ", rateUs " << settings.rateUsSettings
               << ", insightsRepliesCount " << settings.insightsRepliesCount << ", supportEmail "
               << settings.supportEmail << ", consentScreenStyle "
               << settings._consentScreenStyle.value_or("(not set)") << ", hrvRRDuration "
               << (settings._hrvRRDuration ? std::to_string(*settings._hrvRRDuration) : "(not set)")
               << ", pushPermPopup " << settings._pushPermPopup << ", ...}";
}
