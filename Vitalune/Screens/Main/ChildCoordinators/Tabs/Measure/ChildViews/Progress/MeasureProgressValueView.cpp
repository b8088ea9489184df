/*
 * Steadies the heart-rate number by sending each average through one of two throttled subjects and
 * keeping the last value let through in bpm_. setAveragedBpm() then shows either that value or the
 * fresh average, as shownBpm() decides, and pulses the heart. The throttles are connected in
 * setup(); averages set before that are not kept in bpm_ and are shown as they are.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/Progress/MeasureProgressValueView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"

#include "Foundation/Bundle.hpp"
#include "Rx/MainScheduler.hpp"
#include "Rx/Operators/Time.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"

#include <cstdlib>
#include <vector>

namespace MeasureProgress {

ValueView::ValueView() : ValueView(CGRect::zero()) {}

ValueView::ValueView(const CGRect& frame) : AppSubView(frame) {}

// Built on the first call and reused afterwards, so setupViews() and setup() work on the same
// stack.
const std::shared_ptr<UIStackView>& ValueView::bpmStackView() {
    if (!bpmStackView_) {
        bpmStackView_ = Foundation::makeShared<UIStackView>();
        bpmStackView_->setAxis(UILayoutConstraintAxis::horizontal);
        bpmStackView_->setSpacing(8);
        bpmStackView_->addArrangedSubview(heartImageView);
        bpmStackView_->addArrangedSubview(bpmLabel);
    }
    return bpmStackView_;
}

void ValueView::setupViews() {
    valueLabel->setFont(UIFont::make("SFProText-Regular", 100).value_or(UIFont::systemFont(100)));
    valueLabel->setTextColor(UIColor::named("primary_medium_black").value_or(UIColor::blackColor()));
    bpmLabel->setFont(UIFont::make("SFProText-Regular", 24).value_or(UIFont::systemFont(24)));
    bpmLabel->setTextColor(UIColor::named("primary_gray").value_or(UIColor::blackColor()));
    bpmLabel->setText(Foundation::Bundle::main()->localizedString("statistics_bpm", "", "Localization"));
    heartImageView->setImage(UIImage::named("Measure/ico_heart"));
    heartImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    addSubview(valueLabel);
    addSubview(bpmStackView());
}

void ValueView::setup() {
    AppSubView::setup();
    valueLabel->makeConstraints([](ConstraintMaker& make) {
        make.left().top().equalToSuperview();
    });
    bpmStackView()->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(valueLabel->bottomAnchor()).offset(-5);
        make.centerX().equalToSuperview();
        make.height().equalTo(24);
    });
    heartImageView->makeConstraints([](ConstraintMaker& make) { make.width().equalTo(18); });
    // The view takes its width from the number and its height from the number and the stack, so a
    // parent only has to position it.
    makeConstraints([this](ConstraintMaker& make) {
        make.right().equalTo(valueLabel->rightAnchor());
        make.bottom().equalTo(bpmStackView()->bottomAnchor());
    });

    const auto main = Rx::MainScheduler::instance();
    // Each throttle passes the first value and drops the rest of its window, with no late
    // delivery. On the normal stream, 70 at 0 s, 72 at 1 s and 74 at 4 s leave 70 and then 74. The
    // two windows run independently, so crossing highRate doesn't wait for the other stream.
    const auto high = highSubject.asObservable().throttle(1, main, false);
    const auto normal = normalSubject.asObservable().throttle(3, main, false);
    const std::weak_ptr<ValueView> weak = std::static_pointer_cast<ValueView>(shared_from_this());
    Rx::Observable<std::int64_t>::merge(std::vector{high, normal})
        .observeOn(main)
        .subscribe([weak](const std::int64_t& bpm) {
            if (const auto self = weak.lock()) self->bpm_ = bpm;
        })
        .disposed(disposeBag);
}

void ValueView::setAveragedBpm(std::int64_t bpm) {
    // Saved before the overwrite, because shownBpm() compares against the average before this one.
    const std::int64_t previous = averagedBpm_;
    averagedBpm_ = bpm;
    // No value reaches the throttles here, but averagedBpm_ is now below 1. A following 72 is
    // therefore shown at once if the kept value is, say, 65: 65 - 0 is at least 10.
    if (bpm < 1) {
        valueLabel->setText("00");
        return;
    }
    (bpm >= highRate ? highSubject : normalSubject).onNext(bpm);
    fadeTransition(*valueLabel, 0.1);
    valueLabel->setText(std::to_string(shownBpm(bpm, previous, bpm_)));
    animateHeart();
}

std::int64_t ValueView::shownBpm(std::int64_t bpm, std::int64_t previous,
                                 const std::optional<std::int64_t>& passed) {
    const std::int64_t shown = passed.value_or(bpm);
    // The distance is from the kept value to the previous average, not to the new one. With 70
    // kept and 84 coming in, a previous 78 still shows 70 (8 apart), and a previous 82 shows 84
    // (12 apart).
    return std::llabs(shown - previous) >= 10 ? bpm : shown;
}

// Goes straight to the label, past the throttles and the 10 bpm rule, and leaves averagedBpm_
// alone.
void ValueView::setCompletedBpm(std::int64_t bpm) {
    completedBpm_ = bpm;
    fadeTransition(*valueLabel, 0.1);
    valueLabel->setText(std::to_string(bpm));
}

void ValueView::animateHeart() { beat(heartImageView); }

void ValueView::beat(const std::shared_ptr<UIImageView>& heartImageView) {
    const std::weak_ptr<UIImageView> weakHeart = heartImageView;
    UIView::animate(
        0.15, 0, UIViewAnimationOptions::curveEaseInOut,
        [heart = heartImageView] { heart->setTransform(CGAffineTransform::scale(1.2, 1.2)); },
        [weakHeart](bool) {
            // The heart may be gone by the time it has grown; then there is nothing to shrink
            // back.
            const auto heart = weakHeart.lock();
            if (!heart) return;
            UIView::animate(0.15, 0, UIViewAnimationOptions::curveEaseInOut,
                            [heart] { heart->setTransform(CGAffineTransform::identity()); });
        });
}

} // namespace MeasureProgress
