/*
 * Lays out the activity panel and switches it between three contents: the item cards, a no-data
 * card and an invitation to connect. The views are built and added once, then shown or hidden by
 * configure and showPermission, which also replace the panel's height. The item cards and the
 * invitation share a stack, while the no-data card is a separate view over the same area, so its
 * visibility has to be worked out from the invitation's. Taps on the two item cards go to the
 * subjects through bindings made in setup.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Info+Item.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Info.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+NoData.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Permission.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView {

ActivityView::ActivityView() : ActivityView(CGRect::zero()) {}

ActivityView::ActivityView(const CGRect& frame)
    : AppSubView(frame), permissionView(make<PermissionView>()), infoView(make<InfoView>()),
      noTodayDataView(make<NoDataView>()) {}

// The three contents start hidden, so until configure or showPermission runs the panel shows just
// its title and button. The no-data card is added last and stays out of the stack, which puts it
// on top of the stack's area.
void ActivityView::setupViews() {
    titleLabel->setTextColor(PanelText::namedColor("primary_medium_black"));
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    titleLabel->setMinimumScaleFactor(0.5);
    PanelText::setStyledText(*titleLabel, "Activity", TextStyle::semibold20);
    viewAllButton->setTitle(PanelText::localized("dashboard_view_all"), UIControlState::normal);
    viewAllButton->setTitleColor(PanelText::namedColor("primary_medium_black"), UIControlState::normal);
    viewAllButton->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::right);
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(16);
    stackView->addArrangedSubview(permissionView);
    stackView->addArrangedSubview(infoView);
    permissionView->setHidden(true);
    infoView->setHidden(true);
    noTodayDataView->setHidden(true);
    addSubview(titleLabel);
    addSubview(viewAllButton);
    addSubview(stackView);
    addSubview(noTodayDataView);
}

void ActivityView::setup() {
    AppSubView::setup();
    setHeight(180);
    PanelText::layoutTitleAndViewAll(titleLabel, viewAllButton);
    // Both views get the same edges, so one can take the other's place without moving anything.
    // They also end at the panel's bottom, so the height given to setHeight decides theirs.
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{stackView, noTodayDataView}) {
        view->makeConstraints([&](ConstraintMaker& make) {
            make.top().equalTo(titleLabel->bottomAnchor()).offset(12);
            make.bottom().equalToSuperview();
            make.left().right().equalToSuperview().inset(16);
        });
    }
    PanelText::bindTap(infoView->sleepView, openLastSleepSubject, disposeBag);
    PanelText::bindTap(infoView->workoutView, openLastWorkoutSubject, disposeBag);
}

// Remaking drops the height made before. Merely adding one would leave the 180 from setup and,
// say, the 115 from configure both required and in conflict.
void ActivityView::setHeight(CGFloat height) {
    remakeConstraints([height](ConstraintMaker& make) { make.height().equalTo(height); });
}

void ActivityView::configure(bool hasSleep, bool hasWorkout) {
    setHeight(hasSleep && hasWorkout ? 180 : (hasSleep || hasWorkout ? 115 : 155));
    viewAllButton->setHidden(false);
    if (!hasSleep && !hasWorkout) {
        infoView->setHidden(true);
        // With the invitation showing, isHidden() is false and the no-data card is told to hide;
        // with it hidden, the card appears.
        noTodayDataView->setHidden(!permissionView->isHidden());
        return;
    }
    infoView->setHidden(false);
    noTodayDataView->setHidden(true);
    infoView->sleepView->setHidden(!hasSleep);
    infoView->workoutView->setHidden(!hasWorkout);
}

void ActivityView::showPermission() {
    permissionView->setHidden(false);
    infoView->setHidden(true);
    viewAllButton->setHidden(true);
    noTodayDataView->setHidden(true);
    setHeight(250);
}

void ActivityView::styleCard(UIView& card, UIImageView& image) {
    card.setBackgroundColor(UIColor::make("#DBE1E9"));
    card.layer()->setCornerRadius(12);
    card.setClipsToBounds(true);
    image.setContentMode(UIViewContentMode::scaleAspectFill);
    image.setImage(UIImage::named("Dashboard/Activity/img_activity_empty_icons"));
}

// Both views must already be in the same card: the title hangs from the picture's bottom edge, and
// constraints need a common ancestor.
void ActivityView::layoutPicture(const std::shared_ptr<UIImageView>& image,
                                 const std::shared_ptr<UILabel>& title) {
    image->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(15);
        make.centerX().equalToSuperview();
    });
    title->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(image->bottomAnchor()).offset(5);
        make.centerX().equalToSuperview();
    });
}

} // namespace DashboardView
