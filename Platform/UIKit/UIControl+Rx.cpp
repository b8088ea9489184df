#include "UIKit/UIControl+Rx.hpp"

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
            const auto id =
                control->addTarget(events, [observer] { observer.onNext(std::monostate{}); });
            return Rx::Disposable([weak, id] {
                if (const auto control = weak.lock()) control->removeTarget(id);
            });
        });
}
