// The loading placeholders: their looks, the rhythm of the sweep, a restart at each draw and the
// gradient keeping its first size.

#include "Foundation/Shared.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CABase.hpp"
#include "QuartzCore/CALayer.hpp"
#include "ToolkitTestSupport.hpp"
#include "Vitalune/Reusable/PlaceholderShimmerView.hpp"

#include <cmath>

namespace {

// Checks the placeholder sweep views in a window whose time the test moves on by hand. Drawing a
// view installs an animation group under the key "locations" on its gradient layer, holding one
// sweep inside a longer cycle, so that the rest of the cycle is a pause. The tests read the group
// for its timing and the layer's presentation for the band's place at a given moment.
class PlaceholdersTest : public ToolkitViewTest {};

TEST_F(PlaceholdersTest, SweepsHaveTheirLooksAndRhythms) {
    struct Case {
        const char* name;
        std::shared_ptr<PlaceholderSweepView> view;
        CGFloat alpha;
        CGColor base, band;
        double sweep, cycle;
    };
    // The cycle is the sweep plus its pause: 1.1 + 1.0 = 2.1 for the shimmer, 0.8 + 0.7 = 1.5 for
    // the spawn view.
    const Case cases[] = {
        {"shimmer", Foundation::makeShared<PlaceholderShimmerView>(), 0.5,
         UIColor::clearColor().cgColor(), UIColor::whiteColor().withAlphaComponent(0.3).cgColor(),
         1.1, 2.1},
        {"shimmer with colours",
         Foundation::makeShared<PlaceholderShimmerView>(UIColor::blueColor(), UIColor::redColor(),
                                                        0.8),
         0.8, UIColor::blueColor().cgColor(), UIColor::redColor().cgColor(), 1.1, 2.1},
        {"spawn", Foundation::makeShared<PlaceholderSpawnView>(), 1, UIColor::grayColor().cgColor(),
         UIColor::whiteColor().cgColor(), 0.8, 1.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        place(c.view, {0, 0, 200, 40});
        EXPECT_EQ(c.view->alpha(), c.alpha);
        EXPECT_FALSE(c.view->isUserInteractionEnabled());
        EXPECT_TRUE(c.view->clipsToBounds());
        const auto& gradient = c.view->gradientLayer();
        EXPECT_EQ(gradient->colors(), (std::vector<CGColor>{c.base, c.band, c.base}));
        EXPECT_EQ(gradient->startPoint(), (CGPoint{0, 1}));
        EXPECT_EQ(gradient->endPoint(), (CGPoint{1, 1}));
        const auto group = std::dynamic_pointer_cast<CAAnimationGroup>(gradient->animation("locations"));
        ASSERT_TRUE(group);
        EXPECT_NEAR(group->duration(), c.cycle, 1e-12);
        EXPECT_TRUE(std::isinf(group->repeatCount()));
        ASSERT_EQ(group->animations().size(), 1u);
        EXPECT_NEAR(group->animations()[0]->duration(), c.sweep, 1e-12);

        // Half way through a sweep the band is half way; in the pause it is gone to the right.
        advance(c.sweep / 2);
        auto bandAt = [&] {
            const auto shown =
                std::dynamic_pointer_cast<const CAGradientLayer>(gradient->presentationOrSelf());
            // The middle of the three stops is the band. NAN stands for a missing layer or missing
            // stops and fails the comparison.
            return shown && shown->locations() ? (*shown->locations())[1] : NAN;
        };
        EXPECT_NEAR(bandAt(), 0.5, 1e-6);
        // For the shimmer this is 0.55 + 0.55 + 0.05 = 1.15 s, just past the sweep and well inside
        // the 2.1 s cycle.
        advance(c.sweep / 2 + 0.05);
        EXPECT_NEAR(bandAt(), -0.5, 1e-6)
            << "the group shows nothing of the sweep in the pause: the model's stops";
        c.view->removeFromSuperview();
    }
}

TEST_F(PlaceholdersTest, RedrawRestartsAndTheGradientKeepsItsFirstSize) {
    auto shimmer = place(Foundation::makeShared<PlaceholderShimmerView>(), {0, 0, 200, 40});
    // Held to the end, so the old animation's address cannot be reused and the comparison below is
    // sound.
    const auto first = shimmer->gradientLayer()->animation("locations");
    advance(0.5);
    shimmer->setFrame({0, 0, 300, 60});
    shimmer->setNeedsDisplay();
    show();
    const auto second = shimmer->gradientLayer()->animation("locations");
    EXPECT_NE(first, second);
    EXPECT_NEAR(second->beginTime(), shimmer->gradientLayer()->localTime(), 1e-9)
        << "starts again from the left now";
    EXPECT_EQ(shimmer->gradientLayer()->frame(), (CGRect{0, 0, 200, 40}));
    // Drawing again reuses the one gradient layer and does not stack a second on it.
    EXPECT_EQ(shimmer->layer()->sublayers().size(), 1u);
}

} // namespace
