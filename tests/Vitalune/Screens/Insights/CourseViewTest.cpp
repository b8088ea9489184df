// The course page's views: the info line, the action titles, the lesson rows' texts and bars,
// the header stretch, the favourite toggle and its events, the one-time appearance, the card
// transition and the lesson progress the service lists for a course that gained a lesson.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Course/Insights+CourseViewController.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Reusable/GradientView.hpp"
#include "Vitalune/Reusable/MediaPlayer/AVLocalPlayerItem.hpp"
#include "Vitalune/Reusable/NukeImageView.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Services/Course/CourseService.hpp"
#include "Vitalune/Services/Storage/StorageService.hpp"

#include "AVFoundation/AVPlayer.hpp"
#include "AVFoundation/AVPlayerLayer.hpp"
#include "Backend/Analytics.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"

#include "Support/MediaFiles.hpp"
#include "Support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

using InsightsView::CourseView;
using InsightsViewController::CourseViewController;

// Named, as the unity build joins this file with the page controller's tests.
namespace CourseViewTests {

// The default of 120 seconds makes the later numbers easy to follow: the row reads "2 min", and 30
// seconds of progress is exactly a quarter. Pass std::nullopt for a lesson with no known length.
Course::Lesson lesson(const std::string& id, std::int64_t order,
                      std::optional<double> duration = 120) {
    Course::Lesson made;
    made.id = id;
    made.order = order;
    made.durationSeconds = duration;
    made.title = LocalizedString::english("Lesson " + id);
    return made;
}

// Ids and orders run together from 1, so course(3) holds l1, l2 and l3 with orders 1, 2 and 3.
// Tests rely on the id "c1" in reports and favourites, and on 5600 students reading as 5.6K.
Course course(std::size_t lessons = 3) {
    Course made;
    made.id = "c1";
    made.duration = "5 min";
    made.studentsCount = 5600;
    made.title = LocalizedString::english("Breathing");
    made.description = LocalizedString::english("Three short lessons.");
    for (std::size_t i = 1; i <= lessons; ++i)
        made._lessons.push_back(lesson("l" + std::to_string(i), static_cast<std::int64_t>(i)));
    return made;
}

// Progress is a position in seconds, not a share: 30 on the default lesson means 30 of 120. The
// course id is fixed to "c1", so a report for another course has to be built by hand. The lesson
// is copied in, so change it before calling this.
LessonReport report(const Course::Lesson& l, double progress = 0, bool viewed = false) {
    return {"c1", l.id, l, progress, viewed, false};
}

class CourseViewTest : public ::testing::Test {
protected:
    // The process is launched before any window exists, and the view is hung under the root
    // controller's view so that a layout pass on the window reaches it.
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
        window->setRootViewController(make<UIViewController>());
        window->makeKeyAndVisible();
        view = make<CourseView>(CGRect{0, 0, 390, 844});
        window->rootViewController()->view()->addSubview(view);
    }
    // The views are released before the process ends, in the reverse order of SetUp.
    void TearDown() override {
        view.reset();
        window.reset();
        Foundation::Process::terminate();
    }
    // The course is the three-lesson one whatever reports are passed, so the info line keeps
    // saying 3 Lessons even with an empty list. Layout is forced here because the tests read
    // frames straight afterwards.
    void show(const std::vector<LessonReport>& reports, std::vector<std::string> favorites = {}) {
        view->configure(course(), reports, std::move(favorites));
        window->layoutIfNeeded();
    }
    static void run() { Foundation::RunLoop::main().runUntilIdle(); }
    // The events come from the shared analytics object and pile up across taps, so a caller notes
    // the size first and looks only at what was added. An event of this name without a string
    // "action" makes at() or std::get throw, which fails the test.
    [[nodiscard]] static std::vector<std::string> favouriteActions() {
        std::vector<std::string> actions;
        for (const auto& event : Backend::Analytics::shared()->events())
            if (event.name == "Insights_insta_favorites_tapped")
                actions.push_back(std::get<std::string>(event.parameters.at("action")));
        return actions;
    }

    std::shared_ptr<UIWindow> window;
    std::shared_ptr<CourseView> view;
};

