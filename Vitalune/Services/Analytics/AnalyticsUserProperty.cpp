/*
 * Turns typed facts into the name and text that analytics receives. A factory pairs a case with a
 * payload of the matching type, and the private constructor makes the factories the way to get a
 * new pairing; from() picks one of them for a mirrored remote value. Nothing becomes text until it
 * is asked for: the case indexes a table for the names, while the payload's type alone decides how
 * the value is written. There are two renderings, a bare one for the kits and a quoted, code-like
 * one for the console, and a new payload type has to suit both.
 */
#include "Vitalune/Services/Analytics/AnalyticsUserProperty.hpp"

#include "Foundation/DateFormatter.hpp"

#include <array>
#include <ostream>
#include <sstream>
#include <string_view>

namespace {

// One table row. The views point at string literals, which live as long as the program, so nothing
// here owns or frees text. The second text is not derivable from the first: abBundleVideo, for
// example, is reported as "ab_bundle_video_type".
struct Names {
    std::string_view caseName;
    std::string_view name;
};

// Indexed by AnalyticsUserProperty::Case.
constexpr std::array<Names, 40> names{{
    {"installDate", "install_date"},
    {"version", "version_name"},
    {"mediaSource", "media_source"},
    {"campaign", "campaign"},
    {"abBundleVideo", "ab_bundle_video_type"},
    {"userAge", "user_age"},
    {"userGender", "user_gender"},
    {"lifecycleCohort", "lifecycle_cohort"},
    {"onboardingType", "onboarding_type"},
    {"morningPush", "morning_push"},
    {"afternoonPush", "afternoon_push"},
    {"abReadinessFeature", "ab_readiness_feature"},
    {"onboardingQuestionnaire", "onboarding_questionnaire"},
    {"chatsTesting", "chats_testing"},
    {"abInsightsResult", "ab_insights_result"},
    {"abInsightsDashboard", "ab_insights_dashboard"},
    {"wearableDevice", "wearable_device"},
    {"healthKitDevice", "health_kit_device"},
    {"pushPermissionStatus", "push_permission_status"},
    {"registeredUser", "registered_user"},
    {"bpNewCard", "bp_new_card"},
    {"isAttDuringOnboardingEnabled", "att_during_onboarding"},
    {"typeView", "type_view"},
    {"isWelcomeOnboardingEnabled", "is_welcome_onboarding_enabled"},
    {"isDashboardCalendarEnabled", "is_dashboard_calendar_enabled"},
    {"dashChartsClose", "dash_charts_close"},
    {"isSymptomsOnb", "is_symptoms_onb"},
    {"isSignupOnb", "is_signup_onb"},
    {"isSymptomsMeasure", "is_symptoms_measure"},
    {"isSignupMeasure", "is_signup_measure"},
    {"dashboardNewActivityMeasurementStyle", "dashboard_new_activity_measurement_style"},
    {"personalizedScreenOnboarding", "personalized_screen_onboarding"},
    {"resultTutor", "result_tutor"},
    {"newResultCard", "new_result_card"},
    {"newResultCardTutor", "new_result_card_tutor"},
    {"newOnbAfterMeasurement", "New_onb_after_measurement"},
    {"isPodcastAvailable", "is_podcast_available"},
    {"isPodcastCollections", "is_podcast_collections"},
    {"isPodcastThumbnailResult", "is_podcast_thumbnail_result"},
    {"adsShown", "ads_shown"},
}};

// Keeps the order and any duplicates: {"a", "b", "a"} gives "a, b, a". An empty list gives an
// empty string.
std::string joined(const std::vector<std::string>& texts) {
    std::string out;
    for (const auto& text : texts) {
        if (!out.empty()) out += ", ";
        out += text;
    }
    return out;
}

} // namespace

// Keeps the date itself rather than its text, so equality compares the dates and formatting waits
// until value() runs.
AnalyticsUserProperty AnalyticsUserProperty::installDate(Foundation::Date date) {
    return AnalyticsUserProperty(Case::installDate, date);
}

