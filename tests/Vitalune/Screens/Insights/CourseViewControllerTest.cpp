// The course page: the lesson-progress rules (by lesson id), a lesson played in the media player
// and left or finished, the action button's offers, what the close button stores and hands back,
// and the stored progress read again after a relaunch. The page's cases play a five-minute clip
// from a file and from a local HTTP server.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Course/Insights+CourseViewController.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/AppWindows.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Services/Course/CourseService.hpp"

#include "AVFoundation/AVMediaRegistry.hpp"
#include "AVFoundation/AVPlayer.hpp"
#include "AVKit/AVPlayerViewController.hpp"
#include "Backend/Analytics.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"

#include "Support/MediaFiles.hpp"
#include "Support/TestPaths.hpp"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using InsightsViewController::CourseViewController;
using ActionState = InsightsView::CourseView::ActionView::State;

namespace {

// The application delegate's windows, as far as the page needs them.
class TestWindows : public UIApplicationDelegate, public AppWindows {
public:
    // The window lessons play in, separate from the app's own. startApp() gives it a root
    // controller to present the player on and hides it; cases check that it is hidden again once
    // playback is over.
    std::shared_ptr<UIWindow> media = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
    [[nodiscard]] std::shared_ptr<UIWindow> mediaPlayerWindow() const override { return media; }
    [[nodiscard]] std::shared_ptr<UIWindow> updateNotificationWindow() const override {
        return nullptr;
    }
};

// Records what the page reports back. Each close adds one entry holding the favorites handed over,
// so the length of the list is the number of closes and an empty favorites list still counts as
// one.
class Presenter : public CourseViewControllerDelegate {
public:
    std::vector<std::vector<std::string>> closes;
    int completed = 0;
    void courseViewControllerDidClose(const std::vector<std::string>& favorites) override {
        closes.push_back(favorites);
    }
    void courseViewControllerDidCompleteLesson() override { ++completed; }
};

Course::Lesson lesson(const char* id, std::int64_t order, const char* video) {
    Course::Lesson made;
    made.id = id;
    made.order = order;
    made.title = LocalizedString::english(std::string("Lesson ") + id);
    // A null video leaves the address as the lesson was made with it.
    if (video) made._video_url = video;
    return made;
}

// Four lessons, out of order, each playing `video`.
Course course(const std::string& video = "file:///clips/lesson.mp4") {
    Course made;
    made.id = "c1";
    made.duration = "4 days";
    // Shown as "1.2K Enrolled" in the info line, so 1250 is not rounded up to 1.3K.
    made.studentsCount = 1250;
    made.title = LocalizedString::english("Breathing");
    // Listed as 3, 1, 2, 4, so a page that showed lessons in stored order instead of by their
    // order field would fail the cases.
    made._lessons = {lesson("l3", 3, video.c_str()), lesson("l1", 1, video.c_str()),
                     lesson("l2", 2, video.c_str()), lesson("l4", 4, video.c_str())};
    return made;
}

LessonReport report(const Course::Lesson& l, double progress = 0, bool viewed = false,
                    bool last = false) {
    // The course id has to match the one course() sets, since these reports are also saved and
    // read back for that course.
    return {"c1", l.id, l, progress, viewed, last};
}

// "l1 0 - -, l2 42.5 - last": each report's id, progress and marks, in list order.
std::string describe(const std::vector<LessonReport>& reports) {
    std::string text;
    for (const auto& r : reports) {
        if (!text.empty()) text += ", ";
        // A stream prints 42.5 and 0 without trailing zeros, which keeps the expected strings
        // short; std::to_string would give 42.500000.
        std::ostringstream progress;
        progress << r.progress;
        text += r.id + " " + progress.str() + (r.isViewed ? " viewed" : " -") +
                (r.isLastOpened ? " last" : " -");
    }
    return text;
}

// Calls the page's two static rules directly, with no window or player: one for a lesson left
// part-way, one for a lesson played to its end.
TEST(CourseProgressRulesTest, LeavingAndFinishingLessonsMarkTheLessonToResumeById) {
    // Sorted by order, so index 0 is l1 and index 3 is l4 in all the rows below.
    const auto lessons = course().lessonsInOrder();
    std::vector<LessonReport> fresh;
    for (const auto& l : lessons)
        fresh.push_back(report(l));
    auto viewed = fresh;
    for (auto& r : viewed)
        r.isViewed = true;

    struct Case {
        const char* name;
        std::vector<LessonReport> reports;
        LessonReport played;
        std::optional<double> leftAt; // none: finished
        const char* expected;
    };
    // The orders become 1, 2, 7 and 9. After the lesson at 7 the mark must go to the one at 9, so
    // the next lesson is the one with the next higher order and not order plus one.
    auto gaps = fresh;
    gaps[2].lesson.order = 7; // l3 moved to 7
    gaps[3].lesson.order = 9;
    // The played report takes the place of the listed one with the same id: finishing l2 with
    // progress 12 shows 12 although the list held 0. A played lesson missing from the list is put
    // in at its place, so l2 lands between l1 and l3.
    const Case cases[] = {
        {"lesson 2 left at 42.5 s",
         [&] {
             // l1 carries the mark beforehand, so the row shows that the mark moves to l2 and does
             // not end up on both.
             auto r = fresh;
             r[0].isLastOpened = true;
             return r;
         }(),
         fresh[1], 42.5, "l1 0 - -, l2 42.5 - last, l3 0 - -, l4 0 - -"},
        {"a watched lesson left early counts as not watched", viewed, viewed[2], 10,
         "l1 0 viewed -, l2 0 viewed -, l3 10 - last, l4 0 viewed -"},
        {"lesson 2 of four finished", fresh, report(lessons[1], 12), std::nullopt,
         "l1 0 - -, l2 12 viewed -, l3 0 - last, l4 0 - -"},
        {"the last finished with lesson 1 unviewed",
         [&] {
             // No lesson follows l4, so the search goes round to the start and marks l1, the one
             // still unviewed.
             auto r = viewed;
             r[0].isViewed = false;
             return r;
         }(),
         viewed[3], std::nullopt, "l1 0 - last, l2 0 viewed -, l3 0 viewed -, l4 0 viewed -"},
        {"every other lesson viewed",
         [&] {
             // With all lessons viewed there is none to move on to, and the mark already on l2
             // stays where it was.
             auto r = viewed;
             r[1].isLastOpened = true;
             return r;
         }(),
         viewed[0], std::nullopt, "l1 0 viewed -, l2 0 viewed last, l3 0 viewed -, l4 0 viewed -"},
        {"a stored list missing the lesson played",
         {fresh[0], fresh[2]},
         fresh[1],
         5,
         "l1 0 - -, l2 5 - last, l3 0 - -"},
        {"orders with gaps", gaps, gaps[2], std::nullopt,
         "l1 0 - -, l2 0 - -, l3 0 viewed -, l4 0 - last"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto after =
            c.leftAt ? CourseViewController::markLessonAsLastOpened(c.played, *c.leftAt, c.reports)
                     : CourseViewController::markNextLessonAsLastOpened(c.played, c.reports);
        EXPECT_EQ(describe(after), c.expected);
    }
}

// A lesson marked as last opened decides first, giving resume even when another is viewed, as in
// the last row. Without such a mark a viewed lesson gives replay. An empty list, or one with
// neither mark, gives start.
TEST(CourseProgressRulesTest, TheActionOffersResumeThenReplayThenStart) {
    const auto l = course().lessonsInOrder();
    struct Case {
        std::vector<LessonReport> reports;
        ActionState expected;
        const char* title;
    };
    const Case cases[] = {
        {{}, ActionState::start, "Start Course"},
        {{report(l[0]), report(l[1])}, ActionState::start, "Start Course"},
        {{report(l[0], 0, true), report(l[1])}, ActionState::replay, "Replay Course"},
        {{report(l[0], 0, true), report(l[1], 3, false, true)}, ActionState::resume, "Resume Course"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InsightsView::CourseView::ActionView::state(c.reports), c.expected);
        // The title is taken from the expected state and not from the computed one, so a wrong
        // state does not also show up as a wrong title.
        EXPECT_STREQ(InsightsView::CourseView::ActionView::title(c.expected), c.title);
    }
}

// Where the lessons' video comes from.
enum class Served { file, web };

// Opens the course page over an app window and drives it the way a visitor would: open() presents
// it, playRow() plays and leaves a lesson, and the close button stores the reports and hands the
// favorites to the presenter. Each case runs once with file addresses and once with HTTP
// addresses, with the same expectations for both. The clip and the server are shared by the whole
// suite, while windows, service and page are made anew for each case.
class CoursePageTest : public ::testing::TestWithParam<Served> {
protected:
    // A five-minute lesson clip, as a file and from a local server (which also answers 404 and
    // serves a page of text as a video).
    static void SetUpTestSuite() {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder = std::filesystem::temp_directory_path() /
                 ("course-page-test-" + std::to_string(::getpid()));
        clip = writeTestClip(folder, "lesson.mp4", 64, 36, 300, 5);
        std::ofstream(folder / "text.mp4") << "not a video at all";
        std::ifstream in(clip, std::ios::binary);
        clipBytes.assign(std::istreambuf_iterator<char>(in), {});
        server = std::make_unique<httplib::Server>();
        // The handlers need no capture because the bytes live in a static member. It is filled
        // before the server starts listening and not changed afterwards, so the serving thread can
        // read it without a lock.
        server->Get("/lesson.mp4", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(clipBytes, "video/mp4");
        });
        server->Get("/text.mp4", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("not a video at all", "video/mp4");
        });
        // Binding to any free port happens here, before the thread starts, so the port is known
        // when addresses are built and cannot collide with a fixed one.
        port = server->bind_to_any_port("127.0.0.1");
        serving = std::thread([] { server->listen_after_bind(); });
        // Holds the suite back until the server is listening, so neither a page's request nor the
        // later stop() can come too early.
        while (!server->is_running())
            std::this_thread::yield();
    }
    static void TearDownTestSuite() {
        // Stopping makes the listening call return, which lets the thread be joined; the server
        // may be destroyed only after that, because the thread is using it until then.
        server->stop();
        serving.join();
        server.reset();
        std::filesystem::remove_all(folder);
    }
    // The address of `name` as the case serves it.
    [[nodiscard]] static std::string address(const std::string& name) {
        // The folder is an absolute path, so its leading slash completes the three slashes of a
        // file address.
        if (GetParam() == Served::file) return "file://" + (folder / name).string();
        // The server has handlers for lesson.mp4 and text.mp4; another name, such as missing.mp4,
        // is answered with 404.
        return "http://127.0.0.1:" + std::to_string(port) + "/" + name;
    }
    [[nodiscard]] static Course lessons() { return course(address("lesson.mp4")); }

    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        startApp();
    }
    void TearDown() override {
        page.reset();
        app.reset();
        UIApplicationLifecycle::setDelegate(nullptr);
        Foundation::Process::terminate();
    }
    // Separate from SetUp() because the relaunch case calls it a second time. The new service and
    // windows carry nothing over, so whatever the page shows then was read from storage.
    void startApp() {
        windows = Foundation::makeShared<TestWindows>();
        windows->media->setRootViewController(make<UIViewController>());
        windows->media->setHidden(true);
        UIApplicationLifecycle::setDelegate(windows);
        app = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
        app->setRootViewController(make<UIViewController>());
        app->makeKeyAndVisible();
        service = Foundation::makeShared<CourseService>();
    }
    void open(std::vector<std::string> favorites = {}) {
        page = make<CourseViewController>(service, InsightsView::CoursePage{lessons(), {}, nullptr},
                                          std::move(favorites));
        // Set before the page is presented, so no callback can be missed. The presenter belongs to
        // the fixture and outlives a relaunch, which means its counts carry on across it.
        page->delegate = presenter;
        app->rootViewController()->present(page, false);
        run();
    }
    static void run() { Foundation::RunLoop::main().runUntilIdle(); }
    static void advance(double seconds) { Foundation::RunLoop::main().advance(seconds); }
    static void tapButton(const std::shared_ptr<UIButton>& button) {
        // Sends the action straight to the button without asking whether a finger could reach it,
        // so rows outside the visible area can be tapped too. UIInput::tap is used where
        // reachability matters.
        button->sendActions(UIControlEvents::touchUpInside);
    }
    // Null when the media window has no root, when nothing is presented on it, or when what is
    // presented is not the system player. Cases therefore assert it before using it.
    [[nodiscard]] std::shared_ptr<AVPlayerViewController> systemPlayer() const {
        const auto root = windows->media->rootViewController();
        return root ? std::dynamic_pointer_cast<AVPlayerViewController>(
                          root->presentedViewController())
                    : nullptr;
    }
    // Plays the lesson of row `index` for `seconds` after the player is up, then taps "Done".
    void playRow(std::size_t index, double seconds) {
        tapButton(page->rootView()->lessonView->items().at(index)->button);
        // Gives the player time to come up. This time does not count as playback: after playRow(1,
        // 42.5) the progress is exactly 42.5.
        advance(0.3);
        advance(seconds);
        // A fatal assertion in a helper leaves the helper, not the calling case, which goes on
        // with its own checks.
        ASSERT_TRUE(systemPlayer());
        tapButton(systemPlayer()->doneButton());
        // Lets the player leave the screen and the page take over the new progress before the case
        // reads it.
        advance(1);
    }
    [[nodiscard]] std::string actionTitle() const {
        return page->rootView()->actionView->button->currentTitle().value_or("");
    }
    [[nodiscard]] static int eventCount(const std::string& name) {
        const auto events = Backend::Analytics::shared()->events();
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [&](const auto& e) { return e.name == name; }));
    }

    std::shared_ptr<TestWindows> windows;
    std::shared_ptr<UIWindow> app;
    std::shared_ptr<CourseService> service;
    std::shared_ptr<Presenter> presenter = Foundation::makeShared<Presenter>();
    std::shared_ptr<CourseViewController> page;

    static inline std::filesystem::path folder;
    static inline std::filesystem::path clip;
    static inline std::string clipBytes;
    static inline std::unique_ptr<httplib::Server> server;
    static inline std::thread serving;
    static inline int port = 0;
};

