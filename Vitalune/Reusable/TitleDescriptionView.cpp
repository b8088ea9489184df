/*
 * Arranges a title and a description in a stack and pins that stack inside its container. Two free
 * functions do the layout: pinStack() turns an alignment and insets into constraints, and
 * arrangeStack() sets the axis and order of the pair. The view's setters store a choice and apply
 * it through these functions, and setup() applies the defaults. The two factories at the end build
 * ready-styled variants from the same setters.
 */
#include "Vitalune/Reusable/TitleDescriptionView.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Extensions/UIKit/TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"

#include <string>

// Each alignment becomes a rule per edge: an edge the stack sticks to is equal, while the others
// are only limits that keep it inside the insets. An axis with no sticking edge is centred
// instead.
void pinStack(UIStackView& stack, StackContentAlignment alignment, const UIEdgeInsets& insets) {
    using A = StackContentAlignment;
    enum class R { equal, atLeast, atMost };
    struct Row {
        R top, left, right, bottom;
        bool centerX, centerY;
    };
    auto row = [&]() -> Row {
        switch (alignment) {
        case A::edges:
            return {R::equal, R::equal, R::equal, R::equal, false, false};
        case A::top:
            return {R::equal, R::atLeast, R::atMost, R::atMost, true, false};
        case A::topLeft:
            return {R::equal, R::equal, R::atMost, R::atMost, false, false};
        case A::topRight:
            return {R::equal, R::atLeast, R::equal, R::atMost, false, false};
        case A::bottom:
            return {R::atLeast, R::atLeast, R::atMost, R::equal, true, false};
        case A::bottomLeft:
            return {R::atLeast, R::equal, R::atMost, R::equal, false, false};
        case A::bottomRight:
            return {R::atLeast, R::atLeast, R::equal, R::equal, false, false};
        case A::left:
            return {R::atLeast, R::equal, R::atMost, R::atMost, false, true};
        case A::right:
            return {R::atLeast, R::atLeast, R::equal, R::atMost, false, true};
        case A::center:
            break;
        }
        // Reached by the center case: no edge sticks and both axes are centred. The insets then
        // act only as limits, so unequal ones do not shift the centre.
        return {R::atLeast, R::atLeast, R::atMost, R::atMost, true, true};
    }();
    auto relate = [](ConstraintDescription& edge, R relation) -> ConstraintDescription& {
        switch (relation) {
        case R::equal:
            return edge.equalToSuperview();
        case R::atLeast:
            return edge.greaterThanOrEqualToSuperview();
        case R::atMost:
            break;
        }
        return edge.lessThanOrEqualToSuperview();
    };
    // Remaking drops the stack's earlier constraints; adding to them would leave the old alignment
    // in conflict with the new one.
    stack.remakeConstraints([&](ConstraintMaker& make) {
        relate(make.top(), row.top).offset(insets.top);
        relate(make.left(), row.left).offset(insets.left);
        // Offsets grow to the right and downwards, so right and bottom insets are negated. In a
        // container 100 wide with a right inset of 8, the stack's right edge lies at 92, or at
        // most there when it is only a limit.
        relate(make.right(), row.right).offset(-insets.right);
        relate(make.bottom(), row.bottom).offset(-insets.bottom);
        if (row.centerX) make.centerX().equalToSuperview();
        if (row.centerY) make.centerY().equalToSuperview();
    });
}

// The location says where the first view goes relative to the second. With bottom, the axis is
// vertical and the second view is added first, so the first ends up below it.
void arrangeStack(UIStackView& stack, StackPartLocation location,
                  const std::shared_ptr<UIView>& first, const std::shared_ptr<UIView>& second) {
    using L = StackPartLocation;
    const bool vertical = location == L::top || location == L::bottom;
    stack.setAxis(vertical ? UILayoutConstraintAxis::vertical : UILayoutConstraintAxis::horizontal);
    const bool firstLeads = location == L::top || location == L::left;
    // Adding an arranged view again moves it to the end, which puts the pair in the new order.
    stack.addArrangedSubview(firstLeads ? first : second);
    stack.addArrangedSubview(firstLeads ? second : first);
}

