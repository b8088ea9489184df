/*
 * Merges the will-show and will-hide notifications into one stream of heights, then splits that
 * stream by height into show and hide events. The constructor stores only a deferred stream, so
 * observing starts with a subscription, not with the creation of the shared object. The
 * notification travels beside its height, and event() reads the frame and timing from it at the
 * very end.
 */
#include "Vitalune/Extensions/UIKit/KeyboardNotificationCenter.hpp"

#include "Rx/Foundation+Rx.hpp"
#include "UIKit/UIKeyboard.hpp"

namespace {

using Height = KeyboardNotificationCenter::Height;

// Deferring runs this body once per subscriber, which gives each its own pair of observers and its
// own memory of the last height.
Rx::Observable<Height> heights() {
    return Rx::Observable<Height>::deferred([] {
        const auto center = Foundation::NotificationCenter::defaultCenter();
        auto shows = Rx::notification(center, UIKeyboard::willShowNotification)
                         .map([](const Foundation::Notification& notification) {
                             const auto frame = UIKeyboard::frameEnd(notification.userInfo);
                             return Height{frame ? frame->size.height : 0, notification};
                         });
        auto hides = Rx::notification(center, UIKeyboard::willHideNotification)
                         .map([](const Foundation::Notification& notification) {
                             return Height{0, notification};
                         });
        // Repeats are dropped after the merge, so a hide between two equal shows keeps them apart:
        // 300, 300, 0, 300 comes out as 300, 0, 300. Only heights are compared; a show with a new
        // duration but the same height is dropped.
        return Rx::Observable<Height>::merge({shows, hides}).distinctUntilChanged(
            [](const Height& a, const Height& b) { return a.first == b.first; });
    });
}

// The height picks the side, while the last filter looks at the event's own end frame. A hide
// therefore passes with height 0 as long as its notification still carries a frame with some
// height.
Rx::Observable<KeyboardNotificationCenter::Event> events(const Rx::Observable<Height>& source,
                                                         bool shown) {
    return source.filter([shown](const Height& h) { return shown ? h.first > 0 : h.first == 0; })
        .map([](const Height& h) { return KeyboardNotificationCenter::event(h.second); })
        .filter([](const KeyboardNotificationCenter::Event& e) { return e.frame.size.height > 0; });
}

} // namespace

KeyboardNotificationCenter& KeyboardNotificationCenter::shared() {
    // Never deleted, so references to it stay valid until the process ends.
    static auto* const instance = new KeyboardNotificationCenter();
    return *instance;
}

KeyboardNotificationCenter::KeyboardNotificationCenter() : keyboardSubject(heights()) {}

Rx::Observable<KeyboardNotificationCenter::Event> KeyboardNotificationCenter::keyboardWillShow() const {
    return events(keyboardSubject, true);
}

Rx::Observable<KeyboardNotificationCenter::Event> KeyboardNotificationCenter::keyboardWillHide() const {
    return events(keyboardSubject, false);
}

KeyboardNotificationCenter::Event KeyboardNotificationCenter::event(
    const Foundation::Notification& notification) {
    const auto frame = UIKeyboard::frameEnd(notification.userInfo);
    const auto duration = UIKeyboard::duration(notification.userInfo);
    const auto curve = UIKeyboard::curve(notification.userInfo);
    // A negative number would become a huge unsigned value in the cast below and set unrelated
    // option bits. A curve of 7 becomes 7 << 16 = 458752.
    if (!frame || !duration || !curve || *curve < 0) {
        return {CGRect::zero(), 0, UIViewAnimationOptions(UIViewAnimationOptions::curveEaseIn)};
    }
    // The curve is a curve number; as options it sits in the curve bits.
    return {*frame, *duration,
            UIViewAnimationOptions(static_cast<std::uint64_t>(*curve) << 16)};
}