TEST(CourseInfoTextTest, CountsTheCoursesOwnLessonsAndAbbreviatesTheStudents) {
    struct Case {
        const char* name;
        std::string duration;
        std::size_t lessons;
        std::int64_t students;
        const char* expected;
    };
    // The lesson count comes from the lessons the course holds, while the enrolled count is
    // shortened from 1000 up: 999 stays as it is, 5600 / 1000 gives 5.6K, and 2000000 gives 2M
    // with no decimal. An empty duration leaves its bullet in place, so the text then starts with
    // a space.
    const Case cases[] = {
        {"999 students", "5 min", 3, 999, "5 min \u2022 3 Lessons \u2022 999 Enrolled"},
        {"5,600 students", "5 min", 3, 5600, "5 min \u2022 3 Lessons \u2022 5.6K Enrolled"},
        {"2,000,000 students", "5 min", 3, 2000000, "5 min \u2022 3 Lessons \u2022 2M Enrolled"},
        {"one lesson", "7 days", 1, 10, "7 days \u2022 1 Lessons \u2022 10 Enrolled"},
        {"no lessons", "7 days", 0, 10, "7 days \u2022 0 Lessons \u2022 10 Enrolled"},
        {"no duration", "", 2, 10, " \u2022 2 Lessons \u2022 10 Enrolled"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto made = course(c.lessons);
        made.duration = c.duration;
        made.studentsCount = c.students;
        EXPECT_EQ(CourseView::InfoView::infoText(made), c.expected);
    }
}

TEST(CourseLessonRowTest, ShowsTheShareReachedOnlyWhileALessonIsUnderway) {
    struct Case {
        const char* name;
        LessonReport report;
        std::optional<double> shown;
    };
    // Being viewed wins over the position, so 10 of 120 seconds still shows 1.0. Otherwise the
    // share is position over duration, 30 / 120 = 0.25, and it exists only strictly between the
    // start and the end. With no duration there is nothing to divide by, and the result is empty
    // rather than 0.
    const Case cases[] = {
        {"viewed, whatever its position", report(lesson("a", 1), 10, true), 1.0},
        {"30 of 120 s", report(lesson("a", 1), 30), 0.25},
        {"at its end", report(lesson("a", 1), 120), std::nullopt},
        {"past its end", report(lesson("a", 1), 500), std::nullopt},
        {"no duration", report(lesson("a", 1, std::nullopt), 30), std::nullopt},
        {"not started", report(lesson("a", 1), 0), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CourseView::LessonView::ItemView::shownProgress(c.report), c.shown);
    }
    using Progress = CourseView::LessonView::ItemView::ProgressView;
    // The percentage is cut, not rounded: 45.7 becomes 45.
    EXPECT_EQ(Progress::text(0.457), "45%");
    // In double arithmetic 0.29 * 100 comes out just below 29, so cutting it gives 28. Switching
    // to rounding would change this text as well as the one above.
    EXPECT_EQ(Progress::text(0.29), "28%") << "truncated after floating arithmetic";
    EXPECT_EQ(Progress::text(1), "100%");
}

TEST_F(CourseViewTest, RowsShowTheLessonLineTheMarkAndAQuarterBar) {
    auto lessons = course().lessonsInOrder();
    // 320 seconds is 5 * 60 + 20, which brings out the form with both minutes and seconds.
    lessons[2].durationSeconds = 320;
    lessons[1].durationSeconds.reset();
    // The title is long enough to wrap, which puts the most pressure on the space above the lesson
    // line and the bar.
    lessons[0].title = LocalizedString::english(
        "Slow breathing to calm a racing heart after a long and stressful working day");
    // The rows cover three states: 30 of 120 seconds shows a quarter bar, a viewed lesson shows
    // 100% although it has no duration, and an untouched one hides its bar.
    show({report(lessons[0], 30), report(lessons[1], 0, true), report(lessons[2])});
    const auto rows = view->lessonView->items();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->descriptionLabel->text(), "Lesson 1 \u2022 2 min");
    EXPECT_EQ(rows[1]->descriptionLabel->text(), "Lesson 2") << "no duration, no bullet after it";
    EXPECT_EQ(rows[2]->descriptionLabel->text(), "Lesson 3 \u2022 5 min, 20 sec");
    // A long title takes two lines at most: the lesson line and the bar stay above the separator.
    window->layoutIfNeeded();
    const auto& first = *rows[0];
    // At least 5 points must separate the title from the lesson line; the 0.01 absorbs rounding in
    // the layout.
    EXPECT_LE(first.titleLabel->frame().maxY() + 5, first.descriptionLabel->frame().minY() + 0.01);
    EXPECT_LE(first.descriptionLabel->frame().maxY(), first.progressView->frame().minY());
    EXPECT_LE(first.progressView->frame().maxY(), first.separateLineImageView->frame().minY());

    const auto& bar = *rows[0]->progressView;
    EXPECT_FALSE(bar.isHidden());
    EXPECT_EQ(bar.textLabel->text(), "25%");
    EXPECT_EQ(bar.barView->frame().width(), 105);
    // A quarter of the 105-point track is 26.25, which a double holds exactly, so a plain equality
    // check is enough.
    EXPECT_EQ(bar.progressView->frame().width(), 105.0 / 4);
    EXPECT_TRUE(rows[0]->successIconImageView->isHidden());
    EXPECT_FALSE(rows[1]->successIconImageView->isHidden());
    EXPECT_FALSE(rows[1]->successOverlayView->isHidden());
    EXPECT_EQ(rows[1]->progressView->textLabel->text(), "100%");
    EXPECT_TRUE(rows[2]->progressView->isHidden());
    EXPECT_EQ(rows[0]->frame().height(), 100);
    EXPECT_EQ(rows[0]->thumbnailImageView->frame().size, (CGSize{150, 84}));
    // Drawing is what starts the appearance animation. It has to come before the clock moves on,
    // or the picture would be written while the parts are still transparent.
    view->displayIfNeeded();
    Foundation::RunLoop::main().advance(1); // the parts' appearance
    UIViewRendering::writePNG(*window, TestPaths::picture("CourseViewRows.png"), 2);
}

