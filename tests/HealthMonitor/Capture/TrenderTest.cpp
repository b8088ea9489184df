/*
 * Checks the trend of a series of points: findTrend fits a slope, and the sign of the slope gives
 * the direction. It also covers input without a usable slope and the conversion of raw numbers to
 * directions.
 */
#include "HealthMonitor/Capture/HMHealthMonitor+Private+Trender.hpp"

#include <gtest/gtest.h>

#include <cmath>

using HMHealthMonitor::TrendDirection;
using HMHealthMonitor::Private::TrenderService;

namespace {

TEST(TrenderTest, SlopesAndDirections) {
    struct Case {
        const char* name;
        std::vector<TrenderService::Point> points;
        double slope;
        TrendDirection direction;
    };
    // Each series lies on a straight line, so the slope is exact: 1, 3, 5 rises by 2 per step. The
    // order of the points must not matter, and no points at all count as level.
    const Case cases[] = {
        {"rising", {{0, 1}, {1, 3}, {2, 5}}, 2.0, TrendDirection::increased},
        {"level", {{0, 5}, {1, 5}, {2, 5}}, 0.0, TrendDirection::noChanged},
        {"falling", {{0, 3}, {1, 2}, {2, 1}}, -1.0, TrendDirection::decreased},
        {"out of order", {{2, 5}, {0, 1}, {1, 3}}, 2.0, TrendDirection::increased},
        {"empty", {}, 0.0, TrendDirection::noChanged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [slope, direction] = TrenderService().findTrend(c.points);
        EXPECT_DOUBLE_EQ(slope, c.slope);
        EXPECT_EQ(direction, c.direction);
    }
}

// A single point, or two with the same x, have no spread in x, so the fit divides 0 by 0. NaN is
// neither above nor equal to zero, and such a slope is reported as decreased.
TEST(TrenderTest, DegenerateXGivesNotANumberAndDecreased) {
    for (const auto& points : {std::vector<TrenderService::Point>{{1, 1}},
                               std::vector<TrenderService::Point>{{2, 1}, {2, 5}}}) {
        const auto [slope, direction] = TrenderService().findTrend(points);
        EXPECT_TRUE(std::isnan(slope));
        EXPECT_EQ(direction, TrendDirection::decreased);
    }
}

TEST(TrenderTest, DirectionFromRawValue) {
    EXPECT_EQ(HMHealthMonitor::trendDirection(0), TrendDirection::noChanged);
    EXPECT_EQ(HMHealthMonitor::trendDirection(2), TrendDirection::decreased);
    EXPECT_EQ(HMHealthMonitor::trendDirection(3), std::nullopt);
    EXPECT_EQ(HMHealthMonitor::trendDirection(-1), std::nullopt);
}

} // namespace
