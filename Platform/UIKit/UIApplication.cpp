/*
 * Holds the app-wide settings and decides by scheme alone whether an address can be opened,
 * logging the accepted ones.
 */
#include "UIKit/UIApplication.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Process.hpp"

#include <algorithm>
#include <cassert>
#include <cctype>

std::shared_ptr<UIApplication> UIApplication::shared() {
    return Foundation::Process::current().shared<UIApplication>();
}

void UIApplication::setIdleTimerDisabled(bool disabled) {
    assert(Foundation::isMainThread() && "the application is touched on the main queue");
    idleTimerDisabled_ = disabled;
}

void UIApplication::setStatusBarStyle(UIStatusBarStyle style, bool animated) {
    assert(Foundation::isMainThread() && "the application is touched on the main queue");
    (void)animated; // the bar is not drawn, so there is no change to animate
    statusBarStyle_ = style;
}

// Only the address's scheme is lowered, so entries in openableSchemes_ must be lower case: "HTTPS"
// matches "https". An address without a scheme is refused.
bool UIApplication::canOpenURL(const Foundation::URL& url) const {
    if (!url.scheme()) return false;
    auto scheme = *url.scheme();
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return openableSchemes_.contains(scheme);
}

void UIApplication::open(const Foundation::URL& url, std::function<void(bool)> completion) {
    assert(Foundation::isMainThread() && "the application is touched on the main queue");
    const bool opened = canOpenURL(url);
    // The log is updated before open() returns, even without a completion; the completion gets the
    // result decided here, whatever schemes are set meanwhile.
    if (opened) openedURLs_.push_back(url);
    if (!completion) return;
    Foundation::DispatchQueue::main().async(
        [completion = std::move(completion), opened] { completion(opened); });
}
