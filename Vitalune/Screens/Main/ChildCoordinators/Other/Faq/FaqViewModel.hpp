#pragma once
// The FAQ page's state: the page's address, read once from the remote settings when the flow is
// made, and the close requests its coordinator answers. Owned by the coordinator; main queue only.

#include "Foundation/URL.hpp"
#include "Rx/PublishSubject.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"

#include <optional>
#include <variant>

struct MediaSourceSettings;

class FaqViewModel : public AppViewModelProtocol {
public:
    // Reads "faq_url" of `mediaSourceSettings` as it stands (not trimmed); none when it is absent
    // or no address.
    explicit FaqViewModel(const MediaSourceSettings& mediaSourceSettings);

    // The page is to close.
    Rx::PublishSubject<std::monostate> closeSubject;
    const std::optional<Foundation::URL> faqUrl;
};
