/*
 * Holds the flow's services and the one looping exercise video. The factory builds the model and
 * then starts loading; the active exercise is filled in later, once the layer can display and a
 * still of the first frame exists. Playback calls do nothing until then, so callers need not wait
 * for it. The callbacks hold the model weakly, because the model itself keeps their tokens.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestViewModel.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"
#include "Vitalune/Extensions/UIKit/AVPlayer+StillFrame.hpp"

#include "AVFoundation/AVPlayer.hpp"
#include "AVFoundation/AVPlayerLayer.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "UIKit/UIImage.hpp"

std::shared_ptr<StressTestViewModel>
StressTestViewModel::make(MediaSourceSettings settings, std::shared_ptr<SessionService> session,
                          std::shared_ptr<UserService> users,
                          std::shared_ptr<HealthMonitor::Service> engine,
                          std::shared_ptr<RateUsService> rateUs) {
    // Stops at once on a missing engine, before anything is built.
    if (!engine)
        fatalProgrammingError("StressTestViewModel needs the engine service (healthMonitorService)");
    auto model = Foundation::makeShared<StressTestViewModel>(Passkey{}, std::move(settings),
                                                             std::move(session), std::move(users),
                                                             std::move(engine), std::move(rateUs));
    // Cannot move into the constructor: loading uses weak_from_this, which gives an empty pointer
    // until a shared_ptr owns the object, and the callbacks would then never find the model.
    model->loadExerciseVideo();
    return model;
}

// The cool-down exercise has no video layer, only a still picture, so it is complete from the
// start, unlike the active one.
StressTestViewModel::StressTestViewModel(Passkey, MediaSourceSettings settings,
                                         std::shared_ptr<SessionService> session,
                                         std::shared_ptr<UserService> users,
                                         std::shared_ptr<HealthMonitor::Service> engine,
                                         std::shared_ptr<RateUsService> rateUs)
    : coolDownExercise{StressTestExercise::ExerciseType::coolDown, nullptr,
                       UIImage::named("Stress/Exercise/img_cool_down")},
      mediaSourceSettings(std::move(settings)), sessionService(std::move(session)),
      userService(std::move(users)), healthMonitorService(std::move(engine)),
      rateUsService(std::move(rateUs)) {}

void StressTestViewModel::loadExerciseVideo() {
    const auto url = Foundation::Bundle::main()->url(videoResource, "");
    // A missing video is only logged: the player and the active exercise stay empty, and the flow
    // runs without a video.
    if (!url) {
        Foundation::Console::shared().print(std::string("Stress test video missing: ") +
                                            videoResource);
        return;
    }
    const auto item = Foundation::makeShared<AVPlayerItem>(Foundation::makeShared<AVAsset>(*url));
    player_ = Foundation::makeShared<AVPlayer>();
    player_->setAutomaticallyWaitsToMinimizeStalling(false);
    player_->replaceCurrentItem(item);
    const auto layer = Foundation::makeShared<AVPlayerLayer>(player_);
    layer->setVideoGravity(AVLayerVideoGravity::resizeAspectFill);
    const std::weak_ptr<StressTestViewModel> weak = weak_from_this();
    const std::weak_ptr<AVPlayerLayer> weakLayer = layer;
    // Readiness may be reported as false first, which is ignored. The still is taken at 0/1 s, the
    // first frame, and arrives in a later callback, so both the model and the layer are locked
    // again there.
    readyToken_ = layer->observeReadyForDisplay([weak, weakLayer](bool ready) {
        const auto self = weak.lock();
        if (!ready || !self || !self->player_) return;
        loadCurrentFrameImage(self->player_, CMTimeMake(0, 1),
                              [weak, weakLayer](std::shared_ptr<UIImage> still) {
                                  const auto self = weak.lock();
                                  const auto layer = weakLayer.lock();
                                  if (!self || !layer) return;
                                  self->activeExercise = StressTestExercise{
                                      StressTestExercise::ExerciseType::active, layer,
                                      std::move(still)};
                              });
    });
    // Keeps the layer alive after this method returns; the callbacks hold it only weakly and would
    // otherwise find it gone.
    layer_ = layer;
}

void StressTestViewModel::playExerciseVideo() {
    // The layer is tested as well as the exercise, since an exercise can exist without one.
    if (!activeExercise || !activeExercise->layer || !player_) return;
    player_->seek(CMTimeMake(0, 1));
    player_->play();
    const std::weak_ptr<StressTestViewModel> weak = weak_from_this();
    // Held to recognise this video's end: the observer is not limited to one sender, so the end of
    // any other player's item must be filtered out by comparing the objects.
    const std::shared_ptr<void> item = player_->currentItem();
    loopToken_ = Foundation::NotificationCenter::defaultCenter()->addObserver(
        AVPlayerItemDidPlayToEndTimeNotification, std::nullopt,
        [weak, item](const Foundation::Notification& notification) {
            const auto self = weak.lock();
            if (!self || !self->player_ || notification.object != item) return;
            // A player that has reached the end stays there, so it must be moved back to the start
            // before play has an effect.
            self->player_->seek(CMTimeMake(0, 1));
            self->player_->play();
        });
}

// Pauses or resumes at the current position without seeking, unlike playExerciseVideo, and leaves
// the loop observer in place.
void StressTestViewModel::setExercisePlaying(bool playing) {
    if (!activeExercise || !activeExercise->layer) return;
    const auto player = activeExercise->layer->player();
    if (!player) return;
    if (playing)
        player->play();
    else
        player->pause();
}
