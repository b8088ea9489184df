/*
 * Builds the scrolling frame of a detail page and the inputs its subclasses draw from. The
 * constructor settles the data, including the age group and the two functions that read from the
 * service, and sets the scroll insets. `setup` then lets the subclass fill its views, puts the
 * column into the scroll view and lets the subclass lay out. Each layout pass copies the column's
 * size into the scroll view's content size.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/ChildViews/Content/HRVResult+DetailView+Content.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/ChildViews/Header/HRVResult+DetailView+Header.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/HRVResultViewModel.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"

namespace HRVResult {

AgeRange ageRange(std::int64_t age) {
    if (age < 20) return {13, 19};
    if (age < 60) {
        // Integer division drops the remainder: 37 / 5 * 5 is 35, which gives 35-39.
        const std::int64_t min = age / 5 * 5;
        return {min, min + 4};
    }
    if (age < 80) {
        // Same rounding by tens: 67 becomes 60, which gives 60-69.
        const std::int64_t min = age / 10 * 10;
        return {min, min + 9};
    }
    return {80, std::nullopt};
}

// Both functions lock the weak pointer on each call, so a page that keeps them doesn't prolong the
// service's life.
DetailBindings detailBindings(const std::shared_ptr<HealthMonitor::Service>& service) {
    const std::weak_ptr<HealthMonitor::Service> weak = service;
    return {[weak](HealthMonitor::InterpretationType type, const HealthVariability& with) {
                if (const auto service = weak.lock()) return service->interpret(type, with);
                return Interpretation{"", "", "", "", {"", UIColor::clearColor()}, ""};
            },
            [weak](const std::vector<std::int64_t>& values) {
                if (const auto service = weak.lock()) return resultTrend(*service, values);
                return TrendResult{0.0, HealthMonitor::TrendDirection::noChanged};
            }};
}

namespace {

// Takes the optional by value, so moving out of it empties only this call's copy. The constructor
// can therefore call it twice with the same argument.
DetailBindings boundOrGiven(const std::shared_ptr<HealthMonitor::Service>& service,
                            std::optional<DetailBindings> bindings) {
    return bindings ? std::move(*bindings) : detailBindings(service);
}

} // namespace

// Members are initialised in the order the class declares them, not in the order written here. The
// two functions must be declared before healthMonitorService, whose initialiser moves `service`
// away, and containerView before the stack view that takes it in.
DetailView::ContentView::ContentView(HealthVariability shown,
                                     std::shared_ptr<HealthMonitor::Service> service,
                                     HealthMonitor::InterpretationType parameter,
                                     HealthVariability::Profile person,
                                     std::vector<HealthVariability> earlier,
                                     std::optional<DetailBindings> bindings)
    : item(std::move(shown)), type(parameter),
      interpreter(boundOrGiven(service, bindings).interpreter),
      trend(boundOrGiven(service, bindings).trend), profile(person),
      prevHealthVariabilityItems(std::move(earlier)), healthMonitorService(std::move(service)),
      ageRange(HRVResult::ageRange(person.age)),
      stackView(Foundation::makeShared<UIStackView>(
          std::vector<std::shared_ptr<UIView>>{containerView})) {
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    scrollView->setLayoutMargins(UIEdgeInsets::zero());
    // The insets below are the full ones; UIKit would otherwise add the safe area to them.
    scrollView->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
    scrollView->setContentInset({HeaderView::height() + 20, 0, Device::hasNotch() ? 30.0 : 15.0, 0});
    // The page opens at its top, below the header.
    scrollView->setContentOffset({0, -scrollView->contentInset().top});
    scrollView->setShowsVerticalScrollIndicator(false);
    scrollView->setShowsHorizontalScrollIndicator(false);
    scrollView->setAlwaysBounceVertical(true);
}

// Filling comes before the frame is built, so a subclass can't rely in `fill` on the column being
// in the scroll view.
void DetailView::ContentView::setup() {
    AppSubView::setup();
    fill();
    addSubview(scrollView);
    scrollView->addSubview(stackView);
    scrollView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    const auto scroll = scrollView;
    stackView->makeConstraints([scroll](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.centerX().equalToSuperview();
        make.width().equalTo(scroll).multipliedBy(0.9);
    });
    layoutContent();
}

// The column is tied to the scroll view by top, centre and width but not by its bottom, so no
// constraint gives the content height. It is copied from the column's frame after the base class's
// pass.
void DetailView::ContentView::layoutSubviews() {
    AppSubView::layoutSubviews();
    scrollView->setContentSize(stackView->frame().size);
}

} // namespace HRVResult
