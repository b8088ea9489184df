#pragma once
// One page of the regular onboarding pager: its text key, its video in the main bundle (the
// video pages only) and the analytics event sent when it is first shown; and the pages each
// onboarding variant shows. Main queue only.

#include "Foundation/URL.hpp"
#include "Vitalune/Models/OnboardingType.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class OnboardingViewPage {
    welcome,
    heartRateNew,
    findOutMore,
    healthyLiving,
    sharePdfNew,
    aiCoach,
    heartRate,
    sync,
    sharePdf
};

// The localisation key of the page's text.
[[nodiscard]] std::string_view textKey(OnboardingViewPage page);
// The page's localised text ("Localization" table, empty default): lines separated by line
// feeds, the phrases to highlight between "<" and ">".
[[nodiscard]] std::string text(OnboardingViewPage page);
// The resource name of the page's video (".mp4"); none for the still-animation pages.
[[nodiscard]] std::optional<std::string_view> videoResource(OnboardingViewPage page);
// The video's address in the main bundle; none without a video or when the bundle lacks it.
[[nodiscard]] std::optional<Foundation::URL> videoURL(OnboardingViewPage page);
// Sends the page's "onb_…" event; the still-animation pages send nothing.
void trackShown(OnboardingViewPage page);

// The pages of a variant, without the welcome page; none for `personalization`.
[[nodiscard]] std::vector<OnboardingViewPage> pages(OnboardingType type);
