// The artwork generator: a recipe line it cannot draw stops it with a message naming the line
// and the image (an icon name the icon font lacks among them); a line it can draw becomes a PNG
// of the line's size, and the pictures that lie under controls leave them a plain ground (the
// footer's map a clear one). The
// clip recipe gives each onboarding clip the shape of the layer that shows it.

#include "PlaceholderArtwork.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "Support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class PlaceholderArtworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("vitalune-artwork-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Draws a recipe of these lines into the folder's "out"; the outcome and what it reported.
    std::pair<placeholder::Outcome, std::string> draw(const std::string& lines) const {
        std::ofstream(folder_ / "Images.txt") << "# a recipe\n" << lines;
        std::ostringstream errors;
        const auto outcome = placeholder::drawRecipe(folder_ / "Images.txt", folder_ / "out", errors);
        return {outcome, errors.str()};
    }

    // Width and height from a PNG file's header; zeros when it is not there.
    std::pair<unsigned, unsigned> pngSize(const std::string& name) const {
        std::ifstream file(folder_ / "out" / (name + ".png"), std::ios::binary);
        const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), {});
        if (bytes.size() < 24) return {0, 0};
        const auto word = [&](std::size_t at) {
            return unsigned(bytes[at]) << 24 | unsigned(bytes[at + 1]) << 16 |
                   unsigned(bytes[at + 2]) << 8 | unsigned(bytes[at + 3]);
        };
        return {word(16), word(20)};
    }

    // The drawn picture, decoded; null when it is not there.
    std::shared_ptr<CGImage> picture(const std::string& name) const {
        std::ifstream file(folder_ / "out" / (name + ".png"), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
        return CGImage::makeFromPNGData(bytes);
    }

    fs::path folder_;
};

TEST_F(PlaceholderArtworkTest, ALineItCannotDrawStopsTheBuildNamingTheImage) {
    struct Case {
        const char* line;
        std::vector<const char*> named; // what the message must name
    };
    const Case cases[] = {
        {"Tab/ico_nowhere 28 28 icon #1F242B no_such_icon_anywhere\n",
         {"Images.txt:2:", "Tab/ico_nowhere", "no_such_icon_anywhere"}},
        {"Tab/ico_letter 28 28 icon #1F242B x\n", {"Tab/ico_letter", "\"x\""}},
        {"Tab/ico_row 60 20 row #1F242B favorite,not_an_icon\n", {"Tab/ico_row", "not_an_icon"}},
        {"Tab/ico_bare 28 28 icon #1F242B -\n", {"Tab/ico_bare", "needs an icon"}},
        {"Tab/ico_blob 28 28 blob #1F242B favorite\n", {"Tab/ico_blob", "blob"}},
        {"Tab/ico_colour 28 28 icon red favorite\n", {"Images.txt:2:"}},
        {"Tab/ico_short 28 28 icon #1F242B\n", {"Images.txt:2:"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto [outcome, message] = draw(c.line);
        EXPECT_EQ(outcome, placeholder::Outcome::badRecipe);
        for (const char* part : c.named) EXPECT_NE(message.find(part), std::string::npos) << message;
    }
}

TEST_F(PlaceholderArtworkTest, EveryShapeDrawsAPictureOfTheLinesSizeAndEveryFrameOfASeries) {
    const auto [outcome, message] = draw(
        "A/ico_heart 28 24 icon #F68189 favorite\n"
        "A/badge 40 40 badge #59339A auto_awesome\n"
        "A/row 160 48 row #9BAAB8 bedtime,directions_run\n"
        "A/mark 167 56 wordmark #E2524F monitor_heart\n"
        "A/scene 311 244 scene #2D7FF9 watch\n"
        "A/poster 390 844 poster #FF0E4A directions_run\n"
        "A/phone 240 480 phone #214852 system_update\n"
        "A/back 390 420 phone_3d+50 #C9D3DA -\n"
        "A/finger 90 300 finger #E8B49A -\n"
        "A/shade 390 56 shade_top #000000 -\n"
        "A/shade_up 390 56 shade_bottom #000000 -\n"
        "B/frame_{0..2} 240 240 backdrop #C8374A -\n"
        "B/shutter_{3..4} 174 174 shutter #1F242B -\n"
        "B/peak_{0..1} 390 95 peak #E2524F -\n");
    ASSERT_EQ(outcome, placeholder::Outcome::drawn) << message;
    struct Case {
        const char* name;
        unsigned width, height;
    };
    const Case cases[] = {{"A/ico_heart", 28, 24}, {"A/badge", 40, 40},   {"A/row", 160, 48},
                          {"A/mark", 167, 56},     {"A/scene", 311, 244}, {"A/poster", 390, 844}, {"A/phone", 240, 480},
                          {"A/back", 390, 420},    {"A/finger", 90, 300}, {"A/shade", 390, 56},
                          {"A/shade_up", 390, 56}, {"B/frame_0", 240, 240},
                          {"B/frame_2", 240, 240}, {"B/shutter_3", 174, 174}, {"B/shutter_4", 174, 174},
                          {"B/peak_0", 390, 95},   {"B/peak_1", 390, 95}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pngSize(c.name), std::make_pair(c.width, c.height));
    }
    EXPECT_FALSE(fs::exists(folder_ / "out" / "B" / "frame_3.png")) << "the series ends at 2";
}

TEST_F(PlaceholderArtworkTest, TheSameRecipeDrawsTheSameBytes) {
    const std::string recipe = "A/scene 311 244 scene #2D7FF9 watch\nA/ico 24 24 icon #000000 close\n";
    ASSERT_EQ(draw(recipe).first, placeholder::Outcome::drawn);
    const auto read = [&](const char* name) {
        std::ifstream file(folder_ / "out" / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)), {});
    };
    const auto scene = read("A/scene.png"), icon = read("A/ico.png");
    ASSERT_EQ(draw(recipe).first, placeholder::Outcome::drawn);
    EXPECT_EQ(read("A/scene.png"), scene);
    EXPECT_EQ(read("A/ico.png"), icon);
}

