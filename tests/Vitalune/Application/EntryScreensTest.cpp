#include "LaunchHarness.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UIViewController.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Core/Ads/AdCoordinator.hpp"
#include "Vitalune/Extensions/UIKit/UIImageView+HeartLoading.hpp"
#include "Vitalune/Screens/Entry/Splash/Application/SplashViewController.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <regex>

namespace entry_screens_test {

using launch_harness::Launch;

class EntryScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
    }
    void TearDown() override { Foundation::Process::terminate(); }
};

// One image of the placeholder recipe: its name (series expanded), the recipe's line number and
// what the line draws (everything but the name): two names share a picture only on one line (the
// frames of a series) or on lines that draw alike.
struct RecipeImage {
    std::string name;
    int line = 0;
    std::string drawing;
};

std::vector<RecipeImage> recipeImages() {
    std::ifstream recipe(std::filesystem::path(Foundation::Bundle::main()->resourcePath()) /
                         "Placeholders" / "Images.txt");
    const std::regex series(R"(^(.*)\{(\d+)\.\.(\d+)\}(.*)$)");
    std::vector<RecipeImage> images;
    std::string line;
    for (int number = 1; std::getline(recipe, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        const auto space = line.find(' ');
        const auto name = line.substr(0, space);
        const auto drawing = line.substr(space + 1);
        std::smatch match;
        if (!std::regex_match(name, match, series)) {
            images.push_back({name, number, drawing});
            continue;
        }
        for (int i = std::stoi(match[2]); i <= std::stoi(match[3]); ++i) {
            images.push_back({match[1].str() + std::to_string(i) + match[4].str(), number, drawing});
        }
    }
    return images;
}

// Every image name of the placeholder recipe, series expanded.
std::vector<std::string> recipeImageNames() {
    std::vector<std::string> names;
    for (const auto& image : recipeImages()) names.push_back(image.name);
    return names;
}

// What an image shows, sampled on a grid of at most about 64 x 64 pixels.
struct Sampled {
    std::size_t width = 0, height = 0, step = 1;
    std::vector<CGColor> colours; // row by row
};

Sampled sample(const CGImage& image) {
    Sampled sampled{image.width(), image.height(), std::max<std::size_t>(1, std::max(image.width(), image.height()) / 64), {}};
    for (std::size_t y = 0; y < sampled.height; y += sampled.step)
        for (std::size_t x = 0; x < sampled.width; x += sampled.step)
            sampled.colours.push_back(image.colorAt(x, y).value_or(CGColor::clear()));
    return sampled;
}

bool sameColour(const CGColor& a, const CGColor& b, double tolerance) {
    if (a.alpha < 0.5 && b.alpha < 0.5) return true;
    return std::abs(a.red - b.red) <= tolerance && std::abs(a.green - b.green) <= tolerance &&
           std::abs(a.blue - b.blue) <= tolerance && std::abs(a.alpha - b.alpha) <= tolerance;
}

bool isOneColour(const Sampled& sampled) {
    return std::all_of(sampled.colours.begin(), sampled.colours.end(), [&](const CGColor& c) {
        return sameColour(c, sampled.colours.front(), 0.02);
    });
}

// Every pixel the same bytes (a thin line is a second colour too, so no pixel is skipped).
bool isOneColour(const CGImage& image) {
    const auto& bytes = image.dataProvider()->bytes();
    const std::size_t pixel = image.bitsPerPixel() / 8;
    for (std::size_t y = 0; y < image.height(); ++y)
        for (std::size_t x = 0; x < image.width(); ++x) {
            const auto at = bytes.begin() + std::ptrdiff_t(y * image.bytesPerRow() + x * pixel);
            if (!std::equal(at, at + std::ptrdiff_t(pixel), bytes.begin())) return false;
        }
    return true;
}

// The generic shapes a picture must not be: a flat disc filling the picture, a flat pill (a bar
// with round ends) filling it, or a flat three-quarter ring of a tenth of its side.
enum class Generic { disc, pill, ring };

bool insideGeneric(Generic shape, double x, double y, double w, double h) {
    const double side = std::min(w, h), dx = x - w / 2, dy = y - h / 2;
    const double distance = std::hypot(dx, dy);
    switch (shape) {
    case Generic::disc:
        return distance <= side / 2;
    case Generic::pill: {
        const double r = h / 2, cx = std::clamp(x, r, w - r);
        return std::hypot(x - cx, y - r) <= r;
    }
    case Generic::ring: {
        const double angle = std::fmod(std::atan2(dx, -dy) + 2 * M_PI, 2 * M_PI);
        return std::abs(distance - side * 0.4) <= side * 0.04 && angle <= 1.5 * M_PI;
    }
    }
    return false;
}

// A flat picture (what it inks all of one colour) whose inked pixels cover nine tenths of the
// union with one of the generic shapes.
std::optional<Generic> genericShapeOf(const Sampled& sampled) {
    const CGColor* ink = nullptr;
    for (const auto& c : sampled.colours) {
        if (c.alpha < 0.9) continue;
        if (!ink) ink = &c;
        else if (!sameColour(c, *ink, 0.04)) return std::nullopt;
    }
    if (!ink) return std::nullopt;
    for (const Generic shape : {Generic::disc, Generic::pill, Generic::ring}) {
        int both = 0, either = 0;
        std::size_t i = 0;
        for (std::size_t y = 0; y < sampled.height; y += sampled.step)
            for (std::size_t x = 0; x < sampled.width; x += sampled.step, ++i) {
                const bool inked = sampled.colours[i].alpha >= 0.5;
                const bool inside = insideGeneric(shape, x + 0.5, y + 0.5, double(sampled.width),
                                                  double(sampled.height));
                both += inked && inside;
                either += inked || inside;
            }
        if (either > 0 && both >= either * 0.9) return shape;
    }
    return std::nullopt;
}

TEST_F(EntryScreensTest, EveryPlaceholderImageLoadsByName) {
    const auto names = recipeImageNames();
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const std::string& n) { return n.rfind("Splash/Loader/", 0) == 0; }),
              59);
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const std::string& n) {
                                return n.rfind("HRVResult/Processing/img_heart_loading_", 0) == 0;
                            }),
              38);
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        EXPECT_NE(UIImage::named(name), nullptr);
    }
}

