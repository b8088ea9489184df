#pragma once
// A recogniser's target calls as a stream of the recogniser itself (its state and location are
// read from it), one per call: began, changed, ended, cancelled. Held weakly; disposing the
// subscription removes its target.

#include "Rx/Observable.hpp"
#include "UIKit/UIGestureRecognizer.hpp"

#include <memory>

template <class R>
[[nodiscard]] Rx::Observable<std::shared_ptr<R>>
gestureEvents(const std::shared_ptr<R>& recognizer) {
    std::weak_ptr<R> weak = recognizer;
    return Rx::Observable<std::shared_ptr<R>>::create(
        [weak](const Rx::AnyObserver<std::shared_ptr<R>>& observer) {
            const auto recognizer = weak.lock();
            if (!recognizer) {
                observer.onCompleted();
                return Rx::Disposable();
            }
            const auto id = recognizer->addTarget([weak, observer](UIGestureRecognizer&) {
                if (const auto self = weak.lock()) observer.onNext(self);
            });
            return Rx::Disposable([weak, id] {
                if (const auto recognizer = weak.lock()) recognizer->removeTarget(id);
            });
        });
}
