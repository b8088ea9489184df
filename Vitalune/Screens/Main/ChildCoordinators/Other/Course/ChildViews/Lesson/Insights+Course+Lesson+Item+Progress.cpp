/*
 * Shows a share as a percentage label beside a small bar with a gradient fill. The constructor
 * builds and styles the parts, and didConstruct() then puts them in the hierarchy and constrains
 * them. The fill has no constraints: its frame is worked out from the stored share at each layout
 * pass, so a new share needs such a pass to show.
 */
#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Course/ChildViews/Lesson/Insights+Course+Lesson+Item+Progress.hpp"

#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Reusable/GradientView.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UILabel.hpp"

#include <cmath>

namespace InsightsView::CourseViewParts {

LessonItemProgressView::LessonItemProgressView(const CGRect& frame) : UIView(frame) {
    const CGFloat size = Device::isSmallScreen() ? 10 : 12;
    textLabel = Foundation::makeShared<UILabel>();
    textLabel->setTextColor(UIColor::make("#9BAAB8").value_or(UIColor::grayColor()));
    textLabel->setFont(
        UIFont::make("SFProDisplay-Regular", size).value_or(UIFont::systemFont(size)));
    barView = Foundation::makeShared<UIView>();
    barView->setBackgroundColor(UIColor::make("#EDF1F3"));
    barView->setClipsToBounds(true);
    barView->layer()->setCornerRadius(2);
    progressView = make<GradientView>();
    progressView->setColors({UIColor::make("#214852"), UIColor::make("#1F242B")});
    progressView->setClipsToBounds(true);
    progressView->layer()->setCornerRadius(2);
    textLabel->setText(text(progress_));
}

void LessonItemProgressView::didConstruct() {
    addSubview(textLabel);
    addSubview(barView);
    barView->addSubview(progressView);
    textLabel->makeConstraints(
        [](ConstraintMaker& make) { make.left().top().bottom().equalToSuperview(); });
    barView->makeConstraints([this](ConstraintMaker& make) {
        make.left().equalTo(textLabel->rightAnchor()).offset(6);
        make.height().equalTo(4);
        // The width gives way (750) to the required right edge below, so in a narrow row the bar
        // gets shorter instead of running out of the view.
        make.width().equalTo(105).priority(750);
        make.centerY().equalToSuperview();
        make.right().lessThanOrEqualToSuperview();
    });
}

std::string LessonItemProgressView::text(double share) {
    // Truncation keeps "100%" for a full share: 0.999 gives 99.9 and so "99%".
    return std::to_string(truncatedInt(share * 100)) + "%";
}

void LessonItemProgressView::setProgress(double progress) {
    progress_ = progress;
    textLabel->setText(text(progress_));
    // The label changes at once, but the fill's width is only set in layoutSubviews(); without
    // this request the bar would keep its old length.
    setNeedsLayout();
}

void LessonItemProgressView::layoutSubviews() {
    UIView::layoutSubviews();
    // Read after the superclass call, which brings the bar's own frame up to date. A 105 pt bar at
    // 0.45 gets a fill 47.25 pt wide.
    const auto bar = barView->bounds().size;
    progressView->setFrame({0, 0, bar.width * progress_, bar.height});
    progressView->layer()->setCornerRadius(progressView->frame().height() / 2);
    barView->layer()->setCornerRadius(bar.height / 2);
}

} // namespace InsightsView::CourseViewParts
