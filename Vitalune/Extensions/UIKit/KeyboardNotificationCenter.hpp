#pragma once
// The app-wide keyboard observer that text-entry screens use to move their content: the keyboard's
// height with each show or hide notification of the default notification centre, repeated heights
// dropped, and from it the show and hide events with the keyboard's end frame and slide timing.
// Each subscription observes the centre only while it lasts and filters repeats afresh. Main queue.

#include "CoreGraphics/CGGeometry.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "Rx/Observable.hpp"
#include "UIKit/UIView.hpp"

#include <utility>

class KeyboardNotificationCenter {
public:
    // The end frame in screen coordinates, the slide's seconds and its animation options.
    struct Event {
        CGRect frame;
        double duration = 0;
        UIViewAnimationOptions options;
        bool operator==(const Event&) const = default;
    };
    using Height = std::pair<CGFloat, Foundation::Notification>;

    [[nodiscard]] static KeyboardNotificationCenter& shared();

    // (keyboard height, the notification) for will-show and (0, the notification) for will-hide,
    // each height only when it differs from the one before.
    const Rx::Observable<Height> keyboardSubject;
    [[nodiscard]] Rx::Observable<Event> keyboardWillShow() const;
    [[nodiscard]] Rx::Observable<Event> keyboardWillHide() const;

    // The event a notification carries; a missing or mistyped entry gives a zero frame (which no
    // stream passes on).
    [[nodiscard]] static Event event(const Foundation::Notification& notification);

private:
    KeyboardNotificationCenter();
};
