// The toolkit's views side by side in one window, written to ToolkitShowcase.png (in the test's
// working directory) for people to look at, and checked at known pixels.

#include "../Reusable/ToolkitTestSupport.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Reusable/CheckBoxView.hpp"
#include "Vitalune/Reusable/Circular.hpp"
#include "Vitalune/Reusable/CircularProgressView.hpp"
#include "Vitalune/Reusable/GradientView.hpp"
#include "Vitalune/Reusable/MulticolorLineView.hpp"
#include "Vitalune/Reusable/PlaceholderShimmerView.hpp"
#include "Vitalune/Reusable/SliderButtonView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+GoalPageView+LegendView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/HeartAge/Dashboard+DetailView+HeartAge+Info.hpp"

#include "Support/TestPaths.hpp"

#include <cmath>
#include <filesystem>
#include <numbers>

namespace {

using InfoView = DashboardView::DetailView::HeartScoreView::InfoView;
using OnboardingQuestionnaireView::LegendView;

UIColor showcaseColor(const char* name) {
    return UIColor::named(name).value_or(UIColor::blackColor());
}

CGPoint polar(CGPoint centre, double radius, double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
}

class ToolkitShowcaseTest : public ToolkitViewTest {};

TEST_F(ToolkitShowcaseTest, ViewsShowAtKnownPixels) {
    const UIColor red = showcaseColor("secondary_red");
    const UIColor mint = showcaseColor("secondary_mint");
    const UIColor green = showcaseColor("secondary_green");

    auto chart = Foundation::makeShared<Circular>(
        std::vector<CGFloat>{25, 75}, std::vector<UIColor>{red, mint},
        Circular::AnimationStyle::none, Circular::PercentageStyle::over);
    place(chart, {20, 20, 100, 100});

    auto ring = Foundation::makeShared<CircularProgressView>();
    ring->lineWidth = 6;
    ring->trackColor = showcaseColor("secondary_bg_gray");
    ring->progressColor = red;
    ring->timeToFill = 0.5;
    place(ring, {145, 20, 100, 100});
    ring->setProgress(0.75);

    auto pie = Foundation::makeShared<CircularProgressView>();
    pie->trackColor = showcaseColor("secondary_bg_gray");
    pie->progressColor = mint;
    pie->timeToFill = 0.5;
    place(pie, {270, 20, 100, 100});
    pie->setProgress(0.25);

    auto line = Foundation::makeShared<MulticolorLineView>();
    line->setSpacing(1);
    line->setColors({red, showcaseColor("secondary_orange"), *UIColor::make("#94BD3B"), green});
    place(line, {20, 140, 350, 10});

    auto gradient = make<GradientView>();
    gradient->setColors({UIColor::whiteColor(), *UIColor::make("#e4eff2"), mint});
    place(gradient, {20, 165, 350, 50});

    auto slider = make<SliderButtonView>();
    slider->inactiveBackgroundView->setBackgroundColor(showcaseColor("secondary_bg_gray"));
    slider->inactiveTitleLabel->setText("Slide to start");
    slider->activeTitleLabel->setText("Starting");
    place(slider, {20, 230, 350, 56});

    auto box = make<CheckBoxView>();
    place(box, {20, 300, 350, 44});

    auto shimmer = Foundation::makeShared<PlaceholderShimmerView>(
        showcaseColor("secondary_bg_gray"), UIColor::whiteColor(), 1);
    place(shimmer, {20, 355, 350, 16});

    auto legend = make<LegendView>();
    legend->setLegends({{"Stress", red}, {"Recovery", mint}});
    place(legend, {20, 380, 350, 40});

    auto panel = make<InfoView>();
    panel->setBackgroundColor(UIColor::whiteColor());
    place(panel, {20, 430, 350, 330});
    panel->configure({{Foundation::Date::now().addingTimeInterval(-86400), 50},
                      {Foundation::Date::now(), 70}});
    advance(1);
    show();
    show();

    const auto image = UIViewRendering::image(*window, 1);
    // The segment ring: red from twelve to three o'clock, mint after.
    EXPECT_TRUE(pixelIs(*image, polar({70, 70}, 45, -45), red));
    EXPECT_TRUE(pixelIs(*image, polar({70, 70}, 45, 100), mint));
    // The progress ring: three quarters red from twelve o'clock, the last quarter track.
    EXPECT_TRUE(pixelIs(*image, {195 + 47, 70}, red));
    EXPECT_TRUE(pixelIs(*image, {195, 70 + 47}, red));
    EXPECT_TRUE(pixelIs(*image, polar({195, 70}, 47, 225), showcaseColor("secondary_bg_gray")));
    EXPECT_TRUE(pixelIs(*image, {195, 70}, UIColor::whiteColor()));
    // The pie: its first quarter mint, the rest track, and nothing outside its 100 points.
    EXPECT_TRUE(pixelIs(*image, polar({320, 70}, 30, -45), mint));
    EXPECT_TRUE(pixelIs(*image, polar({320, 70}, 30, 135), showcaseColor("secondary_bg_gray")));
    EXPECT_TRUE(pixelIs(*image, {320, 125}, UIColor::whiteColor()));
    // The bar's first and last segments.
    EXPECT_TRUE(pixelIs(*image, {30, 145}, red));
    EXPECT_TRUE(pixelIs(*image, {360, 145}, green));
    // The gradient from white at the top to mint at the bottom.
    EXPECT_TRUE(pixelIs(*image, {200, 166}, UIColor::whiteColor()));
    EXPECT_TRUE(pixelIs(*image, {200, 214}, mint));
    // The slider's resting thumb: a mint square at the track's left end with a white arrow.
    EXPECT_TRUE(pixelIs(*image, {20 + 2 + 4, 230 + 28}, mint));
    EXPECT_TRUE(pixelIs(*image, {20 + 2 + 26, 230 + 28}, UIColor::whiteColor()));
    EXPECT_TRUE(pixelIs(*image, {340, 233}, showcaseColor("secondary_bg_gray")));
    // The legend's first dot.
    const auto item = std::dynamic_pointer_cast<ImageLabelView>(legend->stackView->arrangedSubviews()[0]);
    ASSERT_TRUE(item);
    const auto dot = item->imageView->convert(item->imageView->bounds(), window.get());
    EXPECT_EQ(dot.size, (CGSize{8, 8}));
    EXPECT_TRUE(pixelIs(*image, {dot.midX(), dot.midY()}, red));
    // The info panel's marker sits at 62.5 % of its scale.
    const auto scale = panel->scaleView->convert(panel->scaleView->bounds(), window.get());
    const auto marker = panel->markerView->convert(panel->markerView->bounds(), window.get());
    EXPECT_NEAR(marker.midX(), scale.minX() + 0.625 * scale.size.width, 0.5);

    const auto path = TestPaths::picture("ToolkitShowcase.png");
    UIViewRendering::writePNG(*window, path, 2);
    EXPECT_TRUE(std::filesystem::exists(path));
}

} // namespace
