// The onboarding quiz's section, closing and loading animations as they end: a heart (its notch
// between the lobes clear, which no disc leaves) with what each page adds, a pulse line written
// across it, a ring drawn round it among two small hearts, or a full progress ring with a tick
// badge.

#include "VectorAnimation/Animation.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "Support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Point {
    double x, y;
    const char* what;
    const char* colour; // "pink", "white", "green", "teal" or "clear"
};

bool looksLike(const CGColor& c, const std::string& colour) {
    const auto near = [&](double r, double g, double b) {
        return c.alpha > 0.9 && std::abs(c.red - r) < 0.08 && std::abs(c.green - g) < 0.08 &&
               std::abs(c.blue - b) < 0.08;
    };
    if (colour == "clear") return c.alpha < 0.05;
    if (colour == "pink") return near(0.965, 0.506, 0.537);
    if (colour == "white") return near(1, 1, 1);
    if (colour == "green") return near(0.216, 0.694, 0.333);
    if (colour == "teal") return near(0.427, 0.776, 0.894);
    return false;
}

// The closing and loading pictures: the heart in the middle of a full progress ring of radius 80
// round the height `cy`, the tick badge on the ring's lower right.
std::vector<Point> closing(double cy) {
    return {{100, cy + 2, "the heart's middle", "pink"},
            {100, cy - 28, "the notch between the lobes", "clear"},
            {20, cy, "the progress ring at the left", "pink"},
            {100, cy - 80, "the progress ring at the top", "pink"},
            {180, cy, "the progress ring at the right", "pink"},
            {100, cy + 80, "the progress ring at the foot", "pink"},
            {145, cy + 45, "the badge", "green"},
            {153, cy + 71, "the tick", "white"}};
}

TEST(QuizAnimations, EachEndsOnItsHeartWithWhatItsPageAdds) {
    struct Case {
        const char* file;
        std::vector<Point> points; // in the composition's points
    };
    const Case cases[] = {
        {"Quiz_step_4",
         {{100, 86, "the heart's lower half", "pink"},
          {100 - 27, 66 - 30, "the left lobe", "pink"},
          {100 + 27, 66 - 30, "the right lobe", "pink"},
          {100, 66 - 38, "the notch between the lobes", "clear"},
          {100 - 30, 66, "the pulse line's flat part", "white"}}},
        {"Quiz_step_8",
         {{100, 66, "the heart's middle", "pink"},
          {100, 66 - 28, "the notch between the lobes", "clear"},
          {100 + 56, 64, "the ring at the right", "green"},
          {100 - 56, 64, "the ring at the left", "green"},
          {24, 76, "the small heart at the left", "teal"},
          {176, 76, "the small heart at the right", "teal"}}},
        {"Quiz_step_10", closing(134)},
        {"Onboarding_personalization", closing(100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto file = TestPaths::fromBuildFolder(VITALUNE_RESOURCES) / (std::string(c.file) + ".json");
        const auto animation = VectorAnimation::Animation::make(file);
        ASSERT_TRUE(animation);
        const auto size = animation->size();
        const auto image = animation->render(animation->totalFrames() - 1, std::size_t(size.width),
                                             std::size_t(size.height));
        ASSERT_TRUE(image);
        const auto png = image->pngData();
        std::ofstream(TestPaths::picture(std::string(c.file) + "-end.png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        for (const auto& point : c.points) {
            const auto colour = image->colorAt(std::size_t(point.x), std::size_t(point.y));
            ASSERT_TRUE(colour) << point.what;
            EXPECT_TRUE(looksLike(*colour, point.colour))
                << point.what << " is not " << point.colour << ": " << colour->red << " "
                << colour->green << " " << colour->blue << " " << colour->alpha;
        }
    }
}

} // namespace