// Takes the text by value and moves it into the payload, so a caller passing a temporary pays for
// no copy. The other text factories work the same way.
AnalyticsUserProperty AnalyticsUserProperty::version(std::string version) {
    return AnalyticsUserProperty(Case::version, std::move(version));
}

AnalyticsUserProperty AnalyticsUserProperty::mediaSource(std::string source) {
    return AnalyticsUserProperty(Case::mediaSource, std::move(source));
}

AnalyticsUserProperty AnalyticsUserProperty::campaign(std::string campaign) {
    return AnalyticsUserProperty(Case::campaign, std::move(campaign));
}

AnalyticsUserProperty AnalyticsUserProperty::abBundleVideo(std::string type) {
    return AnalyticsUserProperty(Case::abBundleVideo, std::move(type));
}

// The number is stored as given, with no range check; zero and negative numbers would be reported
// as they are.
AnalyticsUserProperty AnalyticsUserProperty::userAge(std::int64_t age) {
    return AnalyticsUserProperty(Case::userAge, age);
}

AnalyticsUserProperty AnalyticsUserProperty::userGender(std::string gender) {
    return AnalyticsUserProperty(Case::userGender, std::move(gender));
}

AnalyticsUserProperty AnalyticsUserProperty::lifecycleCohort(std::int64_t days) {
    return AnalyticsUserProperty(Case::lifecycleCohort, days);
}

AnalyticsUserProperty AnalyticsUserProperty::onboardingType(std::string type) {
    return AnalyticsUserProperty(Case::onboardingType, std::move(type));
}

AnalyticsUserProperty AnalyticsUserProperty::morningPush(std::string group, std::string time) {
    // Packs both texts into one pair because a property holds a single payload. The group comes
    // first and the time second, and both renderings rely on that order; as the two are plain
    // strings, the compiler would not notice a swap.
    return AnalyticsUserProperty(Case::morningPush, PushPair(std::move(group), std::move(time)));
}

AnalyticsUserProperty AnalyticsUserProperty::afternoonPush(std::string group, std::string time) {
    return AnalyticsUserProperty(Case::afternoonPush, PushPair(std::move(group), std::move(time)));
}

AnalyticsUserProperty AnalyticsUserProperty::abReadinessFeature(ReadinessType mode) {
    // Stores the enum value, not its raw text. ReadinessType and OnboardingQuestionnaireType are
    // separate variant alternatives, yet both end in the same last branch when rendered.
    return AnalyticsUserProperty(Case::abReadinessFeature, mode);
}

AnalyticsUserProperty
AnalyticsUserProperty::onboardingQuestionnaire(OnboardingQuestionnaireType mode) {
    return AnalyticsUserProperty(Case::onboardingQuestionnaire, mode);
}

AnalyticsUserProperty AnalyticsUserProperty::chatsTesting(std::string mode) {
    return AnalyticsUserProperty(Case::chatsTesting, std::move(mode));
}

AnalyticsUserProperty AnalyticsUserProperty::abInsightsResult(bool isOn) {
    // Names the bool alternative outright, since std::int64_t and std::optional<bool> can also be
    // made from a bool. The choice decides the text: held as an integer, true would be reported as
    // "1" instead of "true". The other on/off factories follow the same pattern.
    return AnalyticsUserProperty(Case::abInsightsResult, Value(std::in_place_type<bool>, isOn));
}

AnalyticsUserProperty AnalyticsUserProperty::abInsightsDashboard(bool isOn) {
    return AnalyticsUserProperty(Case::abInsightsDashboard, Value(std::in_place_type<bool>, isOn));
}

AnalyticsUserProperty AnalyticsUserProperty::wearableDevice(std::vector<std::string> texts) {
    // The list stays a list here and is joined only in value(), so the console line can still show
    // where each entry begins and ends.
    return AnalyticsUserProperty(Case::wearableDevice, std::move(texts));
}