TEST_P(CoursePageTest, AFirstVisitStartsLessonOneFromTheBeginning) {
    open();
    EXPECT_EQ(describe(page->reports()), "l1 0 - -, l2 0 - -, l3 0 - -, l4 0 - -");
    EXPECT_EQ(actionTitle(), "Start Course");
    EXPECT_EQ(page->rootView()->infoView->infoLabel->text(),
              "4 days \u2022 4 Lessons \u2022 1.2K Enrolled");
    // The column's parts keep their own heights: the info block under the picture with its
    // title 18 pt in, the info line 8 below the title, the block ending 3 below the description,
    // the action bar right under it and its button 16 into the bar.
    const auto& view = *page->rootView();
    const auto& info = *view.infoView;
    EXPECT_EQ(view.headerView->frame().height(), 340) << "a notched phone";
    EXPECT_EQ(info.frame().minY(), view.headerView->frame().maxY());
    EXPECT_EQ(info.titleLabel->frame().minY(), 18);
    EXPECT_EQ(info.infoLabel->frame().height(), info.infoLabel->intrinsicContentSize().height);
    EXPECT_EQ(info.infoLabel->frame().minY(), info.titleLabel->frame().maxY() + 8);
    EXPECT_EQ(info.descriptionLabel->frame().minY(), info.infoLabel->frame().maxY() + 14);
    EXPECT_EQ(info.frame().height(), info.descriptionLabel->frame().maxY() + 3);
    EXPECT_EQ(view.actionView->frame().minY(), info.frame().maxY());
    EXPECT_EQ(view.actionView->button->frame().minY(), 16);
    EXPECT_EQ(view.actionView->frame().height(), 104);
    tapButton(page->rootView()->actionView->button);
    // Drains the loop without letting time pass, so the position read below is the starting one,
    // exactly 0.
    run();
    ASSERT_TRUE(systemPlayer());
    EXPECT_DOUBLE_EQ(CMTimeGetSeconds(systemPlayer()->player()->currentTime()), 0);
    EXPECT_EQ(eventCount("Insights_course_lesson_play_button_tapped"), 1);
}

