/*
 * Holds the styling and constraints that the tutorial pages share, as free functions without
 * state. The style functions touch just the view they are given; the constraint functions also
 * relate it to its superview or to other views, so the views must be in the hierarchy first.
 * titleFrameBetween differs in reading finished frames, so it gives a useful result only after
 * layout.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/ChildViews/HRVResult+TutorialView+PageStyle.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIScrollView.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/HRVResult+BlockSupport.hpp"

namespace HRVResult::TutorialPageStyle {

CGFloat headerTop() {
    return Device::hasNotch() ? 60 : 45;
}

CGFloat cardAreaBottomInset() {
    return Device::hasNotch() ? 30 : 20;
}

// minimumScale limits how far a long title may shrink to stay on one line: from a size of 14, a
// scale of 0.5 allows 7 and 0.25 allows 3.5.
void styleHeader(UILabel& label, const char* key, CGFloat minimumScale) {
    label.setText(uppercased(localized(key)));
    label.setTextColor(UIColor::whiteColor());
    label.setFont(font("SFProDisplay-Medium", 14));
    label.setTextAlignment(NSTextAlignment::center);
    label.setNumberOfLines(1);
    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(minimumScale);
}

void styleHeaderButton(UIButton& button, const char* key, std::string_view hex) {
    button.setTitle(localized(key));
    button.setTitleColor(hexColor(hex));
    button.titleLabel()->setFont(font("SFProDisplay-Medium", 15));
}

void styleCardTitle(UILabel& label, const char* key, const char* fontName) {
    label.setText(localized(key));
    label.setTextColor(namedColor("primary_medium_black"));
    label.setFont(font(fontName, 15));
    label.setNumberOfLines(0);
}

// Sets the colour alone; the pages give the rule its height of 1.
void styleRule(UIView& rule) {
    rule.setBackgroundColor(namedColor("secondary_orange", 0.5));
}

void styleScrollView(UIScrollView& scrollView, const UIEdgeInsets& insets) {
    scrollView.setLayoutMargins(UIEdgeInsets{});
    // Keeps the system from adding safe area insets to the ones given, so callers can count on the
    // exact values, as CardPageView does in its height constraints.
    scrollView.setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
    scrollView.setContentInset(insets);
    scrollView.setShowsVerticalScrollIndicator(false);
    scrollView.setShowsHorizontalScrollIndicator(false);
    // On a small screen the view bounces even when its content fits.
    scrollView.setAlwaysBounceVertical(Device::isSmallScreen());
}

void makeHeaderConstraints(UIView& header) {
    header.makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(headerTop());
        make.centerX().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.9);
    });
}

// Leaves the bottom open, so the column's height has to come from its contents.
void makeColumnConstraints(UIView& column, UIView& header) {
    column.makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(header.bottomAnchor()).offset(38);
        make.centerX().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.9);
    });
}

// The buttons line up with the column's outer edges and the header's middle, and their widths are
// left to their titles. titleFrameBetween relies on this placement.
void makeHeaderButtonConstraints(UIView& skip, UIView& next, UIView& header, UIView& column) {
    skip.makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(column.leftAnchor());
        make.centerY().equalTo(header.centerYAnchor());
    });
    next.makeConstraints([&](ConstraintMaker& make) {
        make.right().equalTo(column.rightAnchor());
        make.centerY().equalTo(header.centerYAnchor());
    });
}

// Leaves a gap of 7 beside each button. With a column of 358 starting at 16 and buttons 40 wide,
// the title starts at 16 + 40 + 7 = 63 and is 358 - 80 - 14 = 264 wide, ending at 327, 7 before
// Next at 334. Only the column's width is read, so it may lie in another coordinate space, but
// skip and header must share the title's superview.
CGRect titleFrameBetween(const UIView& skip, const UIView& next, const UIView& header,
                         const UIView& column) {
    const auto skipFrame = skip.frame();
    const auto headerFrame = header.frame();
    return {skipFrame.maxX() + 7, headerFrame.minY(),
            column.frame().width() - skipFrame.width() - next.frame().width() - 14,
            headerFrame.height()};
}

} // namespace HRVResult::TutorialPageStyle
