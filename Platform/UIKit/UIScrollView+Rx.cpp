/*
 * Turns the scroll view's single event stream into one stream per kind of event by filtering and
 * mapping it. Nothing touches the view until someone subscribes: the deferred block then locks a
 * weak reference and picks either the live stream or an empty one. contentOffset is driven by the
 * same scroll events but reads the position from the view itself.
 */
#include "UIKit/UIScrollView+Rx.hpp"

#include "Rx/Operators/Creation.hpp"
#include "Rx/Operators/Filtering.hpp"
#include "Rx/Operators/Transforming.hpp"

namespace {

using Event = UIScrollViewEvent;

Rx::Observable<Event> events(const std::shared_ptr<UIScrollView>& view) {
    const std::weak_ptr<UIScrollView> weak = view;
    return Rx::Observable<Event>::deferred([weak] {
        const auto strong = weak.lock();
        return strong ? strong->scrollEvents() : Rx::Observable<Event>::empty();
    });
}

Rx::Observable<std::monostate> eventsOf(const std::shared_ptr<UIScrollView>& view, Event wanted) {
    return events(view)
        .filter([wanted](const Event& event) { return event == wanted; })
        .map([](const Event&) { return std::monostate{}; });
}

} // namespace

Rx::Observable<std::monostate> didScroll(const std::shared_ptr<UIScrollView>& view) {
    return eventsOf(view, Event::didScroll);
}

Rx::Observable<std::monostate> willBeginDragging(const std::shared_ptr<UIScrollView>& view) {
    return eventsOf(view, Event::willBeginDragging);
}

// Lets both endings of a drag through and tells them apart by the flag: didEndDraggingDecelerating
// gives true, didEndDraggingStopped gives false.
Rx::Observable<bool> didEndDragging(const std::shared_ptr<UIScrollView>& view) {
    return events(view)
        .filter([](const Event& event) {
            return event == Event::didEndDraggingDecelerating ||
                   event == Event::didEndDraggingStopped;
        })
        .map([](const Event& event) { return event == Event::didEndDraggingDecelerating; });
}

Rx::Observable<std::monostate> didEndDecelerating(const std::shared_ptr<UIScrollView>& view) {
    return eventsOf(view, Event::didEndDecelerating);
}

Rx::Observable<std::monostate> didEndScrollingAnimation(const std::shared_ptr<UIScrollView>& view) {
    return eventsOf(view, Event::didEndScrollingAnimation);
}

Rx::Observable<CGPoint> contentOffset(const std::shared_ptr<UIScrollView>& view) {
    const std::weak_ptr<UIScrollView> weak = view;
    // Deferred so that the starting value is the offset at subscription, not the one at the time
    // the stream was built.
    return Rx::Observable<CGPoint>::deferred([weak] {
        const auto strong = weak.lock();
        if (!strong) return Rx::Observable<CGPoint>::empty();
        return eventsOf(strong, Event::didScroll)
            .map([weak](const std::monostate&) {
                // The event carries no position, so the offset is read as it arrives. Capturing
                // the strong pointer here would let a subscription to the view's own subject keep
                // the view alive.
                const auto view = weak.lock();
                return view ? view->contentOffset() : CGPoint{};
            })
            .startWith(strong->contentOffset());
    });
}
