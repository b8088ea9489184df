// The challenge start screen's pages on their own: the small-screen rule and, without the chart
// animation among the resources, the chart page still bringing in its rows and slider.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/StartChallenge/StartChallengeView.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Process.hpp"
#include "../../Reusable/ToolkitTestSupport.hpp"

#include <filesystem>

namespace {

class StartChallengePagesTest : public ToolkitViewTest {};

TEST_F(StartChallengePagesTest, WithoutTheChartAnimationTheRowsAndTheSliderStillFadeIn) {
    const auto empty = Foundation::Process::current().sandboxRoot() / "NoResources";
    std::filesystem::create_directories(empty);
    Foundation::Bundle::main()->setResourcePath(empty);
    const auto page = place(make<ChartChallengePageView>(), {0, 0, 390, 844});
    EXPECT_FALSE(page->chartAnimation->animation()) << "an empty animation view";
    page->startAnimation();
    advance(3.59);
    EXPECT_EQ(page->sliderButtonView->alpha(), 1) << "the slider's fade has begun by 3.0 s";
    for (const auto& row : page->stackView->arrangedSubviews()) EXPECT_EQ(row->alpha(), 1);
}

TEST_F(StartChallengePagesTest, TheStartPageTitleOverlapsThePictureOnTallScreens) {
    const auto view = place(make<StartChallengeView>(), {0, 0, 390, 844});
    const auto& page = *view->startPageView;
    EXPECT_FALSE(page.isDeviceSmall) << "844 points high";
    EXPECT_EQ(page.targetImageView->frame().size.width, 236);
    EXPECT_EQ(page.titleLabel->frame().minY(), page.targetImageView->frame().maxY() - 19);
    EXPECT_EQ(view->closeButton->frame().size.width, 56);
    EXPECT_EQ(view->closeButton->frame().maxX(), 390 - 14);
}

} // namespace
