// The frame player: its pace, its rest on the last frame, and one chain of frames however it is
// stopped and started.

#include "Vitalune/Reusable/AnimatedImageView.hpp"
#include "Foundation/Shared.hpp"
#include "Rx/DisposeBag.hpp"
#include "ToolkitTestSupport.hpp"
#include "UIKit/UIImage.hpp"

#include <string>

namespace {

// Ten loader images go through one AnimatedImageView, and time moves by advance(). The fixture
// recognises the frame on screen by its image pointer and counts finished passes through a
// subscription that lives as long as its bag. The tests start, stop and step the view, then
// compare shown() and passes with the elapsed time.
class AnimatedImageViewTest : public ToolkitViewTest {
protected:
    void SetUp() override {
        ToolkitViewTest::SetUp();
        for (int i = 0; i < 10; ++i) {
            frames.push_back(UIImage::named("Splash/Loader/img_heart_loading_" + std::to_string(i)));
            ASSERT_TRUE(frames.back());
        }
        view = place(Foundation::makeShared<AnimatedImageView>(), {0, 0, 100, 100});
        view->setAnimationImages(frames);
        // Ten frames in one second make a step of 0.1 s.
        view->setAnimationDuration(1);
        view->complitedSubject.subscribe([this](const auto&) { ++passes; }).disposed(bag);
    }
    // The index of the frame shown.
    int shown() const {
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (view->image() == frames[i]) return static_cast<int>(i);
        // The view shows none of the loaded frames.
        return -1;
    }

    std::vector<std::shared_ptr<UIImage>> frames;
    std::shared_ptr<AnimatedImageView> view;
    Rx::DisposeBag bag;
    int passes = 0;
};

TEST_F(AnimatedImageViewTest, PlaysOnePassAtItsPaceAndRestsOnTheLastFrame) {
    view->startAnimating();
    EXPECT_EQ(shown(), 0);
    for (int i = 1; i < 10; ++i) {
        advance(0.1);
        EXPECT_EQ(shown(), i);
    }
    // The pass counts as soon as the last frame appears, at 0.9 s.
    EXPECT_EQ(passes, 1);
    advance(1);
    EXPECT_EQ(shown(), 9);
    EXPECT_EQ(passes, 1);
}

TEST_F(AnimatedImageViewTest, QuickStopAndStartKeepsOneChain) {
    view->startAnimating();
    // Halfway between frame 1 at 0.1 s and frame 2 at 0.2 s, so a step is still pending when the
    // stop comes.
    advance(0.15);
    EXPECT_EQ(shown(), 1);
    view->stopAnimating();
    view->startAnimating();
    EXPECT_EQ(shown(), 2) << "continues from where it stopped";
    for (int i = 3; i < 10; ++i) {
        advance(0.1);
        EXPECT_EQ(shown(), i) << "one frame per step, not two";
    }
    EXPECT_EQ(passes, 1);
}

} // namespace
