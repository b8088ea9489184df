/*
 * Fades a view with an animated image in and out, and runs the animation on its own timing, so the
 * image keeps moving until the fade-out is over. show() and hide() need the view to be held by a
 * shared_ptr already, since both call shared_from_this(). Their blocks hold weak pointers, so they
 * do nothing if the view has been released in the meantime.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/HeartRiskTest+Processing.hpp"

#include "Vitalune/Extensions/UIKit/UIImageView+HeartLoading.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestStyle.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "UIKit/ConstraintMaker.hpp"

namespace HeartRiskTest {

ProcessingView::ProcessingView() { setHeartLoadingAnimation(*imageView); }

void ProcessingView::setup() {
    AppSubView::setup();
    setAlpha(0);
    setBackgroundColor(color("#ECF1F4"));
    addSubview(imageView);
    imageView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(CGSize{68, 68});
        make.centerX().equalToSuperview();
        make.centerY().equalToSuperview().offset(-40);
    });
}

void ProcessingView::show() {
    const std::weak_ptr<ProcessingView> weak = std::static_pointer_cast<ProcessingView>(shared_from_this());
    Foundation::DispatchQueue::main().asyncAfter(0.35, [weak] {
        if (const auto self = weak.lock()) self->imageView->startAnimating();
    });
    // The fade starts at once, as the delayed call above does not block. Going back to 0 first
    // makes it run the full way even if the view was already visible.
    setAlpha(0);
    UIView::animate(0.5, [weak] {
        if (const auto self = weak.lock()) self->setAlpha(1);
    });
}

void ProcessingView::hide() {
    const std::weak_ptr<ProcessingView> weak = std::static_pointer_cast<ProcessingView>(shared_from_this());
    UIView::animate(
        0.5,
        [weak] {
            if (const auto self = weak.lock()) self->setAlpha(0);
        },
        [weak](bool) {
            if (const auto self = weak.lock()) self->imageView->stopAnimating();
        });
}

} // namespace HeartRiskTest