TEST_F(CourseViewTest, ConfiguringAgainReplacesTheRowsAndARemovedRowTapsNothing) {
    const auto lessons = course().lessonsInOrder();
    std::vector<LessonReport> tapped;
    // The subject belongs to the lesson view and not to a row, so this one subscription stays
    // valid while the rows are replaced below.
    auto subscription = view->lessonView->itemTappedSubject.asObservable().subscribe(
        [&](const LessonReport& r) { tapped.push_back(r); });
    show({report(lessons[0]), report(lessons[1])});
    // This copy keeps the first two rows alive after they leave the view, so that one of them can
    // still be tapped.
    const auto old = view->lessonView->items();
    show({report(lessons[0], 12), report(lessons[1]), report(lessons[2])});
    EXPECT_EQ(view->lessonView->items().size(), 3u);
    // Two old rows and three new ones would make five if the stack were not emptied first.
    EXPECT_EQ(view->lessonView->stackView->subviews().size(), 3u) << "no row left behind";
    // The action is sent to the button directly, because a row that is no longer on screen cannot
    // be reached by a touch.
    old[0]->button->sendActions(UIControlEvents::touchUpInside);
    EXPECT_TRUE(tapped.empty()) << "a row of the last configuration only";
    const auto row = view->lessonView->items()[0];
    row->button->sendActions(UIControlEvents::touchUpInside);
    row->button->sendActions(UIControlEvents::touchUpInside);
    ASSERT_EQ(tapped.size(), 2u);
    // Each tap is delivered, with no merging of equal ones, and it carries the report of the
    // latest configuration: progress 12, where the first configuration had 0.
    EXPECT_EQ(tapped[0], tapped[1]);
    EXPECT_EQ(tapped[0].progress, 12);

    // With no reports the action view is hidden and the list collapses to zero height, yet the
    // info line stays, since it is built from the course and not from the reports.
    show({});
    EXPECT_TRUE(view->actionView->isHidden());
    EXPECT_EQ(view->lessonView->frame().height(), 0);
    EXPECT_EQ(view->infoView->infoLabel->text(), "5 min \u2022 3 Lessons \u2022 5.6K Enrolled");
    // The callback holds a reference to the local vector, while the view lives on until TearDown.
    // Ending the subscription here keeps the callback from outliving what it writes to.
    subscription.dispose();
}

