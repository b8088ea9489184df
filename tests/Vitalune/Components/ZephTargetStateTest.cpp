// Target states from modifiers, the default animation's offsets and the animators' estimates.

#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIView.hpp"
#include "Vitalune/Components/Transitions/CascadeDirection.hpp"
#include "Vitalune/Components/Transitions/DefaultAnimationPreprocessor.hpp"
#include "Vitalune/Components/Transitions/ZephCoreAnimationViewContext.hpp"
#include "Vitalune/Components/Transitions/ZephDefaultAnimator.hpp"
#include "Vitalune/Components/Transitions/ZephModifier.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Brackets each test with a process launch and termination; tests that need views or an animator
// make them in between.
class ZephTargetStateTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }
};

TEST_F(ZephTargetStateTest, ModifiersComposeInListOrder) {
    const ZephTargetState initial(ZephModifiers{});
    // Fields that no modifier touched stay unset, which is distinct from being set to a neutral
    // value such as an identity transform or opacity 1.
    EXPECT_FALSE(initial.transform || initial.opacity || initial.duration || initial.custom);
    EXPECT_TRUE(initial.displayShadow);
    EXPECT_EQ(initial.delay, 0);

    // Scaling by one factor affects x and y and leaves the depth axis at 1.
    const ZephTargetState scaled({ZephModifier::scale(2)});
    EXPECT_DOUBLE_EQ(scaled.transform->m11, 2);
    EXPECT_DOUBLE_EQ(scaled.transform->m22, 2);
    EXPECT_DOUBLE_EQ(scaled.transform->m33, 1);
    const ZephTargetState moved({ZephModifier::translate(10, 0, 0), ZephModifier::scale(2)});
    EXPECT_DOUBLE_EQ(moved.transform->m41, 10) << "the translation is not scaled";
    EXPECT_DOUBLE_EQ(moved.transform->m11, 2);
    // The m34 entry is -1 / 500 = -0.002, and adding it must leave the rotation already in the
    // matrix, cos 0.5 in m22, as it was.
    const ZephTargetState perspective({ZephModifier::rotate(0.5, 0, 0), ZephModifier::perspective(500)});
    EXPECT_DOUBLE_EQ(perspective.transform->m34, -0.002);
    EXPECT_DOUBLE_EQ(perspective.transform->m22, std::cos(0.5));
    EXPECT_EQ(ZephTargetState({ZephModifier::opacity(0.3)}).opacity, 0.3f);
    // Matching the longest duration is stored as an infinite one, so code that reads a duration
    // has to expect infinity there.
    EXPECT_TRUE(std::isinf(*ZephTargetState({ZephModifier::durationMatchLongest()}).duration));

    EXPECT_EQ(ZephModifier::cascade(), ZephModifier::cascade()) << "shared instances keep identity";
    const ZephTargetState ignoring({ZephModifier::ignoreSubviewModifiers()});
    // The optional has to hold false: an unset one would not compare equal. Being present asks for
    // ignoring, and the value says that it is not recursive.
    EXPECT_EQ(ignoring.ignoreSubviewModifiers, false);
    // The second list is added to the first instead of replacing it, hence two entries with the
    // fade in front.
    const ZephTargetState begun({ZephModifier::beginWith({ZephModifier::fade()}),
                                 ZephModifier::beginWith({ZephModifier::scale(2)})});
    ASSERT_EQ(begun.beginState->size(), 2u);
    EXPECT_EQ(begun.beginState->front(), ZephModifier::fade());
    ZephTargetState custom;
    // Storing no value under a key still creates the map, without an entry for that key.
    custom.setCustomValue("key", std::nullopt);
    EXPECT_TRUE(custom.custom && custom.custom->empty()) << "empty, not absent";
}

// Moving up, an arriving view starts 667 below and a leaving one ends 667 above, so the sign
// depends on the second argument. Left and right use the width of 375 in the same way.
TEST_F(ZephTargetStateTest, SlideOffsetsAreOneContainerLengthAway) {
    DefaultAnimationPreprocessor preprocessor;
    using D = ZephDefaultAnimationType::Direction;
    const auto up = preprocessor.slideOffset(D::up, true, CGSize{375, 667}, false);
    EXPECT_DOUBLE_EQ(up.y, 667);
    const auto gone = preprocessor.slideOffset(D::up, false, CGSize{375, 667}, false);
    // A third of the leaving offset: -667 / 3 is about -222.33.
    EXPECT_NEAR(gone.y / 3, -222.33, 0.01);
    EXPECT_DOUBLE_EQ(preprocessor.slideOffset(D::left, true, CGSize{375, 667}, false).x, 375);
    EXPECT_DOUBLE_EQ(preprocessor.slideOffset(D::left, false, CGSize{375, 667}, false).x, -375);
    // With the last argument true, the offset of a slide to the right comes out on the y axis,
    // still with the width's length.
    EXPECT_DOUBLE_EQ(preprocessor.slideOffset(D::right, true, CGSize{375, 667}, true).y, -375);
}

