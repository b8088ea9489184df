/*
 * Styles the dashboard's title label in the constructor, adds it in setupViews() and pins it in
 * setup(); the label must be added before it can be pinned to its superview.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/ScreenTitle/Dashboard+ScreenTitle.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "Vitalune/Extensions/Localized.hpp"

namespace DashboardView {

ScreenTitleView::ScreenTitleView() : ScreenTitleView(CGRect::zero()) {}

ScreenTitleView::ScreenTitleView(const CGRect& frame) : AppSubView(frame) {
    titleLabel->setTextAlignment(NSTextAlignment::left);
    titleLabel->setTextColor(
        UIColor::named("primary_medium_black").value_or(UIColor::blackColor()));
    // Falls back to the bold system font at the same size when the named face is not available.
    titleLabel->setFont(UIFont::make("SFProDisplay-Bold", 28).value_or(UIFont::boldSystemFont(28)));
    titleLabel->setText(localized("tab_bar_dashboard"));
    titleLabel->setNumberOfLines(2);
}

void ScreenTitleView::setupViews() {
    addSubview(titleLabel);
}

void ScreenTitleView::setup() {
    AppSubView::setup();
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        // Top and bottom pins together set the height: a label 34 points tall makes a view of 8 +
        // 34 + 8 = 50.
        make.top().equalToSuperview().offset(8);
        make.left().right().equalToSuperview().inset(16);
        make.bottom().equalToSuperview().inset(8);
    });
}

} // namespace DashboardView