TitleDescriptionView::TitleDescriptionView() = default;
TitleDescriptionView::TitleDescriptionView(const CGRect& frame) : AppSubView(frame) {}

// The stack must be added before the alignment is set, since updateAlignment() does nothing
// without a superview. The three calls replace any location or alignment chosen earlier, but
// insets set before this point are kept and used here.
void TitleDescriptionView::setup() {
    AppSubView::setup();
    addSubview(stackView);
    setTitleLocation(TitleLocation::top);
    setStackAlignment(UIStackView::Alignment::leading);
    setContentAlignment(ContentAlignment::center);
}

void TitleDescriptionView::setContentInsets(const UIEdgeInsets& insets) {
    contentInsets_ = insets;
    updateAlignment();
}

void TitleDescriptionView::setContentAlignment(ContentAlignment alignment) {
    contentAlignment_ = alignment;
    updateAlignment();
}

void TitleDescriptionView::setTitleLocation(TitleLocation location) {
    titleLocation_ = location;
    updateTitleLocation();
}

void TitleDescriptionView::setStackAlignment(UIStackView::Alignment alignment) {
    stackAlignment_ = alignment;
    // This aligns the two labels with each other, across the stack's axis; contentAlignment_
    // places the stack as a whole.
    stackView->setAlignment(alignment);
}

void TitleDescriptionView::updateAlignment() {
    // Before set-up the stack is not yet a subview; set-up pins it.
    if (!stackView->superview()) return;
    pinStack(*stackView, contentAlignment_, contentInsets_);
}

// Needs no superview check, unlike updateAlignment(): the order and axis belong to the stack
// itself and can be set before it is placed.
void TitleDescriptionView::updateTitleLocation() {
    arrangeStack(*stackView, titleLocation_, titleLabel, descriptionLabel);
}

std::shared_ptr<TitleDescriptionView> TitleDescriptionView::makeMeasurementBadge(int number,
                                                                                 bool isDone) {
    auto badge = make<TitleDescriptionView>();
    badge->layer()->setCornerRadius(6 * screenScaleFactor());
    badge->setClipsToBounds(true);
    badge->setBackgroundColor(UIColor::named(isDone ? "secondary_red" : "secondary_bg_gray"));
    badge->titleLabel->setText(std::to_string(number));
    if (isDone) {
        badge->titleLabel->setTextColor(UIColor(1, 1, 1, 1));
    } else if (const auto gray = UIColor::named("primary_medium_gray")) {
        badge->titleLabel->setTextColor(*gray);
    }
    setParagraphStyle(*badge->titleLabel, isDone ? TextStyle::semibold15 : TextStyle::regular15);
    // A stack view gives no room to a hidden arranged view, so the number alone is centred in the
    // badge.
    badge->descriptionLabel->setHidden(true);
    return badge;
}

std::shared_ptr<TitleDescriptionView>
TitleDescriptionView::makeFactorRow(const std::string& title, const std::string& value,
                                    std::optional<UIColor> valueColor) {
    auto row = make<TitleDescriptionView>();
    row->stackView->setSpacing(8);
    // Pinning all edges stretches the stack over the whole row, in place of the centred default
    // from setup().
    row->setContentAlignment(ContentAlignment::edges);
    row->setTitleLocation(TitleLocation::left);

    row->titleLabel->setText(title);
    if (const auto gray = UIColor::named("primary_medium_gray"))
        row->titleLabel->setTextColor(*gray);
    row->titleLabel->setNumberOfLines(2);
    setParagraphStyle(*row->titleLabel, TextStyle::semibold17);

    row->descriptionLabel->setText(value);
    // Without a colour from the caller, the value keeps its label's existing one.
    if (valueColor) row->descriptionLabel->setTextColor(*valueColor);
    // Right alignment sets the value against the far end of its label, opposite the title. The
    // leading stack alignment from setup() still holds, and in a horizontal stack it lines up the
    // tops when one text wraps to two lines.
    row->descriptionLabel->setTextAlignment(NSTextAlignment::right);
    row->descriptionLabel->setNumberOfLines(2);
    setParagraphStyle(*row->descriptionLabel, TextStyle::semibold17);
    return row;
}
