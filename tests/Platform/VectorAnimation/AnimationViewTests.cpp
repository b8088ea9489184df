// The vector-animation view playing the app's "Checkmark_done" animation on the simulated clock.

#include "VectorAnimation/AnimationView.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "VectorAnimation/Animation.hpp"
#include "VectorAnimation/AnimationCache.hpp"

#include "Support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace AnimationViewTestsFile {

using VectorAnimation::AnimationView;
using VectorAnimation::BackgroundBehavior;
using VectorAnimation::LoopMode;

// The cache and console are shared by the whole process, so each test gets its own launch and
// terminate; the cache counts of 1 and 0 expected below hold only when no animation from an
// earlier test is left over.
class AnimationViewTest : public ::testing::Test {
protected:
    // A failed assertion here is fatal, so GoogleTest skips the test body and the bundle is not
    // used while null.
    void SetUp() override {
        Foundation::Process::launch();
        bundle = Foundation::Bundle::make(VECTOR_ANIMATION_TEST_RESOURCES);
        ASSERT_TRUE(bundle);
    }
    void TearDown() override { Foundation::Process::terminate(); }

    // The checkmark lasts one second, so seconds advanced during a first play read directly as
    // progress: advance(0.2) gives 0.2.
    static void advance(double seconds) { Foundation::RunLoop::main().advance(seconds); }
    static void post(const char* name) {
        Foundation::NotificationCenter::defaultCenter()->post(name);
    }
    // Returns a view that is laid out at 100 by 100 points but not yet playing; a test that wants
    // another size or content mode sets it and lays out again.
    [[nodiscard]] std::shared_ptr<AnimationView> checkmark() const {
        auto view = AnimationView::make("Checkmark_done", "json", bundle);
        view->setFrame({0, 0, 100, 100});
        view->layoutIfNeeded();
        return view;
    }

    std::shared_ptr<Foundation::Bundle> bundle;
};

// Returns a copy of the bytes, so a frame taken earlier can be compared with a later one after the
// layer has moved on. A layer without contents gives an empty vector.
std::vector<std::uint8_t> pixels(const AnimationView& view) {
    const auto& contents = view.layer()->contents();
    if (!contents) return {};
    return contents->dataProvider()->copyData();
}

// Looks at the alpha byte of each four-byte pixel: in a buffer of two pixels it reads indices 3
// and 7. An empty buffer counts as unpainted.
bool anyPainted(const std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 0) return true;
    return false;
}

TEST_F(AnimationViewTest, CheckmarkIsOneSecondAtSixtyFramesAndSharedThroughTheCache) {
    const auto view = checkmark();
    ASSERT_TRUE(view->animation());
    // 60 frames at 60 frames a second make the duration of 1 that the timings in the other tests
    // build on.
    EXPECT_EQ(view->animation()->totalFrames(), 60u);
    EXPECT_DOUBLE_EQ(view->animation()->frameRate(), 60);
    EXPECT_DOUBLE_EQ(view->animation()->duration(), 1);
    EXPECT_EQ(view->animation()->size(), (CGSize{200, 200}));
    EXPECT_EQ(view->intrinsicContentSize(), (CGSize{200, 200}));

    const auto second = checkmark();
    EXPECT_EQ(second->animation(), view->animation()) << "decoded once";
    EXPECT_EQ(VectorAnimation::AnimationCache::shared()->count(), 1u);
}

TEST_F(AnimationViewTest, PlaysOnceFollowingTheClockAndStopsOnItsLastFrame) {
    const auto view = checkmark();
    // The blank start is what gives the later check that the early frame is painted its meaning.
    EXPECT_FALSE(anyPainted(pixels(*view))) << "nothing is drawn at the first frame";

    std::vector<bool> results;
    // Results are gathered in a vector rather than a flag, so a second call of the handler would
    // show up as a second element.
    view->play([&](bool finished) { results.push_back(finished); });
    EXPECT_TRUE(view->isAnimationPlaying());
    advance(0.2);
    EXPECT_NEAR(view->currentProgress(), 0.2, 1e-9);
    const auto early = pixels(*view);
    advance(0.6);
    EXPECT_NEAR(view->currentProgress(), 0.8, 1e-9);
    const auto late = pixels(*view);
    EXPECT_TRUE(anyPainted(early));
    EXPECT_NE(early, late);
    EXPECT_TRUE(results.empty());

    // The clock now stands at 0.2 + 0.6 + 0.25 = 1.05 seconds, past the end, yet progress is held
    // at 1. Frames count from zero, so the last of the 60 is 59.
    advance(0.25);
    EXPECT_FALSE(view->isAnimationPlaying());
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_DOUBLE_EQ(view->currentProgress(), 1);
    EXPECT_EQ(view->currentFrame(), 59u);
    const auto last = pixels(*view);
    advance(2);
    EXPECT_EQ(pixels(*view), last) << "stays on the last frame";
    EXPECT_EQ(results.size(), 1u);

    // Progress is read without advancing the clock, so the rewind has to happen inside play()
    // itself.
    view->play();
    EXPECT_DOUBLE_EQ(view->currentProgress(), 0) << "a play after the end starts over";
}

