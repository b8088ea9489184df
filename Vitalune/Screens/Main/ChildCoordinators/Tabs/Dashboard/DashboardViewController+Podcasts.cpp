// The podcast panel: shown with the remote podcast source each time the screen is about to
// appear, and its cards: a tapped playlist opens its episode list on the dashboard's navigation
// controller.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/PodcastListCoordinator/PodcastListController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Podcasts/Dashboard+PodcastCollection.hpp"
#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewController.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"

#include "Rx/MainScheduler.hpp"
#include "UIKit/UINavigationController.hpp"

// A source is offered only when the remote config service exists, the settings carry a source and
// both of its flags are set. With is_podcast_available true and is_podcast_collections false the
// result is still nullopt, which updatePodcastCollection turns into a hidden panel.
std::optional<PodcastSource> DashboardViewController::offeredPodcastSource() const {
    const auto& service = viewModel()->remoteConfigService;
    if (!service) return std::nullopt;
    auto source = service->settings()->podcastSource();
    if (!source || !source->is_podcast_available || !source->is_podcast_collections)
        return std::nullopt;
    return source;
}

void DashboardViewController::bindPodcastCollection() {
    const auto weak = weakSelf();
    // The source is read again at each appearance, so a changed remote setting shows the next time
    // the screen comes up. The closure holds a weak reference because the subscription lives in
    // the controller's disposeBag, and a strong one would keep the controller alive.
    viewWillAppearInvoked()
        .subscribeOn(Rx::MainScheduler::instance())
        .subscribe([weak](const bool&) {
            if (const auto self = weak.lock()) self->updatePodcastCollection();
        })
        .disposed(disposeBag);
}

void DashboardViewController::updatePodcastCollection() {
    const auto source = offeredPodcastSource();
    for (const auto& design : rootView()->designs()) {
        design->podcastCollectionView->setHidden(!source);
        // Without a source the panel is only hidden, as there is nothing to dereference.
        if (source) design->podcastCollectionView->configure(*source);
    }
}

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
    const auto owner = coordinator();
    if (!owner) return;
    const auto navigation = navigationController();
    if (!navigation) return;
    const auto list = make<PodcastListController>();
    // The view model is set before bind(), and both precede the push, so the list is wired up
    // before it goes on screen. The service container comes from the coordinator, which is why a
    // tap without one does nothing, just as without a navigation controller.
    list->setViewModel(
        Foundation::makeShared<PodcastListViewModel>(playlist, owner->serviceContainer()));
    list->bind();
    navigation->pushViewController(list, true);
}
