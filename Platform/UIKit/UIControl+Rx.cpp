/*
 * Wraps a control's callback lists as streams. Each subscription registers one closure on the
 * control that forwards to the observer, and disposing it removes that closure by its id. The
 * streams hold the control weakly while the control's closure holds the observer, so a
 * subscription does not keep its control alive.
 */
#include "UIKit/UIControl+Rx.hpp"

#include "UIKit/UISwitch.hpp"

Rx::Observable<std::monostate> controlEvent(const std::shared_ptr<UIControl>& control,
                                            UIControlEvents events) {
    std::weak_ptr<UIControl> weak = control;
    return Rx::Observable<std::monostate>::create(
        [weak, events](const Rx::AnyObserver<std::monostate>& observer) {
            const auto control = weak.lock();
            if (!control) {
                observer.onCompleted();
                return Rx::Disposable();
            }
            // One action is registered for the whole mask, so a single sendActions call that
            // matches several of `events` yields one value.
            const auto id =
                control->addTarget(events, [observer] { observer.onNext(std::monostate{}); });
            return Rx::Disposable([weak, id] {
                if (const auto control = weak.lock()) control->removeTarget(id);
            });
        });
}

namespace {

Rx::Observable<bool> assignments(const std::shared_ptr<UIControl>& control,
                                 UIControl::AssignedState state) {
    std::weak_ptr<UIControl> weak = control;
    return Rx::Observable<bool>::create([weak, state](const Rx::AnyObserver<bool>& observer) {
        const auto control = weak.lock();
        if (!control) {
            observer.onCompleted();
            return Rx::Disposable();
        }
        // The current value goes out before the observer is registered, so it precedes the values
        // that later setter calls bring.
        observer.onNext(state == UIControl::AssignedState::selected ? control->isSelected()
                                                                    : control->isHighlighted());
        const auto id =
            control->observeAssignments(state, [observer](bool value) { observer.onNext(value); });
        return Rx::Disposable([weak, id] {
            if (const auto control = weak.lock()) control->removeAssignmentObserver(id);
        });
    });
}

} // namespace

Rx::Observable<bool> isSelectedValue(const std::shared_ptr<UIControl>& control) {
    return assignments(control, UIControl::AssignedState::selected);
}

Rx::Observable<bool> isHighlightedValue(const std::shared_ptr<UIControl>& control) {
    return assignments(control, UIControl::AssignedState::highlighted);
}

Rx::Observable<bool> isOnChanges(const std::shared_ptr<UISwitch>& control) {
    const std::weak_ptr<UISwitch> weak = control;
    return controlEvent(control, UIControlEvents::valueChanged)
        .map([weak](const std::monostate&) {
            // The event carries no value, so the switch is read as the event passes; a switch that
            // is gone reads as false.
            const auto shown = weak.lock();
            return shown && shown->isOn();
        });
}
