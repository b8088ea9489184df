/*
 * Connects the list view's taps to navigation, the episode's sources and the player, and refreshes
 * the view when the screen appears. The subscriptions made in bind() last as long as disposeBag,
 * while the orientation observer lives only from viewWillAppear() to viewWillDisappear(). Closures
 * hold the controller weakly, since it owns the bag and the token that keep them. play() stores
 * the picture that rotated() later turns.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/PodcastListCoordinator/PodcastListController.hpp"

#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Reusable/MediaPlayer/PodcastPlayback.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/PodcastSource/PodcastSourceViewController.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UINavigationController.hpp"

void PodcastListController::bind() {
    // Needs a controller already owned by a shared_ptr. A second bind() would add a second set of
    // subscriptions, so one tap would be handled twice.
    const auto weak = std::weak_ptr(std::static_pointer_cast<PodcastListController>(shared_from_this()));
    const auto view = rootView();
    tap(view->backButton)
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            if (const auto navigation = self->navigationController()) navigation->popViewController(true);
        })
        .disposed(disposeBag);
    view->tappedPodcastSourceObservable()
        .subscribe([weak](const std::vector<std::string>& source) {
            if (const auto self = weak.lock())
                PodcastSourceViewController::open(*self, source, self->viewModel()->dependencies);
        })
        .disposed(disposeBag);
    view->tappedPodcastObservable()
        .subscribe([weak](const Podcast& podcast) {
            if (const auto self = weak.lock()) self->play(podcast);
        })
        .disposed(disposeBag);
}

void PodcastListController::viewWillAppear(bool animated) {
    AppViewController::viewWillAppear(animated);
    const auto& model = *viewModel();
    // The view model keeps its snapshot, so returning to the screen applies the same rows without
    // building them again.
    rootView()->configure(model.snapshot(), model);
    if (const auto& name = model.playlist.playlist_name)
        AnalyticsService::shared()->track(AnalyticsEvent::podcast(
            AnalyticsPodcastEvent::podcastPlaylistScreenShown(PodcastSpot::dashboard, *name)));
    const auto weak = std::weak_ptr(std::static_pointer_cast<PodcastListController>(shared_from_this()));
    orientationObserver_ = Foundation::NotificationCenter::defaultCenter()->addObserver(
        UIDevice::orientationDidChangeNotification, std::nullopt,
        [weak](const Foundation::Notification&) {
            if (const auto self = weak.lock()) self->rotated();
        });
}

void PodcastListController::viewWillDisappear(bool animated) {
    AppViewController::viewWillDisappear(animated);
    // Ends the rotation updates while the screen is hidden; the next viewWillAppear() registers
    // anew.
    orientationObserver_.reset();
}

void PodcastListController::rotated() {
    // Face up, face down and unknown do not count as landscape, so they turn the picture upright.
    if (placeholder_) placeholder_->rotate(UIDeviceOrientationIsLandscape(UIDevice::current()->orientation()));
}

void PodcastListController::play(const Podcast& podcast) {
    const auto& model = *viewModel();
    const auto& connection = model.dependencies ? model.dependencies->connectionService : nullptr;
    // An empty result leaves the earlier placeholder in place, and rotated() goes on turning that
    // one.
    if (auto panel = playPodcastEpisode(podcast, model.podcastSource(), connection, PodcastSpot::playlist, 0))
        placeholder_ = std::move(panel);
}