AnalyticsUserProperty AnalyticsUserProperty::healthKitDevice(std::vector<std::string> sources) {
    return AnalyticsUserProperty(Case::healthKitDevice, std::move(sources));
}

AnalyticsUserProperty AnalyticsUserProperty::pushPermissionStatus(std::optional<bool> granted) {
    // Stores the optional itself, not a bool, so that an absent answer stays distinct from a
    // refusal: absent is reported as "none", refused as "false".
    return AnalyticsUserProperty(Case::pushPermissionStatus, granted);
}

AnalyticsUserProperty AnalyticsUserProperty::registeredUser(bool isRegistered) {
    return AnalyticsUserProperty(Case::registeredUser,
                                 Value(std::in_place_type<bool>, isRegistered));
}

AnalyticsUserProperty AnalyticsUserProperty::bpNewCard(bool isOn) {
    return AnalyticsUserProperty(Case::bpNewCard, Value(std::in_place_type<bool>, isOn));
}

// Reported as "att_during_onboarding", without the "is" and "Enabled" of the case, so look the
// name up in the table rather than working it out.
AnalyticsUserProperty AnalyticsUserProperty::isAttDuringOnboardingEnabled(bool isOn) {
    return AnalyticsUserProperty(Case::isAttDuringOnboardingEnabled,
                                 Value(std::in_place_type<bool>, isOn));
}

AnalyticsUserProperty AnalyticsUserProperty::typeView(std::string type) {
    return AnalyticsUserProperty(Case::typeView, std::move(type));
}

AnalyticsUserProperty AnalyticsUserProperty::isWelcomeOnboardingEnabled(bool isOn) {
    return AnalyticsUserProperty(Case::isWelcomeOnboardingEnabled,
                                 Value(std::in_place_type<bool>, isOn));
}

AnalyticsUserProperty AnalyticsUserProperty::isDashboardCalendarEnabled(bool isOn) {
    return AnalyticsUserProperty(Case::isDashboardCalendarEnabled,
                                 Value(std::in_place_type<bool>, isOn));
}

AnalyticsUserProperty AnalyticsUserProperty::dashChartsClose(bool isOn) {
    return AnalyticsUserProperty(Case::dashChartsClose, Value(std::in_place_type<bool>, isOn));
}

AnalyticsUserProperty AnalyticsUserProperty::isSymptomsOnb(bool isOn) {
    return AnalyticsUserProperty(Case::isSymptomsOnb, Value(std::in_place_type<bool>, isOn));
}

AnalyticsUserProperty AnalyticsUserProperty::isSignupOnb(bool isOn) {
    return AnalyticsUserProperty(Case::isSignupOnb, Value(std::in_place_type<bool>, isOn));
}

AnalyticsUserProperty AnalyticsUserProperty::isSymptomsMeasure(bool isOn) {
    return AnalyticsUserProperty(Case::isSymptomsMeasure, Value(std::in_place_type<bool>, isOn));
}

AnalyticsUserProperty AnalyticsUserProperty::isSignupMeasure(bool isOn) {
    return AnalyticsUserProperty(Case::isSignupMeasure, Value(std::in_place_type<bool>, isOn));
}

AnalyticsUserProperty AnalyticsUserProperty::dashboardNewActivityMeasurementStyle(bool isOn) {
    return AnalyticsUserProperty(Case::dashboardNewActivityMeasurementStyle,
                                 Value(std::in_place_type<bool>, isOn));
}

AnalyticsUserProperty AnalyticsUserProperty::personalizedScreenOnboarding(bool isOn) {
    return AnalyticsUserProperty(Case::personalizedScreenOnboarding,
                                 Value(std::in_place_type<bool>, isOn));
}

AnalyticsUserProperty AnalyticsUserProperty::resultTutor(bool isOn) {
    return AnalyticsUserProperty(Case::resultTutor, Value(std::in_place_type<bool>, isOn));
}

