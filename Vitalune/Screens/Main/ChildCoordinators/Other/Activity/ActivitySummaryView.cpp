/*
 * Lays out the block as a vertical chain of date range, figures, sentence and chart, with a
 * gradient behind it. setup() builds the chain down to the sentence, and addChart() closes it by
 * tying the block's bottom to the chart. The gradient gets its constraints later, in
 * configureGradientIfNeeded(), which reads the page's offset and then subscribes to it to
 * transform the gradient.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/ActivitySummaryView.hpp"

#include "Foundation/Shared.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIScrollView+Rx.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Extensions/Date+DayTexts.hpp"
#include "Vitalune/Reusable/GradientView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Card.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

#include <algorithm>
#include <cmath>

namespace {

// Dots are removed from the day alone; the time text keeps any it has.
std::string dayAndTime(Foundation::Date date) {
    using namespace DashboardView::PanelText;
    return removingDots(monthDayString(date)) + ", " + shortTimeText(date);
}

} // namespace

ActivitySummaryView::ActivitySummaryView(const std::shared_ptr<UIScrollView>& scrollView,
                                         const UIColor& top, const UIColor& bottom)
    : AppSubView(CGRect::zero()), gradientView(make<GradientView>()),
      dateRangeLabel(Foundation::makeShared<UILabel>()),
      stackView(Foundation::makeShared<UIStackView>()),
      stateLabel(Foundation::makeShared<UILabel>()), scrollView_(scrollView) {
    gradientView->setColors({top, bottom});
    gradientView->setLocations(std::vector<float>{0, 1});
}

std::string ActivitySummaryView::dateRangeText(Foundation::Date start, Foundation::Date end) {
    return dayAndTime(start) + " \u2014 " + dayAndTime(end);
}

void ActivitySummaryView::setup() {
    AppSubView::setup();
    using ActivitySleepView::cardFont;
    dateRangeLabel->setTextColor(UIColor::whiteColor().withAlphaComponent(0.6));
    dateRangeLabel->setFont(cardFont("SFProDisplay-Medium", 13));
    stackView->setAxis(UILayoutConstraintAxis::horizontal);
    stackView->setDistribution(UIStackView::Distribution::equalCentering);
    stackView->setSpacing(60);
    // Zero means no limit: the sentence wraps within its side insets and pushes the chart down as
    // it grows.
    stateLabel->setNumberOfLines(0);
    stateLabel->setTextAlignment(NSTextAlignment::center);
    stateLabel->setTextColor(UIColor::whiteColor());
    stateLabel->setFont(cardFont("SFProDisplay-Regular", 15));
    // Added first so that it lies behind the text. It has no constraints until
    // configureGradientIfNeeded() runs.
    addSubview(gradientView);
    addSubview(dateRangeLabel);
    addSubview(stackView);
    addSubview(stateLabel);
    dateRangeLabel->makeConstraints([](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalToSuperview();
    });
    stackView->makeConstraints([&](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(dateRangeLabel->bottomAnchor()).offset(32);
    });
    stateLabel->makeConstraints([&](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(stackView->bottomAnchor()).offset(15);
        make.left().right().equalToSuperview().inset(20);
    });
}

// Needs setup() to have run, because the chart hangs from stateLabel and a constraint requires
// both views in one hierarchy.
void ActivitySummaryView::addChart(const std::shared_ptr<UIView>& chart) {
    addSubview(chart);
    chart->makeConstraints([&](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(stateLabel->bottomAnchor()).offset(20);
        make.left().right().equalToSuperview().inset(20);
    });
    makeConstraints(
        [&](ConstraintMaker& make) { make.bottom().equalTo(chart->bottomAnchor()).offset(80); });
}

void ActivitySummaryView::configureGradientIfNeeded() {
    const auto scrollView = scrollView_.lock();
    // The flag is set only after the scroll view is found, so a call without one can be repeated;
    // once set, it prevents a second set of constraints and a second subscription.
    if (!scrollView || isConfigurated_) return;
    isConfigurated_ = true;
    const auto y0 = scrollView->contentOffset().y;
    gradientView->makeConstraints([&](ConstraintMaker& make) {
        make.left().bottom().right().equalToSuperview();
        // An offset of -90 puts the gradient's top 90 pt above the block, where it reaches under
        // the bar.
        make.top().equalToSuperview().offset(-std::abs(y0));
    });
    bindGradientStretch();
}

void ActivitySummaryView::bindGradientStretch() {
    const auto scrollView = scrollView_.lock();
    if (!scrollView) return;
    // Applies the constraints just made, so that the height read next is the gradient's real one
    // and not that of an earlier layout.
    layoutIfNeeded();
    const auto h = gradientView->bounds().height();
    const std::weak_ptr<ActivitySummaryView> weak =
        std::static_pointer_cast<ActivitySummaryView>(shared_from_this());
    contentOffset(scrollView)
        .map([](const CGPoint& offset) { return offset.y; })
        .share(1)
        .subscribe([weak, h](const CGFloat& y) {
            const auto self = weak.lock();
            // A gradient without height cannot be scaled: the next line would divide by zero.
            if (!self || h <= 0) return;
            const auto s = (h + std::abs(y)) / h;
            // Scaling about the centre adds half the growth at each end, and the shift takes it
            // back at the bottom. With h 500 and y -100, s is 1.2 and t is -50: the top rises 50 +
            // 50 = 100 and the bottom stays. With y 40, t is 60, so the transform is reset.
            const auto t = y + (h * s - h) / 2;
            self->gradientView->setTransform(
                t < 0 ? CGAffineTransform::translation(0, t).scaledBy(s, s)
                      : CGAffineTransform::identity());
        })
        .disposed(disposeBag);
}
