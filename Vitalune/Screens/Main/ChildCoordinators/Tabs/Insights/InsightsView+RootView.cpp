/*
 * Switches the insights tab between its loading placeholders and its content, and gathers what the
 * user asks for. State flows down: `RootView::configure` sets which placeholder, list and header
 * are visible. Requests flow up: `ContentView` passes the story requests of both lists on to its
 * own subjects, so a listener needs to know just that one view. The choice of a tag leaves through
 * `selectedTopicTagSubject`, where an empty value stands for all stories.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Insights/InsightsView+RootView.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UILayoutGuide.hpp"

namespace InsightsView {

namespace {

using StateCase = InsightsViewModel::ContentState::Case;

// Passes every event of `from` on to `to`, for as long as `bag` lives.
template <class T>
void forward(const Rx::PublishSubject<T>& from, const Rx::PublishSubject<T>& to,
             Rx::DisposeBag& bag) {
    from.asObservable().bind(to.asObserver()).disposed(bag);
}

// Names each subject by hand, so one added to `StoryRequests` needs a line here too, or its events
// stop at the child view.
void forwardRequests(const StoryRequests& from, StoryRequests& to, Rx::DisposeBag& bag) {
    forward(from.openStorySubject, to.openStorySubject, bag);
    forward(from.openHeartRiskTestSubject, to.openHeartRiskTestSubject, bag);
    forward(from.openStressTestSubject, to.openStressTestSubject, bag);
    forward(from.openArticleSubject, to.openArticleSubject, bag);
    forward(from.openCourseSubject, to.openCourseSubject, bag);
}

} // namespace

ContentView::ContentView() : categoryView(make<CategoryView>()), tagView(make<TagView>()) {}

// Made on first use and not in the constructor, because setting the delegate needs
// `shared_from_this`. It starts hidden and is shown by `RootView::configure` with the first
// content.
const std::shared_ptr<ContentView::HeaderView>& ContentView::headerView() {
    if (headerView_) return headerView_;
    headerView_ = make<HeaderView>();
    headerView_->setHidden(true);
    headerView_->delegate = std::static_pointer_cast<ContentView>(shared_from_this());
    return headerView_;
}

// The header's delegate callback, which shares its name with the accessor above; the arguments
// tell them apart.
void ContentView::headerView(HeaderView&, const InstaTag& tag) {
    selectedTopicTagSubject.onNext(tag);
}

// Later subviews lie on top, so the background has to go in first.
void ContentView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    bgImageView->setBackgroundColor(*UIColor::make("#ECF1F4"));
    addSubview(bgImageView);
    addSubview(categoryView);
    addSubview(tagView);
    addSubview(headerView());
}

void ContentView::setup() {
    AppSubView::setup();
    headerView()->makeConstraints(
        [](ConstraintMaker& make) { make.left().top().right().equalToSuperview(); });
    // Both lists fill the same area below the header, so `RootView::configure` has to hide one
    // when it shows the other.
    for (const auto& section : {std::static_pointer_cast<UIView>(categoryView),
                                std::static_pointer_cast<UIView>(tagView)}) {
        section->makeConstraints([this](ConstraintMaker& make) {
            make.top().equalTo(headerView()->bottomAnchor());
            make.left().right().bottom().equalToSuperview();
        });
    }
    bgImageView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    forwardRequests(*categoryView, *this, disposeBag);
    forwardRequests(*tagView, *this, disposeBag);
    const auto weak =
        std::weak_ptr<ContentView>(std::static_pointer_cast<ContentView>(shared_from_this()));
    // Sends the empty tag to ask for all stories, then moves the header to its first tag to match.
    // The capture is weak because this view owns both the button and the bag.
    tap(tagView->emptyView->openAllTagsButton)
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            self->selectedTopicTagSubject.onNext(std::nullopt);
            self->headerView()->selectFirstTag();
        })
        .disposed(disposeBag);
}

RootView::RootView() : RootView(CGRect::zero()) {}

RootView::RootView(const CGRect& frame)
    : AppSubView(frame), contentView(make<ContentView>()),
      headerPlaceholderView(make<HeaderPlaceholderView>()),
      categoryPlaceholderView(make<CategoryPlaceholderView>()),
      tagPlaceholderView(make<TagPlaceholderView>()) {}

void RootView::setupViews() {
    setBackgroundColor(UIColor::whiteColor());
    // Content stays hidden until the first list arrives. The placeholders are added above it, so
    // fading them out uncovers it.
    contentView->setHidden(true);
    addSubview(contentView);
    addSubview(headerPlaceholderView);
    addSubview(categoryPlaceholderView);
    addSubview(tagPlaceholderView);
}

void RootView::setup() {
    AppSubView::setup();
    contentView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor());
        make.left().right().bottom().equalToSuperview();
    });
    // Has no top constraint: the chips sit directly on top of the category placeholder and follow
    // it.
    headerPlaceholderView->makeConstraints([this](ConstraintMaker& make) {
        make.bottom().equalTo(categoryPlaceholderView->topAnchor());
        make.left().right().equalToSuperview();
    });
    for (const auto& placeholder : {std::static_pointer_cast<UIView>(categoryPlaceholderView),
                                    std::static_pointer_cast<UIView>(tagPlaceholderView)}) {
        placeholder->makeConstraints([this](ConstraintMaker& make) {
            // The 48 points leave a strip for the header, so the real one can stay in view while
            // another tag loads.
            make.top().equalTo(safeAreaLayoutGuide()->topAnchor()).offset(48);
            make.left().right().bottom().equalToSuperview();
        });
    }
}

// Runs again for later category lists, not just the first. The header placeholder is then already
// out of the hierarchy, and removing it twice does nothing, so a repeat merely fades the category
// placeholder. The completion holds the header weakly, as the view may be gone before the fade
// ends.
void RootView::hideFirstLoadPlaceholders() {
    const auto weakHeader = std::weak_ptr<HeaderPlaceholderView>(headerPlaceholderView);
    UIView::animate(
        fadeDuration,
        [this] {
            categoryPlaceholderView->setAlpha(0);
            headerPlaceholderView->setAlpha(0);
        },
        [weakHeader](bool) {
            if (const auto header = weakHeader.lock()) header->removeFromSuperview();
        });
}

// Loading states leave the visibility of `contentView` and its header alone: both stay hidden
// during the first load and stay visible during later ones.
void RootView::configure(const InsightsViewModel::ContentState& state) {
    const auto& content = *contentView;
    switch (state.kind()) {
    case StateCase::categoryLoading:
    case StateCase::tagLoading: {
        contentView->isLoading = true;
        content.categoryView->setHidden(true);
        content.tagView->setHidden(true);
        const bool tag = state.kind() == StateCase::tagLoading;
        // Set without animation, so that exactly one of the two list placeholders covers the area
        // at once.
        tagPlaceholderView->setAlpha(tag ? 1 : 0);
        categoryPlaceholderView->setAlpha(tag ? 0 : 1);
        return;
    }
    case StateCase::categories: {
        contentView->setHidden(false);
        // The tag placeholder is not touched in this case, which relies on `categoryLoading`
        // having set its alpha to 0.
        hideFirstLoadPlaceholders();
        contentView->isLoading = false;
        contentView->headerView()->setHidden(false);
        // The rows are replaced before the list is shown, so the previous ones do not flash up.
        content.categoryView->update(state.categoryRows());
        content.categoryView->setHidden(false);
        content.tagView->setHidden(true);
        return;
    }
    case StateCase::tag:
        contentView->setHidden(false);
        UIView::animate(fadeDuration, [this] { tagPlaceholderView->setAlpha(0); });
        // A tag list can end the first load too, when there is nothing else to show.
        if (categoryPlaceholderView->alpha() > 0) hideFirstLoadPlaceholders();
        contentView->isLoading = false;
        contentView->headerView()->setHidden(false);
        // Also decides between the grid and the empty view inside `tagView`; the wording set next
        // is visible just when the list is empty.
        content.tagView->configure(state.tagStories());
        // With no tag at all there is no story to show all of: the empty list says so, and its
        // button asks for the catalogue again.
        content.tagView->emptyView->showNoStories(contentView->headerView()->chips().empty());
        content.tagView->setHidden(false);
        content.categoryView->setHidden(true);
        return;
    }
}

} // namespace InsightsView
