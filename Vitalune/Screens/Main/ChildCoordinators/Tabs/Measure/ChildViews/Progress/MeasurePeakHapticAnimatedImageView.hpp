#pragma once
// One heartbeat of the measure screen's trace, stepped frame by frame at a pace set by the heart
// rate (0.85 of the frame time up to 90 bpm, 0.8 above), with an impact haptic at frames 10 and 25
// (light below 60 bpm, medium to 89, heavy from 90) and events at the beat's landmarks.
// Main queue only.

#include "Rx/PublishSubject.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UIImpactFeedbackGenerator.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace MeasureProgress {

class PeakHapticAnimatedImageView : public UIImageView {
public:
    using UIImageView::UIImageView;

    [[nodiscard]] std::string className() const override { return "PeakHapticAnimatedImageView"; }

    // The share of the frame time one step waits at this heart rate.
    [[nodiscard]] static double pace(std::int64_t bpm) { return bpm > 90 ? 0.8 : 0.85; }
    [[nodiscard]] static UIImpactFeedbackGenerator::FeedbackStyle hapticStyle(std::int64_t bpm);

    Rx::PublishSubject<std::monostate> peakStartedSubject;
    Rx::PublishSubject<std::monostate> peakEndedSubject;
    Rx::PublishSubject<std::monostate> peakBpmStartedSubject;
    Rx::PublishSubject<std::monostate> peakBpmEndedSubject;
    Rx::PublishSubject<std::monostate> completedSubject;

    // Frames advance only through play(bpm:).
    void startAnimating() override {}
    // One step of the beat; the following steps schedule themselves.
    void play(std::int64_t bpm);
    void playHaptic(std::int64_t bpm);

    // Between beats the view shows no beat of its own, only what lies under it (the flat line):
    // a beat is drawn while one runs, not while no pulse is found.
    void clearUnlessRunning() {
        if (isCompleted_) setImage(nullptr);
    }

    [[nodiscard]] std::size_t animframe() const { return animframe_; }
    [[nodiscard]] bool isCompleted() const { return isCompleted_; }
    void setCompleted(bool completed) { isCompleted_ = completed; }

private:
    std::size_t animframe_ = 0;
    bool isCompleted_ = true;
    UIImpactFeedbackGenerator heavyHapticFeedbackGenerator{
        UIImpactFeedbackGenerator::FeedbackStyle::heavy};
    UIImpactFeedbackGenerator mediumHapticFeedbackGenerator{
        UIImpactFeedbackGenerator::FeedbackStyle::medium};
    UIImpactFeedbackGenerator lightHapticFeedbackGenerator{
        UIImpactFeedbackGenerator::FeedbackStyle::light};
};

} // namespace MeasureProgress