// The result banner's backdrop lies under the share button, and the share card's logo band over
// its lower part: that part is the plain colour on every frame, with no light or disc drifting
// through it, while the lights above it move.
TEST_F(PlaceholderArtworkTest, TheBackdropsLowerThirdIsThePlainColourOnEveryFrame) {
    ASSERT_EQ(draw("B/img_{0..39} 240 240 backdrop #D9822B -\n").first, placeholder::Outcome::drawn);
    const CGColor plain{0xD9 / 255.0, 0x82 / 255.0, 0x2B / 255.0, 1};
    const auto near = [](const CGColor& a, const CGColor& b) {
        return std::abs(a.red - b.red) <= 2 / 255.0 && std::abs(a.green - b.green) <= 2 / 255.0 &&
               std::abs(a.blue - b.blue) <= 2 / 255.0;
    };
    for (const int frame : {0, 5, 13, 20, 27, 34, 39}) {
        SCOPED_TRACE(frame);
        const auto image = picture("B/img_" + std::to_string(frame));
        ASSERT_TRUE(image);
        int off = 0;
        for (std::size_t y = 160; y < 240; y += 4) {
            for (std::size_t x = 0; x < 240; x += 4) {
                if (!near(*image->colorAt(x, y), plain)) ++off;
            }
        }
        EXPECT_EQ(off, 0) << "points of the lower third off the plain colour";
        // The top right is lit.
        EXPECT_GT(image->colorAt(180, 48)->green, plain.green + 0.1);
    }
}

// The onboarding cards show their clip in a layer twice the card's width, 0.9 of its height (the
// pulse card and the welcome card on a notched phone: its whole height), fitted without cropping:
// a clip of another shape leaves bands. On the 390 x 844 phone each written clip has its layer's
// shape.
TEST(PlaceholderClipRecipe, EveryOnboardingClipHasTheShapeOfItsCardsLayer) {
    std::ifstream recipe(TestPaths::fromBuildFolder(VITALUNE_CLIP_RECIPE));
    ASSERT_TRUE(recipe);
    std::map<std::string, double> aspects; // width over height, by file
    std::string line;
    while (std::getline(recipe, line)) {
        std::istringstream in(line);
        std::string name;
        double width = 0, height = 0;
        if (line.empty() || line[0] == '#' || !(in >> name >> width >> height)) continue;
        aspects[name] = width / height;
    }
    const double card = 2 * 390.0 / (0.9 * 844), whole = 2 * 390.0 / 844;
    const std::pair<const char*, double> cases[] = {
        {"onboarding_welcome.mp4", whole},          {"onboarding_heart_rate.mp4", whole},
        {"onboarding_find_out_more.mp4", card},     {"onboarding_healthy_living.mp4", card},
        {"onboarding_share_pdf.mp4", card},         {"onboarding_ai_coach.mp4", card},
        {"onboarding_stress_levels.mp4", card},     {"onboarding_watch_activity.mp4", card},
        {"onboarding_personalization.mp4", card}};
    for (const auto& [name, layer] : cases) {
        SCOPED_TRACE(name);
        ASSERT_EQ(aspects.count(name), 1u);
        EXPECT_NEAR(aspects[name] / layer, 1.0, 0.01) << "the video is fitted with bands";
    }
}

