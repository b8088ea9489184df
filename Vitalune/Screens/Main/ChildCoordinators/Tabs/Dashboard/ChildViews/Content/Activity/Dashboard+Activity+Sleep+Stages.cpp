/*
 * Turns a night into a vertical stack of rows. configure empties the stack, asks sleepStageShares
 * for the shares, and makes one ItemView for each with its localized title and stage colour. The
 * rows give the stack its height and the stack gives this view its own, so whatever lies below
 * moves with the number of rows.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Sleep+Stages.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Sleep+Stages+Item.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Services/HealthKit/HKSleepModel.hpp"

namespace DashboardView {

using Stages = ActivityBlackView::SleepView::StagesView;

Stages::StagesView() : StagesView(CGRect::zero()) {}

Stages::StagesView(const CGRect& frame) : AppSubView(frame) {}

void Stages::setupViews() {
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setDistribution(UIStackView::Distribution::fill);
    stackView->setSpacing(3);
    addSubview(stackView);
}

// The stack is pinned on three sides only; its height is left to its rows, and the view's bottom
// follows it.
void Stages::setup() {
    AppSubView::setup();
    stackView->makeConstraints(
        [](ConstraintMaker& make) { make.left().top().right().equalToSuperview(); });
    makeConstraints([&](ConstraintMaker& make) { make.bottom().equalTo(stackView->bottomAnchor()); });
}

void Stages::configure(const HKSleepHeartRate& sleep) {
    // Clearing comes first, otherwise a second night's rows would be added under those of the
    // first.
    removeAllArrangedSubviewsAndConstraints(*stackView);
    using Stage = SleepStageShare::Stage;
    // Rows appear in the order in which the shares are returned; nothing is sorted or left out
    // here.
    for (const auto& row : sleepStageShares(sleep.sleepRange)) {
        // Any stage other than the four named ones gets the plain sleep title.
        const char* key = row.stage == Stage::awake   ? "new_dashboard_cards.activity.sleep_awake"
                          : row.stage == Stage::rem   ? "new_dashboard_cards.activity.sleep_rem"
                          : row.stage == Stage::light ? "new_dashboard_cards.activity.sleep_light"
                          : row.stage == Stage::deep  ? "new_dashboard_cards.activity.sleep_deep"
                                                      : "new_dashboard_cards.activity.sleep_sleep";
        stackView->addArrangedSubview(make<ItemView>(PanelText::localized(key), row.percent,
                                                     row.duration, sleepStageColor(row.stage)));
    }
}

} // namespace DashboardView