// 0.208 s is the estimate for a view that does not move. The share for distance stops growing at
// 500 points, where it adds 1/6 s.
TEST_F(ZephTargetStateTest, EstimatesGrowWithTheDistanceUpToFiveHundredPoints) {
    const auto animator =
        Foundation::makeShared<ZephDefaultAnimator<ZephCoreAnimationViewContext>>();
    const auto snapshot = Foundation::makeShared<UIView>(CGRect{0, 0, 100, 100});
    EXPECT_DOUBLE_EQ(animator->estimatedDuration(*snapshot, ZephTargetState()), 0.208);
    ZephTargetState moved;
    // The snapshot's centre is (50, 50), so this target is 600 points away and already beyond the
    // limit.
    moved.position = CGPoint{650, 50};
    EXPECT_DOUBLE_EQ(animator->estimatedDuration(*snapshot, moved), 0.208 + 1.0 / 6);
    ZephTargetState far;
    // An infinite distance has to end at the same limit and not leak into the estimate.
    far.position = CGPoint{std::numeric_limits<double>::infinity(), 0};
    EXPECT_DOUBLE_EQ(animator->estimatedDuration(*snapshot, far), 0.208 + 1.0 / 6);
}

TEST_F(ZephTargetStateTest, SpringsThatNeverSettleSayInfinityAndNeverNaN) {
    // The pairs are stiffness and damping: both zero, no stiffness, negative stiffness and no
    // damping. None of them ever comes to rest.
    const std::pair<double, double> springs[] = {{0, 0}, {0, 30}, {-5, 1}, {300, 0}};
    for (const auto& [stiffness, damping] : springs) {
        CASpringAnimation spring;
        spring.setStiffness(stiffness);
        spring.setDamping(damping);
        EXPECT_TRUE(std::isinf(spring.settlingDuration())) << stiffness << ", " << damping;
    }
    CASpringAnimation settling;
    settling.setStiffness(250);
    settling.setDamping(30);
    EXPECT_TRUE(std::isfinite(settling.settlingDuration()));
}

TEST_F(ZephTargetStateTest, CascadeDirectionsOrderFramesAndReadOnlyExactNames) {
    const auto view = [](CGRect frame) { return Foundation::makeShared<UIView>(frame); };
    // The bottoms of a and b tie at 10 while c ends at 30, and b's right edge is at 30 against 10
    // for a. The checks below draw on these differences and on that one tie.
    const auto a = view({0, 0, 10, 10}), b = view({20, 0, 10, 10}), c = view({0, 20, 30, 10});
    EXPECT_TRUE(CascadeDirection::bottomToTopOrder(*c, *a));
    EXPECT_TRUE(CascadeDirection::bottomToTopOrder(*b, *a)) << "equal bottoms: rightmost first";
    EXPECT_TRUE(CascadeDirection::rightToLeftOrder(*b, *a));
    // Both right edges are at 10. A tie has to answer false, because a sort needs a strict order.
    EXPECT_FALSE(CascadeDirection::rightToLeftOrder(*a, *view({5, 5, 5, 5})));
    EXPECT_TRUE(CascadeDirection::radialOrder({0, 0})(*a, *b));
    EXPECT_TRUE(CascadeDirection::inverseRadialOrder({0, 0})(*b, *a));
    // A leading-to-trailing name is read as left to right, whereas a wrong capital, a leading
    // space or an empty name gives nothing.
    EXPECT_EQ(CascadeDirection::named("leadingToTrailing")->kind(), CascadeDirection::Kind::leftToRight);
    EXPECT_FALSE(CascadeDirection::named("TopToBottom"));
    EXPECT_FALSE(CascadeDirection::named(" topToBottom"));
    EXPECT_FALSE(CascadeDirection::named(""));
}

} // namespace
