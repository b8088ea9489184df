#pragma once
// The remotely set switches, limits, links and nested blocks that screens and services consult,
// decoded from one JSON object (the remote key "organic"). Decoding is all or nothing: a missing or
// null required key, a value of the wrong JSON type, an enumeration text outside its list or a
// malformed nested record fails the whole record, and the caller falls back to the built-in
// defaults as a whole. An optional key that is absent or null stays not set; it does not take its
// built-in value. Keys are case-sensitive; unknown keys are ignored. A value, never changed once built.

#include "Vitalune/Models/ChatTestingMode.hpp"
#include "Vitalune/Models/OnboardingQuestionnaireType.hpp"
#include "Vitalune/Models/OnboardingType.hpp"
#include "Vitalune/Models/ReadinessType.hpp"
#include "Vitalune/Models/RemoteConfig/PushesConfigSettings.hpp"
#include "Vitalune/Models/RemoteConfig/RateUsConfigSettings.hpp"
#include "Vitalune/Models/RemoteConfig/RemoteConfigTabSettings.hpp"
#include "Vitalune/Models/StartupMeasurementType.hpp"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct MediaSourceSettings {
    // Fields in declaration order; a leading "_" marks an optional key.
    RemoteConfigTabSettings tabSettings;
    RateUsConfigSettings rateUsSettings;
    std::int64_t insightsRepliesCount = 0;
    std::string supportEmail;
    std::optional<std::string> _consentScreenStyle;
    std::optional<std::int64_t> _hrvRRDuration;
    std::optional<std::int64_t> _totalMeasurements;
    std::optional<std::int64_t> _hrvAccuracyMinPercent;
    std::optional<std::int64_t> _hrvMaxFrequencyAbsoluteTotal;
    std::optional<std::string> _faqURL;
    std::optional<std::string> _termsURL;
    std::optional<std::string> _privacyURL;
    std::optional<std::string> _websiteURL;
    std::optional<std::string> _surveyURL;
    std::optional<std::int64_t> _stressTestSecDuration;
    std::optional<bool> _pulsewristSmokeTestIsLive;
    std::optional<std::int64_t> _heartAgeMeasurementCount;
    std::optional<std::int64_t> _heartAgeCalculationTime;
    std::optional<bool> _isChallengeEnabled;
    std::optional<bool> _isQestionnaireChallengeEnabled;
    std::optional<std::vector<std::string>> _allowedLocalesForSurvey;
    std::optional<OnboardingType> _onboardingVersion;
    std::optional<StartupMeasurementType> _startupMeasurementState;
    std::optional<ReadinessType> _readinessFeature;
    std::optional<PushesConfigSettings> _pushes;
    std::optional<OnboardingQuestionnaireType> _onboardingQuestionnaire;
    std::optional<std::string> _aiCoachTermsURL;
    std::optional<ChatTestingMode> _chatTestingMode;
    bool _abInsightsResult = false;
    bool _abInsightsDashboard = false;
    bool _pushPermPopup = false;
    bool _testDeviceValidation = false;
    std::optional<bool> _bpNewCard;
    std::optional<bool> _isAttDuringOnboardingEnabled;
    std::optional<std::string> _typeView;
    std::optional<bool> _isWelcomeOnboardingEnabled;
    std::optional<bool> _isDashboardCalendarEnabled;
    std::optional<bool> _dashChartsClose;
    std::optional<bool> _isSymptomsOnb;
    std::optional<bool> _isSignupOnb;
    std::optional<bool> _isSymptomsMeasure;
    std::optional<bool> _isSignupMeasure;
    std::optional<bool> _dashboardNewActivityMeasurementStyle;
    std::optional<bool> _dashboardScrollingEvents;
    std::optional<bool> _personalized_screen_onboarding;
    std::optional<bool> _resultTutor;
    std::optional<bool> _newResultCard;
    std::optional<bool> _newResultCardTutor;
    std::optional<bool> _newOnbAfterMeasurement;
    std::optional<bool> _adsShown;

    // The JSON keys, one per field, in declaration order.
    [[nodiscard]] static const std::array<std::string_view, 50>& codingKeys();

    // Throws RemoteConfigDecodingError naming the first member that failed.
    [[nodiscard]] static MediaSourceSettings decode(const nlohmann::json& json,
                                                    const std::string& path = {});
    // The built-in settings: a resource document decoded by decode(), read once per process.
    // Never fails (a resource that does not decode is a programmer's error).
    [[nodiscard]] static MediaSourceSettings builtInDefaults();

    // Whether the coach chat runs in its AI mode: only on a device whose language code is exactly
    // "en" and with "chats_testing" set to "ai".
    [[nodiscard]] bool isAIChatEnabled(std::optional<std::string_view> languageCode) const;
    // Whether the survey is offered: "survey_url" reads as an address and the language code (the
    // empty text when there is none) is one of "allowed_locales_for_survey".
    [[nodiscard]] bool isSurveyEnabled(std::optional<std::string_view> languageCode) const;
    // The same for the current locale's language code.
    [[nodiscard]] bool isAIChatEnabled() const;
    [[nodiscard]] bool isSurveyEnabled() const;

    bool operator==(const MediaSourceSettings&) const = default;
};

void from_json(const nlohmann::json& json, MediaSourceSettings& settings);
std::ostream& operator<<(std::ostream& out, const MediaSourceSettings& settings);