AnalyticsUserProperty AnalyticsUserProperty::newResultCard(bool isOn) {
    return AnalyticsUserProperty(Case::newResultCard, Value(std::in_place_type<bool>, isOn));
}

AnalyticsUserProperty AnalyticsUserProperty::newResultCardTutor(bool isOn) {
    return AnalyticsUserProperty(Case::newResultCardTutor, Value(std::in_place_type<bool>, isOn));
}

// The reported name is "New_onb_after_measurement", with a capital N unlike the other rows. It is
// sent exactly as spelled in the table, so changing the letter would change the name the kits
// receive.
AnalyticsUserProperty AnalyticsUserProperty::newOnbAfterMeasurement(bool isOn) {
    return AnalyticsUserProperty(Case::newOnbAfterMeasurement,
                                 Value(std::in_place_type<bool>, isOn));
}

AnalyticsUserProperty AnalyticsUserProperty::isPodcastAvailable(bool isOn) {
    return AnalyticsUserProperty(Case::isPodcastAvailable, Value(std::in_place_type<bool>, isOn));
}

AnalyticsUserProperty AnalyticsUserProperty::isPodcastCollections(bool isOn) {
    return AnalyticsUserProperty(Case::isPodcastCollections, Value(std::in_place_type<bool>, isOn));
}

AnalyticsUserProperty AnalyticsUserProperty::isPodcastThumbnailResult(bool isOn) {
    return AnalyticsUserProperty(Case::isPodcastThumbnailResult,
                                 Value(std::in_place_type<bool>, isOn));
}

// The last case, with index 39 in a table of 40 rows. A case added after it needs its own row and
// a larger array size; one inserted earlier needs its row at the same position, or the later cases
// would take their neighbours' names.
AnalyticsUserProperty AnalyticsUserProperty::adsShown(bool isOn) {
    return AnalyticsUserProperty(Case::adsShown, Value(std::in_place_type<bool>, isOn));
}

// Maps by name first and then reads the payload with std::get_if, which yields null instead of
// throwing when the variant holds another type. A mismatched payload therefore still produces a
// property, with a fallback value.
AnalyticsUserProperty AnalyticsUserProperty::from(const RemoteConfigUserProperty& property) {
    using Name = RemoteConfigUserProperty::Name;
    // True only when the payload is a bool and that bool is true; a payload of another type counts
    // as off.
    const auto flag = [&property] {
        const auto* isOn = std::get_if<bool>(&property.value);
        return isOn && *isOn;
    };
    // Takes the factory as an argument so that both push cases share one lookup. If the payload is
    // not a pair, the factory gets two empty strings.
    const auto push = [&property](auto make) {
        const auto* pair = std::get_if<RemoteConfigUserProperty::PushPair>(&property.value);
        return pair ? make(pair->first, pair->second) : make(std::string(), std::string());
    };
    switch (property.name) {
    case Name::morningPush:
        return push(&AnalyticsUserProperty::morningPush);
    case Name::afternoonPush:
        return push(&AnalyticsUserProperty::afternoonPush);
    case Name::onboardingQuestionnaire: {
        const auto* mode = std::get_if<OnboardingQuestionnaireType>(&property.value);
        // A payload of another type is reported as the mode none.
        return onboardingQuestionnaire(mode ? *mode : OnboardingQuestionnaireType::none);
    }
    case Name::abReadinessFeature: {
        const auto* mode = std::get_if<ReadinessType>(&property.value);
        // Here the fallback mode is off, in line with the flags, which fall back to false.
        return abReadinessFeature(mode ? *mode : ReadinessType::off);
    }
    case Name::abInsightsResult:
        return abInsightsResult(flag());
    case Name::abInsightsDashboard:
        return abInsightsDashboard(flag());
    case Name::bpNewCard:
        return bpNewCard(flag());
    case Name::newOnbAfterMeasurement:
        return newOnbAfterMeasurement(flag());
    case Name::isPodcastAvailable:
        return isPodcastAvailable(flag());
    case Name::isPodcastCollections:
        return isPodcastCollections(flag());
    case Name::isPodcastThumbnailResult:
        return isPodcastThumbnailResult(flag());
    }
    // Reached only when the name matches no case above, and it then reports under
    // abInsightsResult. A new remote name therefore needs its own case to be reported under its
    // own name.
    return abInsightsResult(flag());
}

