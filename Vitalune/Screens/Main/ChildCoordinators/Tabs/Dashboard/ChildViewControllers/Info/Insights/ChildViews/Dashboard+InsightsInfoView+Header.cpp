/*
 * Runs the favourites button on the insight header: the constructor prepares its look, setup()
 * places it and subscribes to taps, and favoritesTapped() updates the button, the analytics and
 * the list in turn. The button's selected state decides what a tap means, so it has to agree with
 * storyId and favorites before the first tap.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/Insights/ChildViews/Dashboard+InsightsInfoView+Header.hpp"

#include "Rx/Rx.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Services/Analytics/AnalyticsContentEvents.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include <algorithm>

namespace DashboardView::InsightsInfoViewParts {

HeaderView::HeaderView() : InfoSheetHeaderView("Dashboard/Insights/img_insights") {
    favoritesButton->setImage(UIImage::named("Insights/Course/ico_favorite"),
                              UIControlState::normal);
    favoritesButton->setImage(UIImage::named("Insights/Course/ico_favorite_added"),
                              UIControlState::selected);
    favoritesButton->setAdjustsImageWhenHighlighted(false);
    favoritesButton->setAdjustsImageWhenDisabled(false);
    // Starts hidden, so a sheet without a story shows no button unless it is revealed explicitly.
    favoritesButton->setHidden(true);
    favoritesButton->setAccessibilityIdentifier("insightsInfo.favorite");
}

void HeaderView::setup() {
    InfoSheetHeaderView::setup();
    addSubview(favoritesButton);
    favoritesButton->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(CGSize{40, 40});
        make.left().equalToSuperview().offset(20);
        make.top().equalToSuperview().offset(InfoSheetMetrics::closeButtonTop());
    });
    // shared_from_this() needs an owning shared_ptr, so setup() cannot run from the constructor.
    const std::weak_ptr<HeaderView> weak = std::static_pointer_cast<HeaderView>(shared_from_this());
    tap(favoritesButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->favoritesTapped();
        })
        .disposed(disposeBag);
}

// With favorites {a, b}, storyId a and the button selected, a tap reports "unsave" and leaves {b};
// the next reports "save" and gives {b, a}, so a story saved again moves to the end.
void HeaderView::favoritesTapped() {
    const bool selected = !favoritesButton->isSelected();
    favoritesButton->setSelected(selected);
    AnalyticsService::shared()->track(AnalyticsEvent::insights(
        AnalyticsInsightsEvent::newFavoritesTapped(storyId, selected ? "save" : "unsave")));
    const auto found = std::find(favorites.begin(), favorites.end(), storyId);
    // Both checks keep the list right if it disagrees with the button: no duplicate is added and a
    // missing id is not erased. The event has been sent by then in either case.
    if (selected && found == favorites.end()) favorites.push_back(storyId);
    if (!selected && found != favorites.end()) favorites.erase(found);
}

} // namespace DashboardView::InsightsInfoViewParts
