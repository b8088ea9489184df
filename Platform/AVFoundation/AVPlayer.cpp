/*
 * Derives playback time from the clock instead of counting ticks: while playing, it is position_
 * plus the time since startedAt_. A one-shot timer marks the item's end and a repeating one writes
 * the sound due so far. Whatever moves the position while playing must therefore set both values
 * first, then reschedule the end, then restart the sound, as seek and replaceCurrentItem do.
 * Timers and observers hold the player weakly, so neither keeps it alive.
 */
#include "AVFoundation/AVPlayer.hpp"

#include "AVFoundation/AVAudioOutput.hpp"
#include "AVFoundation/detail/MediaSource.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/Timer.hpp"
#include "QuartzCore/CABase.hpp"

#include <algorithm>
#include <cmath>

AVPlayer::AVPlayer() = default;

AVPlayer::AVPlayer(std::shared_ptr<AVPlayerItem> item) : item_(std::move(item)) {}

AVPlayer::AVPlayer(const Foundation::URL& url) : item_(Foundation::makeShared<AVPlayerItem>(url)) {}

namespace {

// How often a playing player writes its sound.
constexpr double audioInterval = 0.05; // seconds

} // namespace

AVPlayer::~AVPlayer() {
    cancelEnd();
    stopAudio();
}

std::shared_ptr<AVPlayerItem> AVPlayer::currentItem() const {
    std::lock_guard lock(itemMutex_);
    return item_;
}

// Does nothing until a shared_ptr owns the player, so constructors can't call it; observeStatus
// and play do it later, using the inactive token as the sign that it is still to be done.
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
    // An item that has already loaded or failed may report no further change, so its present
    // status is taken at once.
    if (item->status() != AVPlayerItemStatus::unknown) itemStatusChanged();
}

// The item's status is not looked at, so a failed item makes the player ready too. Once ready it
// stays so, and later items notify nobody.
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
    // With position_ 3, a start at 100 and the clock at 102.5 this gives 5.5. The minimum holds
    // the time at the end when the end timer fires late.
    return std::min(itemDuration(), position_ + (CACurrentMediaTime() - startedAt_));
}

CMTime AVPlayer::currentTime() const { return CMTimeMakeWithSeconds(seconds(), 600); }

void AVPlayer::replaceCurrentItem(std::shared_ptr<AVPlayerItem> item) {
    {
        std::lock_guard lock(itemMutex_);
        item_ = std::move(item);
    }
    stopAudio();
    // The reader belongs to the old item; dropping it makes startAudio open the new item's sound.
    audio_.reset();
    position_ = 0;
    startedAt_ = CACurrentMediaTime();
    itemObservation_ = {};
    attachItem();
    if (!playing_) return;
    scheduleEnd();
    // scheduleEnd stops playback when the new item has no time to play, so playing_ is tested
    // again.
    if (playing_) startAudio();
}

void AVPlayer::play() {
    if (playing_) return;
    if (!currentItem()) return;
    if (!itemObservation_.isActive()) attachItem();
    startedAt_ = CACurrentMediaTime();
    // At the item's end, or with an unknown duration, play does nothing; a seek back is needed
    // first.
    if (!(itemDuration() - position_ > 0)) return;
    setPlaying(true);
    scheduleEnd();
    startAudio();
}

void AVPlayer::pause() {
    if (!playing_) return;
    // The order matters: writeAudio needs its timer still set, and seconds() must be read while
    // playing_ is true, or it would return the old position_.
    writeAudio();
    stopAudio();
    position_ = seconds();
    cancelEnd();
    setPlaying(false);
}

void AVPlayer::seek(CMTime to) {
    const double target = CMTimeGetSeconds(to);
    ++seekCount_;
    if (!std::isfinite(target)) return;
    // Sound due up to the old position is written before the position moves.
    if (playing_) writeAudio();
    position_ = std::clamp(target, 0.0, itemDuration());
    startedAt_ = CACurrentMediaTime();
    if (!playing_) return;
    scheduleEnd();
    if (playing_) startAudio();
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

// Playback is already stopped, with the position exactly at the end, when the notification goes
// out, so a handler can seek back and play again.
void AVPlayer::reachEnd() {
    endTimer_.reset();
    writeAudio();
    stopAudio();
    position_ = itemDuration();
    ++endCount_;
    setPlaying(false);
    Foundation::NotificationCenter::defaultCenter()->post(AVPlayerItemDidPlayToEndTimeNotification,
                                                          currentItem());
}

void AVPlayer::startAudio() {
    stopAudio();
    // A reader kept from an earlier start is reused and only moved to the new position; an item
    // without sound leaves it null and starts no timer.
    if (!audio_) {
        const auto item = currentItem();
        const auto media = item ? item->asset()->media() : nullptr;
        if (!media || !media->source || !media->source->hasAudio()) return;
        audioSink_ = AVAudioOutput::sink();
        audio_ = media->source->openAudio(audioSink_->sampleRate(), audioSink_->channels());
        if (!audio_) return;
    }
    audio_->seek(position_);
    audioFrom_ = position_;
    audioFrames_ = 0;
    std::weak_ptr<AVPlayer> weak = weak_from_this();
    audioTimer_ = Foundation::Timer::scheduledTimer(audioInterval, true, [weak](Foundation::Timer&) {
        if (const auto self = weak.lock()) self->writeAudio();
    });
}

void AVPlayer::writeAudio() {
    if (!audio_ || !audioSink_ || !audioTimer_) return;
    const int rate = audioSink_->sampleRate();
    const auto channels = static_cast<std::size_t>(audioSink_->channels());
    // Frames due are counted from audioFrom_, not from the last write, so rounding doesn't build
    // up. At 48000 Hz, 0.05 s makes 2400 due; at 0.12 s 5760 are due and 3360 get written. The
    // small addend keeps a product just under a whole number from losing a frame.
    const double played = (seconds() - audioFrom_) * rate;
    const auto due = static_cast<std::uint64_t>(std::max(0.0, std::floor(played + 1e-6)));
    if (due <= audioFrames_) return;
    const auto frames = static_cast<std::size_t>(due - audioFrames_);
    // The count advances by what was due even if the reader returns less, so a short read is not
    // asked for again.
    audioFrames_ = due;
    audioBuffer_.resize(frames * channels);
    const auto got = audio_->read(audioBuffer_);
    if (got == 0) return;
    const std::span<float> samples(audioBuffer_.data(), got * channels);
    if (volume_ != 1)
        for (auto& sample : samples) sample *= volume_;
    audioSink_->write(samples);
}

// Leaves the reader open, so a resume or seek can go on with it.
void AVPlayer::stopAudio() {
    if (audioTimer_) audioTimer_->invalidate();
    audioTimer_.reset();
}
