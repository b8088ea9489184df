/*
 * Puts a source sheet on screen and connects its view to its view model. open() sets the view
 * model before bind() and the presentation, since viewWillAppear reads the snapshot from it. The
 * view's two streams then drive dismissal and the browser; both subscriptions hold the controller
 * weakly and end with its dispose bag.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/PodcastSource/PodcastSourceViewController.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/UIKit/UIViewController+Helpers.hpp"

void PodcastSourceViewController::open(UIViewController& presenter, std::vector<std::string> source,
                                       std::shared_ptr<Dependencies> dependencies) {
    auto controller = make<PodcastSourceViewController>();
    controller->setViewModel(
        Foundation::makeShared<PodcastSourceViewModel>(std::move(source), std::move(dependencies)));
    controller->bind();
    // Keeps the presenter's views in place underneath, so they show through the dimmed backdrop.
    controller->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
    presenter.present(controller, true);
}

void PodcastSourceViewController::bind() {
    const auto weak =
        std::weak_ptr(std::static_pointer_cast<PodcastSourceViewController>(shared_from_this()));
    const auto view = rootView();
    view->closeObservable()
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            // Dismissal waits for the fade's completion; the controller is locked again there
            // because it may be gone by then.
            self->rootView()->animateClose([weak] {
                if (const auto self = weak.lock()) self->dismiss(true);
            });
        })
        .disposed(disposeBag);
    view->tappedPodcastObservable()
        .subscribe([weak](const Foundation::URL& url) {
            if (const auto self = weak.lock()) (void)openInSafari(*self, url);
        })
        .disposed(disposeBag);
}

void PodcastSourceViewController::viewWillAppear(bool animated) {
    AppViewController::viewWillAppear(animated);
    const auto view = rootView();
    view->dataSource()->apply(*view->tableView(), viewModel()->snapshot(), true);
}

void PodcastSourceViewController::viewDidAppear(bool animated) {
    AppViewController::viewDidAppear(animated);
    const auto view = rootView();
    // Cleared before the height is read, so the measured height becomes the resting height and the
    // starting value for drags.
    view->startState = false;
    view->contentHeigh = view->containerView->frame().height();
    view->dynamicContentHeigh = view->contentHeigh;
    UIView::animate(0.2, [view] { view->showBackground(); });
}