std::string AnalyticsUserProperty::caseName() const {
    // The case's position is the row index: userAge is 5 and finds the sixth row. at() checks the
    // bounds and throws std::out_of_range for a case beyond the table.
    return std::string(names.at(static_cast<std::size_t>(case_)).caseName);
}

std::string AnalyticsUserProperty::name() const {
    return std::string(names.at(static_cast<std::size_t>(case_)).name);
}

// Visits the payload and picks a branch at compile time from its exact type. The lambda's return
// type is spelled out because the branches return both strings and literals, and std::visit needs
// one common type.
std::string AnalyticsUserProperty::value() const {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return held;
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                return std::to_string(held);
            } else if constexpr (std::is_same_v<T, bool>) {
                return held ? "true" : "false";
            } else if constexpr (std::is_same_v<T, Foundation::Date>) {
                // A formatter is made for each call, so none is shared between threads. In the
                // pattern, capital MM means the month; lowercase mm would mean minutes.
                Foundation::DateFormatter formatter;
                formatter.setDateFormat("MM-dd-yy");
                return formatter.string(held);
            } else if constexpr (std::is_same_v<T, PushPair>) {
                return held.first + ", " + held.second;
            } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                return joined(held);
            } else if constexpr (std::is_same_v<T, std::optional<bool>>) {
                // Emptiness is tested before the dereference, since reading an empty optional is
                // undefined.
                if (!held) return "none";
                return *held ? "true" : "false";
            } else {
                // Handles what is left, the two mode enums. Another type added to Value would land
                // here too and compile only if rawValue accepts it.
                return std::string(rawValue(held));
            }
        },
        value_);
}

// Prints the payload by type, not through value(), so the console shows what kind of value is
// held. A morning push of group "A" at "9:00" prints as morningPush("A", "9:00"), while value()
// gives A, 9:00.
std::ostream& operator<<(std::ostream& out, const AnalyticsUserProperty& property) {
    out << property.caseName() << '(';
    std::visit(
        [&out](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::string>) {
                // The quotes set texts apart from numbers and flags: "34" is a text, 34 an
                // integer. Quotes inside the text are not escaped.
                out << '"' << held << '"';
            } else if constexpr (std::is_same_v<T, std::int64_t> ||
                                 std::is_same_v<T, Foundation::Date>) {
                out << held;
            } else if constexpr (std::is_same_v<T, bool>) {
                // Written out as words because a stream prints a bool as 1 or 0 by default.
                out << (held ? "true" : "false");
            } else if constexpr (std::is_same_v<T, AnalyticsUserProperty::PushPair>) {
                out << '"' << held.first << "\", \"" << held.second << '"';
            } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                out << '[';
                // Empty for the first entry and ", " from then on, so no comma leads or trails. An
                // empty list prints as [].
                const char* separator = "";
                for (const auto& text : held) {
                    out << separator << '"' << text << '"';
                    separator = ", ";
                }
                out << ']';
            } else if constexpr (std::is_same_v<T, std::optional<bool>>) {
                // An absent value prints as nil here but is reported as "none" by value(), so the
                // log and the reported text differ for this case.
                out << (!held ? "nil" : *held ? "true" : "false");
            } else {
                // The leading dot marks an enum mode, so it cannot be mistaken for a quoted text.
                out << '.' << rawValue(held);
            }
        },
        property.payload());
    return out << ')';
}
