/*
 * Plays a beat as a chain of delayed main-queue steps, each showing a frame and scheduling the
 * next. The frame index and the completed flag are the shared state, and landmark events go out
 * after the step that reaches them.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/Progress/MeasurePeakHapticAnimatedImageView.hpp"

#include "Vitalune/Core/Async.hpp"
#include "Vitalune/Services/LocalNotification/UserDefaults+DecodedValues.hpp"

#include "Foundation/UserDefaults.hpp"

namespace MeasureProgress {

// Both limits are inclusive: 59 is light, 60 and 89 are medium, 90 is heavy.
UIImpactFeedbackGenerator::FeedbackStyle PeakHapticAnimatedImageView::hapticStyle(std::int64_t bpm) {
    using Style = UIImpactFeedbackGenerator::FeedbackStyle;
    if (bpm <= 59) return Style::light;
    if (bpm <= 89) return Style::medium;
    return Style::heavy;
}

void PeakHapticAnimatedImageView::playHaptic(std::int64_t bpm) {
    // Read at each haptic, so a changed setting takes effect even within a running beat.
    if (!isHapticEffectEnabled(*Foundation::UserDefaults::standard())) return;
    switch (hapticStyle(bpm)) {
    case UIImpactFeedbackGenerator::FeedbackStyle::light:
        lightHapticFeedbackGenerator.impactOccurred();
        break;
    case UIImpactFeedbackGenerator::FeedbackStyle::medium:
        mediumHapticFeedbackGenerator.impactOccurred();
        break;
    default:
        heavyHapticFeedbackGenerator.impactOccurred();
        break;
    }
}

// Start a beat only while isCompleted() is true: a second chain would advance the same index.
void PeakHapticAnimatedImageView::play(std::int64_t bpm) {
    const auto& frames = animationImages();
    if (frames.empty()) {
        isCompleted_ = true;
        animframe_ = 0;
        return;
    }
    const std::size_t k = animframe_;
    setImage(frames[k]);
    if (k == 10 || k == 25) playHaptic(bpm);
    animframe_ = k + 1;
    if (k + 1 > frames.size() - 1) {
        // Reset before the event, so a subscriber can start the next beat from frame 0 at once.
        animframe_ = 0;
        isCompleted_ = true;
        completedSubject.onNext({});
        return;
    }
    isCompleted_ = false;
    const std::weak_ptr<PeakHapticAnimatedImageView> weak =
        std::static_pointer_cast<PeakHapticAnimatedImageView>(shared_from_this());
    // With 50 frames over 1 s at 80 bpm, a step waits 0.85 * 1 / 50 = 0.017 s.
    const double step = pace(bpm) * animationDuration() / static_cast<double>(frames.size());
    Async::main(step, [weak, bpm] {
        const auto self = weak.lock();
        if (!self) return;
        self->play(bpm);
        // Already the index of the next frame, so 10 means that frame 9 was just shown.
        const std::size_t a = self->animframe_;
        if (a == 10) self->peakStartedSubject.onNext({});
        if (a == 65) self->peakEndedSubject.onNext({});
        if (a >= 20) self->peakBpmStartedSubject.onNext({});
        if (a == 25) self->peakBpmEndedSubject.onNext({});
    });
}

} // namespace MeasureProgress
