/*
 * Runs a course page around one list of lesson reports, reports_, which show replaces whenever a
 * new list arrives. Lists come from the course service and from snapshotSubject, merged in
 * viewDidLoad, so stored and locally changed progress take the same route to the view. Playing a
 * lesson opens the media player; its dismiss callback turns the closing position into a mark
 * event, whose subscriber computes a new list and publishes it as a snapshot. The list is handed
 * to the service for saving in close, before the delegate is told and the page is dismissed.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Course/Insights+CourseViewController.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/AppWindows.hpp"
#include "Vitalune/Reusable/MediaPlayer/MediaPlayer.hpp"
#include "Vitalune/Reusable/NukeImageView.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/Course/CourseService.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/URL.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIWindow.hpp"

#include <algorithm>

namespace InsightsViewController {

namespace {

using State = InsightsView::CourseView::ActionView::State;

void track(AnalyticsInsightsEvent event) {
    AnalyticsService::shared()->track(AnalyticsEvent::insights(std::move(event)));
}

// Takes the report of `id` out of `reports`, if it is there.
void removeReport(std::vector<LessonReport>& reports, const std::string& id) {
    const auto found =
        std::find_if(reports.begin(), reports.end(), [&](const auto& r) { return r.id == id; });
    if (found != reports.end()) reports.erase(found);
}

bool isZero(const CGRect& rect) {
    return rect == CGRect::zero();
}

} // namespace

CourseViewController::CourseViewController(std::shared_ptr<CourseService> courseService,
                                           InsightsView::CoursePage course,
                                           std::vector<std::string> favorites)
    : courseService_(std::move(courseService)), course_(std::move(course)),
      favorites_(std::move(favorites)) {
    setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
}

CourseViewController::~CourseViewController() = default;

void CourseViewController::viewDidDisappear(bool animated) {
    AppViewController::viewDidDisappear(animated);
    // The page's flow ends with its dismissal (the release follows it).
    if (isBeingDismissed()) track(AnalyticsInsightsEvent::courseClosed(course_.course.id));
}

// shared_from_this needs an owner, which does not exist yet in the constructor, so the page names
// itself as transitioning delegate here. A zero rectangle means there is no card to fly from, and
// the page then keeps the standard transition.
void CourseViewController::didConstruct() {
    AppViewController::didConstruct();
    if (!isZero(course_.rect))
        setTransitioningDelegate(
            std::static_pointer_cast<CourseViewController>(shared_from_this()));
}

std::shared_ptr<UIViewControllerAnimatedTransitioning>
CourseViewController::animationController(const std::shared_ptr<UIViewController>&,
                                          const std::shared_ptr<UIViewController>&,
                                          const std::shared_ptr<UIViewController>&) {
    return Foundation::makeShared<Animator>(true, course_.course, course_.image, course_.rect);
}

std::shared_ptr<UIViewControllerAnimatedTransitioning>
CourseViewController::animationController(const std::shared_ptr<UIViewController>&) {
    return Foundation::makeShared<Animator>(false, course_.course, course_.image, course_.rect);
}

// The played report is removed and a changed copy is added, so a lesson absent from the list is
// inserted rather than lost. With lessons 1, 2 (marked) and 3, leaving 3 at 42 seconds gives 1, 2
// without its mark, and 3 with progress 42 and the mark.
std::vector<LessonReport>
CourseViewController::markLessonAsLastOpened(const LessonReport& report, double progress,
                                             std::vector<LessonReport> reports) {
    removeReport(reports, report.id);
    for (auto& other : reports)
        other.isLastOpened = false;
    auto left = report;
    left.progress = progress;
    left.isViewed = false;
    left.isLastOpened = true;
    reports.push_back(std::move(left));
    sortByLessonOrder(reports);
    return reports;
}

// Candidates run from the later lessons to the earlier ones, each group in list order. For orders
// 1 to 4 with lesson 3 finished they are 4, 1, 2; if 4 is already viewed, 1 is tried next. If
// every candidate is viewed, the loop sets no mark.
std::vector<LessonReport>
CourseViewController::markNextLessonAsLastOpened(const LessonReport& report,
                                                 std::vector<LessonReport> reports) {
    removeReport(reports, report.id);
    // Ids are collected rather than iterators or pointers, since the push_back below may
    // reallocate the vector.
    std::vector<std::string> candidates;
    for (const auto& other : reports)
        if (other.lesson.order > report.lesson.order) candidates.push_back(other.id);
    for (const auto& other : reports)
        if (other.lesson.order < report.lesson.order) candidates.push_back(other.id);
    auto finished = report;
    finished.isViewed = true;
    finished.isLastOpened = false;
    reports.push_back(std::move(finished));
    for (const auto& id : candidates) {
        // The search succeeds for each id: all were taken from this list, which has since gained
        // one report and lost none, so next can be dereferenced without a check.
        const auto next =
            std::find_if(reports.begin(), reports.end(), [&](const auto& r) { return r.id == id; });
        if (next->isViewed) continue;
        next->isLastOpened = true;
        break;
    }
    sortByLessonOrder(reports);
    return reports;
}

void CourseViewController::viewDidLoad() {
    AppViewController::viewDidLoad();
    const auto view = rootView();
    // Opened from a card, the page gets its header picture from the animator instead, so loading
    // here is limited to the zero rectangle.
    if (isZero(course_.rect) && course_.course._thumbnail_url)
        if (const auto url = Foundation::URL::make(*course_.course._thumbnail_url))
            view->headerView->imageView->setImage(*url);

    // The subscriptions sit in the page's own disposeBag, so the closures hold the page weakly; a
    // strong capture would keep it alive through itself.
    std::weak_ptr<CourseViewController> weak =
        std::static_pointer_cast<CourseViewController>(shared_from_this());
    Rx::Observable<std::vector<LessonReport>>::merge(
        {courseService_->lessonReports(course_.course), snapshotSubject.asObservable()})
        .subscribe([weak](const std::vector<LessonReport>& reports) {
            if (const auto self = weak.lock()) self->show(reports);
        })
        .disposed(disposeBag);
    markLessonAsLastOpenedSubject.asObservable()
        .subscribe([weak](const std::pair<LessonReport, double>& left) {
            const auto self = weak.lock();
            if (!self) return;
            self->snapshotSubject.onNext(
                markLessonAsLastOpened(left.first, left.second, self->reports_));
        })
        .disposed(disposeBag);
    markNextLessonAsLastOpenedSubject.asObservable()
        .subscribe([weak](const std::pair<LessonReport, double>& finished) {
            const auto self = weak.lock();
            if (!self) return;
            self->snapshotSubject.onNext(
                markNextLessonAsLastOpened(finished.first, self->reports_));
        })
        .disposed(disposeBag);
    view->lessonView->itemTappedSubject.asObservable()
        .subscribe([weak](const LessonReport& report) {
            const auto self = weak.lock();
            if (!self) return;
            track(AnalyticsInsightsEvent::courseLessonStarted(report.lesson.id));
            self->playLesson(report);
        })
        .disposed(disposeBag);
    view->actionView->stateTapped()
        .subscribe([weak](const State& state) {
            if (const auto self = weak.lock()) self->play(state);
        })
        .disposed(disposeBag);
    tap(view->closeButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->close();
        })
        .disposed(disposeBag);
}

// reports_ changes at once, so play and the mark subscribers work on the new list straight away,
// while the view is configured later on the main queue from a captured copy. While the view's
// courseId is empty, the favourites given at construction are used.
void CourseViewController::show(std::vector<LessonReport> reports) {
    reports_ = std::move(reports);
    std::weak_ptr<CourseViewController> weak =
        std::static_pointer_cast<CourseViewController>(shared_from_this());
    Foundation::DispatchQueue::main().async([weak, shown = reports_] {
        const auto self = weak.lock();
        if (!self) return;
        // The view's own favourites, so a toggle made before a lesson played survives the update.
        const auto view = self->rootView();
        view->configure(self->course_.course, shown,
                        view->courseId.empty() ? self->favorites_ : view->favorites);
    });
}

void CourseViewController::play(State state) {
    std::optional<LessonReport> chosen;
    switch (state) {
    case State::start:
        if (!reports_.empty()) chosen = reports_.front();
        break;
    case State::resume: {
        const auto found = std::find_if(reports_.begin(), reports_.end(),
                                        [](const auto& r) { return r.isLastOpened; });
        if (found != reports_.end()) chosen = *found;
        break;
    }
    case State::replay: {
        auto reset = reports_;
        for (auto& report : reset) {
            report.progress = 0;
            report.isViewed = false;
            report.isLastOpened = false;
        }
        if (reset.empty()) break;
        sortByLessonOrder(reset);
        chosen = reset.front();
        // Published before the player opens, so a position reported at its close is applied to the
        // cleared list and not to the old one.
        snapshotSubject.onNext(reset);
        break;
    }
    }
    if (!chosen) return;
    track(AnalyticsInsightsEvent::courseLessonPlayButtonTapped(
        chosen->lesson.id, InsightsView::CourseView::ActionView::text(state)));
    playLesson(*chosen);
}

// A lesson without a usable video URL, or an app without a player window, is skipped silently. The
// scheme check matters because a plain relative string can parse as a URL without saying how to
// reach the media.
void CourseViewController::playLesson(const LessonReport& report) {
    if (!report.lesson._video_url) return;
    const auto url = Foundation::URL::make(*report.lesson._video_url);
    if (!url || !url->scheme()) return;
    const auto windows = AppWindows::ofApplication();
    const auto window = windows ? windows->mediaPlayerWindow() : nullptr;
    if (!window) return;
    const auto player = make<MediaPlayer>(*url, static_cast<float>(report.progress),
                                          UIStatusBarStyle::lightContent, nullptr);
    std::weak_ptr<CourseViewController> weak =
        std::static_pointer_cast<CourseViewController>(shared_from_this());
    // The callback keeps its own copy of the report, so the closing position goes to the lesson
    // that was started, whatever the list holds by then.
    player->dismissCallback = [weak, report](std::optional<float> duration,
                                             std::optional<float> currentTime, bool itemFailed) {
        if (const auto self = weak.lock())
            self->lessonPlayerDidClose(duration, currentTime, itemFailed, report);
    };
    player->present(window);
}

void CourseViewController::lessonPlayerDidClose(std::optional<float> duration,
                                                std::optional<float> currentTime,
                                                bool itemFailed, const LessonReport& report) {
    if (!duration || !currentTime) {
        // Media that could not be read leaves the lesson's progress and resume mark as they were.
        if (!itemFailed) markLessonAsLastOpenedSubject.onNext({report, 0.0});
        track(AnalyticsInsightsEvent::courseLessonEnded(report.lesson.id, 0, 0, false));
        return;
    }
    // A lesson counts as ended when the position reaches the duration: 300 of 300 gives 1.0, while
    // 299 of 300 gives about 0.997 and is recorded as left at 299. If both values are zero the
    // quotient is NaN, the comparison fails and the lesson counts as left.
    const bool ended = *currentTime / *duration >= 1.0f;
    track(AnalyticsInsightsEvent::courseLessonEnded(report.lesson.id, *duration, *currentTime,
                                                    ended));
    if (!ended) {
        markLessonAsLastOpenedSubject.onNext({report, static_cast<double>(*currentTime)});
        return;
    }
    if (const auto owner = delegate.lock()) owner->courseViewControllerDidCompleteLesson();
    markNextLessonAsLastOpenedSubject.onNext({report, static_cast<double>(*currentTime)});
}

// A page closed before a list arrived holds an empty reports_ and saves nothing, so stored
// progress is not replaced by an empty list. The delegate is told before the dismissal begins.
void CourseViewController::close() {
    // A second tap while the page fades out closes nothing more: one close a dismissal.
    if (isBeingDismissed()) return;
    auto favorites = rootView()->favorites;
    std::sort(favorites.begin(), favorites.end());
    // A failed save is logged; the course shows the progress stored when it opens again.
    if (!reports_.empty()) (void)courseService_->saveLessonReports(reports_);
    if (const auto owner = delegate.lock()) owner->courseViewControllerDidClose(favorites);
    dismiss(true);
}

} // namespace InsightsViewController
