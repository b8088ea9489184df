// The exercise-information step's view: its sizes on the small and the regular layout, the
// entrance (the texts fade in and glide 30 pt into place over 0.8 s, once however often the view
// draws), the header picture stretching to the top edge while the content is pulled down and the
// two buttons staying put, and a video layer attached before the first layout taking the
// picture's final size.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/ExerciseInfo/StressTest+ExerciseInfoView.hpp"

#include "Foundation/Shared.hpp"
#include "StressTestWindowTest.hpp"

#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"

#include "AVFoundation/AVPlayerLayer.hpp"
#include "Foundation/RunLoop.hpp"
#include "QuartzCore/CALayer.hpp"
#include "QuartzCore/CAMediaTimingFunction.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIStackView.hpp"

#include <cmath>
#include <vector>

namespace {

class StressTestExerciseInfoViewTest : public StressTestWindowTest {
protected:
    // A new process on `profile` with the view filling its window, laid out and drawn once.
    void showOn(const UIDeviceProfile& profile) {
        view.reset();
        relaunchOn(profile);
        view = make<StressTestExerciseInfoView>();
        show(view);
    }
    void TearDown() override {
        view.reset();
        StressTestWindowTest::TearDown();
    }
    // A part's frame in the view's coordinates (transforms included).
    [[nodiscard]] CGRect inView(const UIView& part) const {
        return part.convert(part.bounds(), view.get());
    }
    [[nodiscard]] static CGFloat shownAlpha(const UIView& part) {
        return part.layer()->presentationOrSelf()->opacity();
    }
    [[nodiscard]] static CGFloat shownY(const UIView& part) {
        const auto shown = part.layer()->presentationOrSelf();
        return shown->position().y - shown->bounds().height() * shown->anchorPoint().y;
    }

