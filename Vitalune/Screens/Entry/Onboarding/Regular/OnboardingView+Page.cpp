/*
 * Keeps one table row per onboarding page and answers the questions about text, video and
 * analytics by looking up that row. The page's enum value is the row's position, so the table and
 * the enum must change together. The list of pages per variant is separate and leaves the welcome
 * page to the caller.
 */
#include "Vitalune/Screens/Entry/Onboarding/Regular/OnboardingView+Page.hpp"

#include "Foundation/Bundle.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include <array>

namespace {

struct PageRow {
    // A view of a string literal, so it stays valid for the whole run.
    std::string_view key;
    std::optional<std::string_view> video;
    // Called without a null check, so a page that sends nothing needs noEvent here, not a null
    // pointer.
    std::optional<AnalyticsOnboardingEvent> (*event)();
};

// Wraps an event factory so that its plain result fits the optional return type of the table's
// function pointer.
template <AnalyticsOnboardingEvent (*Make)()> std::optional<AnalyticsOnboardingEvent> event() {
    return Make();
}
std::optional<AnalyticsOnboardingEvent> noEvent() { return std::nullopt; }

// In the order of the cases.
const std::array<PageRow, 9> rows{{
    {"welcome_title", "onboarding_welcome", event<&AnalyticsOnboardingEvent::welcome>},
    {"onboarding_take_pulse", "onboarding_heart_rate",
     event<&AnalyticsOnboardingEvent::heartRateNewShown>},
    {"onboarding_find_out_more", "onboarding_find_out_more",
     event<&AnalyticsOnboardingEvent::findOutMoreShown>},
    {"onboarding_learn_healthy_living", "onboarding_healthy_living",
     event<&AnalyticsOnboardingEvent::healthyLivingShown>},
    {"onboarding_share_with_doctor", "onboarding_share_pdf",
     event<&AnalyticsOnboardingEvent::sharePdfNewShown>},
    {"onboarding_ai_coach", "onboarding_ai_coach", event<&AnalyticsOnboardingEvent::aiCoachShown>},
    {"onboarding_check_heart_health", std::nullopt, noEvent},
    {"onboarding_sync_device", std::nullopt, noEvent},
    {"onboarding_share_with_doctor", std::nullopt, noEvent},
}};

// There is no range check: a page added to the enum without a row would read past the table, and
// one inserted in the middle would shift the later pages onto wrong rows.
const PageRow& row(OnboardingViewPage page) { return rows[static_cast<std::size_t>(page)]; }

} // namespace

std::string_view textKey(OnboardingViewPage page) { return row(page).key; }

std::string text(OnboardingViewPage page) { return localized(textKey(page)); }

std::optional<std::string_view> videoResource(OnboardingViewPage page) { return row(page).video; }

std::optional<Foundation::URL> videoURL(OnboardingViewPage page) {
    const auto resource = videoResource(page);
    if (!resource) return std::nullopt;
    return Foundation::Bundle::main()->url(std::string(*resource) + ".mp4", "");
}

// Nothing is remembered here, so each call sends the event again; the caller has to keep repeats
// out.
void trackShown(OnboardingViewPage page) {
    if (const auto shown = row(page).event())
        AnalyticsService::shared()->track(AnalyticsEvent::onboarding(*shown));
}

std::vector<OnboardingViewPage> pages(OnboardingType type) {
    using P = OnboardingViewPage;
    switch (type) {
    case OnboardingType::old: return {P::heartRate, P::sync, P::sharePdf};
    case OnboardingType::new3: return {P::heartRateNew, P::findOutMore, P::healthyLiving};
    case OnboardingType::new5: return {P::heartRateNew, P::findOutMore, P::aiCoach, P::sharePdfNew};
    case OnboardingType::new4:
    case OnboardingType::new6:
    case OnboardingType::new7:
        return {P::heartRateNew, P::findOutMore, P::healthyLiving, P::sharePdfNew};
    case OnboardingType::personalization: return {};
    }
    // Reached only by a value that is none of the enum's cases.
    return {};
}
