/*
 * Stacks two buttons from the bottom up over a double fade and lets the bar's height follow from
 * them. Highlight changes travel from the retake button through its callback to showHighlight(),
 * which dims the title and the separate underline together. setupViews() creates the fades and the
 * save button, so it must run before setup().
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/ChildViews/StressTest+ResultView+SaveRetake.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Reusable/GradientView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestStyle.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UILabel.hpp"

// The base class goes first, so isHighlighted() is already up to date when the callback runs. The
// callback is optional, and it also fires when the same value is set again; showHighlight()
// filters the repeats.
void StressTestRetakeButton::setHighlighted(bool highlighted) {
    UIButton::setHighlighted(highlighted);
    if (highlightChanged) highlightChanged(highlighted);
}

namespace {

// Opaque grey at the bottom, clear at the top.
std::shared_ptr<GradientView> makeFade() {
    const auto fade = make<GradientView>();
    const auto grey = StressTestStyle::color("secondary_bg_gray");
    fade->setStartPoint({0, 1});
    fade->updateGradient();
    fade->setEndPoint({0, 0});
    fade->updateGradient();
    // The first colour belongs to the start point at the bottom. The clear end is the same grey
    // with zero alpha, so the blend does not pass through a darker tone as it would with
    // transparent black.
    fade->setColors({grey, grey.withAlphaComponent(0)});
    fade->updateGradient();
    return fade;
}

} // namespace

void StressTestResultSaveRetakeView::setupViews() {
    firstGradientView = makeFade();
    // A second, identical fade on top makes the cover denser: where each is half opaque, together
    // they hide 1 - 0.5 × 0.5 = 0.75 of the content.
    secondGradientView = makeFade();
    saveAndExitButton = Foundation::makeShared<BounceBottomButton>();
    saveAndExitButton->setTitle("Save and Exit", UIControlState::normal);
    saveAndExitButton->applyTitleAttributes();
    saveAndExitButton->layer()->setCornerRadius(30);
    retakeButton->setTitle("Retake test", UIControlState::normal);
    retakeButton->setTitleColor(StressTestStyle::color("primary_button_blue"),
                                UIControlState::normal);
    retakeButton->titleLabel()->setFont(StressTestStyle::font("Poppins-Medium", 16));
    retakeButton->setAdjustsImageWhenHighlighted(false);
    retakeUnderlineView->setBackgroundColor(StressTestStyle::color("primary_button_blue"));
}

void StressTestResultSaveRetakeView::setup() {
    AppSubView::setup();
    const bool small = Device::isSmallScreen();
    addSubview(firstGradientView);
    addSubview(secondGradientView);
    addSubview(saveAndExitButton);
    addSubview(retakeButton);
    addSubview(retakeUnderlineView);
    // The bar's height results from its contents: 15 + 60 + 20 + 35 = 130 pt plus the retake
    // button's height, or 15 + 60 + 7 + 15 = 97 plus that height on a small screen.
    makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(saveAndExitButton->topAnchor()).offset(-15);
    });
    const auto self = std::static_pointer_cast<UIView>(shared_from_this());
    // Both share the bottom edge, so the extra height goes upwards: a bar of 160 gets a fade of
    // 192, 32 pt above its top.
    firstGradientView->makeConstraints([self](ConstraintMaker& make) {
        make.left().bottom().right().equalToSuperview();
        make.height().equalTo(self).multipliedBy(1.2);
    });
    secondGradientView->makeConstraints([this](ConstraintMaker& make) {
        make.center().equalTo(firstGradientView);
        make.size().equalTo(firstGradientView);
    });
    saveAndExitButton->makeConstraints([this, small](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.size().equalTo(CGSize{311, 60});
        make.bottom().equalTo(retakeButton->topAnchor()).offset(small ? -7 : -20);
    });
    retakeButton->makeConstraints([small](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.bottom().equalToSuperview().offset(small ? -15 : -35);
    });
    // The line is a sibling of the button, not a part of it, and lies 5 pt above the button's
    // bottom. It is as wide as the button.
    retakeUnderlineView->makeConstraints([this](ConstraintMaker& make) {
        make.width().centerX().equalTo(retakeButton);
        make.height().equalTo(1);
        make.top().equalTo(retakeButton->bottomAnchor()).offset(-5);
    });
    // The view owns the button and the button owns this callback, so a strong pointer here would
    // keep both alive for good.
    const auto weak = std::weak_ptr<StressTestResultSaveRetakeView>(
        std::static_pointer_cast<StressTestResultSaveRetakeView>(shared_from_this()));
    retakeButton->highlightChanged = [weak](bool highlighted) {
        if (const auto view = weak.lock()) view->showHighlight(highlighted);
    };
    showHighlight(retakeButton->isHighlighted());
}

// The stored value is empty at first and equals neither true nor false, so the first call from
// setup() always sets the alphas. After that only real changes do.
void StressTestResultSaveRetakeView::showHighlight(bool highlighted) {
    if (shownHighlight_ == highlighted) return;
    shownHighlight_ = highlighted;
    retakeUnderlineView->setAlpha(highlighted ? 0.1 : 1.0);
    retakeButton->setAlpha(highlighted ? 0.3 : 1.0);
}
