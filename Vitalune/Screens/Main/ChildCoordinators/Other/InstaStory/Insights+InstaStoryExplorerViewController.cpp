/*
 * Feeds the stories into the cube pager and connects the view's events to the presenter, the
 * browser and the share flow. viewDidLoad() does all the wiring, and from then on the screen
 * reacts to subjects and delegate calls. Whatever interrupts a story comes back through resume(),
 * which resets the swipe state of the content. The edited favourites live in the content view: a
 * course page can replace them, and close() reports them. The status bar is light over the stories
 * and dark for the screens opened from them and after closing.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/Insights+InstaStoryExplorerViewController.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/ChildViews/Card/Insights+InstaStoryExplorer+Content+Card.hpp"
#include "Vitalune/Services/Analytics/AnalyticsEvent.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "Rx/Foundation+Rx.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIApplication.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIControl+Rx.hpp"

#include <algorithm>

namespace InsightsViewController {

using InsightsView::InstaStoryExplorerParts::CardView;
using InsightsView::InstaStoryExplorerParts::ContentView;
using SwipeAction = InstaStory::Item::Slide::SwipeAction;

namespace {

// Does nothing when there is no shared application object.
void setStatusBar(UIStatusBarStyle style) {
    if (const auto application = UIApplication::shared()) application->setStatusBarStyle(style);
}

} // namespace

InstaStoryExplorerViewController::InstaStoryExplorerViewController(
    std::vector<InstaStory::Item> items, std::optional<std::size_t> startIndex,
    std::vector<std::string> favoriteIds,
    Rx::Observable<std::vector<Foundation::URL>> videoPrefetchedSubject,
    Rx::Observable<std::monostate> childScreenDisappearedSubject)
    : stories(std::move(items)), index(startIndex), favorites(std::move(favoriteIds)),
      videoPrefetchedSubject_(std::move(videoPrefetchedSubject)),
      childScreenDisappearedSubject_(std::move(childScreenDisappearedSubject)) {
    setViewModel(Foundation::makeShared<AppViewModel>());
    // With this style the presenter's view stays in place underneath, so it shows through as the
    // backdrop fades.
    setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
}

// Needs a shared owner, so it is called from viewDidLoad() onwards and not from the constructor.
std::weak_ptr<InstaStoryExplorerViewController> InstaStoryExplorerViewController::weakScreen() {
    return std::static_pointer_cast<InstaStoryExplorerViewController>(shared_from_this());
}

std::shared_ptr<ContentView> InstaStoryExplorerViewController::contentView() {
    return rootView()->contentView;
}

void InstaStoryExplorerViewController::viewDidLoad() {
    AppViewController::viewDidLoad();
    const auto content = contentView();
    // The content gets a working copy. The screen's own favorites are const and remain the list it
    // was opened with.
    content->favorites = favorites;
    std::vector<std::shared_ptr<UIView>> pages;
    // Each card goes into both lists in story order, so one index means the same story in stories,
    // items and pages.
    for (const auto& story : stories) {
        auto card = ::make<CardView>(story, videoPrefetchedSubject_);
        content->items.push_back(card);
        pages.push_back(card);
    }
    // The cube takes an int; a missing index is passed on as missing rather than turned into 0.
    std::optional<int> start;
    if (index) start = static_cast<int>(*index);
    content->cubeView->setup(pages, start);
    content->bindCube();

    const auto weak = weakScreen();
    rootView()
        ->closeSubject
        .subscribe([weak](const std::string&) {
            if (const auto self = weak.lock()) self->close();
        })
        .disposed(disposeBag);
    content->openedStoryIndexSubject
        .subscribe([weak](const int& opened) {
            const auto self = weak.lock();
            if (!self) return;
            // With three stories the valid indexes are 0 to 2, and -1 or 3 hides the whole view
            // instead. The negative test must come before the cast, which would turn -1 into a
            // huge number. An empty list makes every index invalid.
            if (opened < 0 || static_cast<std::size_t>(opened) >= self->stories.size()) {
                self->rootView()->setHidden(true);
                return;
            }
            if (const auto owner = self->delegate.lock())
                owner->storyExplorerDidOpen(self->stories[static_cast<std::size_t>(opened)]);
        })
        .disposed(disposeBag);
    tap(content->toolbarView->shareButton)
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            // Read at the time of the tap, so the sheet gets the content of the story then
            // showing.
            const auto [url, image] = self->contentView()->currentShareContent();
            self->presentShareSheet(url, image);
        })
        .disposed(disposeBag);
    tap(content->toolbarView->sourceButton)
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            const auto card = self->contentView()->currentCard();
            // Without a current card there is no link, and openSource() then simply resumes.
            self->openSource(card ? card->sourceUrl : std::nullopt);
        })
        .disposed(disposeBag);
    content->learnMoreButtonTapped
        .subscribe([weak](const SwipeAction& action) {
            if (const auto self = weak.lock()) self->learnMore(action);
        })
        .disposed(disposeBag);
    childScreenDisappearedSubject_
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            // learnMore() left the status bar dark for the child screen, so it is set back to
            // light along with the resume.
            self->resume();
            setStatusBar(UIStatusBarStyle::lightContent);
        })
        .disposed(disposeBag);
    Rx::notification(Foundation::NotificationCenter::defaultCenter(),
                     UIApplicationLifecycle::willEnterForegroundNotification)
        .subscribe([weak](const Foundation::Notification&) {
            const auto self = weak.lock();
            if (!self) return;
            // An alert left open in the background, the share action sheet among them, is closed
            // on return. Other presented screens, such as the browser, are not alerts and stay.
            if (const auto alert =
                    std::dynamic_pointer_cast<UIAlertController>(self->presentedViewController()))
                alert->dismiss(true);
        })
        .disposed(disposeBag);
}

void InstaStoryExplorerViewController::viewWillAppear(bool animated) {
    AppViewController::viewWillAppear(animated);
    setStatusBar(UIStatusBarStyle::lightContent);
}

// Hands a dark status bar back to whatever shows next.
void InstaStoryExplorerViewController::viewWillDisappear(bool animated) {
    AppViewController::viewWillDisappear(animated);
    setStatusBar(UIStatusBarStyle::darkContent);
}

// The common way back to the story after a share, a source page, a course or another child screen.
void InstaStoryExplorerViewController::resume() {
    contentView()->resetSwipeState();
}

// Runs for every close request; the reason sent with it is not used. The presenter hears of the
// closing before the dismissal starts.
void InstaStoryExplorerViewController::close() {
    setStatusBar(UIStatusBarStyle::darkContent);
    const auto content = contentView();
    if (const auto owner = delegate.lock()) {
        // Sorting a copy leaves the content's own list in its order.
        auto sorted = content->favorites;
        std::sort(sorted.begin(), sorted.end());
        owner->storyExplorerDidClose(sorted);
    }
    // The cards go back to their first slides while their cells still exist.
    content->resetCards();
    // No animation is needed, since the drag or scroll has already taken the stories off the
    // screen.
    dismiss(false);
}

// Opens the page of a story, or resumes the story when there is nothing to open. Tracking comes
// after both checks, so only pages that really open are counted.
void InstaStoryExplorerViewController::openSource(const std::optional<Foundation::URL>& url) {
    if (!url) {
        resume();
        return;
    }
    // Only web pages open in the browser; any other link counts as none.
    const auto scheme = url->scheme();
    // SFSafariViewController accepts only http and https addresses and raises an exception for
    // others, so this test must stay ahead of its construction.
    if (scheme != "http" && scheme != "https") {
        Foundation::print("Story source is not a web page: " + url->absoluteString());
        resume();
        return;
    }
    AnalyticsService::shared()->track(
        AnalyticsEvent::insights(AnalyticsInsightsEvent::sourceButtonTapped()));
    auto browser = Foundation::makeShared<SFSafariViewController>(
        *url, SFSafariViewController::Configuration{.barCollapsingEnabled = false,
                                                    .entersReaderIfAvailable = false});
    browser->setPreferredBarTintColor(UIColor::named("darkNavyBlue"));
    browser->setPreferredControlTintColor(UIColor::whiteColor());
    browser->setDismissButtonStyle(SFSafariViewController::DismissButtonStyle::close);
    const auto self =
        std::static_pointer_cast<InstaStoryExplorerViewController>(shared_from_this());
    // The browser can be left in two ways: its close button reports to the Safari delegate, a
    // swipe down on the sheet to the presentation delegate. Both must be set, or one of the ways
    // would leave the story paused.
    browser->setDelegate(std::static_pointer_cast<SFSafariViewControllerDelegate>(self));
    browser->presentationController()->setDelegate(
        std::static_pointer_cast<UIAdaptivePresentationControllerDelegate>(self));
    present(browser, true);
}

// Routes the action to the presenter, if it still exists. The test screens also get this screen,
// to present from.
void InstaStoryExplorerViewController::learnMore(const SwipeAction& action) {
    const auto owner = delegate.lock();
    const auto self = std::static_pointer_cast<UIViewController>(shared_from_this());
    switch (action.kind()) {
    case SwipeAction::Case::openCourse:
        if (owner) owner->storyExplorerOpenCourse(action.id());
        break;
    case SwipeAction::Case::openLesson:
        // A lesson opens through its course, so the course id is sent and not the id of the
        // lesson.
        if (owner) owner->storyExplorerOpenCourse(action.courseID());
        break;
    case SwipeAction::Case::openASCVD:
        if (owner) owner->storyExplorerOpenHeartRiskTest(self);
        break;
    case SwipeAction::Case::openStressTest:
        if (owner) owner->storyExplorerOpenStressTest(self);
        break;
    case SwipeAction::Case::openCommunityPost:
    case SwipeAction::Case::unknown:
        // With neither link nor picture, the share sheet falls back to the store link and the
        // logo. The return skips the dark status bar below, because the stories stay visible
        // behind the sheet.
        presentShareSheet(std::nullopt, nullptr);
        return;
    }
    setStatusBar(UIStatusBarStyle::darkContent);
}

void InstaStoryExplorerViewController::presentationControllerDidDismiss(UIPresentationController&) {
    resume();
}

void InstaStoryExplorerViewController::safariViewControllerDidFinish(SFSafariViewController&) {
    resume();
}

// The list from the course page replaces the working copy, so a later close() reports these edits
// too. The presenter also hears of them right away.
void InstaStoryExplorerViewController::courseViewControllerDidClose(
    const std::vector<std::string>& edited) {
    setStatusBar(UIStatusBarStyle::lightContent);
    resume();
    contentView()->favorites = edited;
    if (const auto owner = delegate.lock()) owner->storyExplorerDidUpdate(edited);
}

// Passed straight on; the story is not resumed here, since that happens when the course page
// closes.
void InstaStoryExplorerViewController::courseViewControllerDidCompleteLesson() {
    if (const auto owner = delegate.lock()) owner->storyExplorerDidCompleteLesson();
}

} // namespace InsightsViewController
