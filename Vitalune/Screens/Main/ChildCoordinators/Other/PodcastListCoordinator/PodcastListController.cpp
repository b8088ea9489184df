#include "Vitalune/Screens/Main/ChildCoordinators/Other/PodcastListCoordinator/PodcastListController.hpp"

#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UINavigationController.hpp"

PodcastListViewModel::PodcastListViewModel(PodcastPlaylist playlist,
                                           std::shared_ptr<Dependencies> dependencies)
    : playlist(std::move(playlist)), dependencies(std::move(dependencies)) {}

const std::optional<UIColor>& PodcastListViewModel::backgroundColor() const {
    if (!backgroundColor_) backgroundColor_ = UIColor::make(playlist.playlist_color);
    return *backgroundColor_;
}

void PodcastListController::bind() {
    const auto view = rootView();
    view->titleLabel->setText(viewModel()->playlist.playlist_name.value_or(""));
    const auto weak = std::weak_ptr(std::static_pointer_cast<PodcastListController>(shared_from_this()));
    tap(view->continueButton)
        .subscribe([weak](const auto&) {
            const auto self = weak.lock();
            if (!self) return;
            if (const auto navigation = self->navigationController()) navigation->popViewController(true);
        })
        .disposed(disposeBag);
}
