/*
 * Moves a test clock with advance() and checks when display link callbacks run and when they stop.
 * The callbacks write to locals captured by reference, and the run loop keeps an added link alive,
 * so each test has its link invalidated before those locals go away.
 */
#include "QuartzCore/CADisplayLink.hpp"

#include "LayerTestSupport.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CADisplayLinkTest : public LayerTest {};

TEST_F(CADisplayLinkTest, TicksAtTheFrameRateOnTheClock) {
    std::vector<double> stamps;
    std::vector<double> targets;
    auto link = CADisplayLink::make([&](CADisplayLink& l) {
        stamps.push_back(l.timestamp());
        targets.push_back(l.targetTimestamp());
    });
    const double start = CACurrentMediaTime();
    link->add(Foundation::RunLoop::main());
    // The 60th frame is due at start + 1.0; the extra microsecond absorbs rounding yet is too
    // short for a 61st.
    advance(1.0 + 1e-6);
    ASSERT_EQ(stamps.size(), 60u);
    EXPECT_NEAR(stamps.front(), start + 1.0 / 60, 1e-9);
    EXPECT_NEAR(targets.front(), start + 2.0 / 60, 1e-9);
    EXPECT_NEAR(stamps.back(), start + 1.0, 1e-9);

    stamps.clear();
    link->setPreferredFramesPerSecond(10);
    EXPECT_NEAR(link->duration(), 0.1, 1e-12);
    advance(1.0 + 1e-6);
    EXPECT_EQ(stamps.size(), 10u);
    link->setPreferredFramesPerSecond(240);
    EXPECT_NEAR(link->duration(), 1.0 / 60, 1e-12) << "capped at the display's rate";
    link->invalidate();
}

TEST_F(CADisplayLinkTest, PauseAndInvalidateStopTheTicks) {
    int ticks = 0;
    auto link = CADisplayLink::make([&](CADisplayLink&) { ++ticks; });
    link->setPreferredFramesPerSecond(1);
    link->add(Foundation::RunLoop::main());
    advance(2.5); // the next frame, then one and two seconds later
    EXPECT_EQ(ticks, 3);
    link->setPaused(true);
    advance(3);
    EXPECT_EQ(ticks, 3);
    link->setPaused(false);
    // Shorter than 1 + 1/60 ≈ 1.017 s, so a tick at the next frame cannot be followed by a second.
    advance(1.01);
    EXPECT_EQ(ticks, 4);

    // Watches the link without owning it, so expiry at the end shows that invalidating released
    // the loop's reference.
    std::weak_ptr<CADisplayLink> weak = link;
    link.reset();
    advance(1);
    EXPECT_EQ(ticks, 5) << "the run loop keeps an added link alive";
    weak.lock()->invalidate();
    advance(3);
    EXPECT_EQ(ticks, 5);
    EXPECT_TRUE(weak.expired());
}

TEST_F(CADisplayLinkTest, ASlowLinkFiresAtTheNextFrameThenAtItsRate) {
    std::vector<double> stamps;
    auto link = CADisplayLink::make([&](CADisplayLink& l) { stamps.push_back(l.timestamp()); });
    link->setPreferredFramesPerSecond(1);
    const double start = CACurrentMediaTime();
    link->add(Foundation::RunLoop::main());
    advance(3.1);
    // Ticks fall 1/60, 1 + 1/60, 2 + 1/60 and 3 + 1/60 ≈ 3.017 s after the start, all within 3.1.
    ASSERT_EQ(stamps.size(), 4u);
    EXPECT_NEAR(stamps[0], start + 1.0 / 60, 1e-9);
    EXPECT_NEAR(stamps[1], start + 1.0 / 60 + 1, 1e-9);
    EXPECT_NEAR(stamps[3], start + 1.0 / 60 + 3, 1e-9);
    link->invalidate();
}

TEST_F(CADisplayLinkTest, TargetMayInvalidateItsOwnLink) {
    int ticks = 0;
    auto link = CADisplayLink::make([&](CADisplayLink& l) {
        // Invalidates during the third callback; the rest of the second must add no ticks.
        if (++ticks == 3) l.invalidate();
    });
    link->add(Foundation::RunLoop::main());
    advance(1);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(link->isValid());
}

} // namespace
