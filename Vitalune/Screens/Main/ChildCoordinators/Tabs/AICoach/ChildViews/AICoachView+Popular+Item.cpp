/*
 * Draws one suggested question as a chip whose size is taken from its text. The outline lies over
 * the label and the button over both, so the whole chip takes the touch, and the button's
 * highlighted state drives the opacity of the entire view. The tap itself is left to the chip's
 * owner, which observes the button and reads text.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/ChildViews/AICoachView+Popular+Item.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/ChildViews/AICoachView+Style.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"

namespace AICoachView {

PopularView::ItemView::ItemView(std::string text) : text(std::move(text)) {
    titleLabel->setNumberOfLines(0);
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setTextColor(color("primary_medium_black"));
    // The parameter of the same name has been moved from by now, so the label must read the
    // member.
    setBubbleText(*titleLabel, this->text);
    borderView->layer()->setBorderWidth(1);
    borderView->layer()->setBorderColor(color("primary_medium_gray").cgColor());
    borderView->layer()->setCornerRadius(12);
    button->setBackgroundColor(UIColor::clearColor());
}

void PopularView::ItemView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    addSubview(titleLabel);
    addSubview(borderView);
    addSubview(button);
}

void PopularView::ItemView::setup() {
    AppSubView::setup();
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(4);
        make.centerX().equalToSuperview();
        // In a chip 300 points wide the text wraps at 270, and the outline, 10 points wider on
        // each side, reaches 290 at most.
        make.width().lessThanOrEqualTo(widthAnchor()).multipliedBy(0.9);
    });
    makeConstraints([this](ConstraintMaker& make) {
        make.bottom().equalTo(titleLabel->bottomAnchor()).offset(4);
    });
    borderView->makeConstraints([this](ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.centerX().equalToSuperview();
        make.left().equalTo(titleLabel->leftAnchor()).offset(-10);
        make.right().equalTo(titleLabel->rightAnchor()).offset(10);
    });
    button->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    const auto weak = weakView(this);
    const auto dim = [weak](bool highlighted) {
        if (const auto self = weak.lock()) self->setAlpha(highlighted ? 0.35 : 1.0);
    };
    // An assignment may repeat the current value, so the last one is kept and only a real change
    // dims. The shared pointer lets the const lambda update it and its copies see the same value.
    const auto id = button->observeAssignments(
        UIControl::AssignedState::highlighted,
        [dim, last = Foundation::makeShared<bool>(button->isHighlighted())](bool value) {
            if (value == *last) return;
            *last = value;
            dim(value);
        });
    // The observer goes when the view's bag does; the button is held weakly, and one already gone
    // needs no removal.
    disposeBag.insert(Rx::Disposable([button = std::weak_ptr<UIButton>(button), id] {
        if (const auto control = button.lock()) control->removeAssignmentObserver(id);
    }));
}

} // namespace AICoachView