TEST_P(CoursePageTest, ALessonLeftAt42AndAHalfResumesFrom42AndSurvivesARelaunch) {
    open();
    playRow(1, 42.5);
    EXPECT_EQ(describe(page->reports()), "l1 0 - -, l2 42.5 - last, l3 0 - -, l4 0 - -");
    EXPECT_EQ(actionTitle(), "Resume Course");
    UIViewRendering::writePNG(*app, TestPaths::picture("CoursePageResume.png"), 2);
    tapButton(page->rootView()->actionView->button);
    // Shorter than the 0.3 s that playRow() allows for the player to come up, so the position is
    // still the one playback starts from: 42.5 cut to whole seconds.
    advance(0.1);
    ASSERT_TRUE(systemPlayer());
    EXPECT_DOUBLE_EQ(CMTimeGetSeconds(systemPlayer()->player()->currentTime()), 42);
    // Leaving at once stores the starting position, so the progress drops from 42.5 to 42, the
    // value expected after the relaunch.
    tapButton(systemPlayer()->doneButton());
    advance(1);

    tapButton(page->rootView()->closeButton);
    advance(1);
    ASSERT_EQ(presenter->closes.size(), 1u);
    EXPECT_EQ(eventCount("Insights_course_closed"), 1);

    // The old page is released before the relaunch, so that it cannot take part in the new run
    // with the old service.
    page.reset();
    Foundation::Process::relaunch();
    startApp();
    open();
    EXPECT_EQ(actionTitle(), "Resume Course");
    EXPECT_EQ(page->reports()[1].progress, 42.0f + 0.0) << "stored as the player left it";
}

