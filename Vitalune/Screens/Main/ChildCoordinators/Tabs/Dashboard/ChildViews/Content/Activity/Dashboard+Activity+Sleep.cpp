/*
 * Assembles the sleep card and passes a night on to its parts. The constructor makes the four
 * children, setupViews layers them over the background, and setup chains them from top to bottom
 * so that the card's height comes from its content. configure then either hides the card or hands
 * the same night to the header, figures, chart and rows, which keeps them in step.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Sleep.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Sleep+Chart.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Sleep+Header.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Sleep+Stages.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Sleep+TimeReport.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Services/HealthKit/HKSleepModel.hpp"

namespace DashboardView {

using Sleep = ActivityBlackView::SleepView;

Sleep::SleepView() : SleepView(CGRect::zero()) {}

// The child classes are only declared in the header, so they are made here, where their
// definitions are included.
Sleep::SleepView(const CGRect& frame)
    : AppSubView(frame), headerView(make<HeaderView>()), timeReportView(make<TimeReportView>()),
      chartView(make<ChartView>()), stagesView(make<StagesView>()) {}

void Sleep::setupViews() {
    styleDarkPart(*this);
    bgImageView->setBackgroundColor(UIColor::make("#2C135C"));
    imageView->setContentMode(UIViewContentMode::scaleAspectFill);
    imageView->setImage(UIImage::named("ActivitySleep/img_sleep_bg"));
    // The order of adding is the drawing order: the plain colour at the back, the picture over it,
    // the content in front.
    addSubview(bgImageView);
    addSubview(imageView);
    addSubview(contentView);
    contentView->addSubview(headerView);
    contentView->addSubview(timeReportView);
    contentView->addSubview(chartView);
    contentView->addSubview(stagesView);
}

// Each part hangs from the bottom of the one above it, so a taller chart or an extra stage row
// pushes down what follows and makes the card grow.
void Sleep::setup() {
    AppSubView::setup();
    bgImageView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    imageView->makeConstraints(
        [](ConstraintMaker& make) { make.left().top().right().equalToSuperview(); });
    contentView->makeConstraints([](ConstraintMaker& make) {
        make.top().bottom().equalToSuperview().inset(24);
        make.left().right().equalToSuperview().inset(16);
    });
    headerView->makeConstraints(
        [](ConstraintMaker& make) { make.left().top().right().equalToSuperview(); });
    // Figures too wide for the card shrink, then truncate, inside it.
    timeReportView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(headerView->bottomAnchor()).offset(12);
        make.centerX().equalToSuperview();
        make.width().lessThanOrEqualToSuperview();
    });
    chartView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(timeReportView->bottomAnchor()).offset(12);
        make.left().right().equalToSuperview();
    });
    stagesView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(chartView->bottomAnchor()).offset(17);
        make.left().right().equalToSuperview();
    });
    // The last part closes the chain: rows that end 500 pt below the card's top make the card 516
    // pt high. Without this, nothing would tie the card's height to the rows.
    makeConstraints([&](ConstraintMaker& make) {
        make.bottom().equalTo(stagesView->bottomAnchor()).offset(16);
    });
    // shared_from_this needs a shared_ptr that already owns the view, so setup can't be run from
    // the constructor.
    PanelText::bindPressScale(std::static_pointer_cast<UIView>(shared_from_this()), disposeBag);
}

// isEmpty is updated on both paths, so it matches the last call even when the card is hidden. The
// early return also guards the dereferences below.
void Sleep::configure(const std::shared_ptr<HKSleepHeartRate>& sleep) {
    isEmpty = !sleep;
    if (!sleep) {
        setHidden(true);
        return;
    }
    setHidden(false);
    // A night from 23:00 to 07:00 gets its date line from the 07:00 end, not from the evening it
    // began.
    headerView->dateLabel->setText(PanelText::measurementDateLine(sleep->sleepRange.endDate()));
    timeReportView->configure(*sleep);
    chartView->configure(*sleep);
    stagesView->configure(*sleep);
}

} // namespace DashboardView
