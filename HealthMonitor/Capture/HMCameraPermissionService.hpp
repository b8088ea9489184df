#pragma once
// The camera permission as the engine sees it, implemented by the app. Its streams may emit on any
// thread; the engine moves what it needs to the main thread itself.

#include "HealthMonitor/Capture/HMHealthMonitor+MeasureState.hpp"
#include "HealthMonitor/Capture/HMHealthMonitor+Private+Empty.hpp"

#include "AVFoundation/AVMediaType.hpp"
#include "Rx/Observable.hpp"

class HMCameraPermissionService {
public:
    virtual ~HMCameraPermissionService() = default;

    // The current permission: track when authorised, permissionDenied when denied or restricted,
    // permissionNotDetermined otherwise.
    [[nodiscard]] virtual HMHealthMonitor::TrackerResponse permission() const = 0;
    // The authorisation status: the current one at once to each subscriber, then every change.
    [[nodiscard]] virtual Rx::Observable<AVAuthorizationStatus> isAuthorizedObservable() const = 0;
    // Asks for camera access where it has not been asked yet; emits once when the answer is known.
    [[nodiscard]] virtual Rx::Observable<HMHealthMonitor::Private::Empty> requestAuthorization() = 0;
};
