/*
 * Keeps what the app asked of its audio session and passes output volume changes to observers.
 * Button presses and direct settings both go through changeVolume, which computes the new value
 * under volumeMutex_ and calls observers after releasing it. An observer's slot has its own mutex,
 * taken before volumeMutex_ and not the other way round.
 */
#include "AVFoundation/AVAudioSession.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/detail/ObserverSlot.hpp"

#include <algorithm>
#include <utility>

struct AVAudioSession::VolumeObserver : Foundation::detail::ObserverSlot<std::optional<float>> {
    using ObserverSlot::ObserverSlot;
};

std::shared_ptr<AVAudioSession> AVAudioSession::sharedInstance() {
    return Foundation::Process::current().shared<AVAudioSession>();
}

void AVAudioSession::setCategory(AVAudioSessionCategory category, AVAudioSessionMode mode,
                                 unsigned options) {
    if (failure_) throw AVAudioSessionError("the audio session refused the category: " + *failure_);
    category_ = category;
    mode_ = mode;
    options_ = options;
}

float AVAudioSession::outputVolume() const {
    const std::lock_guard lock(volumeMutex_);
    return volume_;
}

Foundation::ObservationToken
AVAudioSession::observeOutputVolume(bool initial,
                                    std::function<void(std::optional<float>)> handler) {
    auto observer = Foundation::makeShared<VolumeObserver>(std::move(handler));
    // Held until the initial value is out, so a change made meanwhile on another thread is
    // heard after it.
    std::unique_lock delivering(observer->mutex());
    float volume = 0;
    {
        const std::lock_guard lock(volumeMutex_);
        // Cancelling a token only marks its slot; cancelled slots leave the list here, at the next
        // registration.
        std::erase_if(volumeObservers_, [](const auto& slot) { return slot->isCancelled(); });
        volumeObservers_.push_back(observer);
        volume = volume_;
    }
    if (initial) observer->deliver(volume);
    delivering.unlock();
    return Foundation::ObservationToken([observer] { observer->cancel(); });
}

void AVAudioSession::pressVolumeButton(AVAudioSessionVolumeButton button) {
    constexpr float step = 1.0f / 16;
    const float change = button == AVAudioSessionVolumeButton::up ? step : -step;
    changeVolume([change](float volume) { return volume + change; });
}

void AVAudioSession::setOutputVolume(float volume) {
    changeVolume([volume](float) { return volume; });
}

void AVAudioSession::changeVolume(const std::function<float(float)>& next) {
    std::vector<std::shared_ptr<VolumeObserver>> observers;
    float volume = 0;
    {
        const std::lock_guard lock(volumeMutex_);
        // `next` runs under the lock, so two presses at the same moment count as two steps.
        volume = std::clamp(next(volume_), 0.0f, 1.0f);
        // Steps of 1/16 are exact in a float, so equality is reliable: from 0.5 eight presses up
        // reach 1.0, and the ninth is clamped back to 1.0 and ends here.
        if (volume == volume_) return;
        volume_ = volume;
        // Delivery works on a copy so that a handler may read the volume or register an observer
        // without meeting a held volumeMutex_.
        observers = volumeObservers_;
    }
    for (const auto& observer : observers)
        observer->deliver(volume);
}