// The dashboard footer's map lies over the screen's ground above the app's name and the social
// buttons: drawn from the app's own recipe line, it leaves its edges clear (no seam where it
// ends) and holds its dots within on a clear ground.
TEST_F(PlaceholderArtworkTest, TheFootersMapLeavesItsEdgesClear) {
    std::ifstream recipe(TestPaths::fromBuildFolder(VITALUNE_IMAGE_RECIPE));
    std::string line, map;
    while (std::getline(recipe, line))
        if (line.rfind("Dashboard/TotalMeasurements/img_map ", 0) == 0) map = line;
    ASSERT_FALSE(map.empty());
    ASSERT_EQ(draw(map + "\n").first, placeholder::Outcome::drawn);
    const auto image = picture("Dashboard/TotalMeasurements/img_map");
    ASSERT_TRUE(image);
    const std::size_t w = image->width(), h = image->height();
    double edgeInk = 0, inner = 0;
    std::size_t dotted = 0;
    for (std::size_t y = 0; y < h; ++y)
        for (std::size_t x = 0; x < w; ++x) {
            const double alpha = image->colorAt(x, y)->alpha;
            const bool edge = x < 3 || y < 3 || x + 3 >= w || y + 3 >= h;
            if (edge) edgeInk = std::max(edgeInk, alpha);
            else if (alpha > 0.3) ++dotted;
            if (!edge) inner = std::max(inner, alpha);
        }
    EXPECT_LT(edgeInk, 0.02) << "the edges are clear";
    EXPECT_GT(dotted, w * h / 50) << "the map holds its dots";
    EXPECT_LT(static_cast<double>(dotted), 0.5 * static_cast<double>(w * h)) << "on a clear ground";
    EXPECT_GT(inner, 0.9);
}

// The challenge's target picture is laid 147 pt square over the progress card's top right corner,
// 22 pt past the card's right edge (so past the screen's edge too) and reaching down to the
// "N days left" line. Drawn from the app's own recipe line, the picture leaves clear its right
// part beyond the card's edge (147 - 22 = 125 of 147) and its foot over that line, and holds the
// target within.
TEST_F(PlaceholderArtworkTest, TheChallengeTargetLeavesClearWhatOverhangsTheCard) {
    std::ifstream recipe(TestPaths::fromBuildFolder(VITALUNE_IMAGE_RECIPE));
    std::string line, target;
    while (std::getline(recipe, line))
        if (line.rfind("Challenge/img_challenge_target ", 0) == 0) target = line;
    ASSERT_FALSE(target.empty());
    ASSERT_EQ(draw(target + "\n").first, placeholder::Outcome::drawn);
    const auto image = picture("Challenge/img_challenge_target");
    ASSERT_TRUE(image);
    const std::size_t side = image->width();
    const auto clear = [&](std::size_t x, std::size_t y) { return image->colorAt(x, y)->alpha < 0.02; };
    int drawn = 0;
    for (std::size_t y = 0; y < side; ++y) {
        for (std::size_t x = 0; x < side; ++x) {
            const bool pastCard = x * 147 >= side * 125, overLine = y * 147 >= side * 128;
            if ((pastCard || overLine) && !clear(x, y)) ++drawn;
        }
    }
    EXPECT_EQ(drawn, 0) << "points drawn past the card's edge or over the days-left line";
    EXPECT_FALSE(clear(side * 45 / 100, side * 54 / 100)) << "no target in the middle";
}

} // namespace
