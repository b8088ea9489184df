#include "AVFoundation/AVPlayer.hpp"

#include "Foundation/NotificationCenter.hpp"
#include "Foundation/Timer.hpp"
#include "QuartzCore/CABase.hpp"

#include <algorithm>
#include <cmath>

AVPlayer::AVPlayer(const Foundation::URL& url) : item_(std::make_shared<AVPlayerItem>(url)) {}

AVPlayer::~AVPlayer() { cancelEnd(); }

std::shared_ptr<AVPlayerItem> AVPlayer::currentItem() const {
    std::lock_guard lock(itemMutex_);
    return item_;
}

void AVPlayer::attachItem() {
    const auto item = currentItem();
    if (!item) return;
    const auto self = weak_from_this().lock();
    if (!self) return;
    std::weak_ptr<AVPlayer> weak = self;
    itemObservation_ = item->observeStatus([weak](AVPlayerItemStatus) {
        if (const auto player = weak.lock()) player->itemStatusChanged();
    });
    item->attach(self);
    if (item->status() != AVPlayerItemStatus::unknown) itemStatusChanged();
}

void AVPlayer::itemStatusChanged() {
    if (status_ == AVPlayerStatus::readyToPlay) return;
    status_ = AVPlayerStatus::readyToPlay;
    observers_.notify(status_);
}

Foundation::ObservationToken AVPlayer::observeStatus(std::function<void(AVPlayerStatus)> handler) {
    // The first observer is the earliest point at which the player is shared, so its item can
    // start loading.
    if (!itemObservation_.isActive()) attachItem();
    return observers_.add(std::move(handler));
}

Foundation::ObservationToken AVPlayer::observeRate(std::function<void(float)> handler) {
    return rateObservers_.add(std::move(handler));
}

void AVPlayer::setPlaying(bool playing) {
    if (playing_ == playing) return;
    playing_ = playing;
    rateObservers_.notify(rate());
}

void AVPlayer::setVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

double AVPlayer::itemDuration() const {
    const auto item = currentItem();
    if (!item) return 0;
    const auto media = item->asset()->media();
    return media ? media->duration : 0;
}

double AVPlayer::seconds() const {
    if (!playing_) return position_;
    return std::min(itemDuration(), position_ + (CACurrentMediaTime() - startedAt_));
}

CMTime AVPlayer::currentTime() const { return CMTimeMakeWithSeconds(seconds(), 600); }

void AVPlayer::replaceCurrentItem(std::shared_ptr<AVPlayerItem> item) {
    {
        std::lock_guard lock(itemMutex_);
        item_ = std::move(item);
    }
    position_ = 0;
    startedAt_ = CACurrentMediaTime();
    itemObservation_ = {};
    attachItem();
    if (playing_) scheduleEnd();
}

void AVPlayer::play() {
    if (playing_) return;
    if (!currentItem()) return;
    if (!itemObservation_.isActive()) attachItem();
    startedAt_ = CACurrentMediaTime();
    if (!(itemDuration() - position_ > 0)) return;
    setPlaying(true);
    scheduleEnd();
}

void AVPlayer::pause() {
    if (!playing_) return;
    position_ = seconds();
    cancelEnd();
    setPlaying(false);
}

void AVPlayer::seek(CMTime to) {
    const double target = CMTimeGetSeconds(to);
    ++seekCount_;
    if (!std::isfinite(target)) return;
    position_ = std::clamp(target, 0.0, itemDuration());
    startedAt_ = CACurrentMediaTime();
    if (playing_) scheduleEnd();
}

void AVPlayer::seek(CMTime to, CMTime, CMTime) { seek(to); }

void AVPlayer::cancelEnd() {
    if (endTimer_) endTimer_->invalidate();
    endTimer_.reset();
}

void AVPlayer::scheduleEnd() {
    cancelEnd();
    const double remaining = itemDuration() - position_;
    if (!(remaining > 0)) {
        setPlaying(false);
        return;
    }
    std::weak_ptr<AVPlayer> weak = weak_from_this();
    endTimer_ = Foundation::Timer::scheduledTimer(remaining, false, [weak](Foundation::Timer&) {
        if (const auto self = weak.lock()) self->reachEnd();
    });
}

void AVPlayer::reachEnd() {
    endTimer_.reset();
    position_ = itemDuration();
    ++endCount_;
    setPlaying(false);
    Foundation::NotificationCenter::defaultCenter()->post(AVPlayerItemDidPlayToEndTimeNotification,
                                                          currentItem());
}
