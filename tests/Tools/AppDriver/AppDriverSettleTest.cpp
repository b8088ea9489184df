#include "TestFolder.hpp"

#include "AppDriver/AppDriver.hpp"
#include "Foundation/Shared.hpp"

#include "Foundation/Clock.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CALayer.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// An opacity animation of `duration` seconds on `layer` under `key`; `then` runs once it has run
// to its end (not when it is removed).
void fade(const std::shared_ptr<CALayer>& layer, const std::string& key, double duration,
          std::function<void()> then = {}) {
    auto animation = Foundation::makeShared<CABasicAnimation>("opacity");
    animation->setFromValue(CGFloat(1));
    animation->setToValue(CGFloat(0));
    animation->setDuration(duration);
    if (then)
        animation->setCompletion([then = std::move(then)](bool finished) {
            if (finished) then();
        });
    layer->add(animation, key);
}

// A lamp that blinks for ever: each 0.45-s blink, once ended, starts the next on the same key
// path (under a private key, as a fresh animation each time).
void blinkForEver(const std::shared_ptr<CALayer>& layer) {
    fade(layer, "", 0.45, [weak = std::weak_ptr(layer)] {
        if (const auto lamp = weak.lock()) blinkForEver(lamp);
    });
}

} // namespace

// A step waits for a screen's transitions, not for what the screen keeps running: a chain that
// keeps starting again on one key path is waited for over its first two links only, an
// animation of 10 s or more not at all; a chain of two links and a 9-s animation are waited out.
TEST(AppDriverSettleTest, AStepWaitsForTransitionsButNotForLoopingChainsOrLongAnimations) {
    const auto sandbox = testFolder("app-driver") / "settle";
    std::filesystem::remove_all(sandbox);
    AppDriverOptions options;
    options.sandbox = sandbox;
    AppDriver driver(options);

    struct Case {
        const char* name;
        std::function<void(const std::shared_ptr<CALayer>&)> start;
        double atLeast;
        double below;
    };
    const Case cases[] = {
        {"a blink that starts again for ever", blinkForEver, 0.9, 3},
        {"a 12-s progress", [](const auto& layer) { fade(layer, "progress", 12); }, 0, 2},
        {"a 12-s progress beside a blink",
         [](const auto& layer) {
             fade(layer, "progress", 12);
             blinkForEver(layer);
         },
         0.9, 3},
        {"two fades one after the other on one key path",
         [](const auto& layer) {
             fade(layer, "in", 0.5, [weak = std::weak_ptr(layer)] {
                 if (const auto l = weak.lock()) fade(l, "out", 0.5);
             });
         },
         1.0, 3},
        {"a 9-s animation", [](const auto& layer) { fade(layer, "slow", 9); }, 9, 11},
        {"a 0.3-s fade on each of two layers' key paths in turn",
         [](const auto& layer) {
             const auto other = Foundation::makeShared<CALayer>();
             layer->addSublayer(other);
             fade(layer, "a", 0.3, [weak = std::weak_ptr(other)] {
                 if (const auto l = weak.lock()) fade(l, "b", 0.3);
             });
         },
         0.6, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto layer = Foundation::makeShared<CALayer>();
        c.start(layer);
        const double before = Foundation::currentMediaTime();
        driver.settle();
        const double took = Foundation::currentMediaTime() - before;
        EXPECT_GE(took, c.atLeast);
        EXPECT_LT(took, c.below);
        layer->removeAllAnimations();
        for (const auto& sublayer : layer->sublayers())
            sublayer->removeAllAnimations();
        layer.reset();
        driver.settle();
    }
}
