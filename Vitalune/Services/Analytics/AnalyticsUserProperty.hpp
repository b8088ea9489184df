#pragma once
// The facts about the user and the install that the app reports as analytics user properties:
// each case carries one value and gives the property's name and its value as text. A plain
// value, built and set on any thread.

#include "Vitalune/Models/OnboardingQuestionnaireType.hpp"
#include "Vitalune/Models/ReadinessType.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigUserProperty.hpp"

#include "Foundation/Date.hpp"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class AnalyticsUserProperty {
public:
    enum class Case {
        installDate,
        version,
        mediaSource,
        campaign,
        abBundleVideo,
        userAge,
        userGender,
        lifecycleCohort,
        onboardingType,
        morningPush,
        afternoonPush,
        abReadinessFeature,
        onboardingQuestionnaire,
        chatsTesting,
        abInsightsResult,
        abInsightsDashboard,
        wearableDevice,
        healthKitDevice,
        pushPermissionStatus,
        registeredUser,
        bpNewCard,
        isAttDuringOnboardingEnabled,
        typeView,
        isWelcomeOnboardingEnabled,
        isDashboardCalendarEnabled,
        dashChartsClose,
        isSymptomsOnb,
        isSignupOnb,
        isSymptomsMeasure,
        isSignupMeasure,
        dashboardNewActivityMeasurementStyle,
        personalizedScreenOnboarding,
        resultTutor,
        newResultCard,
        newResultCardTutor,
        newOnbAfterMeasurement,
        isPodcastAvailable,
        isPodcastCollections,
        isPodcastThumbnailResult,
        adsShown,
    };
    // A push plan entry: (group, time).
    using PushPair = std::pair<std::string, std::string>;
    using Value =
        std::variant<std::string, std::int64_t, bool, Foundation::Date, PushPair, ReadinessType,
                     OnboardingQuestionnaireType, std::vector<std::string>, std::optional<bool>>;

    [[nodiscard]] static AnalyticsUserProperty installDate(Foundation::Date date);
    [[nodiscard]] static AnalyticsUserProperty version(std::string version);
    [[nodiscard]] static AnalyticsUserProperty mediaSource(std::string source);
    [[nodiscard]] static AnalyticsUserProperty campaign(std::string campaign);
    [[nodiscard]] static AnalyticsUserProperty abBundleVideo(std::string type);
    [[nodiscard]] static AnalyticsUserProperty userAge(std::int64_t age);
    [[nodiscard]] static AnalyticsUserProperty userGender(std::string gender);
    // Whole days since the install.
    [[nodiscard]] static AnalyticsUserProperty lifecycleCohort(std::int64_t days);
    [[nodiscard]] static AnalyticsUserProperty onboardingType(std::string type);
    [[nodiscard]] static AnalyticsUserProperty morningPush(std::string group, std::string time);
    [[nodiscard]] static AnalyticsUserProperty afternoonPush(std::string group, std::string time);
    [[nodiscard]] static AnalyticsUserProperty abReadinessFeature(ReadinessType mode);
    [[nodiscard]] static AnalyticsUserProperty
    onboardingQuestionnaire(OnboardingQuestionnaireType mode);
    [[nodiscard]] static AnalyticsUserProperty chatsTesting(std::string mode);
    [[nodiscard]] static AnalyticsUserProperty abInsightsResult(bool isOn);
    [[nodiscard]] static AnalyticsUserProperty abInsightsDashboard(bool isOn);
    [[nodiscard]] static AnalyticsUserProperty wearableDevice(std::vector<std::string> texts);
    [[nodiscard]] static AnalyticsUserProperty healthKitDevice(std::vector<std::string> sources);
    // Absent while the permission was never asked.
    [[nodiscard]] static AnalyticsUserProperty pushPermissionStatus(std::optional<bool> granted);
    [[nodiscard]] static AnalyticsUserProperty registeredUser(bool isRegistered);
    [[nodiscard]] static AnalyticsUserProperty bpNewCard(bool isOn);
    [[nodiscard]] static AnalyticsUserProperty isAttDuringOnboardingEnabled(bool isOn);
    [[nodiscard]] static AnalyticsUserProperty typeView(std::string type);
    [[nodiscard]] static AnalyticsUserProperty isWelcomeOnboardingEnabled(bool isOn);
    [[nodiscard]] static AnalyticsUserProperty isDashboardCalendarEnabled(bool isOn);
    [[nodiscard]] static AnalyticsUserProperty dashChartsClose(bool isOn);
    [[nodiscard]] static AnalyticsUserProperty isSymptomsOnb(bool isOn);
    [[nodiscard]] static AnalyticsUserProperty isSignupOnb(bool isOn);
    [[nodiscard]] static AnalyticsUserProperty isSymptomsMeasure(bool isOn);
    [[nodiscard]] static AnalyticsUserProperty isSignupMeasure(bool isOn);
    [[nodiscard]] static AnalyticsUserProperty dashboardNewActivityMeasurementStyle(bool isOn);
    [[nodiscard]] static AnalyticsUserProperty personalizedScreenOnboarding(bool isOn);
    [[nodiscard]] static AnalyticsUserProperty resultTutor(bool isOn);
    [[nodiscard]] static AnalyticsUserProperty newResultCard(bool isOn);
    [[nodiscard]] static AnalyticsUserProperty newResultCardTutor(bool isOn);
    [[nodiscard]] static AnalyticsUserProperty newOnbAfterMeasurement(bool isOn);
    [[nodiscard]] static AnalyticsUserProperty isPodcastAvailable(bool isOn);
    [[nodiscard]] static AnalyticsUserProperty isPodcastCollections(bool isOn);
    [[nodiscard]] static AnalyticsUserProperty isPodcastThumbnailResult(bool isOn);
    [[nodiscard]] static AnalyticsUserProperty adsShown(bool isOn);

    // The property the remote-configuration service mirrors.
    [[nodiscard]] static AnalyticsUserProperty from(const RemoteConfigUserProperty& property);

    [[nodiscard]] Case propertyCase() const { return case_; }
    [[nodiscard]] const Value& payload() const { return value_; }
    // The case as written in code ("mediaSource"), for the console line.
    [[nodiscard]] std::string caseName() const;
    [[nodiscard]] std::string name() const;
    // Texts as they are, integers in decimal, Booleans "true" / "false", an absent permission
    // "none", the install date as "MM-dd-yy" (current locale and time zone), a push entry
    // "group, time", lists joined by ", ", modes by their raw texts.
    [[nodiscard]] std::string value() const;

    bool operator==(const AnalyticsUserProperty&) const = default;

private:
    AnalyticsUserProperty(Case propertyCase, Value value)
        : case_(propertyCase), value_(std::move(value)) {}

    Case case_;
    Value value_;
};

// The case with its value: `mediaSource("organic")`, `userAge(34)`, `pushPermissionStatus(nil)`.
std::ostream& operator<<(std::ostream& out, const AnalyticsUserProperty& property);
