/*
 * Answers the engine's questions about camera access from the platform's video authorisation
 * status. The status reaches callers in two ways: permission() asks the platform at each call,
 * while status_ feeds the observable and changes only when a foreground refresh or an answered
 * request pushes a value. A request ends with an empty event that carries no answer, so the caller
 * reads the outcome from one of those two.
 */
#include "Vitalune/Services/HealthMonitor/HealthMonitorCameraPermission.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Analytics/AnalyticsEvent.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "AVFoundation/AVCaptureDevice.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "Rx/Foundation+Rx.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"

using HMHealthMonitor::TrackerResponse;
using HMHealthMonitor::Private::Empty;

HealthMonitorCameraPermission::HealthMonitorCameraPermission(Passkey)
    : status_(AVCaptureDevice::authorizationStatus(AVMediaType::video)) {}

std::shared_ptr<HealthMonitorCameraPermission> HealthMonitorCameraPermission::make() {
    auto permission = Foundation::makeShared<HealthMonitorCameraPermission>(Passkey{});
    // Subscribing waits until the shared pointer exists, because the closure needs a weak pointer
    // to it. A strong capture would form a cycle: the object owns the bag, the bag the
    // subscription, and the subscription the closure.
    Rx::notification(Foundation::NotificationCenter::defaultCenter(),
                     UIApplicationLifecycle::willEnterForegroundNotification)
        .subscribe([weak = std::weak_ptr(permission)](const Foundation::Notification&) {
            if (const auto self = weak.lock()) self->refreshAuthorizationStatus();
        })
        .disposed(permission->disposeBag_);
    return permission;
}

TrackerResponse HealthMonitorCameraPermission::response(AVAuthorizationStatus status) {
    switch (status) {
    case AVAuthorizationStatus::notDetermined: return TrackerResponse::permissionNotDetermined;
    // A restricted camera gets the same answer as a denied one.
    case AVAuthorizationStatus::restricted:
    case AVAuthorizationStatus::denied: return TrackerResponse::permissionDenied;
    case AVAuthorizationStatus::authorized: return TrackerResponse::track;
    }
    return TrackerResponse::permissionNotDetermined;
}

TrackerResponse HealthMonitorCameraPermission::permission() const {
    return response(AVCaptureDevice::authorizationStatus(AVMediaType::video));
}

Rx::Observable<AVAuthorizationStatus> HealthMonitorCameraPermission::isAuthorizedObservable() const {
    // The filter runs for each subscription, so a refresh that finds the status unchanged emits
    // nothing.
    return status_.distinctUntilChanged();
}

void HealthMonitorCameraPermission::refreshAuthorizationStatus() {
    status_.onNext(AVCaptureDevice::authorizationStatus(AVMediaType::video));
}

Rx::Observable<Empty> HealthMonitorCameraPermission::requestAuthorization() {
    // The closure runs at subscription, not when requestAuthorization() is called, so each
    // subscription makes its own request.
    return Rx::Observable<Empty>::create(
        [weak = weak_from_this()](const Rx::AnyObserver<Empty>& observer) {
            // With the service gone the subscriber gets no event, not even a completion.
            if (!weak.lock()) return Rx::Disposable();
            // The platform does not prompt again after a denial, so the request completes at once,
            // with no analytics event and no change to status_.
            if (AVCaptureDevice::authorizationStatus(AVMediaType::video) ==
                AVAuthorizationStatus::denied) {
                observer.onNext(Empty{});
                observer.onCompleted();
                return Rx::Disposable();
            }
            AVCaptureDevice::requestAccess(AVMediaType::video, [weak, observer](bool granted) {
                AnalyticsService::shared()->track(
                    AnalyticsEvent::camera(AnalyticsCameraEvent::permissionNativePopupTapped(granted)));
                // The status goes out before the observer's event, so a caller reacting to the
                // event already finds the new value in the stream.
                if (const auto self = weak.lock()) {
                    self->status_.onNext(granted ? AVAuthorizationStatus::authorized
                                                 : AVAuthorizationStatus::denied);
                }
                // Sent outside the check above, so the observer is answered even if the service
                // went away while the prompt was open.
                observer.onNext(Empty{});
                observer.onCompleted();
            });
            return Rx::Disposable();
        });
}
