/*
 * Turns requests to show or hide the keyboard into windows, frames and will/did notification
 * pairs, from one record kept by the current process. Frames are worked out on demand from the
 * screen's bounds and the height for the last requested type, so a new type has to be stored
 * before its frame is read. Showing places the grey plate, then the accessory, and only then
 * announces the area they cover. That announced area is remembered and decides whether a later
 * request has anything new to post.
 */
#include "UIKit/UIKeyboard.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIScreen.hpp"
#include "UIKit/UIWindow.hpp"

#include <algorithm>

namespace UIKeyboard {

namespace {
constexpr double accessoryLevel = accessoryWindowLevel;
// Both windows are null until first needed, then hidden and shown again rather than rebuilt. The
// type outlives a hide, so height() goes on answering for the keyboard shown last.
struct KeyboardState {
    bool shown = false;
    UIKeyboardType type = UIKeyboardType::default_;
    // The frame the last show notification gave, the accessory's height included.
    CGRect posted;
    std::shared_ptr<UIView> accessory;
    std::shared_ptr<UIWindow> accessoryWindow;
    std::shared_ptr<UIWindow> keyboardWindow;
};

// The keyboard's area on screen while it is up: a plate of the light keyboard's grey, which
// takes no touches (the driver's finger cannot type on it).
void showPlate(KeyboardState& keyboard, bool shown) {
    if (!shown) {
        if (keyboard.keyboardWindow) keyboard.keyboardWindow->setHidden(true);
        return;
    }
    if (!keyboard.keyboardWindow) {
        keyboard.keyboardWindow = Foundation::makeShared<UIWindow>(shownFrame());
        // One level under the accessory's window (1499 against 1500), so the plate cannot cover
        // the accessory.
        keyboard.keyboardWindow->setWindowLevel(accessoryLevel - 1);
        keyboard.keyboardWindow->setBackgroundColor(UIColor{209 / 255.0, 212 / 255.0, 217 / 255.0, 1});
        keyboard.keyboardWindow->setUserInteractionEnabled(false);
    }
    // Set on each show and not just at creation, because going from letters to a number pad can
    // change the height.
    keyboard.keyboardWindow->setFrame(shownFrame());
    keyboard.keyboardWindow->makeVisible();
}

// The accessory in its window on the shown keyboard's top edge; nothing without one.
void placeAccessory(KeyboardState& keyboard) {
    const auto& view = keyboard.accessory;
    if (!view) return;
    // A height in the view's own frame wins; the intrinsic height serves only when the frame has
    // none, and a negative one counts as 0. The chosen height is written into the view's frame
    // below, so later placements reuse it.
    CGFloat accessoryHeight = view->frame().height();
    if (accessoryHeight <= 0) accessoryHeight = std::max<CGFloat>(view->intrinsicContentSize().height, 0);
    const auto keyboardFrame = shownFrame();
    // On an 800-point screen with 300 points of keys and a 44-point accessory, the keys start at
    // 500 and this window at 456, ending where the keys begin.
    const CGRect frame{0, keyboardFrame.minY() - accessoryHeight, keyboardFrame.width(),
                       accessoryHeight};
    if (!keyboard.accessoryWindow) {
        keyboard.accessoryWindow = Foundation::makeShared<UIWindow>(frame);
        keyboard.accessoryWindow->setWindowLevel(accessoryWindowLevel);
    }
    const auto& window = keyboard.accessoryWindow;
    window->setFrame(frame);
    view->setFrame({0, 0, frame.width(), frame.height()});
    if (view->superview() != window) window->addSubview(view);
    window->makeVisible();
}

KeyboardState& state() {
    return *Foundation::Process::current().shared<KeyboardState>();
}

// Takes integers as well as doubles, so a rectangle with whole-number entries still decodes.
std::optional<double> number(const Foundation::PropertyListValue& value) {
    if (const auto* d = value.getIf<double>()) return *d;
    if (const auto* i = value.getIf<std::int64_t>()) return static_cast<double>(*i);
    return std::nullopt;
}

// The pointer leads into `info`, so it must not be kept longer than that map.
const Foundation::PropertyListValue* entry(const Foundation::Notification::UserInfo& info,
                                           const char* key) {
    const auto found = info.find(key);
    return found == info.end() ? nullptr : &found->second;
}
} // namespace

CGFloat height(UIKeyboardType type) {
    const auto& profile = UIDevice::current()->profile();
    switch (type) {
    case UIKeyboardType::numberPad:
    case UIKeyboardType::asciiCapableNumberPad:
    case UIKeyboardType::decimalPad:
    case UIKeyboardType::phonePad:
        return profile.numberPadHeight;
    // Every type not listed above gets the letters' height.
    default:
        return profile.keyboardHeight;
    }
}

CGFloat height() {
    return height(state().type);
}

// Follows the stored type through height(), so the result changes as soon as show() stores another
// type, before the plate itself has moved.
CGRect shownFrame() {
    const auto screen = UIScreen::mainScreen()->bounds();
    return {0, screen.height() - height(), screen.width(), height()};
}

// The same size as the shown frame, so sliding between the two is a purely vertical move.
CGRect hiddenFrame() {
    const auto screen = UIScreen::mainScreen()->bounds();
    return {0, screen.height(), screen.width(), height()};
}

Foundation::PropertyListValue encode(const CGRect& rect) {
    return Foundation::PropertyListValue::Dictionary{{"x", rect.origin.x},
                                                     {"y", rect.origin.y},
                                                     {"width", rect.size.width},
                                                     {"height", rect.size.height}};
}

std::optional<CGRect> decodeRect(const Foundation::PropertyListValue& value) {
    const auto* dictionary = value.getIf<Foundation::PropertyListValue::Dictionary>();
    if (!dictionary) return std::nullopt;
    double parts[4];
    // The order has to match the braces of the returned CGRect: origin first, then size. A missing
    // or non-numeric entry gives nothing rather than a partly filled rectangle.
    const char* const names[4] = {"x", "y", "width", "height"};
    for (int i = 0; i < 4; ++i) {
        const auto found = dictionary->find(names[i]);
        if (found == dictionary->end()) return std::nullopt;
        const auto n = number(found->second);
        if (!n) return std::nullopt;
        parts[i] = *n;
    }
    return CGRect{parts[0], parts[1], parts[2], parts[3]};
}

Foundation::Notification::UserInfo userInfo(const CGRect& begin, const CGRect& end) {
    return {{frameBeginUserInfoKey, encode(begin)},
            {frameEndUserInfoKey, encode(end)},
            {animationDurationUserInfoKey, animationDuration},
            {animationCurveUserInfoKey, animationCurve}};
}

std::optional<CGRect> frameEnd(const Foundation::Notification::UserInfo& info) {
    const auto* value = entry(info, frameEndUserInfoKey);
    return value ? decodeRect(*value) : std::nullopt;
}

std::optional<double> duration(const Foundation::Notification::UserInfo& info) {
    const auto* value = entry(info, animationDurationUserInfoKey);
    return value ? number(*value) : std::nullopt;
}

std::optional<int> curve(const Foundation::Notification::UserInfo& info) {
    const auto* value = entry(info, animationCurveUserInfoKey);
    if (!value) return std::nullopt;
    // Only an integer is taken: a double 7.0 gives nothing here, while duration() accepts either
    // kind.
    const auto* i = value->getIf<std::int64_t>();
    if (!i) return std::nullopt;
    return static_cast<int>(*i);
}

bool isShown() {
    return state().shown;
}

CGRect coveredFrame() {
    const auto keys = shownFrame();
    const auto& window = state().accessoryWindow;
    if (!state().accessory || !window || window->isHidden()) return keys;
    // The height comes from the window, not the view, so placeAccessory must have run first. With
    // keys at 500, 300 high, and a 44-point accessory, the result starts at 456 and is 344 high.
    const CGFloat accessory = window->frame().height();
    return {keys.minX(), keys.minY() - accessory, keys.width(), keys.height() + accessory};
}

namespace {
// The will/did show pair, from `begin` to the frame the keyboard covers now.
void postShown(const CGRect& begin) {
    // Stored before posting, so an observer that asks for the same keyboard again finds nothing
    // changed and sets off no second pair. hide() later uses it as its begin frame.
    state().posted = coveredFrame();
    const auto center = Foundation::NotificationCenter::defaultCenter();
    const auto info = userInfo(begin, state().posted);
    center->post(willShowNotification, nullptr, info);
    center->post(didShowNotification, nullptr, info);
}
} // namespace

void show(UIKeyboardType type) {
    auto& keyboard = state();
    const auto before = keyboard.shown ? keyboard.posted : hiddenFrame();
    // Has to come before coveredFrame() is compared, since that frame's height follows the type:
    // replacing 300-point letters with a 250-point pad is noticed only this way.
    keyboard.type = type;
    // Up already, it says so again only when it covers another frame (another kind of keys, an
    // accessory gone with the input that had it).
    if (keyboard.shown && coveredFrame() == keyboard.posted) return;
    keyboard.shown = true;
    showPlate(keyboard, true);
    // Must run before postShown, which measures the accessory's window.
    placeAccessory(keyboard);
    postShown(before);
}

void hide() {
    if (!state().shown) return;
    // Cleared before the posts, so observers already get false from isShown().
    state().shown = false;
    showPlate(state(), false);
    const auto center = Foundation::NotificationCenter::defaultCenter();
    const auto info = userInfo(state().posted, hiddenFrame());
    center->post(willHideNotification, nullptr, info);
    center->post(didHideNotification, nullptr, info);
}

void showAccessoryView(const std::shared_ptr<UIView>& view) {
    auto& keyboard = state();
    if (keyboard.accessory == view) return;
    // The window is reused for the next accessory, so the old view would stay in it if not removed
    // here.
    if (keyboard.accessory) keyboard.accessory->removeFromSuperview();
    keyboard.accessory = view;
    if (!view) {
        // Nothing is posted here. coveredFrame() now leaves the accessory out, so the next show()
        // sees the difference from `posted` and announces it.
        if (keyboard.accessoryWindow) keyboard.accessoryWindow->setHidden(true);
        return;
    }
    // Also runs while the keyboard is down, without a post; the show() that follows then announces
    // keys and accessory in one pair.
    placeAccessory(keyboard);
    // An accessory given while the keyboard is up changes what it covers.
    if (keyboard.shown && coveredFrame() != keyboard.posted) postShown(keyboard.posted);
}

std::shared_ptr<UIView> accessoryView() {
    return state().accessory;
}

std::shared_ptr<UIWindow> accessoryWindow() {
    return state().accessoryWindow;
}

std::shared_ptr<UIWindow> keyboardWindow() {
    return state().keyboardWindow;
}

} // namespace UIKeyboard
