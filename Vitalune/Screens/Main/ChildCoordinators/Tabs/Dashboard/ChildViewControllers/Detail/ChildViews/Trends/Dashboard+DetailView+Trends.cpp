/*
 * Connects the segmented control to the card stack. A pick runs from the subscription in setup to
 * segmentChanged, which stores the segment, and on to updateTrends, which groups the measurements
 * again and configures the stack. Assigning healthVariabilities or interpreter redraws nothing by
 * itself; updateTrends has to be called afterwards.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Trends/Dashboard+DetailView+Trends.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Dashboard+DetailView+SegmentStyle.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

namespace DashboardView::DetailView {

using PanelText::localized;
using PanelText::namedColor;

TrendsView::TrendsView() : TrendsView(CGRect::zero()) {}

TrendsView::TrendsView(const CGRect& frame) : AppSubView(frame), unlockView(make<ContentView>()) {
    styleSegmentedControl(*segmentedControl);
}

void TrendsView::setupViews() {
    setBackgroundColor(UIColor::make("#ECF1F4"));
    // The order must match trendSegment, which maps the picked index back to a segment: 0 latest,
    // 1 days, 2 weeks, 3 months.
    const char* keys[] = {"dashboard_latest", "dashboard_days", "dashboard_weeks",
                          "dashboard_months"};
    for (int i = 0; i < 4; ++i)
        segmentedControl->insertSegment(PanelText::capitalized(localized(keys[i])), i, false);
    headerView->setBackgroundColor(UIColor::whiteColor());
    addSubview(headerView);
    addSubview(unlockView);
    headerView->addSubview(segmentedControl);
}

void TrendsView::setup() {
    AppSubView::setup();
    addBottomBorder(*headerView, UIColor{0, 0, 0, 0.04}, 1);
    headerView->makeConstraints(
        [](ConstraintMaker& make) { make.top().left().right().equalToSuperview(); });
    segmentedControl->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(10);
        make.left().right().equalToSuperview().inset(16);
        make.height().equalTo(32);
        make.bottom().equalToSuperview().offset(-8);
    });
    unlockView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(headerView->bottomAnchor());
        make.left().right().bottom().equalToSuperview();
    });
    // The subscription lives in this view's disposeBag, so a strong capture would make the view
    // own itself and never be freed.
    const auto weak = std::weak_ptr(std::static_pointer_cast<TrendsView>(shared_from_this()));
    selectedSegmentIndexValue(segmentedControl)
        .subscribe([weak](int index) {
            if (const auto self = weak.lock()) self->segmentChanged(index);
        })
        .disposed(disposeBag);
}

void TrendsView::segmentChanged(int index) {
    const auto segment = trendSegment(index);
    // With no segment picked, the old selection and its cards stay and no event is sent.
    if (!segment) return;
    // Stored first, because both updateTrends and the event name read it.
    selectedSegment = *segment;
    updateTrends();
    AnalyticsService::shared()->track(AnalyticsEvent::dashboard(
        AnalyticsDashboardEvent::trendSwitcherTapped(std::string(name(selectedSegment)))));
}

void TrendsView::updateTrends() {
    // The full list is grouped on each call, since periods cut for one segment cannot be turned
    // into those of another.
    unlockView->configure(
        trendPeriods(healthVariabilities, selectedSegment, Foundation::Calendar::current()),
        interpreter);
}

} // namespace DashboardView::DetailView