TEST_P(CoursePageTest, ADoubleTapOnCloseClosesOnce) {
    open({"b2"});
    UIInput::tap(page->rootView()->closeButton);
    // Starts the dismissal but does not wait for the fade to end; the second activation has to
    // fall into that gap.
    run();
    ASSERT_TRUE(page->isBeingDismissed());
    // A finger cannot reach the button while the page fades out; a second activation that comes
    // anyway (queued before the fade began) closes nothing more.
    EXPECT_TRUE(UIInput::unreachableReason(*page->rootView()->closeButton));
    // Sent directly, because a simulated touch would not reach the button during the fade.
    page->rootView()->closeButton->sendActions(UIControlEvents::touchUpInside);
    advance(1);
    EXPECT_EQ(presenter->closes.size(), 1u) << "one close a dismissal";
    EXPECT_EQ(eventCount("Insights_course_closed"), 1);
    EXPECT_EQ(app->rootViewController()->presentedViewController(), nullptr);
}

TEST_P(CoursePageTest, AFinishedLessonMarksTheNextAndTellsTheDelegateOnce) {
    open();
    tapButton(page->rootView()->lessonView->items().at(1)->button);
    // One second more than the 300-second clip, so the lesson ends by itself and nobody taps
    // "Done".
    advance(301);
    EXPECT_EQ(presenter->completed, 1);
    // A finished lesson goes back to progress 0 and counts as viewed, and the mark to resume moves
    // on to l3.
    EXPECT_EQ(describe(page->reports()), "l1 0 - -, l2 0 viewed -, l3 0 - last, l4 0 - -");
    EXPECT_TRUE(windows->media->isHidden());
}

