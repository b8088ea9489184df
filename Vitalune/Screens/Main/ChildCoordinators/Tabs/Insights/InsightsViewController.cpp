/*
 * Joins the root view's streams to the view model and back: a chip choice becomes selectTag, and
 * each ContentState the model publishes goes to the root view's configure. Taps on stories,
 * articles and courses open screens from here, while the heart-risk and stress tests are passed to
 * the model as requests that carry a controller to present from. The state shared with the opened
 * screens is the list of favourite ids: each gets it sorted, and its close callback hands a list
 * back to updateFavorites. bind has to run before the first load is due, or its content reaches no
 * view.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Insights/InsightsViewController.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/InsightsInfo/Dashboard+InsightsInfoViewController.hpp"
#include "Vitalune/Core/Async.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/UIViewController+Helpers.hpp"
#include "Vitalune/Services/Analytics/AnalyticsEvent.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService.hpp"

#include "Foundation/NotificationCenter.hpp"
#include "Foundation/RandomSource.hpp"
#include "Rx/Foundation+Rx.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UINavigationController.hpp"

#include <algorithm>

namespace InsightsViewController {

namespace {

using ContentState = InsightsViewModel::ContentState;

UIColor titleColor() {
    return *UIColor::make("#293F53");
}

// Milliseconds before the first load: uniform in 800 ... 1200.
double firstLoadDelay() {
    // The bound 401 is exclusive, which is what lets 1200 come up. A draw of 150 gives 950, so
    // 0.95 s.
    return static_cast<double>(800 + Foundation::RandomSource::shared()->nextIndex(401)) / 1000.0;
}

} // namespace

RootViewController::RootViewController() {
    titleLabel->setTextColor(titleColor());
    // Falls back to the system font at the same size when the named font can't be made, so the
    // title still gets a font.
    titleLabel->setFont(UIFont::make("SFProDisplay-Bold", 18).value_or(UIFont::systemFont(18)));
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setText(localized("tab_bar_insights"));
}

// Each call builds a new style around the one titleLabel, so a later change to the label shows
// without asking for the style again.
NavigationBarStyle RootViewController::navigationBarStyle() const {
    NavigationBarStyle style;
    style.title = NavigationTitle::view(titleLabel);
    style.backgroundColor = UIColor::clearColor();
    style.foregroundColor = titleColor();
    style.keepsDefaultScrollEdgeAppearance = false;
    return style;
}

// Needs a shared_ptr that already owns the controller, because shared_from_this throws without
// one; the constructor is therefore too early for it. The closures hold the controller weakly, as
// a strong capture would let its own subscriptions keep it alive.
void RootViewController::bind() {
    const auto root = rootView();
    auto& content = *root->contentView;
    const auto model = viewModel();
    const auto weak = std::weak_ptr<RootViewController>(
        std::static_pointer_cast<RootViewController>(shared_from_this()));

    // The first call to headerView() makes the header. The tags are read once, at bind, and not
    // observed here.
    content.headerView()->configure(model->instaContentService->availableTags());

    // Both sources are mapped to an empty value because merge needs one element type and the
    // handler needs only the moment, not the tag or the notification.
    Rx::Observable<std::monostate>::merge(
        {content.selectedTopicTagSubject.asObservable().map(
             [](const std::optional<InstaTag>&) { return std::monostate{}; }),
         Rx::notification(Foundation::NotificationCenter::defaultCenter(),
                          UIApplicationLifecycle::didEnterBackgroundNotification)
             .map([](const Foundation::Notification&) { return std::monostate{}; })})
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) restoreTabBarPosition(*self);
        })
        .disposed(disposeBag);

    // contentSubject replays its current value, so configure runs during this call with the
    // initial categoryLoading, before any load has begun.
    model->contentSubject.asObservable()
        .subscribe([weak](const ContentState& state) {
            if (const auto self = weak.lock()) self->rootView()->configure(state);
        })
        .disposed(disposeBag);
    // Courses asked for inside the story explorer arrive here by way of the model's openCourse.
    // Presenting from presentedViewController() puts the page over the explorer; when nothing is
    // presented the value is null and presentCourse uses this screen.
    model->openCourseFromStory.asObservable()
        .subscribe([weak](const InsightsView::CoursePage& page) {
            if (const auto self = weak.lock())
                self->presentCourse(page, self->presentedViewController());
        })
        .disposed(disposeBag);
    content.selectedTopicTagSubject.asObservable()
        .subscribe([weak](const std::optional<InstaTag>& tag) {
            const auto self = weak.lock();
            if (!self) return;
            // With no tag the event carries allId, while selectTag gets the empty value and
            // resolves it to the first available tag itself.
            AnalyticsService::shared()->track(AnalyticsEvent::insights(
                AnalyticsInsightsEvent::topicSelected(tag ? tag->id : InstaTag::allId)));
            self->viewModel()->selectTag(tag);
        })
        .disposed(disposeBag);
    content.openStorySubject.asObservable()
        .subscribe([weak](const std::pair<int, std::vector<InstaStory>>& opened) {
            if (const auto self = weak.lock()) self->openStory(opened.first, opened.second);
        })
        .disposed(disposeBag);
    // A tap in the tab's own content names this screen as the presenter; the same request from the
    // explorer names the controller the explorer passes.
    content.openHeartRiskTestSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock())
                self->viewModel()->highRiskTestScreenRequest.onNext(self);
        })
        .disposed(disposeBag);
    content.openStressTestSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock())
                self->viewModel()->stressTestScreenRequest.onNext(self);
        })
        .disposed(disposeBag);
    content.openArticleSubject.asObservable()
        .subscribe([weak](const std::string& id) {
            if (const auto self = weak.lock()) self->openArticle(id);
        })
        .disposed(disposeBag);
    content.openCourseSubject.asObservable()
        .subscribe([weak](const std::string& id) {
            const auto self = weak.lock();
            if (!self) return;
            const auto& courses = self->viewModel()->instaContentService->courses;
            // The first course with the id wins and an unknown id opens nothing. The null
            // presenter makes this screen present the page, without the detour through
            // openCourseFromStory.
            const auto course = std::find_if(courses.begin(), courses.end(),
                                             [&](const Course& c) { return c.id == id; });
            if (course == courses.end()) return;
            self->presentCourse({*course, CGRect{}, nullptr}, nullptr);
        })
        .disposed(disposeBag);
}

void RootViewController::viewWillAppear(bool animated) {
    AppViewController::viewWillAppear(animated);
    const auto model = viewModel();
    // Rereads the favourites from the store on every return to the screen while they are the
    // content in force. Content of another tag is left as it is.
    if (model && model->isFavoritesTabActive())
        model->contentSubject.onNext(
            ContentState::tag(model->instaContentService->favoriteStories()));
}

void RootViewController::viewDidAppear(bool animated) {
    AppViewController::viewDidAppear(animated);
    // This method runs on each appearance, so the flag keeps the delayed load to the first one.
    // Until it fires, the view shows the model's initial loading state.
    if (didFirstAppear_) return;
    didFirstAppear_ = true;
    const auto weak = std::weak_ptr<RootViewController>(
        std::static_pointer_cast<RootViewController>(shared_from_this()));
    Async::main(firstLoadDelay(), [weak] {
        if (const auto self = weak.lock()) self->viewModel()->selectTag(std::nullopt);
    });
}

// Sorts a copy, so the store's own order is untouched. The order matters because updateFavorites
// compares against sorted ids: a list handed out here and returned unchanged counts as no change
// and isn't saved.
std::vector<std::string> RootViewController::sortedFavorites() const {
    auto favorites = viewModel()->instaContentService->favoriteStoryIds();
    std::sort(favorites.begin(), favorites.end());
    return favorites;
}

// Translates a position in the mixed list into one in the list of stories alone. For [article,
// story A, story B] and position 2, the tapped item is B, kept is [A, B] and the explorer starts
// at 1.
void RootViewController::openStory(int position, const std::vector<InstaStory>& stories) {
    if (position < 0 || static_cast<std::size_t>(position) >= stories.size()) return;
    const auto& tapped = stories[static_cast<std::size_t>(position)].item;
    std::vector<InstaStory::Item> kept;
    for (const auto& story : stories)
        if (story.item.actionKind() == InstaStory::Item::ActionKind::story)
            kept.push_back(story.item);
    const auto found = std::find_if(kept.begin(), kept.end(), [&](const InstaStory::Item& item) {
        return item.id == tapped.id;
    });
    // An item of another kind was never put in kept, so its id isn't found and nothing opens. With
    // a repeated id the first match is the start.
    if (found == kept.end()) return;
    // Computed before kept is moved into the explorer, since the subtraction needs kept's own
    // begin.
    const auto start = static_cast<std::size_t>(found - kept.begin());
    const auto model = viewModel();
    auto explorer = make<InstaStoryExplorerViewController>(
        std::move(kept), start, sortedFavorites(),
        model->instaContentService->videoPrefetchedSubject.asObservable(),
        model->childScreenDisappearedSubject);
    // Delegate and link are set before bind and present, so nothing the explorer does from then on
    // can find them unset.
    explorer->delegate = std::static_pointer_cast<RootViewController>(shared_from_this());
    explorer->appStoreLink = model->appStoreLink;
    explorer->bind();
    present(explorer, false);
}

void RootViewController::presentCourse(const InsightsView::CoursePage& page,
                                       std::shared_ptr<UIViewController> presenter) {
    if (!presenter) presenter = std::static_pointer_cast<UIViewController>(shared_from_this());
    auto coursePage =
        make<CourseViewController>(viewModel()->courseService, page, sortedFavorites());
    // Results of the course page go to whichever controller presents it, provided that it
    // implements the delegate interface. This screen does, so its own courseViewController
    // callbacks serve pages it presents itself; for another kind of presenter the delegate is left
    // alone.
    if (const auto delegate = std::dynamic_pointer_cast<CourseViewControllerDelegate>(presenter))
        coursePage->delegate = delegate;
    presenter->present(coursePage, true);
}

void RootViewController::openArticle(const std::string& id) {
    auto sheet = make<DashboardView::InsightsInfoViewController>(id, sortedFavorites());
    sheet->delegate = std::static_pointer_cast<RootViewController>(shared_from_this());
    sheet->bind();
    present(sheet, true);
}

// The favourites go to the store before storyClosed is sent, so a listener that reads them back
// sees the result of the save. courseViewControllerDidClose keeps the same order.
void RootViewController::storyExplorerDidClose(const std::vector<std::string>& favorites) {
    viewModel()->updateFavorites(favorites);
    viewModel()->storyClosed.onNext({});
}

// The subscription made in the model's own bind answers this by prefetching the item's images and
// videos.
void RootViewController::storyExplorerDidOpen(const InstaStory::Item& story) {
    viewModel()->requestDownloadStory.onNext(story);
}

// The model looks the course up and publishes it on openCourseFromStory, which leads back to the
// subscription in bind that presents the page.
void RootViewController::storyExplorerOpenCourse(const std::string& id) {
    viewModel()->openCourse(id);
}

// Runs while the explorer is still open. If the list hasn't changed again by the time it closes,
// the update made then returns early.
void RootViewController::storyExplorerDidUpdate(const std::vector<std::string>& favorites) {
    viewModel()->updateFavorites(favorites);
}

void RootViewController::storyExplorerDidCompleteLesson() {
    viewModel()->courseLessonCompleted.onNext({});
}

// Passes on the controller it was given instead of this screen, so the test can be presented over
// the explorer.
void RootViewController::storyExplorerOpenHeartRiskTest(
    const std::shared_ptr<UIViewController>& from) {
    viewModel()->highRiskTestScreenRequest.onNext(from);
}

void RootViewController::storyExplorerOpenStressTest(
    const std::shared_ptr<UIViewController>& from) {
    viewModel()->stressTestScreenRequest.onNext(from);
}

void RootViewController::courseViewControllerDidClose(const std::vector<std::string>& favorites) {
    viewModel()->updateFavorites(favorites);
    viewModel()->courseClosed.onNext({});
}

void RootViewController::courseViewControllerDidCompleteLesson() {
    viewModel()->courseLessonCompleted.onNext({});
}

// Only the favourites matter here; unlike the explorer and the course page, the sheet has no
// closed event in the model.
void RootViewController::insightsInfoDidClose(const std::vector<std::string>& favorites) {
    viewModel()->updateFavorites(favorites);
}

} // namespace InsightsViewController