TEST_F(CourseViewTest, TheFavouriteToggleKeepsTheIdOnceAndReportsEachTap) {
    struct Case {
        const char* name;
        std::vector<std::string> favorites;
        int taps;
        std::vector<std::string> after;
        std::vector<std::string> events;
    };
    // Saving appends the id at the end, so unsaving and saving again turns c1, b2 into b2 and then
    // b2, c1. Unsaving takes out the first occurrence: c1, a1, c1 becomes a1, c1 after one tap.
    const Case cases[] = {
        {"a favourite", {"c1", "b2"}, 2, {"b2", "c1"}, {"unsave", "save"}},
        {"not a favourite", {"b2"}, 2, {"b2"}, {"save", "unsave"}},
        {"listed twice", {"c1", "a1", "c1"}, 1, {"a1", "c1"}, {"unsave"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier cases have already logged events, so only those after this index belong to the
        // current case.
        const auto before = favouriteActions().size();
        // The same view serves all the cases; configuring it again replaces the favourites left by
        // the previous case.
        show({}, c.favorites);
        // This works because the cases list c1 first whenever it is a favourite. A new case must
        // keep to that and must not be empty, as front() on an empty vector is undefined.
        EXPECT_EQ(view->favoritesButton->isSelected(), c.favorites.front() == "c1");
        for (int tap = 0; tap < c.taps; ++tap)
            UIInput::tap(view->favoritesButton);
        EXPECT_EQ(view->favorites, c.after);
        const auto actions = favouriteActions();
        EXPECT_EQ(
            std::vector<std::string>(actions.begin() + static_cast<long>(before), actions.end()),
            c.events);
    }
}

TEST_F(CourseViewTest, TheHeaderGrowsFromItsTopOnlyWhenPulledDown) {
    struct Case {
        double y;
        double scale;
        double ty;
    };
    // For a height of 200 and a pull of 100, the scale is (200 + 100) / 200 = 1.5. Scaling about
    // the centre adds 50 at the top and 50 at the bottom, and the shift of -50 moves it all
    // upwards: the bottom edge stays at 200 and the top reaches -100, the top of the visible area.
    // Zero and upward scrolling leave the header alone.
    const Case cases[] = {{-100, 1.5, -50}, {0, 1, 0}, {40, 1, 0}, {-20, 1.1, -10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        const auto t = CourseView::headerTransform(c.y, 200);
        EXPECT_DOUBLE_EQ(t.a, c.scale);
        EXPECT_DOUBLE_EQ(t.d, c.scale);
        EXPECT_NEAR(t.ty, c.ty, 1e-9);
    }
    show({report(course().lessonsInOrder()[0])});
    view->scrollView->setContentOffset({0, -100});
    run();
    // The height is taken from the bounds because a transform does not alter them, whereas the
    // frame would already include the stretch.
    const auto height = view->headerView->bounds().height();
    EXPECT_DOUBLE_EQ(view->headerView->transform().a, (height + 100) / height);
    // Scrolling back past the top must undo the stretch completely, not just stop it from growing.
    view->scrollView->setContentOffset({0, 30});
    run();
    EXPECT_TRUE(view->headerView->transform().isIdentity());
}

TEST_F(CourseViewTest, ThePartsSlideInOnceOverThreeDraws) {
    show({report(course().lessonsInOrder()[0])});
    // The frame is noted before the first draw, to show that the slide ends exactly where layout
    // put the part.
    const auto infoFrame = view->infoView->frame();
    for (int draw = 0; draw < 3; ++draw) {
        // Without marking the view again, the second and third rounds would have nothing to draw
        // and would prove nothing.
        view->setNeedsDisplay();
        view->displayIfNeeded();
        if (draw == 0) {
            EXPECT_TRUE(view->didOnce);
            // The presentation layer holds what is on screen during an animation, while alpha is
            // the final value set on the view. Here the part is still fully transparent although
            // its animation has begun.
            EXPECT_EQ(view->infoView->layer()->presentation()->opacity(), 0);
        }
        Foundation::RunLoop::main().advance(1);
        EXPECT_EQ(view->infoView->alpha(), 1);
        EXPECT_EQ(view->infoView->frame(), infoFrame);
        EXPECT_EQ(view->infoView->layer()->presentation()->opacity(), 1) << "not replayed";
    }
}

TEST_F(CourseViewTest, TheHeaderIsAGradientOverTheGreyPicture) {
    show({report(course().lessonsInOrder()[0])});
    const auto& header = *view->headerView;
    EXPECT_EQ(header.frame().height(), 340) << "a notched phone";
    EXPECT_TRUE(header.clipsToBounds());
    ASSERT_EQ(header.gradientImageView->colors().size(), 2u);
    EXPECT_EQ(header.gradientImageView->colors()[1]->alpha(), 0.68);
    EXPECT_EQ(header.imageView->backgroundColor(), UIColor::make("#AAB7C2"));
    EXPECT_EQ(view->closeButton->accessibilityIdentifier(), "course.close");
    EXPECT_EQ(view->favoritesButton->accessibilityIdentifier(), "course.favorite");
    // Pictures are looked up by name at run time, so a missing or misspelt asset shows up only
    // through a lookup like this one.
    for (const char* name :
         {"Insights/Course/ico_close", "Insights/Course/ico_favorite",
          "Insights/Course/ico_favorite_added", "Insights/Course/ico_lesson_success",
          "Insights/Course/ico_lesson_play"})
        EXPECT_TRUE(UIImage::named(name)) << name;
}

// The course page opened from a card, over a presenter, on the simulated clock.
class CourseTransitionTest : public CourseViewTest {
protected:
    // The card is the rectangle the picture starts from. The thumbnail address is cleared, so the
    // image passed in is the only source of a picture. The clock has not been advanced on return,
    // which lets the tests look at the first moment of the transition.
    void open(CGRect card, std::shared_ptr<UIImage> image) {
        auto made = course();
        made._thumbnail_url.reset();
        page = make<CourseViewController>(Foundation::makeShared<CourseService>(),
                                          InsightsView::CoursePage{made, card, image},
                                          std::vector<std::string>{});
        window->rootViewController()->present(page, true);
        run();
    }
    // The flying picture: the image view laid over the page in the transition's container.
    [[nodiscard]] std::shared_ptr<NukeImageView> flying() const {
        const auto container = page->view()->superview();
        if (!container) return nullptr;
        for (const auto& view : container->subviews())
            if (auto picture = std::dynamic_pointer_cast<NukeImageView>(view)) return picture;
        return nullptr;
    }
    // Set by open(), which must run before flying(), as that reads the page without checking it.
    std::shared_ptr<CourseViewController> page;
};

TEST_F(CourseTransitionTest, ThePictureFliesIntoTheHeaderAndIsGoneAfterAFifth) {
    const auto image = UIImage::named("Insights/Course/ico_lesson_play");
    open({20, 300, 160, 200}, image);
    const auto picture = flying();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->image(), image);
    // The header holds the same image object from the start, so there is no visible change when
    // the flying picture fades away above it.
    EXPECT_EQ(page->rootView()->headerView->imageView->image(), image);
    EXPECT_EQ(picture->layer()->presentation()->frame(), (CGRect{20, 300, 160, 200}));
    // Just past 0.2 seconds the picture has faded out and the page is opaque, but the transition
    // as a whole lasts 0.35, so the picture's view has yet to be removed.
    Foundation::RunLoop::main().advance(0.21);
    EXPECT_NEAR(picture->layer()->presentation()->opacity(), 0, 1e-6);
    EXPECT_NEAR(page->view()->layer()->presentation()->opacity(), 1, 1e-6);
    // The total is now 0.41 seconds, beyond the 0.35 of the transition, so its clean-up has run.
    Foundation::RunLoop::main().advance(0.2);
    EXPECT_FALSE(picture->superview()) << "removed at the end";
    EXPECT_TRUE(window->rootViewController()->view()->isHidden()) << "the screen under it";

    page->dismiss(true);
    // The presenter has to be visible again early in the dismissal, since the page uncovers it
    // while leaving; waiting for the end would show an empty background.
    Foundation::RunLoop::main().advance(0.05);
    EXPECT_FALSE(window->rootViewController()->view()->isHidden());
    Foundation::RunLoop::main().advance(0.5);
    EXPECT_EQ(window->rootViewController()->presentedViewController(), nullptr);
}

TEST_F(CourseTransitionTest, WithNeitherPictureNorThumbnailAGreyRectangleFlies) {
    // With no image and no thumbnail address the picture view is still created, and it falls back
    // to the same grey as the header's image view.
    open({20, 300, 160, 200}, nullptr);
    const auto picture = flying();
    ASSERT_TRUE(picture);
    EXPECT_FALSE(picture->image());
    EXPECT_EQ(picture->backgroundColor(), UIColor::make("#AAB7C2"));
    Foundation::RunLoop::main().advance(1);
    EXPECT_EQ(window->rootViewController()->presentedViewController(), page);
}

TEST_F(CourseTransitionTest, ATransitionOfAnotherScreenCompletesAtOnce) {
    // This context hands out a plain controller for either key and no views, so the animator finds
    // no course page to work with. It counts completions in order to catch both a missing call and
    // a repeated one.
    class Context : public UIViewControllerContextTransitioning {
    public:
        std::shared_ptr<UIView> container = Foundation::makeShared<UIView>();
        std::shared_ptr<UIViewController> other = make<UIViewController>();
        int completions = 0;
        std::shared_ptr<UIView> containerView() const override { return container; }
        std::shared_ptr<UIViewController>
        viewController(UITransitionContextViewControllerKey) const override {
            return other;
        }
        std::shared_ptr<UIView> view(UITransitionContextViewKey) const override { return nullptr; }
        bool isAnimated() const override { return true; }
        bool transitionWasCancelled() const override { return false; }
        void completeTransition(bool) override { ++completions; }
    };
    // Presenting and dismissing are both tried, as either can meet a foreign controller.
    for (const bool presenting : {true, false}) {
        const auto context = Foundation::makeShared<Context>();
        const auto animator = Foundation::makeShared<CourseViewController::Animator>(
            presenting, course(), nullptr, CGRect{0, 0, 10, 10});
        EXPECT_DOUBLE_EQ(animator->transitionDuration(context), 0.35);
        animator->animateTransition(context);
        // A transition stays open until its context is told that it is complete, so giving up
        // early must still report it, exactly once and without leaving a picture in the container.
        EXPECT_EQ(context->completions, 1);
        EXPECT_TRUE(context->container->subviews().empty());
    }
}

TEST(CourseServiceTest, ListsEveryLessonOfTheCourseWithWhatIsStoredForIt) {
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    CourseService service;
    // The subscription is disposed in the same statement, so this relies on the service delivering
    // its list during subscribe. A later delivery would leave the result empty.
    const auto read = [&](const Course& c) {
        std::vector<LessonReport> list;
        service.lessonReports(c).subscribe([&](const auto& r) { list = r; }).dispose();
        return list;
    };
    auto three = course(3);
    auto stored = read(three);
    ASSERT_EQ(stored.size(), 3u) << "a first visit lists fresh reports";
    stored[0].progress = 12.345678;
    stored[0].isLastOpened = true;
    stored[1].isViewed = true;
    EXPECT_TRUE(service.saveLessonReports(stored));
    // Lesson 4 added, lesson 2 gone, in document order 4, 1, 3.
    auto changed = three;
    // Lessons are listed by their order value and not by their place in the course, so 4, 1, 3
    // comes back as l1, l3, l4.
    changed._lessons = {lesson("l4", 4), three._lessons[0], three._lessons[2]};
    const auto listed = read(changed);
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].id, "l1");
    // The position is stored in single precision, so it is compared with the value after a trip
    // through float and not with the original double.
    EXPECT_EQ(listed[0].progress, static_cast<double>(12.345678f));
    EXPECT_TRUE(listed[0].isLastOpened);
    EXPECT_EQ(listed[1].id, "l3");
    EXPECT_EQ(listed[2], (LessonReport{"c1", "l4", lesson("l4", 4)})) << "the new lesson is fresh";
    // Listing the shorter course must not delete the report of l2: when the lesson returns, so
    // does its viewed mark.
    EXPECT_TRUE(read(three)[1].isViewed) << "a removed lesson's progress stays stored";

    // A lesson id stored under another course is replaced: progress is keyed by lesson id.
    auto other = course(1);
    // The second course reuses the lesson id l1, which is already stored under c1.
    other.id = "c2";
    auto moved = read(other);
    moved[0].progress = 5;
    EXPECT_TRUE(service.saveLessonReports(moved));
    // The stored report now names c2, so c1 gets a fresh one with progress 0 instead of the 5
    // saved for the other course.
    EXPECT_EQ(read(three)[0].progress, 0) << "l1 now belongs to c2";
    EXPECT_EQ(read(other)[0].progress, 5);
    Foundation::Process::terminate();
}

