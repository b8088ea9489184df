/*
 * Moves a bottom sheet by transform alone, while constraints fix its resting place. setupViews has
 * to run before the constraints in setup are made, because it creates the button they refer to.
 * show fills in the content, shifts the sheet below the view and animates it back to its laid-out
 * place; a tap on the button leads to slideAway, which shifts it down again and then emits
 * hideSubject. Both directions read the view's bounds, so the view needs its size before either
 * runs.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/ChildViews/StressTestView+MeasureView+Completed.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestStyle.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILayoutGuide.hpp"

#include <vector>

void StressTestMeasureCompletedView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    // Hidden until the first show. slideAway does not hide the view again but turns its touches
    // off, so the views beneath can be tapped although this one still lies over them.
    setHidden(true);
    popupView->setBackgroundColor(UIColor::whiteColor());
    popupView->layer()->setShadowColor(CGColor{0, 0, 0, 1});
    popupView->layer()->setShadowOpacity(0.15);
    popupView->layer()->setShadowOffset({0, 1});
    popupView->layer()->setShadowRadius(5);
    imageView->setContentMode(UIViewContentMode::scaleAspectFit);
    titleLabel->setFont(StressTestStyle::font("Poppins-Bold", 18));
    titleLabel->setTextColor(StressTestStyle::color("primary_medium_black"));
    descriptionLabel->setFont(StressTestStyle::font("Poppins-Regular", 14));
    descriptionLabel->setTextColor(
        StressTestStyle::color("primary_medium_black").withAlphaComponent(0.8));
    descriptionLabel->setTextAlignment(NSTextAlignment::center);
    descriptionLabel->setNumberOfLines(0);
    actionButton = Foundation::makeShared<BounceBottomButton>();
    // Half of the 48 pt height that setup gives the button, which makes its ends fully round;
    // change the two together.
    actionButton->layer()->setCornerRadius(24);
    addSubview(popupView);
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{imageView, titleLabel,
                                                                 descriptionLabel, actionButton})
        popupView->addSubview(part);
}

void StressTestMeasureCompletedView::setup() {
    AppSubView::setup();
    const bool small = Device::isSmallScreen();
    popupView->makeConstraints([small](ConstraintMaker& make) {
        make.left().bottom().right().equalToSuperview();
        make.height().equalTo(popupHeight(small));
    });
    imageView->makeConstraints([small](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalToSuperview().offset(imageTop(small));
        make.size().equalTo(CGSize{82, 82});
    });
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(imageView->bottomAnchor()).offset(15);
    });
    descriptionLabel->makeConstraints([this](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.8);
        make.top().equalTo(titleLabel->bottomAnchor()).offset(15);
    });
    actionButton->makeConstraints([this](ConstraintMaker& make) {
        make.size().equalTo(CGSize{243, 48});
        make.centerX().equalToSuperview();
        // Measured from this view's safe area and not from the popup's bottom edge, so the button
        // keeps clear of the home indicator while the white sheet runs down to the view's very
        // edge.
        make.bottom().equalTo(safeAreaLayoutGuide()->bottomAnchor()).offset(-20);
    });
    // The subscription ends up in disposeBag, so a strong capture could keep the view alive for as
    // long as the button exists. shared_from_this needs a shared_ptr owner, so setup cannot run
    // from a constructor.
    const std::weak_ptr<StressTestMeasureCompletedView> weak =
        std::static_pointer_cast<StressTestMeasureCompletedView>(shared_from_this());
    tap(actionButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->slideAway();
        })
        .disposed(disposeBag);
}

void StressTestMeasureCompletedView::draw(const CGRect& rect) {
    AppSubView::draw(rect);
    // Only the top corners are rounded, since the sheet's other edges lie flush with the view's.
    roundCorners(*popupView, UIRectCorner::topLeft | UIRectCorner::topRight, 20);
}

void StressTestMeasureCompletedView::show(StressTestExercise::ExerciseType type,
                                          bool goToNextMeasure) {
    const auto content = StressTestExercise::completedContent(type);
    imageView->setImage(UIImage::named(content.image));
    titleLabel->setText(content.title);
    descriptionLabel->setText(goToNextMeasure ? nextMeasureText : lastMeasureText);
    actionButton->setTitle(goToNextMeasure ? "Ok" : "Continue", UIControlState::normal);
    actionButton->applyTitleAttributes();
    // The start position has to be set before the animation, which runs from it to identity. The
    // shift is the whole view's height: in a view 800 pt high the sheet starts 800 pt down, more
    // than the 310 or 370 pt it needs to be out of sight.
    popupView->setTransform(CGAffineTransform::translation(0, bounds().height()));
    // Undoes the touch block left by an earlier slideAway; without it the button would not respond
    // when the sheet is shown again.
    setUserInteractionEnabled(true);
    setHidden(false);
    const std::weak_ptr<UIView> weakPopup = popupView;
    UIView::animate(1.0, [weakPopup] {
        if (const auto popup = weakPopup.lock()) popup->setTransform(CGAffineTransform::identity());
    });
}

void StressTestMeasureCompletedView::slideAway() {
    setUserInteractionEnabled(false);
    const std::weak_ptr<StressTestMeasureCompletedView> weak =
        std::static_pointer_cast<StressTestMeasureCompletedView>(shared_from_this());
    UIView::animate(
        0.5,
        [weak] {
            const auto self = weak.lock();
            if (self)
                self->popupView->setTransform(
                    CGAffineTransform::translation(0, self->bounds().height()));
        },
        [weak](bool) {
            // The flag is ignored, so hideSubject emits even when the animation was cut short.
            // Nothing is emitted once the view is gone.
            if (const auto self = weak.lock()) self->hideSubject.onNext({});
        });
}
