/*
 * Shows the unit choice on a segmented control that asks this view for its segments and tells it
 * about moves. The view is both data source and delegate: the control pulls the count, titles and
 * colours, and a move comes back through didChangeFromSegmentAtIndex to segmentChanged. The page
 * also reads unitSystem directly, so configure and segmentChanged both have to keep it current.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/ChildViewControllers/Profile/ChildViews/SwitcherMetrics/SettingsView+ProfileView+MetricsView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/ChildViews/HRVProfile+Menu+Gender.hpp"

#include "UIKit/ConstraintMaker.hpp"

using MetricsView = SettingsView::ProfileView::MetricsView;

MetricsView::MetricsView() : segmentedControl(Foundation::makeShared<QWFluidSegmentedControl>()) {}

void MetricsView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    HRVProfileGenderSegments::style(*segmentedControl, EntryStyle::color("secondary_white"));
    addSubview(segmentedControl);
    // shared_from_this needs the view to be owned by a shared_ptr already, so this cannot move
    // into the constructor, where it would throw.
    const auto self = std::static_pointer_cast<MetricsView>(shared_from_this());
    segmentedControl->setDataSource(
        std::static_pointer_cast<QWFluidSegmentedControlDataSource>(self));
    segmentedControl->setDelegate(std::static_pointer_cast<QWFluidSegmentedControlDelegate>(self));
}

void MetricsView::setup() {
    AppSubView::setup();
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(50); });
    segmentedControl->makeConstraints([](ConstraintMaker& make) {
        make.center().equalToSuperview();
        make.size().equalTo(CGSize{240, 36});
    });
}

void MetricsView::configure(UnitSystem system) {
    unitSystem = system;
    const int index = system == UnitSystem::imperial ? 0 : 1;
    // A control already on the right segment is left alone; otherwise it jumps there without
    // animation.
    if (segmentedControl->currentSegment() != index)
        segmentedControl->setCurrentSegmentIndex(index, false);
}

std::optional<std::string> MetricsView::segmentTitle(int index) {
    if (index == 0) return localized("profile_lb_and_inch");
    if (index == 1) return localized("profile_kg_and_cm");
    return std::nullopt;
}

void MetricsView::segmentChanged(int index) {
    // Segment 0 is imperial and every other index is metric, the reverse of the mapping in
    // configure. The unit is stored before it is emitted, so a subscriber that reads unitSystem
    // sees the new one.
    unitSystem = index == 0 ? UnitSystem::imperial : UnitSystem::metric;
    changedSubject.onNext(unitSystem);
}

int MetricsView::numberOfSegmentsInSegmentedControl(QWFluidSegmentedControl&) {
    return 2;
}

std::optional<std::string> MetricsView::titleForSegmentAtIndex(QWFluidSegmentedControl&,
                                                               int index) {
    return segmentTitle(index);
}

std::optional<std::vector<UIColor>>
MetricsView::gradientColorsForSelectedSegmentAtIndex(QWFluidSegmentedControl&, int) {
    return std::vector<UIColor>{EntryStyle::color("primary_medium_black")};
}

std::optional<std::vector<UIColor>> MetricsView::gradientColorsForBounce(QWFluidSegmentedControl&,
                                                                         Bounce) {
    return std::vector<UIColor>{EntryStyle::color("primary_medium_black")};
}

void MetricsView::didChangeFromSegmentAtIndex(QWFluidSegmentedControl&, int, int toIndex) {
    segmentChanged(toIndex);
}
