/*
 * Maps a page value to its video name, bundle address, title and analytics event, keeping no state
 * of its own. The address is derived from the video name; the other mappings are separate
 * switches, so a new page needs a case in all three.
 */
#include "Vitalune/Screens/Entry/Onboarding/Personalized/OnboardingPersonalizedView+Page.hpp"

#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "Foundation/Bundle.hpp"

using Page = OnboardingPersonalizedViewPage;

namespace {

// No-break space.
const std::string pageNbsp = "\u00A0";

} // namespace

// The returned view points at a string literal, which lives as long as the program, so callers may
// keep it.
std::string_view videoResource(Page page) {
    switch (page) {
    case Page::welcome:
        return "onboarding_welcome";
    case Page::heartRateNew:
        return "onboarding_heart_rate";
    case Page::findOutMore:
        return "onboarding_find_out_more";
    case Page::stressLevels:
        return "onboarding_stress_levels";
    case Page::watchActivity:
        return "onboarding_watch_activity";
    }
    return {};
}

std::optional<Foundation::URL> onboardingPageContent(Page page) {
    // The view is copied to a string so that the suffix can be added: welcome gives
    // "onboarding_welcome.mp4".
    return Foundation::Bundle::main()->url(std::string(videoResource(page)) + ".mp4", "");
}

std::string title(Page page) {
    switch (page) {
    case Page::welcome:
        // The no-break space keeps "#1" and "heart" together when the text wraps.
        return "Welcome to <Vitalune>\n#1" + pageNbsp + "heart health app";
    case Page::heartRateNew:
        // A marked phrase may run across the line feed, as here.
        return "Take your pulse <with\njust your camera>";
    case Page::findOutMore:
        return "<Find out more> than\njust your heart rate";
    case Page::stressLevels:
        return "Measure your daily\n<stress levels>";
    case Page::watchActivity:
        return "<Discover the impact>\nof" + pageNbsp + "your lifestyle";
    }
    return {};
}

void onboardingPageAnalyticsEvent(Page page) {
    const auto event = [page] {
        switch (page) {
        case Page::welcome:
            return AnalyticsOnboardingEvent::welcome();
        case Page::heartRateNew:
            return AnalyticsOnboardingEvent::heartRateNewShown();
        case Page::findOutMore:
            return AnalyticsOnboardingEvent::findOutMoreShown();
        case Page::stressLevels:
            return AnalyticsOnboardingEvent::stressLevelsShown();
        case Page::watchActivity:
            return AnalyticsOnboardingEvent::wellbeingShown();
        }
        // Reached only for a value outside the enum; it gives the lambda a result on every path.
        return AnalyticsOnboardingEvent::welcome();
    }();
    AnalyticsService::shared()->track(AnalyticsEvent::onboarding(event));
}
