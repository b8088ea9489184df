#pragma once
// The stress test's model: the two exercises the steps show, the services the flow uses and the
// subjects its coordinator follows (close, retake, and the two camera-permission signals). It
// loads the looping exercise video at once; the active exercise exists from the main-queue turn
// after the video's layer is ready for display and its first frame's still has been made. Without
// the video (a missing resource is logged once) the active exercise stays absent and the steps
// run without a layer or still. Owned by the coordinator; main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Models/RemoteConfig/MediaSourceSettings.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestExercise.hpp"

#include "Foundation/ObservationToken.hpp"
#include "Rx/DisposeBag.hpp"
#include "Rx/PublishSubject.hpp"

#include <memory>
#include <optional>
#include <variant>

class AVPlayer;
class AVPlayerLayer;
class RateUsService;
class SessionService;
class UserService;
namespace HealthMonitor {
class Service;
}

class StressTestViewModel : public AppViewModelProtocol,
                            public std::enable_shared_from_this<StressTestViewModel> {
    struct Passkey {};

public:
    using Empty = std::monostate;
    static constexpr const char* videoResource = "StressTest_twisting_punches.mp4";

    // Stops the program when the engine service is missing: the start-up makes it before the
    // main screen.
    [[nodiscard]] static std::shared_ptr<StressTestViewModel>
    make(MediaSourceSettings mediaSourceSettings, std::shared_ptr<SessionService> sessionService,
         std::shared_ptr<UserService> userService,
         std::shared_ptr<HealthMonitor::Service> healthMonitorService,
         std::shared_ptr<RateUsService> rateUsService);
    StressTestViewModel(Passkey, MediaSourceSettings mediaSourceSettings,
                        std::shared_ptr<SessionService> sessionService,
                        std::shared_ptr<UserService> userService,
                        std::shared_ptr<HealthMonitor::Service> healthMonitorService,
                        std::shared_ptr<RateUsService> rateUsService);
    StressTestViewModel(const StressTestViewModel&) = delete;
    StressTestViewModel& operator=(const StressTestViewModel&) = delete;

    Rx::PublishSubject<Empty> closeSubject;
    Rx::PublishSubject<Empty> retakeSubject;
    Rx::PublishSubject<Empty> closeWithCameraPermissionDeniedSubject;
    Rx::PublishSubject<Empty> cameraPermissionDeniedSubject;
    std::optional<StressTestExercise> activeExercise;
    StressTestExercise coolDownExercise;
    const MediaSourceSettings mediaSourceSettings;
    const std::shared_ptr<SessionService> sessionService;
    const std::shared_ptr<UserService> userService;
    const std::shared_ptr<HealthMonitor::Service> healthMonitorService;
    const std::shared_ptr<RateUsService> rateUsService;

    // Builds the player and its layer and waits for the layer to be ready for display.
    void loadExerciseVideo();
    // Plays the active exercise's video from the start and loops it; nothing without a layer.
    void playExerciseVideo();
    // Plays or pauses the active exercise's video; nothing without a layer.
    void setExercisePlaying(bool playing);
    // The video's player; none when the video is missing.
    [[nodiscard]] const std::shared_ptr<AVPlayer>& player() const { return player_; }

private:
    std::shared_ptr<AVPlayer> player_;
    std::shared_ptr<AVPlayerLayer> layer_;
    Foundation::ObservationToken readyToken_;
    Foundation::ObservationToken loopToken_;

public:
    Rx::DisposeBag disposeBag;
};