// Every picture the recipe draws shows something: more than one colour, not one of the generic
// shapes, and not the very picture of another name unless the recipe draws both alike.
TEST_F(EntryScreensTest, EveryPlaceholderImageIsAPictureOfItsOwn) {
    const auto images = recipeImages();
    std::map<std::string, const RecipeImage*> byPixels;
    for (const auto& recipeImage : images) {
        SCOPED_TRACE(recipeImage.name);
        const auto image = UIImage::named(recipeImage.name);
        ASSERT_TRUE(image && image->cgImage());
        const auto& cgImage = *image->cgImage();
        const auto sampled = sample(cgImage);
        EXPECT_FALSE(isOneColour(cgImage)) << "one colour all over";
        EXPECT_FALSE(genericShapeOf(sampled)) << "a generic shape";
        std::string pixels = std::to_string(cgImage.width()) + "x" + std::to_string(cgImage.height());
        const auto& bytes = cgImage.dataProvider()->bytes();
        pixels.append(bytes.begin(), bytes.end());
        const auto [first, isNew] = byPixels.emplace(std::move(pixels), &recipeImage);
        if (isNew) continue;
        const bool shared =
            first->second->line == recipeImage.line || first->second->drawing == recipeImage.drawing;
        EXPECT_TRUE(shared) << "the same picture as " << first->second->name;
    }
}

