#pragma once
// The analytics user properties the remote-configuration service mirrors from the remote values,
// each with its payload. The service hands them to a sink it is given (the analytics service's
// setUserProperty in the app); a value.

#include "Vitalune/Models/OnboardingQuestionnaireType.hpp"
#include "Vitalune/Models/ReadinessType.hpp"

#include <functional>
#include <iosfwd>
#include <string>
#include <utility>
#include <variant>

struct RemoteConfigUserProperty {
    enum class Name {
        morningPush,
        afternoonPush,
        onboardingQuestionnaire,
        abReadinessFeature,
        abInsightsResult,
        abInsightsDashboard,
        bpNewCard,
        newOnbAfterMeasurement,
        isPodcastAvailable,
        isPodcastCollections,
        isPodcastThumbnailResult,
    };
    // A push's (group raw text, time); the analytics side spells it "group, time".
    using PushPair = std::pair<std::string, std::string>;
    using Value = std::variant<bool, PushPair, OnboardingQuestionnaireType, ReadinessType>;

    Name name = Name::abInsightsResult;
    Value value = false;

    bool operator==(const RemoteConfigUserProperty&) const = default;
};

using RemoteConfigUserPropertySink = std::function<void(const RemoteConfigUserProperty&)>;

std::ostream& operator<<(std::ostream& out, const RemoteConfigUserProperty& property);