    std::shared_ptr<StressTestExerciseInfoView> view;
};

TEST_F(StressTestExerciseInfoViewTest, SizesFollowTheSmallAndTheRegularLayout) {
    struct Case {
        const char* name;
        UIDeviceProfile profile;
        CGFloat picture, margin, title, body, rowSpacing, button, subtitleGap, rowsGap, textGap;
    };
    const Case cases[] = {
        {"a 4.7-inch phone", UIDeviceProfile::iPhoneSE2(), 320, 24, 24, 14, 12, 58, 14, 20, 25},
        {"a tablet", UIDeviceProfile::iPad9(), 320, 24, 24, 14, 12, 58, 14, 20, 25},
        {"a notched phone", UIDeviceProfile::iPhone13Pro(), 400, 30, 28, 16, 15, 64, 20, 25, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        showOn(c.profile);
        window->layoutIfNeeded();
        EXPECT_EQ(inView(*view->imageView), (CGRect{0, 0, view->bounds().width(), c.picture}));
        EXPECT_EQ(inView(*view->videoView), inView(*view->imageView));
        EXPECT_EQ(inView(*view->titleLabel).minX(), c.margin);
        EXPECT_EQ(inView(*view->titleLabel).width(), view->bounds().width() - 2 * c.margin);
        EXPECT_EQ(view->titleLabel->font().pointSize(), c.title);
        EXPECT_EQ(view->subtitleLabel->font().pointSize(), c.body);
        EXPECT_EQ(view->descriptionLabel->font().pointSize(), c.body);
        EXPECT_EQ(inView(*view->subtitleLabel).minY(), inView(*view->titleLabel).maxY() + 6);
        EXPECT_EQ(inView(*view->subtitleLabel).maxY(), c.picture - c.subtitleGap);
        EXPECT_EQ(inView(*view->timerView).minY(), c.picture + c.rowsGap);
        EXPECT_EQ(inView(*view->timerView).height(), 28);
        EXPECT_EQ(inView(*view->equipmentView).minY(),
                  inView(*view->timerView).maxY() + c.rowSpacing);
        EXPECT_EQ(inView(*view->descriptionLabel).minY(),
                  inView(*view->recoveryView).maxY() + c.textGap);
        const auto button = inView(*view->startButton);
        EXPECT_EQ(button.height(), c.button);
        EXPECT_EQ(view->startButton->layer()->cornerRadius(), c.button / 2);
        EXPECT_EQ(button.maxY(), view->bounds().height() - view->safeAreaInsets().bottom - 20);
        EXPECT_EQ(inView(*view->closeButton),
                  (CGRect{view->bounds().width() - 52, view->safeAreaInsets().top, 44, 44}));
    }
}

TEST_F(StressTestExerciseInfoViewTest, TheTextsFadeInAndGlideIntoPlaceOnceOnTheFirstDraw) {
    showOn(UIDeviceProfile::iPhone13Pro());
    window->layoutIfNeeded();
    const std::vector<std::shared_ptr<UIView>> rising{view->titleLabel, view->subtitleLabel};
    const std::vector<std::shared_ptr<UIView>> dropping{view->stackView, view->descriptionLabel,
                                                        view->startButton};
    std::vector<CGFloat> laidOut;
    for (const auto& group : {rising, dropping})
        for (const auto& part : group)
            laidOut.push_back(part->frame().minY());
    EXPECT_FALSE(view->didOnce);
    // The turn after the view went on screen draws it.
    Foundation::RunLoop::main().runUntilIdle();
    ASSERT_TRUE(view->didOnce);
    const auto check = [&](const char* when, CGFloat alpha, CGFloat shift, double tolerance) {
        SCOPED_TRACE(when);
        std::size_t i = 0;
        for (const auto& group : {rising, dropping}) {
            for (const auto& part : group) {
                const CGFloat expected = laidOut[i] + (i < rising.size() ? shift : -shift);
                EXPECT_NEAR(shownAlpha(*part), alpha, tolerance);
                EXPECT_NEAR(shownY(*part), expected, tolerance * 30);
                ++i;
            }
        }
    };
    check("at the start", 0, 30, 1e-6);
    // Half way through the time the curve (0.25, 0.1)-(0.25, 1) has covered most of the way.
    advance(0.4);
    const CGFloat done = CAMediaTimingFunction(0.25, 0.1, 0.25, 1.0).evaluate(0.5);
    check("half way", done, 30 * (1 - done), 1e-3);
    advance(0.45);
    check("at the end", 1, 0, 1e-6);
    for (std::size_t i = 0; i < rising.size(); ++i)
        EXPECT_EQ(rising[i]->frame().minY(), laidOut[i]);
    // Later draws start nothing.
    view->setNeedsDisplay();
    Foundation::RunLoop::main().runUntilIdle();
    check("after a second draw", 1, 0, 1e-6);
}

TEST_F(StressTestExerciseInfoViewTest, PullingTheContentDownStretchesThePictureToTheTopEdge) {
    showOn(UIDeviceProfile::iPhone13Pro());
    window->layoutIfNeeded();
    const CGFloat width = view->bounds().width();
    struct Case {
        CGFloat offset;
        CGRect picture; // in the view's coordinates
        bool identity;
    };
    const Case cases[] = {
        {0, {0, 0, width, 400}, true},
        {-100, {-width * 0.125, 0, width * 1.25, 500}, false},
        {-40, {-width * 0.05, 0, width * 1.1, 440}, false},
        {50, {0, -50, width, 400}, true},
        {0, {0, 0, width, 400}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        view->scrollView->setContentOffset({0, c.offset});
        Foundation::RunLoop::main().runUntilIdle();
        const auto picture = inView(*view->imageView);
        EXPECT_NEAR(picture.minX(), c.picture.minX(), 1e-6);
        EXPECT_NEAR(picture.minY(), c.picture.minY(), 1e-6);
        EXPECT_NEAR(picture.width(), c.picture.width(), 1e-6);
        EXPECT_NEAR(picture.height(), c.picture.height(), 1e-6);
        EXPECT_EQ(view->imageView->transform() == CGAffineTransform::identity(), c.identity);
    }
}

// A finger pulling the content down: the close and "Get Ready" buttons, tied to the view's safe
// area, stay where they were at rest; the texts and rows move down with the content and the
// picture keeps reaching the top edge. Once the finger lifts, all is back at rest.
TEST_F(StressTestExerciseInfoViewTest, ThePullDownMovesTheContentButNotTheTwoButtons) {
    showOn(UIDeviceProfile::iPhone13Pro());
    advance(1);
    const CGRect close = inView(*view->closeButton);
    const CGRect start = inView(*view->startButton);
    const CGRect title = inView(*view->titleLabel);
    const CGRect rows = inView(*view->stackView);
    EXPECT_EQ(close, CGRect(view->bounds().width() - 8 - 44, window->safeAreaInsets().top, 44, 44));
    EXPECT_EQ(start.maxY(), view->bounds().height() - window->safeAreaInsets().bottom - 20);

    auto finger = UIInput::touchDown(window, {195, 500});
    finger.drag({0, 150}, 0.5, 15);
    // The window's next pass lays out the last move.
    Foundation::RunLoop::main().runUntilIdle();
    const CGFloat pulled = -view->scrollView->contentOffset().y;
    ASSERT_GT(pulled, 40) << "the content follows the finger down";
    EXPECT_EQ(inView(*view->closeButton), close);
    EXPECT_EQ(inView(*view->startButton), start);
    EXPECT_NEAR(inView(*view->titleLabel).minY(), title.minY() + pulled, 1e-6);
    EXPECT_NEAR(inView(*view->stackView).minY(), rows.minY() + pulled, 1e-6);
    EXPECT_NEAR(inView(*view->imageView).minY(), 0, 1e-6);
    EXPECT_NEAR(inView(*view->imageView).height(), 400 + pulled, 1e-6);

    finger.lift();
    advance(2);
    EXPECT_EQ(view->scrollView->contentOffset().y, 0);
    EXPECT_EQ(inView(*view->closeButton), close);
    EXPECT_EQ(inView(*view->startButton), start);
    EXPECT_EQ(inView(*view->titleLabel), title);
}

TEST_F(StressTestExerciseInfoViewTest, AVideoLayerAttachedBeforeTheFirstLayoutTakesThePictureSize) {
    showOn(UIDeviceProfile::iPhone13Pro());
    EXPECT_TRUE(view->videoView->isHidden());
    const auto layer = Foundation::makeShared<AVPlayerLayer>();
    view->setVideoLayer(layer);
    EXPECT_EQ(layer->superlayer(), view->videoView->layer());
    EXPECT_EQ(layer->frame(), (CGRect{0, 0, view->bounds().width(), 400}));
    EXPECT_FALSE(view->videoView->isHidden());
    view->setVideoLayer(nullptr);
    EXPECT_FALSE(view->videoView->isHidden()) << "none changes nothing more";
}

} // namespace