TEST_F(EntryScreensTest, TheGenericShapesAreFoundWhereTheyAre) {
    // The check above would pass everything if it found nothing: flat discs, pills and rings are
    // caught, a disc with a hole in it and a two-colour disc are not.
    const auto flat = [](std::size_t w, std::size_t h, auto inside) {
        Sampled sampled{w, h, 1, {}};
        for (std::size_t y = 0; y < h; ++y)
            for (std::size_t x = 0; x < w; ++x)
                sampled.colours.push_back(inside(x + 0.5, y + 0.5) ? CGColor{0.2, 0.3, 0.4, 1}
                                                                    : CGColor::clear());
        return sampled;
    };
    struct Case {
        const char* what;
        Sampled sampled;
        std::optional<Generic> found;
    };
    const Case cases[] = {
        {"disc", flat(40, 40, [](double x, double y) { return std::hypot(x - 20, y - 20) <= 19.5; }), Generic::disc},
        {"pill", flat(160, 24, [](double x, double y) { return insideGeneric(Generic::pill, x, y, 160, 24); }), Generic::pill},
        {"ring", flat(28, 28, [](double x, double y) { return insideGeneric(Generic::ring, x, y, 28, 28); }), Generic::ring},
        {"disc with a hole", flat(40, 40, [](double x, double y) { const double d = std::hypot(x - 20, y - 20); return d <= 20 && d > 12; }), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(genericShapeOf(c.sampled), c.found);
    }
    auto twoColours = flat(40, 40, [](double x, double y) { return std::hypot(x - 20, y - 20) <= 20; });
    for (std::size_t i = 0; i < twoColours.colours.size() / 2; ++i)
        if (twoColours.colours[i].alpha > 0) twoColours.colours[i] = CGColor{1, 1, 1, 1};
    EXPECT_EQ(genericShapeOf(twoColours), std::nullopt);
    EXPECT_TRUE(isOneColour(flat(10, 10, [](double, double) { return true; })));
    EXPECT_FALSE(isOneColour(twoColours));
}

TEST_F(EntryScreensTest, TheHeartLoaderHas38FramesOfTwoSecondsRepeatedWithoutEndAndWaits) {
    UIImageView view;
    setHeartLoadingAnimation(view);
    ASSERT_EQ(view.animationImages().size(), 38u);
    EXPECT_EQ(view.image(), view.animationImages().front());
    EXPECT_DOUBLE_EQ(view.animationDuration(), 2.0);
    EXPECT_EQ(view.animationRepeatCount(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(view.contentMode(), UIViewContentMode::scaleAspectFit);
    EXPECT_FALSE(view.isAnimating());

    setHeartLoadingAnimation(view);
    EXPECT_EQ(view.animationImages().size(), 38u) << "a second call keeps 38 frames, not 76";
    EXPECT_EQ(view.image(), view.animationImages().front());
    EXPECT_FALSE(view.isAnimating());
}

TEST_F(EntryScreensTest, TheSplashPlaysOnceFromTheFirstDrawAndRestsOnTheLastFrame) {
    const auto window = Foundation::makeShared<UIWindow>();
    const auto splash = make<SplashViewController>();
    window->setRootViewController(splash);
    window->makeKeyAndVisible();
    const auto view = splash->rootView();
    const auto& frames = view->animationImageView->animationImages();
    ASSERT_EQ(frames.size(), 59u);
    EXPECT_EQ(view->animationImageView->image(), frames.front());
    EXPECT_TRUE(view->spinner->isHidden());
    EXPECT_TRUE(view->spinner->isAnimating());

    Launch::runUntilIdle();
    EXPECT_TRUE(view->didOnce);
    EXPECT_TRUE(view->animationImageView->isPlaying);
    Launch::advance(2.1);
    EXPECT_TRUE(view->animationImageView->isCompleted);
    EXPECT_EQ(view->animationImageView->image(), frames.back());
    view->setNeedsDisplay();
    Launch::advance(1);
    EXPECT_EQ(view->animationImageView->image(), frames.back()) << "a redraw does not restart it";

    splash->hideContent();
    splash->hideContent();
    Launch::advance(0.3);
    EXPECT_EQ(view->animationImageView->alpha(), 0);
    EXPECT_EQ(view->poweredByImage->alpha(), 0);
    EXPECT_TRUE(view->spinner->isHidden());
}

TEST_F(EntryScreensTest, TheAdStepLoadsShowsAndReportsOnce) {
    const auto ads = AdCoordinator::shared();
    const auto presenter = Foundation::makeShared<UIViewController>();
    int completions = 0;

    // No ad available: a show's load fails and its completion runs once.
    ads->showInterstitial(presenter, [&] { ++completions; });
    Launch::runUntilIdle();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(ads->hasCompletion());
    EXPECT_TRUE(Launch::logged("❌ Failed to load interstitial: "));

    // A preload keeps the ad; a show presents it at once without a new load.
    Ads::MobileAds::shared()->setInterstitialsAvailable(true);
    bool loaded = false;
    ads->loadInterstitial([&](bool ok) { loaded = ok; });
    Launch::runUntilIdle();
    ASSERT_TRUE(loaded);
    const auto ad = ads->interstitial();
    ASSERT_NE(ad, nullptr);
    const auto loads = Ads::MobileAds::shared()->loads().size();
    ads->showInterstitial(presenter, [&] { ++completions; });
    EXPECT_EQ(Ads::MobileAds::shared()->loads().size(), loads);
    EXPECT_TRUE(ad->isPresented());
    ad->dismiss();
    EXPECT_EQ(completions, 2) << "will-dismiss runs the waiting completion once";
    EXPECT_EQ(ads->interstitial(), nullptr) << "did-dismiss drops the ad";

    // The next show loads a new one; a presentation failure runs the completion and drops it.
    Ads::MobileAds::shared()->setPresentationError(Ads::AdError{"busy"});
    ads->showInterstitial(presenter, [&] { ++completions; });
    Launch::runUntilIdle();
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(ads->interstitial(), nullptr);
    EXPECT_TRUE(Launch::logged(
        "AdCoordinator ad(_:didFailToPresentFullScreenContentWithError:) called with error: busy"));
}

} // namespace entry_screens_test

namespace entry_screens_test {

// The splash as drawn: the heart and the wordmark at its foot each reach as far left of the
// screen's middle as right of it.
TEST_F(EntryScreensTest, TheSplashHeartAndWordmarkAreCentredOnTheScreen) {
    const auto window = Foundation::makeShared<UIWindow>();
    const auto splash = make<SplashViewController>();
    window->setRootViewController(splash);
    window->makeKeyAndVisible();
    Launch::runUntilIdle();
    Launch::advance(2.1);
    const auto path = ::testing::TempDir() + "splash.png";
    UIWindow::writeScreenPNG(path);
    std::printf("splash: %s\n", path.c_str());
    const auto image = UIWindow::screenImage();
    ASSERT_NE(image, nullptr);
    const auto bounds = window->bounds();
    const double scale = static_cast<double>(image->width()) / bounds.size.width;
    // The middle of the columns in which `drawn` picks out a pixel of `frame`, in points.
    const auto middleOfDrawing = [&](const CGRect& frame, auto drawn) -> std::optional<double> {
        const auto top = static_cast<std::size_t>(frame.origin.y * scale);
        const auto bottom = static_cast<std::size_t>((frame.origin.y + frame.size.height) * scale);
        std::optional<std::size_t> first, last;
        for (std::size_t x = 0; x < image->width(); ++x)
            for (std::size_t y = top; y < bottom; ++y) {
                const auto colour = image->colorAt(x, y);
                if (!colour || !drawn(*colour)) continue;
                if (!first) first = x;
                last = x;
                break;
            }
        if (!first) return std::nullopt;
        return (*first + *last + 1) / 2.0 / scale;
    };
    const auto view = splash->rootView();
    const auto heart = middleOfDrawing(view->animationImageView->frame(), [](const CGColor& c) {
        return c.red > 0.6 && c.green < 0.5;
    });
    // The wordmark's grey lettering on the pale ground.
    const auto wordmark = middleOfDrawing(view->poweredByImage->frame(), [](const CGColor& c) {
        return c.red < 0.8;
    });
    ASSERT_TRUE(heart && wordmark);
    EXPECT_NEAR(*heart, bounds.size.width / 2, 1.5);
    EXPECT_NEAR(*wordmark, bounds.size.width / 2, 1.5);
}

} // namespace entry_screens_test
