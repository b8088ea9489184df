#pragma once
// Prepares the welcome videos kept in the app's resources and says once when all are ready for
// display. Made once by the service container; main thread.
// TODO: player layers for the bundled videos come with the welcome onboarding; until then the
// bundle has no video and readiness is reported on the next main-queue turn.

#include "Foundation/TimeInterval.hpp"
#include "Rx/DisposeBag.hpp"
#include "Rx/PublishSubject.hpp"

#include <optional>
#include <variant>

class VideoPreloaderService {
public:
    VideoPreloaderService() = default;
    VideoPreloaderService(const VideoPreloaderService&) = delete;
    VideoPreloaderService& operator=(const VideoPreloaderService&) = delete;

    // Keeps nothing for later subscribers.
    Rx::PublishSubject<std::monostate> preparedBundleVideoSubject;

    // Prints "VideoPreloaderService bundle video is ready" and sends one event when every video
    // is ready: after readyDelay() seconds on the main queue, or never when that is none.
    void preloadBundleVideos();

    // How long the bundled videos take to be ready (0: the next turn; none: never). For tests and
    // the command-line driver.
    [[nodiscard]] std::optional<Foundation::TimeInterval> readyDelay() const { return readyDelay_; }
    void setReadyDelay(std::optional<Foundation::TimeInterval> seconds) { readyDelay_ = seconds; }

private:
    std::optional<Foundation::TimeInterval> readyDelay_ = 0.0;
    Rx::DisposeBag disposeBag;
};
