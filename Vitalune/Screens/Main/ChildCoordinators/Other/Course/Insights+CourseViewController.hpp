#pragma once
// The course page: one course full screen with the user's lesson progress. It loads the reports
// from the course service, plays a lesson in the media player from its stored position, records
// where it was left (or that it was watched, choosing the next lesson to resume), and on its
// close button stores the reports and hands the favourites back to its delegate. A lesson whose
// media cannot be read changes nothing in the list. Reports are found by lesson id, so a stored
// list that misses a lesson or lessons whose orders have gaps change only the lesson played.
// Main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Course/Insights+CourseView.hpp"

#include "CoreGraphics/CGGeometry.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIViewControllerTransitioning.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CourseService;
class NukeImageView;
class UIImage;

namespace InsightsView {

// What opens a course page: the course, and the card it grows from (the zero rectangle and no
// image when it is not opened from a card).
struct CoursePage {
    Course course;
    CGRect rect;
    std::shared_ptr<UIImage> image;
};

} // namespace InsightsView

class CourseViewControllerDelegate {
public:
    virtual ~CourseViewControllerDelegate() = default;
    // Once, at the close button: the view's favourites, sorted ascending.
    virtual void courseViewControllerDidClose(const std::vector<std::string>& favorites) = 0;
    // A lesson was played to its end.
    virtual void courseViewControllerDidCompleteLesson() {}
};

namespace InsightsViewController {

class CourseViewController : public AppViewController<InsightsView::CourseView, AppViewModel>,
                             public UIViewControllerTransitioningDelegate {
public:
    // The card's picture flying into the header as the page fades in (and back out to the card
    // as it closes): one key frame over the first 0.21 s of 0.35 s. One animator a transition.
    class Animator : public UIViewControllerAnimatedTransitioning,
                     public std::enable_shared_from_this<Animator> {
    public:
        static constexpr double duration = 0.35;
        Animator(bool isPresenting, Course item, std::shared_ptr<UIImage> sourceImage,
                 CGRect sourceImageViewFrame);
        [[nodiscard]] Foundation::TimeInterval transitionDuration(
            const std::shared_ptr<UIViewControllerContextTransitioning>& context) override;
        void animateTransition(
            const std::shared_ptr<UIViewControllerContextTransitioning>& context) override;

        const bool isPresenting;
        const Course item;
        const std::shared_ptr<UIImage> sourceImage;
        // Used unchanged in the container view and in the view of the screen under the page.
        const CGRect sourceImageViewFrame;
        // The flying picture.
        const std::shared_ptr<NukeImageView> viewImageView;

    private:
        void present(const std::shared_ptr<UIViewControllerContextTransitioning>& context);
        void dismiss(const std::shared_ptr<UIViewControllerContextTransitioning>& context);
    };

    CourseViewController(std::shared_ptr<CourseService> courseService,
                         InsightsView::CoursePage course, std::vector<std::string> favorites);
    ~CourseViewController() override;

    std::weak_ptr<CourseViewControllerDelegate> delegate;

    // The list in force: the latest list the page loaded or made.
    [[nodiscard]] const std::vector<LessonReport>& reports() const { return reports_; }

    // The page's list changes, by lesson id, sorted by lesson order. A lesson left at
    // `progress` seconds becomes the one to resume (and counts as not watched); every other loses
    // its resume mark.
    [[nodiscard]] static std::vector<LessonReport>
    markLessonAsLastOpened(const LessonReport& report, double progress,
                           std::vector<LessonReport> reports);
    // A lesson watched to its end becomes viewed and not to resume (its progress kept); the first
    // unviewed lesson after it, else before it, becomes the one to resume.
    [[nodiscard]] static std::vector<LessonReport>
    markNextLessonAsLastOpened(const LessonReport& report, std::vector<LessonReport> reports);

    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;

    [[nodiscard]] std::shared_ptr<UIViewControllerAnimatedTransitioning>
    animationController(const std::shared_ptr<UIViewController>& forPresented,
                        const std::shared_ptr<UIViewController>& presenting,
                        const std::shared_ptr<UIViewController>& source) override;
    [[nodiscard]] std::shared_ptr<UIViewControllerAnimatedTransitioning>
    animationController(const std::shared_ptr<UIViewController>& forDismissed) override;

protected:
    void didConstruct() override;

private:
    void playLesson(const LessonReport& report);
    void lessonPlayerDidClose(std::optional<float> duration, std::optional<float> currentTime,
                              bool itemFailed, const LessonReport& report);
    void play(InsightsView::CourseView::ActionView::State state);
    void close();
    void show(std::vector<LessonReport> reports);

    std::shared_ptr<CourseService> courseService_;
    InsightsView::CoursePage course_;
    std::vector<std::string> favorites_;
    std::vector<LessonReport> reports_;
    Rx::PublishSubject<std::vector<LessonReport>> snapshotSubject;
    Rx::PublishSubject<std::pair<LessonReport, double>> markLessonAsLastOpenedSubject;
    Rx::PublishSubject<std::pair<LessonReport, double>> markNextLessonAsLastOpenedSubject;
};

} // namespace InsightsViewController
