/*
 * Assembles the workout card and fills it with a workout. Header and figures are made once and
 * updated in place, while the heart rate chart is made anew on each filled configure call and
 * found again by its tag. Height runs from the chart to contentView and from there to the card, so
 * configure must renew contentView's constraints whenever it replaces the chart.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Workout.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ChildViews/ActivityWorkoutView+Main+HeartRateChart.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Workout+Header.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Workout+Report.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView {

using Workout = ActivityBlackView::WorkoutView;

Workout::WorkoutView() : WorkoutView(CGRect::zero()) {}

Workout::WorkoutView(const CGRect& frame)
    : AppSubView(frame), headerView(make<HeaderView>()), reportView(make<ReportView>()) {}

void Workout::setupViews() {
    styleDarkPart(*this);
    setBackgroundColor(UIColor::make("#161616"));
    imageView->setImage(UIImage::named("ActivitySleep/img_workout_bg"));
    imageView->setContentMode(UIViewContentMode::scaleAspectFill);
    bgImageView->setBackgroundColor(UIColor::make("#1A1A1A"));
    // Added from back to front: the colour, the picture, then the content that has to stay
    // readable above both.
    addSubview(bgImageView);
    addSubview(imageView);
    addSubview(contentView);
    contentView->addSubview(headerView);
    contentView->addSubview(reportView);
}

void Workout::setup() {
    AppSubView::setup();
    // The card ends 2 pt below contentView, so its height is whatever configure gives contentView.
    makeConstraints([&](ConstraintMaker& make) {
        make.bottom().equalTo(contentView->bottomAnchor()).offset(2);
    });
    bgImageView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    imageView->makeConstraints(
        [](ConstraintMaker& make) { make.left().top().right().equalToSuperview(); });
    // No bottom is set here, because the chart that defines it doesn't exist until configure gets
    // a workout.
    contentView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(24);
        make.left().right().equalToSuperview().inset(16);
    });
    headerView->makeConstraints(
        [](ConstraintMaker& make) { make.left().top().right().equalToSuperview(); });
    // Figures too wide for the card shrink, then truncate, inside it.
    reportView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(headerView->bottomAnchor()).offset(12);
        make.centerX().equalToSuperview();
        make.width().lessThanOrEqualToSuperview();
    });
    // Needs a shared_ptr that already owns the view, so this has to run after construction.
    PanelText::bindPressScale(std::static_pointer_cast<UIView>(shared_from_this()), disposeBag);
}

// Without a workout the card is hidden and the old texts and chart stay in place until the next
// workout replaces them.
void Workout::configure(const std::optional<HKWorkoutItem>& workout) {
    isEmpty = !workout;
    if (!workout) {
        setHidden(true);
        return;
    }
    setHidden(false);
    headerView->dateLabel->setText(PanelText::measurementDateLine(workout->startDate));
    reportView->configure(*workout);
    // Takes out the chart of the previous call, if there is one. One match is enough, since each
    // call removes the old chart before it adds another; this relies on no other child of
    // contentView carrying chartTag. The copy keeps the loop independent of the list that the
    // removal changes.
    for (const auto& view : std::vector<std::shared_ptr<UIView>>(contentView->subviews())) {
        if (view->tag() != chartTag) continue;
        view->removeFromSuperview();
        break;
    }
    const auto chart = make<ActivityWorkoutView::MainView::HeartRateChart>();
    // The tag is how the next call finds this chart, as no member refers to it.
    chart->setTag(chartTag);
    chart->configure(*workout);
    contentView->addSubview(chart);
    // Comes after addSubview, because the constraints tie the chart to its sibling reportView and
    // to contentView.
    chart->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(reportView->bottomAnchor()).offset(12);
        make.left().right().equalToSuperview();
    });
    // Remade rather than added to, so no bottom relation to an earlier chart is left over.
    // Remaking drops the constraints from setup too, which is why the top and side values are
    // repeated and must match those there. A chart that ends 300 pt down in contentView puts
    // contentView's bottom at 324 and the card's at 326.
    contentView->remakeConstraints([&](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(24);
        make.bottom().equalTo(chart->bottomAnchor());
        make.left().right().equalToSuperview().inset(16);
    });
}

} // namespace DashboardView
