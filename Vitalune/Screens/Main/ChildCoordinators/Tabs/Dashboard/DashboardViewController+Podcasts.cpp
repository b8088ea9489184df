// The podcast panel's cards: a tapped playlist opens its episode list on the dashboard's
// navigation controller.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/PodcastListCoordinator/PodcastListController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardCoordinator.hpp"
#include "UIKit/UINavigationController.hpp"

void DashboardViewController::bindPodcastRoute() {
    const auto weak = weakSelf();
    rootView()
        ->podcastCollectionRelay()
        .subscribe([weak](const PodcastPlaylist& playlist) {
            if (const auto self = weak.lock()) self->openPodcastPlaylist(playlist);
        })
        .disposed(disposeBag);
}

void DashboardViewController::openPodcastPlaylist(const PodcastPlaylist& playlist) {
    const auto owner = std::dynamic_pointer_cast<DashboardCoordinator>(coordinator());
    if (!owner) return;
    const auto navigation = navigationController();
    if (!navigation) return;
    const auto list = make<PodcastListController>();
    list->setViewModel(std::make_shared<PodcastListViewModel>(playlist, owner->screenDependencies()));
    list->bind();
    navigation->pushViewController(list, true);
}
