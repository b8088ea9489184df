#pragma once
// Screen helpers: a blocking loading indicator and the in-app browser. Main queue.

#include "Foundation/URL.hpp"

#include <memory>
#include <optional>

class UIView;
class UIViewController;

// `UIViewController.showLoading(_:in:)`: `usable` false starts a 72 × 72 spinner in the centre of
// `container` (else of the root view), true stops and removes the first one still spinning; the
// root view takes touches only while usable.
void showLoading(UIViewController& controller, bool usable,
                 const std::shared_ptr<UIView>& container = nullptr);

// `UIViewController.openInSafari(_:)`: presents the in-app browser on a web page. Only http and
// https addresses open; any other (or none) is refused, with a log line for an address of another
// scheme. Returns whether the browser was presented.
bool openInSafari(UIViewController& controller, const std::optional<Foundation::URL>& url);

// `restoreTabBarPosition(_:)`: when `controller` sits in a tab bar controller with a tab bar,
// animates the bar over 0.25 s back to its resting place at the bottom of the main screen.
void restoreTabBarPosition(UIViewController& controller);
