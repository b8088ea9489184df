/*
 * Shows a state's tips one after another by moving text between two labels that lie exactly on top
 * of each other. configure() sends the list into statusSubject, a filter drops a list equal to the
 * last, and apply() shows the first tip and starts a timer if there are more. Each change of text
 * goes through showText(), which hands the old text to the back label and animates both. The
 * subject does not replay, so setup() must have subscribed before configure() is called.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/ChildViews/StressTest+MeasureView+Tip.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestStyle.hpp"

#include "Foundation/Characters.hpp"
#include "QuartzCore/CALayer.hpp"
#include "Rx/MainScheduler.hpp"
#include "UIKit/ConstraintMaker.hpp"

#include <numbers>

namespace {

using Case = HealthMonitor::MeasureState::Case;

} // namespace

void StressTestMeasureTipView::styleLabels() {
    // Both labels need the same style, since the old text jumps from one to the other and must not
    // change its look there.
    for (const auto& label : {currentInstructionLabel, prevInstructionLabel}) {
        label->setFont(StressTestStyle::font("Poppins-Regular", 18));
        label->setTextColor(StressTestStyle::color("#214852").withAlphaComponent(0.8));
        label->setTextAlignment(NSTextAlignment::center);
        label->setNumberOfLines(2);
        label->setAdjustsFontSizeToFitWidth(true);
        label->setMinimumScaleFactor(0.75);
    }
}

void StressTestMeasureTipView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    setUserInteractionEnabled(false);
    styleLabels();
    addSubview(currentInstructionLabel);
    addSubview(prevInstructionLabel);
}

void StressTestMeasureTipView::setup() {
    AppSubView::setup();
    currentInstructionLabel->makeConstraints(
        [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    prevInstructionLabel->makeConstraints(
        [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    const std::weak_ptr<StressTestMeasureTipView> weak =
        std::static_pointer_cast<StressTestMeasureTipView>(shared_from_this());
    statusSubject.asObservable()
        .distinctUntilChanged([](const Tips& a, const Tips& b) { return a.first == b.first; })
        .subscribe([weak](const Tips& tips) {
            if (const auto self = weak.lock()) self->apply(tips);
        })
        .disposed(disposeBag);
}

void StressTestMeasureTipView::configure(const std::optional<HealthMonitor::MeasureState>& state) {
    styleLabels();
    if (!state) {
        // A list of one empty tip also ends a running rotation, because apply() keeps no timer for
        // a single tip.
        statusSubject.onNext({{""}, false});
        return;
    }
    const bool repeats = state->kind() == Case::noFinger || state->kind() == Case::motion;
    statusSubject.onNext({state->tips(), repeats});
}

void StressTestMeasureTipView::apply(const Tips& tips) {
    showText(tips.first.empty() ? std::string() : tips.first.front());
    index_ = 0;
    // The old timer goes before the size check, so it cannot go on showing tips of the previous
    // list.
    progressTimerDisposeBag_.reset();
    if (tips.first.size() <= 1) return;
    progressTimerDisposeBag_ = std::make_unique<Rx::DisposeBag>();
    const std::weak_ptr<StressTestMeasureTipView> weak =
        std::static_pointer_cast<StressTestMeasureTipView>(shared_from_this());
    // The first tick comes after one full period, so the tip shown above gets its 4 s. The view
    // owns the subscription, hence the weak capture.
    Rx::Observable<std::int64_t>::interval(rotationPeriod, Rx::MainScheduler::instance())
        .subscribe([weak, tips](const std::int64_t&) {
            const auto self = weak.lock();
            if (!self) return;
            const std::size_t count = tips.first.size();
            self->index_ += 1;
            // With three tips, index 2 steps to 3 and then becomes 0 when the list goes round, or
            // 2 when it does not. In the second case the timer keeps ticking, but showText()
            // returns early on the unchanged text.
            if (self->index_ >= count) self->index_ = tips.second ? 0 : count - 1;
            self->showText(tips.first[self->index_]);
        })
        .disposed(*progressTimerDisposeBag_);
}

void StressTestMeasureTipView::showText(const std::string& text) {
    const std::string shown = currentInstructionLabel->text();
    // With nothing on screen there is no old text to fold away, so the new one appears without
    // animation.
    if (shown.empty()) {
        currentInstructionLabel->setText(text);
        return;
    }
    // Texts that differ only in case count as equal, and the one on screen stays.
    if (Foundation::lowercased(shown) == Foundation::lowercased(text)) return;
    prevInstructionLabel->setText(shown);
    currentInstructionLabel->setText(text);
    prevInstructionLabel->setAlpha(1);
    currentInstructionLabel->setAlpha(0);
    // Undoes the fold left by the previous change; otherwise the old text would start out already
    // turned away.
    prevInstructionLabel->layer()->setTransform(CATransform3D::identity());
    const std::weak_ptr<UILabel> current = currentInstructionLabel;
    const std::weak_ptr<UILabel> previous = prevInstructionLabel;
    // Waits 0.2 s, so the new text fades in from 0.2 to 0.5 s while the old one is gone by 0.3 s.
    UIView::animate(0.3, 0.2, UIViewAnimationOptions(0), [current] {
        if (const auto label = current.lock()) label->setAlpha(1);
    });
    UIView::animate(0.3, [previous] {
        if (const auto label = previous.lock()) label->setAlpha(0);
    });
    UIView::animate(0.5, [previous] {
        const auto label = previous.lock();
        if (!label) return;
        // Moves the old text up by 50 points and turns it a quarter round its horizontal axis,
        // until it is edge-on.
        label->layer()->setTransform(
            CATransform3D::makeTranslation(0, -50, 0).rotated(std::numbers::pi / 2, 1, 0, 0));
    });
}
