/*
 * Adapts callback registration to streams: each subscription registers its own observer, and the
 * resulting token becomes the Disposable that ends it. The source is captured weakly and locked
 * only while subscribing, so neither an unused stream nor a running subscription holds it through
 * that capture.
 */
#include "Rx/Foundation+Rx.hpp"

#include "Foundation/Shared.hpp"

namespace Rx {
namespace {

// Keeps a move-only token for as long as the subscription lasts.
Disposable holding(Foundation::ObservationToken token) {
    // std::function needs a copyable closure, so the move-only token sits behind a shared pointer.
    // Disposing invalidates it explicitly instead of waiting for the last copy of the closure to
    // go.
    auto held = Foundation::makeShared<Foundation::ObservationToken>(std::move(token));
    return Disposable([held] { held->invalidate(); });
}

} // namespace

Observable<Foundation::Notification>
notification(const std::shared_ptr<Foundation::NotificationCenter>& center,
             Foundation::Notification::Name name, std::optional<Foundation::DispatchQueue> queue) {
    using Foundation::Notification;
    // This closure runs once per subscription, so two subscribers get two registrations, and
    // disposing one leaves the other in place.
    return Observable<Notification>::create(
        [weak = std::weak_ptr(center), name, queue](const AnyObserver<Notification>& observer) {
            const auto center = weak.lock();
            if (!center) {
                observer.onCompleted();
                return Disposable();
            }
            return holding(center->addObserver(
                name, queue, [observer](const Notification& n) { observer.onNext(n); }));
        });
}

Observable<std::optional<Foundation::PropertyListValue>>
observe(const std::shared_ptr<Foundation::UserDefaults>& defaults, std::string key) {
    using Value = std::optional<Foundation::PropertyListValue>;
    return Observable<Value>::create(
        [weak = std::weak_ptr(defaults), key](const AnyObserver<Value>& observer) {
            const auto defaults = weak.lock();
            if (!defaults) {
                // Nothing was registered, so an empty Disposable is enough.
                observer.onCompleted();
                return Disposable();
            }
            return holding(
                defaults->observe(key, [observer](const Value& value) { observer.onNext(value); }));
        });
}

} // namespace Rx
