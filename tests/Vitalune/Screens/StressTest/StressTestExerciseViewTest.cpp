// The exercise step's view on the simulated clock, put on screen the way a pushed step is: the
// "GET READY" countdown shows "3", "2", "1" and "Go" a second apart from 1.3 s after the first
// draw, then the 30-second ring runs, and a pause holds it until the play button resumes it; the
// ring's display link ends when the view leaves its window.

#include "StressTestWindowTest.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Exercise/StressTest+ExerciseView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Exercise/ReusableViews/StressTest+ExerciseView+CircularProgress.hpp"

#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"

#include "Foundation/Clock.hpp"
#include "Foundation/RunLoop.hpp"
#include "UIKit/UIInput.hpp"

#include <string>
#include <vector>

namespace {

struct ExerciseShown {
    double at; // seconds after the view was put in the window
    std::string text;
};

class StressTestExerciseViewTest : public StressTestWindowTest {
protected:
    void SetUp() override {
        StressTestWindowTest::SetUp();
        view = make<StressTestExerciseView>();
        view->configure(StressTestExercise{});
        show(view);
        shownSince = now();
        // The turn that lays the window out draws the view for the first time.
        Foundation::RunLoop::main().runUntilIdle();
    }
    void TearDown() override {
        view.reset();
        StressTestWindowTest::TearDown();
    }
    static double now() { return Foundation::Process::current().clock().mediaTime(); }
    // Follows the clock in 10-ms steps for `seconds`, keeping each change of `label`'s text.
    void watch(const UILabel& label, double seconds) {
        const double end = now() + seconds;
        while (now() < end - 1e-9) {
            Foundation::RunLoop::main().advance(0.01);
            const auto text = label.text();
            if (changes.empty() || changes.back().text != text)
                changes.push_back({now() - shownSince, text});
        }
    }

    std::shared_ptr<StressTestExerciseView> view;
    double shownSince = 0;
    std::vector<ExerciseShown> changes;
};

TEST_F(StressTestExerciseViewTest, GetReadyCountsThreeTwoOneGoFrom1Point3SecondsAfterTheFirstDraw) {
    const auto& label = *view->prepareView->progressLabel;
    EXPECT_EQ(label.text(), "3");
    watch(label, 5);
    const std::vector<ExerciseShown> expected = {{0.01, "3"}, {2.3, "2"}, {3.3, "1"}, {4.3, "Go"}};
    ASSERT_EQ(changes.size(), expected.size());
    for (std::size_t i = 1; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(changes[i].text, expected[i].text);
        // The display link reports at the frame after the second has passed.
        EXPECT_NEAR(changes[i].at, expected[i].at, 0.05);
    }
}

TEST_F(StressTestExerciseViewTest, APauseHoldsTheExerciseRingUntilPlayResumesIt) {
    bool completed = false;
    std::vector<bool> playing;
    Rx::DisposeBag bag;
    view->progressView->completedSubject.asObservable()
        .subscribe([&completed](const std::monostate&) { completed = true; })
        .disposed(bag);
    view->progressView->playStateSubject.asObservable()
        .subscribe([&playing](const bool& running) { playing.push_back(running); })
        .disposed(bag);
    auto& loop = Foundation::RunLoop::main();
    // "Go" at 4.3 s, the panel a second later, the ring half a second after that.
    loop.advance(8);
    window->layoutIfNeeded();
    const auto& label = *view->progressView->progressLabel;
    ASSERT_FALSE(view->progressView->isHidden());
    const auto before = label.text();
    ASSERT_FALSE(before.empty()) << "the exercise ring counts";
    UIInput::tap(view->progressView->playButton->button);
    loop.advance(10);
    EXPECT_EQ(label.text(), before) << "paused time does not count";
    EXPECT_FALSE(completed);
    UIInput::tap(view->progressView->playButton->button);
    EXPECT_EQ(playing, (std::vector<bool>{false, true}));
    loop.advance(2);
    EXPECT_NE(label.text(), before);
    loop.advance(30);
    EXPECT_TRUE(completed);
}

} // namespace

// The countdown ring's display link runs while the ring counts on screen and ends when the view
// leaves its window, so a closed step leaves no link firing.
TEST_F(StressTestExerciseViewTest, TheRingsDisplayLinkEndsWhenTheViewLeavesItsWindow) {
    Foundation::RunLoop::main().advance(2);
    const auto& ring = *view->prepareView->circularProgressView;
    ASSERT_TRUE(ring.hasDisplayLink()) << "the countdown runs";
    view->removeFromSuperview();
    EXPECT_FALSE(ring.hasDisplayLink());
}
