/*
 * Copies the story and its favourites into the header when the view loads, and on a close tap
 * reads the favourites back from the header, passes them on and dismisses the sheet.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InsightsInfo/Dashboard+InsightsInfoViewController.hpp"

#include "Rx/Rx.hpp"
#include "UIKit/UIControl+Rx.hpp"

#include <algorithm>

namespace DashboardView {

InsightsInfoViewController::InsightsInfoViewController(std::optional<std::string> story,
                                                       std::vector<std::string> favoriteIds)
    : storyId(std::move(story)), favorites(std::move(favoriteIds)) {
    // Set on construction so that the style is in place before the controller is presented.
    setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
}

void InsightsInfoViewController::viewDidLoad() {
    AppViewController::viewDidLoad();
    const auto view = rootView();
    if (storyId) {
        const auto& header = view->headerView;
        header->storyId = *storyId;
        // The header gets its own copy, since favorites here is const; closeTapped reads the
        // header's list, not this member.
        header->favorites = favorites;
        header->favoritesButton->setHidden(false);
        header->favoritesButton->setSelected(
            std::find(favorites.begin(), favorites.end(), *storyId) != favorites.end());
    }
    // The subscription is kept in this controller's disposeBag, so a strong capture would make the
    // controller hold itself alive.
    const std::weak_ptr<InsightsInfoViewController> weak =
        std::static_pointer_cast<InsightsInfoViewController>(shared_from_this());
    tap(view->closeButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->closeTapped();
        })
        .disposed(disposeBag);
}

void InsightsInfoViewController::closeTapped() {
    if (storyId) {
        auto sorted = rootView()->headerView->favorites;
        // Sorts a local copy, leaving the header's list in its order. The delegate is told before
        // the dismissal starts.
        std::sort(sorted.begin(), sorted.end());
        if (const auto target = delegate.lock()) target->insightsInfoDidClose(sorted);
    }
    dismiss(true);
}

} // namespace DashboardView
