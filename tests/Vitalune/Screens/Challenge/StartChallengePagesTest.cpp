// The challenge start screen's pages and the finish screen on their own: the small-screen rule
// at 811 and 812 points, the pictures and rings as drawn, and, without the chart animation among
// the resources, the chart page still bringing in its rows and slider.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/EndChallenge/Childs/FinishChallengeView+TaskCompletion.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/EndChallenge/FinishChallengeView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StartChallenge/StartChallengeView.hpp"
#include "Vitalune/Reusable/CircularProgressView.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Process.hpp"
#include "../../Reusable/ToolkitTestSupport.hpp"

#include <filesystem>

namespace {

// Places single pages and views in the toolkit's test window at chosen sizes and checks them in
// two ways: by frames, for the layout on both sides of the height limit, and by pixels of the
// rendered window. Time is moved on by hand with advance, so fades are checked at a known moment.
// A view is taken out of the window before the next is placed in the same test.
class StartChallengePagesTest : public ToolkitViewTest {};

TEST_F(StartChallengePagesTest, WithoutTheChartAnimationTheRowsAndTheSliderStillFadeIn) {
    // The main bundle is pointed at an empty directory before the page is made, so the animation
    // is already missing when the page builds its animation view.
    const auto empty = Foundation::Process::current().sandboxRoot() / "NoResources";
    std::filesystem::create_directories(empty);
    Foundation::Bundle::main()->setResourcePath(empty);
    const auto page = place(make<ChartChallengePageView>(), {0, 0, 390, 844});
    EXPECT_FALSE(page->chartAnimation->animation()) << "an empty animation view";
    page->startAnimation();
    // The fade is due by 3.0 s, so this leaves 0.59 s to spare. The page must get there by time
    // alone, as there is no animation whose end could start the rows.
    advance(3.59);
    EXPECT_EQ(page->sliderButtonView->alpha(), 1) << "the slider's fade has begun by 3.0 s";
    for (const auto& row : page->stackView->arrangedSubviews()) EXPECT_EQ(row->alpha(), 1);
}

TEST_F(StartChallengePagesTest, TheStartPageTitleOverlapsThePictureOnTallScreens) {
    const auto view = place(make<StartChallengeView>(), {0, 0, 390, 844});
    const auto& page = *view->startPageView;
    EXPECT_FALSE(page.isDeviceSmall) << "844 points high";
    EXPECT_EQ(page.targetImageView->frame().size.width, 236);
    // The title begins 19 points above the picture's bottom edge, which is the overlap.
    EXPECT_EQ(page.titleLabel->frame().minY(), page.targetImageView->frame().maxY() - 19);
    EXPECT_EQ(view->closeButton->frame().size.width, 56);
    EXPECT_EQ(view->closeButton->frame().maxX(), 390 - 14);
}

TEST_F(StartChallengePagesTest, ScreensBelow812PointsTakeTheSmallLayout) {
    struct Case {
        const char* name;
        CGFloat height;
        bool small;
        CGFloat target;
        CGFloat titleGap; // the title's top against the picture's bottom
        CGFloat finishImage;
        CGFloat finishTitleGap;
    };
    // The two heights lie right at the limit: 811 is still small, 812 is not. A negative gap means
    // overlap, so the title goes from 2 points below the picture to 19 points into it.
    const Case cases[] = {{"811 points", 811, true, 142, 2, 107, 24},
                          {"812 points", 812, false, 236, -19, 177, 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto profile = UIDeviceProfile::iPhone13Pro();
        profile.screenSize = {375, c.height};
        // The device gets the case's height before the views are made, and the frames below use
        // the same height, so device and frame agree.
        relaunchOn(profile);
        const auto start = place(make<StartChallengeView>(), {0, 0, 375, c.height});
        const auto& page = *start->startPageView;
        EXPECT_EQ(page.isDeviceSmall, c.small);
        EXPECT_EQ(page.targetImageView->frame().size.width, c.target);
        EXPECT_EQ(page.titleLabel->frame().minY() - page.targetImageView->frame().maxY(), c.titleGap);
        start->removeFromSuperview();
        const auto finish = place(make<FinishChallengeView>(), {0, 0, 375, c.height});
        EXPECT_EQ(finish->isDeviceSmall, c.small);
        // An upper bound, not an exact width: the picture may come out narrower than the case's
        // number.
        EXPECT_LE(finish->imageView->frame().size.width, c.finishImage);
        EXPECT_EQ(finish->titleLabel->frame().minY() - finish->imageView->frame().maxY(), c.finishTitleGap);
    }
}

TEST_F(StartChallengePagesTest, ThePictureAndTheRingsAreDrawn) {
    const auto view = place(make<StartChallengeView>(), {0, 0, 390, 844});
    const auto image = UIViewRendering::image(*window);
    const auto target = view->startPageView->targetImageView->frame();
    // The centre of the picture is sampled; a missing image would leave the background there.
    const CGPoint centre{target.midX(), target.midY()};
    const auto drawn = image->pixelColor(centre);
    ASSERT_TRUE(drawn);
    EXPECT_FALSE(colorNear(*drawn, UIColor::whiteColor())) << "the target picture shows";
    // Taken away so that the start view is not in the ring pictures below.
    view->removeFromSuperview();

    // A full ring in the kind's colour, an empty one in the track's gray.
    struct Case {
        const char* name;
        CGFloat done;
        UIColor color;
    };
    // 5 of 5 gives a share of 1 and the kind's colour, 0 of 5 a share of 0 and the bare track.
    const Case cases[] = {{"all done", 5, *challengeTaskColor(ChallengeConfig::ChallengeTaskType::diet)},
                          {"none done", 0, *UIColor::named("secondary_bg_gray")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto row = make<FinishChallengeTaskCompletionView>(ChallengeConfig::ChallengeTaskType::diet);
        row->tasksCount = 5;
        row->completedTasksCount = c.done;
        place(row, {20, 100, 300, 80});
        // The share is worked out from the two counts, so both must be set before this.
        row->circularProgressView->setProgress(row->completedShare(), 0);
        advance(1);
        show();
        // This frame is in the row's coordinates, so the row's own origin, 20 and 100, is added to
        // find the pixel in the window's picture.
        const auto ring = row->circularProgressView->frame();
        const auto drawnRing = UIViewRendering::image(*window);
        // The ring's right-hand stroke, 3 points in from the view's right edge.
        EXPECT_TRUE(pixelIs(*drawnRing, {row->frame().minX() + ring.maxX() - 3, row->frame().minY() + ring.midY()}, c.color));
        row->removeFromSuperview();
    }
}

} // namespace
