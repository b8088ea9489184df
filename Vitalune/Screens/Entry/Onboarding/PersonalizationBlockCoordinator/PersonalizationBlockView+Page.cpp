#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/PersonalizationBlockView+Page.hpp"

#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Services/Analytics/AnalyticsEvent.hpp"

using Page = PersonalizationBlockViewPage;

std::string title(Page page) {
    switch (page) {
    case Page::userInfo: return localized("new_personalization_block_info_title");
    case Page::symptoms: return localized("new_personalization_block_sympt_title");
    case Page::notifications: return localized("new_personalization_block_apn_title");
    }
    return {};
}

std::optional<std::string> subtitle(Page page) {
    switch (page) {
    case Page::userInfo: return localized("new_personalization_block_info_subtitle");
    case Page::symptoms: return std::nullopt;
    case Page::notifications: return localized("new_personalization_block_apn_subtitle");
    }
    return std::nullopt;
}

AnalyticsEvent shownEvent(Page page) {
    switch (page) {
    case Page::userInfo:
        return AnalyticsEvent::newResult(AnalyticsNewResultEvent::shownPersonalisedProfileScreen());
    case Page::symptoms:
        return AnalyticsEvent::symptoms(AnalyticsSymptomsEvent::measureSymptomsOpen("onboarding"));
    case Page::notifications:
        break;
    }
    return AnalyticsEvent::notification(AnalyticsNotificationEvent::prepushScreenShown());
}