TEST_F(AnimationViewTest, InterruptedPlaysCompleteWithFalse) {
    // The interruption is a plain function pointer, which works because the lambdas in the table
    // capture nothing; each gets its view as an argument.
    struct Case {
        const char* name;
        void (*interrupt)(AnimationView&);
        double progressAfter;
    };
    // stop() rewinds to 0, while pause() keeps the 0.3 reached. A second play() in mid-animation
    // also goes on from 0.3, unlike a play after the end, which starts from 0.
    const Case cases[] = {
        {"stop", [](AnimationView& v) { v.stop(); }, 0},
        {"pause", [](AnimationView& v) { v.pause(); }, 0.3},
        {"another play", [](AnimationView& v) { v.play(); }, 0.3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto view = checkmark();
        std::vector<bool> results;
        view->play([&](bool finished) { results.push_back(finished); });
        advance(0.3);
        // The results are checked before the clock moves again, so the first handler must be
        // called with false during the interrupting call.
        c.interrupt(*view);
        EXPECT_EQ(results, std::vector<bool>{false});
        EXPECT_NEAR(view->currentProgress(), c.progressAfter, 1e-9);
        // Long enough for the second play of the last case to run from 0.3 to the end; its finish
        // must not reach the handler of the first play.
        advance(2);
        EXPECT_EQ(results, std::vector<bool>{false}) << "nothing more is reported";
    }
}

TEST_F(AnimationViewTest, LoopingPlayStartsOverAndNeverCompletes) {
    const auto view = checkmark();
    view->setLoopMode(LoopMode::loop);
    bool completed = false;
    view->play([&](bool) { completed = true; });
    // Two whole passes and half of a third: 2.5 seconds leave a progress of 0.5.
    advance(2.5);
    EXPECT_TRUE(view->isAnimationPlaying());
    EXPECT_NEAR(view->currentProgress(), 0.5, 1e-9);
    EXPECT_FALSE(completed);
}

TEST_F(AnimationViewTest, BackgroundBehaviours) {
    // Results are compared twice, once while in the background and once after the return, because
    // a behaviour may report at either point.
    struct Case {
        const char* name;
        BackgroundBehavior behavior;
        std::vector<bool> resultsInBackground;
        double progressInBackground;
        std::vector<bool> resultsAtEnd;
    };
    // stop and pause report false on entering the background and differ in the progress they
    // leave, 0 or 0.4. Pause and restore reports nothing until the resumed play ends with true,
    // and force finish jumps to 1 and reports true at once.
    const Case cases[] = {
        {"stop", BackgroundBehavior::stop, {false}, 0, {false}},
        {"pause", BackgroundBehavior::pause, {false}, 0.4, {false}},
        {"pause and restore", BackgroundBehavior::pauseAndRestore, {}, 0.4, {true}},
        {"force finish", BackgroundBehavior::forceFinish, {true}, 1, {true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto view = checkmark();
        view->setBackgroundBehavior(c.behavior);
        std::vector<bool> results;
        view->play([&](bool finished) { results.push_back(finished); });
        advance(0.4);
        post(UIApplicationLifecycle::didEnterBackgroundNotification);
        // Five seconds would carry a running animation far past its end, so a progress still at
        // 0.4 shows that time in the background does not count.
        advance(5);
        EXPECT_EQ(results, c.resultsInBackground);
        EXPECT_NEAR(view->currentProgress(), c.progressInBackground, 1e-9);
        post(UIApplicationLifecycle::willEnterForegroundNotification);
        advance(0.5);
        if (c.behavior == BackgroundBehavior::pauseAndRestore) {
            EXPECT_NEAR(view->currentProgress(), 0.9, 1e-9) << "plays on from where it was";
        }
        // For the restored play this makes 0.4 + 0.5 + 0.2 = 1.1 seconds of playing time, enough
        // to finish; the other cases must add no further result.
        advance(0.2);
        EXPECT_EQ(results, c.resultsAtEnd);
    }
}

TEST_F(AnimationViewTest, MissingFileGivesAnEmptyViewAndLogsIt) {
    const auto view = AnimationView::make("No_such_animation", "json", bundle);
    view->setFrame({0, 0, 50, 50});
    view->layoutIfNeeded();
    EXPECT_FALSE(view->animation());
    EXPECT_FALSE(view->layer()->contents());
    // An optional tells a handler that was not called (empty) from one called with false. The
    // clock is not advanced, so play() has to report the failure before it returns.
    std::optional<bool> result;
    view->play([&](bool finished) { result = finished; });
    EXPECT_EQ(result, false);
    EXPECT_FALSE(view->isAnimationPlaying());
    EXPECT_TRUE(Foundation::Console::shared().contains("No_such_animation.json"));
    EXPECT_EQ(VectorAnimation::AnimationCache::shared()->count(), 0u) << "a miss is not kept";
}

TEST_F(AnimationViewTest, ContentModeSizesTheDrawnFrame) {
    // The size is that of the drawn image in points, which may differ from the 300 by 100 view.
    struct Case {
        const char* name;
        UIViewContentMode mode;
        CGSize points;
        const char* gravity;
    };
    // The animation is 200 by 200. Fitting takes the smaller factor, 100 / 200 = 0.5, and gives
    // 100 by 100; filling takes the larger, 300 / 200 = 1.5, and gives 300 by 300, taller than the
    // view.
    const Case cases[] = {
        {"scale to fill", UIViewContentMode::scaleToFill, {300, 100}, "resize"},
        {"aspect fit", UIViewContentMode::scaleAspectFit, {100, 100}, "resizeAspect"},
        {"aspect fill", UIViewContentMode::scaleAspectFill, {300, 300}, "resizeAspectFill"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto view = checkmark();
        view->setContentMode(c.mode);
        view->setFrame({0, 0, 300, 100});
        view->layoutIfNeeded();
        const auto& contents = view->layer()->contents();
        ASSERT_TRUE(contents);
        // Image sizes are in pixels, so the expected points are multiplied by the layer's scale:
        // at a scale of 2, 300 points would be 600 pixels.
        const auto scale = view->layer()->contentsScale();
        EXPECT_EQ(contents->width(), static_cast<std::size_t>(c.points.width * scale));
        EXPECT_EQ(contents->height(), static_cast<std::size_t>(c.points.height * scale));
        EXPECT_EQ(view->layer()->contentsGravity(), c.gravity);
    }
}

TEST_F(AnimationViewTest, FinishedCheckmarkIsDrawnWhereItsStrokesRun) {
    auto view = checkmark();
    // At the animation's own size of 200 by 200, a point in the view has the same coordinates as
    // in the drawing, so the positions below need no conversion but the pixel scale.
    view->setFrame({0, 0, 200, 200});
    view->layoutIfNeeded();
    view->play();
    advance(1.1);
    const auto& image = view->layer()->contents();
    ASSERT_TRUE(image);
    const auto scale = view->layer()->contentsScale();
    // Takes points and turns them into the pixel indices that colorAt expects.
    const auto at = [&](double x, double y) {
        return image->colorAt(static_cast<std::size_t>(x * scale), static_cast<std::size_t>(y * scale));
    };
    // The ring of radius 80 around the centre, the tick's corner at (88, 132), and the empty middle.
    for (const auto& point : {CGPoint{180, 100}, CGPoint{100, 20}, CGPoint{88, 130}}) {
        const auto color = at(point.x, point.y);
        ASSERT_TRUE(color);
        EXPECT_GT(color->alpha, 0.9) << point.x << "," << point.y;
        EXPECT_GT(color->green, color->red);
    }
    // (100, 60) lies 40 points above the centre, well inside the ring and clear of the tick.
    EXPECT_LT(at(100, 60)->alpha, 0.1);
    // The picture is written out without being compared with anything; the checks above decide the
    // test.
    UIViewRendering::writePNG(*view, TestPaths::picture("Checkmark_done.png"), 2);
}

} // namespace AnimationViewTestsFile
