/*
 * Stacks the four pages as siblings in one root view, all hidden at first, and lets configure
 * unhide and fill the page of the given type. It hides no other page, so one root view has to stay
 * with one kind. The heart-score page gets no data here; the screen's controller fills and unhides
 * it.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/Dashboard+DetailView.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UILayoutGuide.hpp"

namespace DashboardView::DetailView {

RootView::RootView() : RootView(CGRect::zero()) {}

RootView::RootView(const CGRect& frame)
    : AppView(frame), overview(make<Overview>()), trendsView(make<TrendsView>()),
      bloodPressuresView(make<BloodPressuresView>()), heartScoreView(make<HeartScoreView>()) {}

void RootView::setupViews() {
    // The pages are added before the band and the separator, so those two are drawn over them.
    for (const auto& page : std::vector<std::shared_ptr<UIView>>{overview, trendsView,
                                                                 bloodPressuresView, heartScoreView}) {
        page->setHidden(true);
        addSubview(page);
    }
    addSubview(headerBgImageView);
    addSubview(separateImageView);
    headerBgImageView->setBackgroundColor(UIColor::whiteColor());
    separateImageView->setBackgroundColor(UIColor{0, 0, 0, 0.04});
    setBackgroundColor(UIColor::make("#EDF1F3"));
}

void RootView::setup() {
    AppView::setup();
    const auto safeTop = safeAreaLayoutGuide()->topAnchor();
    // The separator hangs from the safe area and the band ends at the separator, so the band
    // covers the strip from the top edge down to the safe area, whatever its height.
    separateImageView->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(1);
        make.top().equalTo(safeTop);
        make.left().right().equalToSuperview();
    });
    headerBgImageView->makeConstraints([&](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.bottom().equalTo(separateImageView->topAnchor());
    });
    // The overview reaches up to the top edge, beneath the band, unlike the other three pages.
    overview->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // The blood-pressure list does not adjust its insets to the safe area, so it starts below
    // the bar, where its first month is not covered.
    for (const auto& page :
         std::vector<std::shared_ptr<UIView>>{trendsView, bloodPressuresView, heartScoreView}) {
        page->makeConstraints([&](ConstraintMaker& make) {
            make.top().equalTo(safeTop);
            make.left().right().bottom().equalToSuperview();
        });
    }
}

void RootView::configure(const DetailType& type, const TrendInterpreter& interpreter) {
    // Shown first for every kind; the overview and trends cases hide it again.
    separateImageView->setHidden(false);
    switch (type.kind) {
    case DetailType::Kind::viewAllMeasurements:
        separateImageView->setHidden(true);
        overview->setHidden(false);
        overview->configure(type.index, type.measurements, type.activities, interpreter);
        break;
    case DetailType::Kind::viewAllTrends:
        trendsView->setHidden(false);
        // Measurements, interpreter and segment are assigned before updateTrends, so the update
        // runs with the new values and the first segment.
        trendsView->healthVariabilities = type.measurements;
        trendsView->interpreter = interpreter;
        trendsView->segmentedControl->setSelectedSegmentIndex(0);
        trendsView->updateTrends();
        separateImageView->setHidden(true);
        break;
    case DetailType::Kind::viewAllBloodPressures:
        showBloodPressures(type.bloodPressures);
        break;
    // The type carries no scores, so there is nothing to fill and the page stays hidden until the
    // controller has a user to show.
    case DetailType::Kind::viewAllHeartScore:
        break;
    }
}

// Used by configure and directly after a deletion. Exactly one of the list and the empty view ends
// up visible. The separator is not touched, so a direct caller has to set it.
void RootView::showBloodPressures(const std::vector<BloodPressureMeasurement>& items) {
    bloodPressuresView->setHidden(false);
    bloodPressuresView->items.accept(items);
    bloodPressuresView->collectionView()->setHidden(items.empty());
    bloodPressuresView->emptyView->setHidden(!items.empty());
}

void RootView::reloadLists() { overview->reloadLists(); }

} // namespace DashboardView::DetailView
