#pragma once
// The measuring screen's signal lamp: a small dot that turns green when the finger is found and
// red when it is missing or moving, and blinks with the pulse (a half blink of 0.45 s up to
// 75 bpm, 0.405 s up to 90, 0.36 s above) until the finger is lifted or the measurement ends.
// Made with make<StressTestMeasureSignalView>(); main queue only.
//
//   idle ──first detecting/progress──▶ blinking ──noFinger/finished──▶ steady (alpha back to 1)
//   A colour change fades in 0.25 s and never touches the blinking.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/GradientView.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+MeasureState.hpp"

#include "Rx/DisposeBag.hpp"
#include "Rx/ReplaySubject.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UIViewPropertyAnimator.hpp"

#include <memory>
#include <optional>
#include <string>
#include <variant>

class StressTestMeasureSignalView : public AppSubView {
public:
    using AppSubView::AppSubView;

    [[nodiscard]] std::string className() const override { return "StressTestMeasureSignalView"; }

    // The factor of the half blink's 0.45 s for a heart rate (bpm); 0.8 for a rate that is not a
    // number.
    [[nodiscard]] static double flashSpeed(double bpm);
    static constexpr double halfBlinkDuration = 0.45;

    std::shared_ptr<GradientView> backgroundGradientImageView;
    const std::shared_ptr<UIImageView> backgroundImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> signalImageView = Foundation::makeShared<UIImageView>();

    void configure(const HealthMonitor::MeasureState& state);
    // Fades the dot to `color` in 0.25 s, replacing a running colour change.
    void startAlphaAnimation(const UIColor& color);
    // Ends the blinking and brings the dot back to full alpha in 0.25 s.
    void stopFlash();
    // Arms a blink run for the next event of the trigger (at once when one was sent before);
    // nothing while a run is armed or running.
    void startFlash();
    // One half blink, out or in; its end starts the other half.
    void flash(bool fadeOut);

    [[nodiscard]] double currentFlashSpeed() const { return flashSpeed_; }
    [[nodiscard]] bool isFlashArmed() const { return flashDisposeBag_ != nullptr; }

protected:
    void setupViews() override;
    void setup() override;

private:
    [[nodiscard]] std::weak_ptr<StressTestMeasureSignalView> weakView();

    std::shared_ptr<UIViewPropertyAnimator> alphaAnimator_;
    std::shared_ptr<UIViewPropertyAnimator> flashAnimator_;
    Rx::ReplaySubject<std::monostate> flashStatusSubject_{1};
    double flashSpeed_ = 1;
    std::unique_ptr<Rx::DisposeBag> flashDisposeBag_;
};
