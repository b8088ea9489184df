#pragma once
// The app's camera permission for the engine, over the platform's video authorisation status.
// Made by the app's engine wrapper and handed to the engine. The status stream repeats the last
// status to each subscriber (and drops repeats); the refresh on every return to the foreground
// and the answers to a request feed it. An answer to the camera prompt is also reported to
// analytics. Thread-safe.

#include "HealthMonitor/Capture/HMCameraPermissionService.hpp"

#include "Rx/BehaviorSubject.hpp"
#include "Rx/DisposeBag.hpp"

#include <memory>

class HealthMonitorCameraPermission
    : public HMCameraPermissionService,
      public std::enable_shared_from_this<HealthMonitorCameraPermission> {
    struct Passkey {};

public:
    // Starts with the current status and refreshes it whenever the app is about to enter the
    // foreground.
    [[nodiscard]] static std::shared_ptr<HealthMonitorCameraPermission> make();
    explicit HealthMonitorCameraPermission(Passkey);

    [[nodiscard]] HMHealthMonitor::TrackerResponse permission() const override;
    [[nodiscard]] Rx::Observable<AVAuthorizationStatus> isAuthorizedObservable() const override;
    [[nodiscard]] Rx::Observable<HMHealthMonitor::Private::Empty> requestAuthorization() override;

    // Puts the current status into the status stream (the app is about to enter the foreground).
    void refreshAuthorizationStatus();

    // The engine's answer for a platform status.
    [[nodiscard]] static HMHealthMonitor::TrackerResponse response(AVAuthorizationStatus status);

private:
    Rx::BehaviorSubject<AVAuthorizationStatus> status_;
    Rx::DisposeBag disposeBag_;
};
