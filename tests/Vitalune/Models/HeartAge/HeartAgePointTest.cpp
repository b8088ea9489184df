// The heart-score chart's points and the segmentation records: new points wait for the chart to
// number them, and each holder has one segment per age of its range.

#include "Vitalune/Models/HeartAge/HeartAgePoint.hpp"
#include "Vitalune/Models/HeartAge/HeartAgeSegmentation.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(HeartAgePointTest, NewPointsCarryIndexZeroUntilNumbered) {
    const Foundation::Date day{800000000};
    std::vector<HeartAgePoint> points{{61, day}, {64, Foundation::Date{day.timeIntervalSinceReferenceDate + 86400}}};
    for (const auto& point : points) EXPECT_EQ(point.index, 0);
    for (std::size_t i = 0; i < points.size(); ++i) points[i].index = static_cast<int>(i);
    EXPECT_EQ(points[1], (HeartAgePoint{64, Foundation::Date{day.timeIntervalSinceReferenceDate + 86400}, 1}));
    EXPECT_NE(points[0], points[1]);
}

TEST(HeartAgePointTest, HoldersSpanTheirAges) {
    HeartAgeSegmentationGenerator::MaleMaker men;
    HeartAgeSegmentationGenerator::FemaleMaker women;
    men.segrement101.parameters.push_back({55, 3});
    women.segrement104.age = 104;
    EXPECT_EQ(sizeof(men), 89 * sizeof(HeartAgeSegmentation));
    EXPECT_EQ(sizeof(women), 92 * sizeof(HeartAgeSegmentation));
    EXPECT_EQ(men.segrement13.parameters.size(), 0U);
    EXPECT_EQ(men.segrement101.parameters.front(), (HeartAgeSegmentation::Category{55, 3}));
}

} // namespace
