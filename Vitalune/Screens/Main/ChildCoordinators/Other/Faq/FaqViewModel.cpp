/*
 * Turns the optional FAQ text of the settings into an optional URL; absent text and text that
 * forms no URL both leave faqUrl empty.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Faq/FaqViewModel.hpp"

#include "Vitalune/Models/RemoteConfig/MediaSourceSettings.hpp"

namespace {

std::optional<Foundation::URL> address(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return Foundation::URL::make(*text);
}

} // namespace

FaqViewModel::FaqViewModel(const MediaSourceSettings& mediaSourceSettings)
    : faqUrl(address(mediaSourceSettings._faqURL)) {}
