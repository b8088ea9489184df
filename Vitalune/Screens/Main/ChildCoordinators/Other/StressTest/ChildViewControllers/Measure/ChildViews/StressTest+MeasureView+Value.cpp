/*
 * Shows a heart rate that changes calmly although averages may arrive often. setAveragedBpm()
 * sends each average into one of two rate-limited streams, whose merged output lands in _bpm, and
 * then in the same call picks the number to show from the new average, the one before and _bpm.
 * The streams are connected in setup(), which must therefore run before the first average.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/ChildViews/StressTest+MeasureView+Value.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestStyle.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/Progress/MeasureProgressValueView.hpp"

#include "Rx/MainScheduler.hpp"
#include "Rx/Operators/Time.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"

#include <vector>

const std::shared_ptr<UIStackView>& StressTestMeasureValueView::bpmStackView() {
    // Built on first use and kept, so setupViews() and setup() work on the same stack.
    if (!bpmStackView_) {
        bpmStackView_ = Foundation::makeShared<UIStackView>();
        bpmStackView_->setAxis(UILayoutConstraintAxis::horizontal);
        bpmStackView_->setSpacing(8);
        bpmStackView_->addArrangedSubview(heartImageView);
        bpmStackView_->addArrangedSubview(bpmLabel);
    }
    return bpmStackView_;
}

void StressTestMeasureValueView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    valueLabel->setTextColor(StressTestStyle::color("#1F242B"));
    valueLabel->setFont(StressTestStyle::font("Poppins-Regular", 100));
    bpmLabel->setTextColor(StressTestStyle::color("#607988"));
    bpmLabel->setFont(StressTestStyle::font("Poppins-Light", 24));
    bpmLabel->setText(localized("statistics_bpm"));
    heartImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    heartImageView->setImage(UIImage::named("Measure/ico_heart"));
    addSubview(valueLabel);
    addSubview(bpmStackView());
}

void StressTestMeasureValueView::setup() {
    AppSubView::setup();
    // The view takes its size from its content: the label is pinned to the left and top, and the
    // label's right edge and the stack's bottom close the box.
    makeConstraints([this](ConstraintMaker& make) {
        make.right().equalTo(valueLabel->rightAnchor());
        make.bottom().equalTo(bpmStackView()->bottomAnchor());
    });
    valueLabel->makeConstraints(
        [](ConstraintMaker& make) { make.left().top().equalToSuperview(); });
    bpmStackView()->makeConstraints([this](ConstraintMaker& make) {
        // Pulls the stack 12 points up into the label's box, closer to the large digits.
        make.top().equalTo(valueLabel->bottomAnchor()).offset(-12);
        make.centerX().equalToSuperview();
        make.height().equalTo(24);
    });
    heartImageView->makeConstraints([](ConstraintMaker& make) { make.width().equalTo(18); });

    // The limits pass a value inside the assignment that sends it, so the display rule sees it.
    const auto main = Rx::MainScheduler::instance();
    // With false as the last argument, the first value of a window passes and the rest are
    // dropped, not delivered late: 80 followed by 82 a second later leaves _bpm at 80. Each stream
    // has its own window, so 114 followed by 116 a second later lets both through.
    const auto high = highSubject.asObservable().throttle(1, main, false);
    const auto normal = normalSubject.asObservable().throttle(3, main, false);
    const std::weak_ptr<StressTestMeasureValueView> weak =
        std::static_pointer_cast<StressTestMeasureValueView>(shared_from_this());
    Rx::Observable<std::int64_t>::merge(std::vector{high, normal})
        .subscribe([weak](const std::int64_t& value) {
            if (const auto self = weak.lock()) self->_bpm = value;
        })
        .disposed(disposeBag);
}

void StressTestMeasureValueView::setAveragedBpm(std::int64_t value) {
    // Kept before the overwrite, because the display rule below compares the new average with the
    // one it replaces.
    const std::int64_t old = averagedBpm_;
    averagedBpm_ = value;
    // Without a rate nothing is sent and the heart does not beat; _bpm keeps the last value let
    // through.
    if (value < 1) {
        valueLabel->setText("00");
        return;
    }
    (value >= highRate ? highSubject : normalSubject).onNext(value);
    fadeTransition(*valueLabel, 0.1);
    // _bpm holds this average if its limit let it through, otherwise an earlier one.
    valueLabel->setText(std::to_string(MeasureProgress::ValueView::shownBpm(value, old, _bpm)));
    animateHeart();
}

void StressTestMeasureValueView::animateHeart() {
    MeasureProgress::ValueView::beat(heartImageView);
}
