#pragma once
// The cards of the personalised onboarding: each with its video in the main bundle, its marked
// title (fixed English) and the event sent when it is first shown. Main queue only.

#include "Foundation/URL.hpp"

#include <optional>
#include <string>
#include <string_view>

enum class OnboardingPersonalizedViewPage {
    welcome,
    heartRateNew,
    findOutMore,
    stressLevels,
    watchActivity
};

// The resource name of the card's video (".mp4").
[[nodiscard]] std::string_view videoResource(OnboardingPersonalizedViewPage page);
// `onboardingPageContent(for:)`: the video's address in the main bundle; none when it is missing.
[[nodiscard]] std::optional<Foundation::URL>
onboardingPageContent(OnboardingPersonalizedViewPage page);
// The card's title: lines separated by line feeds, the phrases to highlight between "<" and ">".
[[nodiscard]] std::string title(OnboardingPersonalizedViewPage page);
// `onboardingPageAnalyticsEvent(for:)`: sends the card's "onb_…" event.
void onboardingPageAnalyticsEvent(OnboardingPersonalizedViewPage page);
