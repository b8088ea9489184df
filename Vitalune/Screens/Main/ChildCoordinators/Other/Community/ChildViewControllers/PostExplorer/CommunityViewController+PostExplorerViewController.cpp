/*
 * Connects the explorer's model to its root view and handles leaving the screen. bind() carries
 * lists from the model to the view, and comments, likes, order changes and paging requests from
 * the view to the model. Hiding the post and removing a comment pass through a confirmation sheet
 * first. close() and hidePost() both report the post to the feed and dismiss, and they share
 * `closed_`, so only the first of them takes effect.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViewControllers/PostExplorer/CommunityViewController+PostExplorerViewController.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"
#include "Vitalune/Models/RemoteConfig/RateUsConfigSettings.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/Community+Style.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/CommunityViewModel.hpp"
#include "Vitalune/Services/RateUs/RateUsService.hpp"

#include "Rx/Operators/Combining.hpp"
#include "UIKit/UIAlertAction.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UITextInput.hpp"

namespace {

using Trigger = RateUsConfigSettings::CodingKeys;
using Items = CommunityPostExplorerViewModel::Items;

// Builds a new item on each call, because the left and right sides of the bar each need their own.
std::shared_ptr<AppBarButtonItem> closeItem() {
    return Foundation::makeShared<AppBarButtonItem>(UIImage::named("Community/Post/ico_close"),
                                                    std::nullopt);
}

} // namespace

using PostExplorerViewController = CommunityViewController::PostExplorerViewController;

// The left item is an invisible twin of the close button, with the same image, so the title sits
// between two matching items. The title starts hidden and is revealed by scrolling, once bind()
// has connected it.
PostExplorerViewController::PostExplorerViewController()
    : hiddenCloseNavButton(closeItem()), closeNavButton(closeItem()) {
    titleLabel->setTextColor(CommunityStyle::hex("#1F242B"));
    titleLabel->setFont(CommunityStyle::font("Poppins-Medium", 16));
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setHidden(true);
    hiddenCloseNavButton->setIsButtonHidden(true);
    hiddenCloseNavButton->button->setHidden(true);
    closeNavButton->button->setAccessibilityIdentifier("post.close");
}

// Asking here covers every way the screen can go away, not just the close button. The model may be
// unset if the screen was never given one, hence the check.
PostExplorerViewController::~PostExplorerViewController() {
    if (const auto& model = viewModel(); model && model->rateUsService)
        (void)model->rateUsService->requestReviewIfNeeded(Trigger::afterCommunityPostClosed);
}

NavigationBarStyle PostExplorerViewController::navigationBarStyle() const {
    NavigationBarStyle style;
    // The bar shows this very label, so later changes to its text and visibility in bind() need no
    // new style.
    style.title = NavigationTitle::view(titleLabel);
    style.backgroundColor = UIColor::whiteColor();
    style.foregroundColor = CommunityStyle::hex("#1F242B");
    return style;
}

LeftBarItem PostExplorerViewController::leftBarItem() const {
    return LeftBarItem::custom(hiddenCloseNavButton);
}

std::shared_ptr<UIBarButtonItem> PostExplorerViewController::rightBarButtonItem() const {
    return closeNavButton;
}

// Uses shared_from_this(), so a shared_ptr must already own the controller; it can't run from the
// constructor. The subscriptions hold the controller weakly, because they live in its own bag and
// a strong capture would keep it from being destroyed.
void PostExplorerViewController::bind() {
    const auto model = viewModel();
    const auto root = rootView();
    const auto weak = std::weak_ptr<PostExplorerViewController>(
        std::static_pointer_cast<PostExplorerViewController>(shared_from_this()));
    if (model->rateUsService) (void)model->rateUsService->requestReviewIfNeeded(Trigger::onPostScreen);
    tap(closeNavButton->button)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->close();
        })
        .disposed(disposeBag);
    // The first list with anything in it, once per subscriber. The relay replays its current
    // value, so a list that is already filled counts straight away.
    const auto firstFilled = model->contentSubject.asObservable()
                                 .filter([](const Items& list) { return !list.empty(); })
                                 .take(1);
    firstFilled
        .subscribe([weak](const Items&) {
            const auto self = weak.lock();
            if (!self) return;
            const auto& post = self->viewModel()->postResponse;
            self->titleLabel->setText(post ? post->_post.title : std::string());
            // A title view is not resized when its text changes, so the label has to take its new
            // size itself.
            self->titleLabel->sizeToFit();
        })
        .disposed(disposeBag);
    // Handles a post without comments: the event carries no list, so the latest one is taken from
    // contentSubject. Two items or more means there are comments, and the event is dropped.
    // Otherwise update() clears the skeleton and the label is shown; a later list with a comment
    // hides it again inside update().
    model->lastPageSubject.asObservable()
        .withLatestFrom(model->contentSubject.asObservable())
        .subscribe([weak](const Items& list) {
            const auto self = weak.lock();
            if (!self || list.size() >= 2) return;
            self->rootView()->update(list);
            self->rootView()->noCommentsLabel->setHidden(false);
        })
        .disposed(disposeBag);
    model->contentSubject.asObservable()
        .skip(1)
        .subscribe([weak](const Items& list) {
            if (const auto self = weak.lock()) self->rootView()->update(list);
        })
        .disposed(disposeBag);
    root->writeCommentView->commentSubmitted()
        .subscribe([weak](const std::string& text) {
            const auto self = weak.lock();
            if (!self) return;
            // New comments are listed directly under the post, so going to the top first brings
            // the added one into view.
            self->rootView()->scrollToTop();
            self->viewModel()->addComment(text);
        })
        .disposed(disposeBag);
    // Nothing is sent until both sides have a value, so the title can't appear before its text is
    // set. firstFilled ends after one list, but its value stays in use for each later scroll
    // change.
    Rx::combineLatest(root->titleHiddenChanged(), firstFilled)
        .subscribe([weak](const std::tuple<bool, Items>& pair) {
            if (const auto self = weak.lock()) self->titleLabel->setHidden(std::get<0>(pair));
        })
        .disposed(disposeBag);
    // Scrolling near the end can send this many times in a row. With pages left, each event asks
    // the model for more; after the last page it only repeats the end-of-list signal.
    root->loadMoreTriggered()
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            const auto& explorer = self->viewModel();
            if (explorer->isCommentsLastPage) explorer->lastPageSubject.onNext({});
            else explorer->fetchComments();
        })
        .disposed(disposeBag);
    // Returns the subscription instead of storing it, so each call below puts its own into the
    // bag. The parameter is generic because the subjects carry different types.
    const auto endEditingOn = [weak](const auto& source) {
        return source.subscribe([weak](const auto&) {
            if (const auto self = weak.lock()) (void)endEditing(*self->view(), true);
        });
    };
    // These are subscribed ahead of the action handlers below, so editing ends before a sheet is
    // presented or the model changes.
    endEditingOn(root->filterChangedSubject.asObservable()).disposed(disposeBag);
    endEditingOn(root->postMoreButtonTapped.asObservable()).disposed(disposeBag);
    endEditingOn(root->postLikeActionButtonTapped.asObservable()).disposed(disposeBag);
    endEditingOn(root->commentMoreButtonTapped.asObservable()).disposed(disposeBag);
    endEditingOn(root->commentLikeActionButtonTapped.asObservable()).disposed(disposeBag);
    root->filterChangedSubject.asObservable()
        .subscribe([weak](const CommunityPostExplorerFilter& filter) {
            if (const auto self = weak.lock()) self->viewModel()->changeFilter(filter);
        })
        .disposed(disposeBag);
    root->postMoreButtonTapped.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->showHidePostSheet();
        })
        .disposed(disposeBag);
    root->postLikeActionButtonTapped.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->viewModel()->togglePostLike();
        })
        .disposed(disposeBag);
    root->commentMoreButtonTapped.asObservable()
        .subscribe([weak](const std::string& id) {
            if (const auto self = weak.lock()) self->showRemoveCommentSheet(id);
        })
        .disposed(disposeBag);
    root->commentLikeActionButtonTapped.asObservable()
        .subscribe([weak](const std::string& id) {
            if (const auto self = weak.lock()) self->viewModel()->toggleCommentLike(id);
        })
        .disposed(disposeBag);
}

void PostExplorerViewController::close() {
    // A second tap while the screen goes would count and send the comments twice.
    if (closed_) return;
    closed_ = true;
    // updatedPostResponse() raises the comments count on every call, so it must be called once per
    // closing. The feed gets the post before the comments are sent; if the feed is gone, that step
    // is skipped and the comments are still sent.
    const auto& model = viewModel();
    if (const auto feed = delegate.lock()) {
        if (const auto updated = model->updatedPostResponse())
            if (const auto feedModel = feed->feedViewModel()) feedModel->updatePost(updated, false);
    }
    model->sendAddedComments();
    dismiss(true);
}

// Differs from close() in two ways: the feed is told to hide the post through the `true` argument,
// and the user's new comments are not sent.
void PostExplorerViewController::hidePost() {
    if (closed_) return;
    closed_ = true;
    if (const auto feed = delegate.lock()) {
        if (const auto updated = viewModel()->updatedPostResponse())
            if (const auto feedModel = feed->feedViewModel()) feedModel->updatePost(updated, true);
    }
    dismiss(true);
}

// Only "Yes" acts; "No" has no handler, so the sheet closes and the screen stays as it was. The
// action holds the controller weakly because the sheet may outlast it.
void PostExplorerViewController::showHidePostSheet() {
    auto sheet = Foundation::makeShared<UIAlertController>("Hide post", "Are you sure?",
                                                           UIAlertControllerStyle::actionSheet);
    const auto weak = std::weak_ptr<PostExplorerViewController>(
        std::static_pointer_cast<PostExplorerViewController>(shared_from_this()));
    sheet->addAction(Foundation::makeShared<UIAlertAction>("Yes", UIAlertActionStyle::destructive,
                                                           [weak](UIAlertAction&) {
                                                               if (const auto self = weak.lock())
                                                                   self->hidePost();
                                                           }));
    sheet->addAction(Foundation::makeShared<UIAlertAction>("No", UIAlertActionStyle::cancel));
    present(sheet, true);
}

void PostExplorerViewController::showRemoveCommentSheet(const std::string& commentID) {
    auto sheet = Foundation::makeShared<UIAlertController>("Remove comment", "Are you sure?",
                                                           UIAlertControllerStyle::actionSheet);
    const auto weak = std::weak_ptr<PostExplorerViewController>(
        std::static_pointer_cast<PostExplorerViewController>(shared_from_this()));
    // commentID is captured by value: the reference is valid only during this call, while the user
    // answers later.
    sheet->addAction(Foundation::makeShared<UIAlertAction>(
        "Yes", UIAlertActionStyle::destructive, [weak, commentID](UIAlertAction&) {
            if (const auto self = weak.lock()) self->viewModel()->removeComment(commentID);
        }));
    sheet->addAction(Foundation::makeShared<UIAlertAction>("No", UIAlertActionStyle::cancel));
    present(sheet, true);
}