TEST_P(CoursePageTest, ReplayIsStoredOnlyByTheCloseButton) {
    // A service apart from the page's own, so what it reads back comes from storage and not from
    // the page.
    CourseService seed;
    auto stored = std::vector<LessonReport>{};
    for (const auto& l : lessons().lessonsInOrder())
        stored.push_back(report(l, 0, true));
    stored[2].isLastOpened = false;
    EXPECT_TRUE(seed.saveLessonReports(stored));
    // Lets the save settle before the page opens and reads the reports.
    run();
    open();
    EXPECT_EQ(actionTitle(), "Replay Course");
    tapButton(page->rootView()->actionView->button);
    run();
    // Replay clears the viewed marks on the page as soon as it is tapped, while the stored list
    // still has them, as the check on before[0] shows.
    EXPECT_EQ(describe(page->reports()), "l1 0 - -, l2 0 - -, l3 0 - -, l4 0 - -");
    tapButton(systemPlayer()->doneButton());
    advance(1);
    std::vector<LessonReport> before;
    // The reports arrive during the subscribe call itself, so the subscription can be dropped at
    // once with the list already filled.
    seed.lessonReports(lessons()).subscribe([&](const auto& r) { before = r; }).dispose();
    EXPECT_TRUE(before[0].isViewed) << "nothing stored yet";

    tapButton(page->rootView()->closeButton);
    advance(1);
    std::vector<LessonReport> after;
    seed.lessonReports(lessons()).subscribe([&](const auto& r) { after = r; }).dispose();
    EXPECT_EQ(describe(after), "l1 0 - last, l2 0 - -, l3 0 - -, l4 0 - -")
        << "closed before playback: lesson 1 is the one to resume, at 0";
}

TEST_P(CoursePageTest, FavouritesComeBackSortedAndAToggleSurvivesALessonPlayed) {
    open({"b2", "a1"});
    // The course's own id, c1, is not among the favorites passed in, so the button starts
    // unselected.
    EXPECT_FALSE(page->rootView()->favoritesButton->isSelected());
    tapButton(page->rootView()->favoritesButton);
    EXPECT_EQ(eventCount("Insights_insta_favorites_tapped"), 1);
    playRow(0, 3);
    EXPECT_TRUE(page->rootView()->favoritesButton->isSelected())
        << "the update after the lesson keeps the view's favourites";
    tapButton(page->rootView()->closeButton);
    advance(1);
    ASSERT_EQ(presenter->closes.size(), 1u);
    // The ids went in as b2, a1; the toggle added c1, and the list comes back sorted with the
    // other courses' ids kept.
    EXPECT_EQ(presenter->closes[0], (std::vector<std::string>{"a1", "b2", "c1"}));
}

