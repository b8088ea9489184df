// Every band animation, colour and text the heart-risk result names loads from the resources; each
// band's arc ends filled to its share of the gauge in the band's colour.

#include "../../Reusable/ToolkitTestSupport.hpp"
#include "../ScreenResourcesTestSupport.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestRules.hpp"

#include "VectorAnimation/Animation.hpp"
#include "VectorAnimation/AnimationView.hpp"

#include <string>

namespace heartRiskScreenResources {

// Adds nothing to the toolkit fixture and serves to give these tests a suite name of their own.
class HeartRiskScreenResourcesTest : public ToolkitViewTest {};

TEST_F(HeartRiskScreenResourcesTest, EveryBandAnimationLoadsAndFillsItsShare) {
    // A point on the arc at 5%, 45%, 55% and 95% of its length (centre 129.5, 102; radius 92).
    const CGPoint alongArc[] = {{39, 88}, {115, 11}, {144, 11}, {220, 88}};
    struct Case {
        double risk;
        int filledPoints; // of the four above, from the start
    };
    // One risk from each band. Two filled points mean that the arc ends between 45% and 55% of its
    // length, three between 55% and 95%. Risks 1 and 7 both fill one point and are told apart by
    // colour.
    const Case cases[] = {{1, 1}, {7, 1}, {15, 2}, {30, 3}, {60, 3}, {90, 4}};
    const auto track = UIColor::named("secondary_bg_gray");
    ASSERT_TRUE(track);
    for (const auto& c : cases) {
        const auto band = HeartRiskTest::riskBand(c.risk);
        const std::string name(band.animationName);
        SCOPED_TRACE(name);
        const auto view = VectorAnimation::AnimationView::make(name);
        // Stops here if the file did not load, because the lines below use the animation without
        // checking it again.
        ASSERT_TRUE(view->animation());
        const auto animation = view->animation();
        // Rendering at the animation's own size, 259 by 137, lets the arc points be used as pixel
        // positions without scaling.
        EXPECT_EQ(animation->size().width, 259);
        EXPECT_EQ(animation->size().height, 137);
        EXPECT_GE(animation->duration(), 0.5);
        // Frames count from zero, so the last is one less than the total.
        const UIImage last(animation->render(animation->totalFrames() - 1, 259, 137));
        const UIImage first(animation->render(0, 259, 137));
        const auto colour = UIColor::named(std::string(band.colourName));
        ASSERT_TRUE(colour);
        for (int point = 0; point < 4; ++point) {
            SCOPED_TRACE(point);
            // For a risk of 15, points 0 and 1 show the band's colour and 2 and 3 still the track.
            // The first frame must show bare track at all four, so the fill comes from the
            // animation itself.
            EXPECT_TRUE(pixelIs(last, alongArc[point], point < c.filledPoints ? *colour : *track));
            EXPECT_TRUE(pixelIs(first, alongArc[point], *track));
        }
    }
    // Goes through the rules' own list of names, so a name that the risks above do not reach is
    // still loaded.
    for (const auto name : HeartRiskTest::riskBandAnimationNames()) {
        EXPECT_TRUE(VectorAnimation::AnimationView::make(std::string(name))->animation()) << name;
    }
}

TEST_F(HeartRiskScreenResourcesTest, EveryBandColourAndResultTextLoads) {
    // Colours and texts are looked up by name at run time, so a misspelt or missing one would not
    // stop the build.
    expectColoursLoad({"secondary_green", "secondary_light_green", "secondary_orange",
                       "secondary_light_orange", "secondary_red", "secondary_light_red",
                       "primary_gray", "primary_medium_black"});
    expectKeysHaveTexts({"hrv_low", "heart_risk_medium", "heart_risk_high", "heart_risk_test",
                         "heart_risk_result_may_not_accurate", "heart_risk_test_based_on_research",
                         "common_words_black_pople", "common_words_asian", "common_words_latino",
                         "common_words_american", "common_words_south_asian", "common_words_white",
                         "common_words_other"});
}

} // namespace heartRiskScreenResources
