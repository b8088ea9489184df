/*
 * Wires the community feed screen to its model: events from the view become calls on the model,
 * and the lists the model publishes go back to the view. bind() sets up both directions, so a like
 * or a poll answer shows up only when the model publishes a new list through contentSubject. The
 * subscriptions live in disposeBag, and their closures hold the controller, the view and the model
 * weakly, so that none of them is kept alive by its own streams. A tapped post leads to
 * openPostExplorer(), which hands this controller to the explorer as its delegate.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/CommunityViewController.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"
#include "Vitalune/Extensions/UIKit/UIViewController+Helpers.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViewControllers/PostExplorer/CommunityViewController+PostExplorerViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/Community+Style.hpp"

#include "Foundation/NotificationCenter.hpp"
#include "Rx/Foundation+Rx.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UINavigationController.hpp"

// The identifier goes on the inner button rather than on the bar item, the same object whose taps
// bind() observes.
CommunityViewController::CommunityViewController()
    : settingsNavButton(Foundation::makeShared<AppBarButtonItem>(
          UIImage::named("NavigationItem/ico_settings"), std::nullopt)) {
    configureTitleLabel(*titleLabel);
    settingsNavButton->button->setAccessibilityIdentifier("community.settings");
}

void CommunityViewController::configureTitleLabel(UILabel& label) {
    label.setTextColor(CommunityStyle::hex("#1F242B"));
    label.setFont(CommunityStyle::font("Poppins-Bold", 18));
    label.setTextAlignment(NSTextAlignment::center);
    label.setText("Community");
}

NavigationBarStyle CommunityViewController::navigationBarStyle() const {
    NavigationBarStyle style;
    style.title = NavigationTitle::view(titleLabel);
    style.backgroundColor = UIColor::whiteColor();
    style.foregroundColor = CommunityStyle::hex("#1F242B");
    return style;
}

LeftBarItem CommunityViewController::leftBarItem() const {
    return LeftBarItem::back(CommunityStyle::hex("#1F242B"));
}

std::shared_ptr<UIBarButtonItem> CommunityViewController::rightBarButtonItem() const {
    return settingsNavButton;
}

// Needs the model to be set and the controller to be owned by a shared_ptr, since
// shared_from_this() is used at once; it therefore cannot run from the constructor. A second call
// would add every subscription again, and one tap on a like would then toggle it twice.
void CommunityViewController::bind() {
    const auto root = rootView();
    const auto model = viewModel();
    const auto weak = std::weak_ptr<CommunityViewController>(
        std::static_pointer_cast<CommunityViewController>(shared_from_this()));
    // The merged streams carry different element types; mapping each to std::monostate gives them
    // the common type that merge needs.
    const auto signal = [](const auto&) { return std::monostate{}; };
    // Taps on polls are filtered out here: postResponse() gives null for them, no post opens, and
    // the tab bar has no reason to move.
    const auto postSelected =
        root->collectionView()->itemSelected().filter([weakRoot = std::weak_ptr(root)](const IndexPath& at) {
            const auto view = weakRoot.lock();
            return view && view->postResponse(at) != nullptr;
        });
    // A selected post needs its own entry in this list because the explorer is presented with
    // overFullScreen, which leaves this view in place, so UIKit sends no viewWillDisappear for it.
    Rx::Observable<std::monostate>::merge(
        {viewWillDisappearInvoked().map(signal), tap(settingsNavButton->button),
         postSelected.map(signal),
         Rx::notification(Foundation::NotificationCenter::defaultCenter(),
                          UIApplicationLifecycle::didEnterBackgroundNotification)
             .map(signal)})
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->restoreTabBar();
        })
        .disposed(disposeBag);
    tap(settingsNavButton->button)
        .subscribe([weakModel = std::weak_ptr(model)](const std::monostate&) {
            if (const auto feed = weakModel.lock()) feed->settingsSubject.onNext({});
        })
        .disposed(disposeBag);
    // A publish subject replays nothing, so an event sent before this subscription is not seen by
    // the screen.
    model->emptyFeedSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->rootView()->showEmpty();
        })
        .disposed(disposeBag);
    // The tap may come at any moment; reload() itself ignores it while a page is being fetched or
    // when the list has items.
    tap(root->retryButton)
        .subscribe([weakModel = std::weak_ptr(model)](const std::monostate&) {
            if (const auto feed = weakModel.lock()) feed->reload();
        })
        .disposed(disposeBag);
    // A behavior relay hands its current value to each new subscriber. skip(1) drops that one, so
    // the view gets the lists accepted after this point.
    model->contentSubject.asObservable()
        .skip(1)
        .subscribe([weak](const CommunityViewModel::Items& list) {
            if (const auto self = weak.lock()) self->rootView()->setItems(list);
        })
        .disposed(disposeBag);
    root->postLikeActionButtonTapped.asObservable()
        .subscribe([weak](const std::string& id) {
            if (const auto self = weak.lock()) self->viewModel()->togglePostLike(id);
        })
        .disposed(disposeBag);
    root->voteItemTappedSubject.asObservable()
        .subscribe([weak](const std::pair<std::string, std::string>& answer) {
            if (const auto self = weak.lock()) self->viewModel()->answerVote(answer.first, answer.second);
        })
        .disposed(disposeBag);
    // This may fire repeatedly near the end of the list; the model's fetching flags keep a side
    // from requesting the same page twice.
    root->reachedBottom()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->viewModel()->loadNextPage();
        })
        .disposed(disposeBag);
    // The post is looked up again at the moment of the tap, because the index path means something
    // only against the list the view holds now.
    root->collectionView()->itemSelected()
        .subscribe([weak](const IndexPath& at) {
            const auto self = weak.lock();
            if (!self) return;
            if (const auto post = self->rootView()->postResponse(at)) self->openPostExplorer(post);
        })
        .disposed(disposeBag);
}

// The explorer's model shares the feed's three services, so both work on the same profile and
// content. The delegate is how the explorer reaches the feed model, through feedViewModel().
void CommunityViewController::openPostExplorer(const std::shared_ptr<PostResponse>& postResponse) {
    const auto feed = viewModel();
    auto explorer = make<PostExplorerViewController>();
    explorer->setViewModel(CommunityPostExplorerViewModel::make(
        postResponse, feed->contentService, feed->userService, feed->rateUsService));
    explorer->bind();
    explorer->delegate = std::static_pointer_cast<CommunityViewController>(shared_from_this());
    auto navigation = make<UINavigationController>(explorer);
    navigation->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
    present(navigation, true);
}

void CommunityViewController::restoreTabBar() { restoreTabBarPosition(*this); }