TEST_P(CoursePageTest, AnUnplayableLessonKeepsItsProgressAndChangesNothingStored) {
    // Lesson 1 three minutes in, lesson 3 the one to resume; then lesson 1 from a missing file or
    // an address answering 404, and from a page of text served as a video.
    const char* const kept = "l1 180 - -, l2 0 - -, l3 30 - last, l4 0 - -";
    // The first name fails because there is nothing to load, the second loads and fails only when
    // its bytes are read as video.
    for (const char* name : {"missing.mp4", "text.mp4"}) {
        SCOPED_TRACE(name);
        const auto l = lessons().lessonsInOrder();
        EXPECT_TRUE(service->saveLessonReports(
            {report(l[0], 180), report(l[1]), report(l[2], 30, false, true), report(l[3])}));
        run();
        open();
        ASSERT_EQ(describe(page->reports()), kept);
        // A copy of the page's reports. Only the copy gets the bad address, and it is sent through
        // the list's tap subject as if its row had been tapped; the course keeps its playable
        // addresses.
        auto shown = page->reports();
        shown[0].lesson._video_url = address(name);
        page->rootView()->lessonView->itemTappedSubject.onNext(shown[0]);
        // The 0.3 s for the player to come up and 3 s more, in which the item has to reach its
        // failed state.
        advance(3.3);
        ASSERT_TRUE(systemPlayer());
        EXPECT_EQ(systemPlayer()->player()->currentItem()->status(), AVPlayerItemStatus::failed);
        tapButton(systemPlayer()->doneButton());
        advance(1);
        EXPECT_TRUE(windows->media->isHidden());
        // Leaving a player that never played must not replace the 180 seconds of l1 with 0, nor
        // take the mark to resume away from l3.
        EXPECT_EQ(describe(page->reports()), kept);
        EXPECT_EQ(actionTitle(), "Resume Course");
        tapButton(page->rootView()->closeButton);
        advance(1);
        std::vector<LessonReport> stored;
        service->lessonReports(lessons()).subscribe([&](const auto& r) { stored = r; }).dispose();
        // The close button stores the page's reports, so this also shows that the failed attempt
        // did not slip into storage on the way out.
        EXPECT_EQ(describe(stored), kept);
        // The page goes before the next round saves its reports and opens another one.
        page.reset();
        run();
    }
}

TEST_P(CoursePageTest, ALessonAddedAfterTheFirstVisitIsListedFreshAndPlayable) {
    auto three = lessons();
    // l4 is the last element of the unsorted list too, so removing the back element takes away
    // exactly that lesson.
    three._lessons.pop_back(); // l4 comes later
    std::vector<LessonReport> stored;
    for (const auto& l : three.lessonsInOrder())
        stored.push_back(report(l, 10, true));
    EXPECT_TRUE(service->saveLessonReports(stored));
    open();
    // The stored reports cover l1 to l3 and keep their progress and marks; l4 has none and is
    // listed with progress 0, not viewed and not marked.
    EXPECT_EQ(describe(page->reports()),
              "l1 10 viewed -, l2 10 viewed -, l3 10 viewed -, l4 0 - -");
    EXPECT_EQ(page->rootView()->lessonView->items().size(), 4u);
    EXPECT_EQ(page->rootView()->infoView->infoLabel->text(),
              "4 days \u2022 4 Lessons \u2022 1.2K Enrolled");
    // Index 3 is the row of l4, the lesson without a stored report. Leaving it after 5 seconds
    // must write its progress and mark it without touching the other three.
    playRow(3, 5);
    EXPECT_EQ(describe(page->reports()),
              "l1 10 viewed -, l2 10 viewed -, l3 10 viewed -, l4 5 - last");
}

// The generator turns the parameter into the suffix of each case's name. Google Test requires
// these suffixes to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(FromAFileAndAServer, CoursePageTest,
                         ::testing::Values(Served::file, Served::web), [](const auto& info) {
                             return info.param == Served::file ? "File" : "Server";
                         });

} // namespace
