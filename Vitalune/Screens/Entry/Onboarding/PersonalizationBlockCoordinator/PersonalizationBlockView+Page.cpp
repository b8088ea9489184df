/*
 * Maps a page to its localisation keys and analytics event through stateless switches, so the
 * pager and the screen take both from one place.
 */
#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/PersonalizationBlockView+Page.hpp"

#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Services/Analytics/AnalyticsEvent.hpp"

using BlockPage = PersonalizationBlockViewPage;

std::string title(BlockPage page) {
    switch (page) {
    case BlockPage::userInfo: return localized("new_personalization_block_info_title");
    case BlockPage::symptoms: return localized("new_personalization_block_sympt_title");
    case BlockPage::notifications: return localized("new_personalization_block_apn_title");
    }
    // Reached only by a value outside the enum, such as a cast integer; without it the function
    // would end with no return value, which is undefined behaviour.
    return {};
}

std::optional<std::string> subtitle(BlockPage page) {
    switch (page) {
    case BlockPage::userInfo: return localized("new_personalization_block_info_subtitle");
    case BlockPage::symptoms: return std::nullopt;
    case BlockPage::notifications: return localized("new_personalization_block_apn_subtitle");
    }
    return std::nullopt;
}

AnalyticsEvent shownEvent(BlockPage page) {
    switch (page) {
    case BlockPage::userInfo:
        return AnalyticsEvent::newResult(AnalyticsNewResultEvent::shownPersonalisedProfileScreen());
    case BlockPage::symptoms:
        return AnalyticsEvent::symptoms(AnalyticsSymptomsEvent::measureSymptomsOpen("onboarding"));
    // Leaves the switch for the shared return below, so a value outside the enum also yields the
    // pre-push event.
    case BlockPage::notifications:
        break;
    }
    return AnalyticsEvent::notification(AnalyticsNotificationEvent::prepushScreenShown());
}
