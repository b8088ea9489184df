#include "LaunchHarness.hpp"

#include "Vitalune/Core/Ads/AdCoordinator.hpp"
#include "Vitalune/Extensions/UIKit/UIImageView+HeartLoading.hpp"
#include "Vitalune/Screens/Entry/Splash/Application/SplashViewController.hpp"
#include "Foundation/Bundle.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UIViewController.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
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

// Every image name of the placeholder recipe, series expanded.
std::vector<std::string> recipeImageNames() {
    std::ifstream recipe(std::filesystem::path(Foundation::Bundle::main()->resourcePath()) /
                         "Placeholders" / "Images.txt");
    const std::regex series(R"(^(.*)\{(\d+)\.\.(\d+)\}(.*)$)");
    std::vector<std::string> names;
    std::string line;
    while (std::getline(recipe, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto name = line.substr(0, line.find(' '));
        std::smatch match;
        if (!std::regex_match(name, match, series)) {
            names.push_back(name);
            continue;
        }
        for (int i = std::stoi(match[2]); i <= std::stoi(match[3]); ++i) {
            names.push_back(match[1].str() + std::to_string(i) + match[4].str());
        }
    }
    return names;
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
    const auto window = std::make_shared<UIWindow>();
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
    const auto presenter = std::make_shared<UIViewController>();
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