TEST(CourseServiceDeathTest, ACorruptStoreStopsNamingItAndIsLeftInPlace) {
    // The threadsafe style runs the test again from its start in a new process instead of
    // continuing from a bare fork, which is unreliable once other threads exist. The set-up lines
    // below therefore run in the child too.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    const auto path = *StorageService().configuration(StorageService::Kind::lessonReport).fileURL;
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before the service opens it.
    std::ofstream(path, std::ios::binary) << std::string(4096, 'x');
    // The block runs in the child process, and the text is matched against what the child writes
    // to its error output.
    EXPECT_DEATH(
        {
            CourseService service;
            (void)service.lessonReports(course());
        },
        "ObjectStore schema LessonReport changed");
    // The file is read back in the parent to show that stopping did not empty, replace or delete
    // it.
    std::ifstream in(path, std::ios::binary);
    const std::string kept((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(kept, std::string(4096, 'x'));
    Foundation::Process::terminate();
}

// A story video's bytes played from memory through the local player item, as the slide plays
// what the cache holds.
TEST(LocalPlayerItemPlaybackTest, PlaysAClipHeldInMemory) {
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    // The process id in the folder name keeps test processes running at the same time from
    // deleting each other's clip.
    const auto folder =
        std::filesystem::temp_directory_path() / ("local-item-test-" + std::to_string(::getpid()));
    const auto clip = writeTestClip(folder, "slide.mp4", 64, 36, 4, 5);
    std::ifstream in(clip, std::ios::binary);
    Foundation::Data bytes((std::istreambuf_iterator<char>(in)), {});
    // The file is gone before the item is made, so playback can only draw on the bytes in memory.
    std::filesystem::remove_all(folder);
    const auto item = AVLocalPlayerItem::make(std::move(bytes), "audio/mpeg", "mp4");
    ASSERT_TRUE(item);
    const auto player = Foundation::makeShared<AVPlayer>(item);
    const auto layer = Foundation::makeShared<AVPlayerLayer>(player);
    player->setVolume(0);
    player->play();
    Foundation::RunLoop::main().advance(1);
    EXPECT_EQ(item->status(), AVPlayerItemStatus::readyToPlay);
    // The clip is 4 seconds long; the tolerance allows for the container rounding its length to
    // whole frames.
    EXPECT_NEAR(CMTimeGetSeconds(item->duration()), 4, 0.3);
    bool ready = false;
    const auto token = layer->observeReadyForDisplay([&](bool value) { ready = value; });
    Foundation::RunLoop::main().advance(0.5);
    EXPECT_TRUE(ready) << "a video read from the buffer";
    // The clock has moved 1.5 seconds in all since play(), so asking for more than 1 leaves room
    // for a slow start.
    EXPECT_GT(CMTimeGetSeconds(player->currentTime()), 1);
    EXPECT_FALSE(item->resourceLoaderDelegate->mediaData->empty());
    Foundation::Process::terminate();
}

} // namespace CourseViewTests
