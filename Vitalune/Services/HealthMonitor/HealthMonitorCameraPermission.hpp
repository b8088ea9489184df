#pragma once
// The app's camera permission for the engine, over the platform's video authorisation status.
// Made by the app's engine wrapper and handed to the engine. The status stream repeats the last
// status to each subscriber; refresh() (on entering the foreground) and answers to a request feed
// it. Thread-safe.

#include "HealthMonitor/Capture/HMCameraPermissionService.hpp"

#include "Rx/BehaviorSubject.hpp"

#include <memory>

class HealthMonitorCameraPermission
    : public HMCameraPermissionService,
      public std::enable_shared_from_this<HealthMonitorCameraPermission> {
public:
    HealthMonitorCameraPermission();

    [[nodiscard]] HMHealthMonitor::TrackerResponse permission() const override;
    [[nodiscard]] Rx::Observable<AVAuthorizationStatus> isAuthorizedObservable() const override;
    [[nodiscard]] Rx::Observable<HMHealthMonitor::Private::Empty> requestAuthorization() override;

    // Puts the current status into the status stream (the app is about to enter the foreground).
    void refresh();

    // The engine's answer for a platform status.
    [[nodiscard]] static HMHealthMonitor::TrackerResponse response(AVAuthorizationStatus status);

private:
    Rx::BehaviorSubject<AVAuthorizationStatus> status_;
};
