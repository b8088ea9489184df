// The navigation bar while a swipe back runs: half way, the top item's title has gone a quarter
// of the bar to the right at half its strength and its bar button is half faded; the back
// control's title is half way to the middle, where the title below is coming from it; the chevron
// fades with an item below that shows none, and stays over one that does (whose back title fades
// in); the item below's custom view is half shown. A cancelled swipe leaves the bar's picture as
// it was, a completed one as a bar that shows the popped stack.

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CARenderer.hpp"
#include "UIKit/UIBarButtonItem.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UINavigationBar.hpp"
#include "UIKit/UINavigationItem.hpp"
#include "UIKit/UIWindow.hpp"

#include "Support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace bar_pop_transition_test {

using Foundation::Process;

constexpr CGFloat barWidth = 390;
constexpr CGFloat barHeight = 44;
const UIColor red(1, 0, 0, 1);
const UIColor green(0, 1, 0, 1);

// What a run of a picture's pixels in a column range shows: where its ink starts and ends, and
// its strongest ink (0 for none, 1 for the full colour over the white bar).
struct Ink {
    CGFloat first = -1;
    CGFloat last = -1;
    CGFloat strength = 0;
};

enum class Hue { grey, blue, any };

// The ink of one hue between x0 and x1: grey (the titles), the tint's blue (the back control), or
// either.
Ink inkOf(const UIImage& image, Hue hue, CGFloat x0, CGFloat x1) {
    Ink ink;
    for (CGFloat x = x0; x < x1; x += 0.5) {
        for (CGFloat y = 0; y < barHeight; y += 0.5) {
            const auto c = image.pixelColor({x + 0.25, y + 0.25});
            if (!c) continue;
            const CGFloat spread = std::max({c->red(), c->green(), c->blue()}) -
                                   std::min({c->red(), c->green(), c->blue()});
            const CGFloat strength = hue == Hue::grey   ? 1 - c->red()
                                     : hue == Hue::blue ? c->blue() - c->red()
                                                        : 1 - std::min({c->red(), c->green()});
            const bool ofHue = hue == Hue::grey   ? spread < 0.08
                               : hue == Hue::blue ? c->blue() > 0.9 && spread > 0.05
                                                  : true;
            if (!ofHue || strength < 0.15) continue;
            if (ink.first < 0) ink.first = x;
            ink.last = x;
            ink.strength = std::max(ink.strength, strength);
        }
    }
    return ink;
}

// How strongly a custom view of `color` shows at `point`: 0 not at all, 1 fully.
CGFloat shown(const UIImage& image, CGPoint point, const UIColor& color) {
    const auto c = image.pixelColor(point);
    if (!c) return -1;
    // Over white only the channels the colour lacks drop.
    return color.red() < 0.5 ? 1 - c->red() : 1 - c->blue();
}

class BarPopTransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Process::launch();
        Foundation::Console::shared().setEcho(false);
        window = Foundation::makeShared<UIWindow>();
        window->makeKeyAndVisible();
        bar = Foundation::makeShared<UINavigationBar>();
        window->addSubview(bar);
        bar->setFrame({0, 0, barWidth, barHeight});
        UINavigationBarAppearance look;
        look.configureWithOpaqueBackground();
        look.shadowColor = UIColor::clearColor();
        bar->setStandardAppearance(look);
        bar->setScrollEdgeAppearance(look);
        bar->setTintColor(UIColor(0, 0, 1, 1));
    }
    void TearDown() override {
        window.reset();
        Process::terminate();
    }
    std::shared_ptr<UIImage> picture() {
        window->runPasses();
        return Foundation::makeShared<UIImage>(CARenderer::makeImage(*bar->layer(), 2), 2);
    }
    static std::shared_ptr<UIView> square(const UIColor& color) {
        auto view = Foundation::makeShared<UIView>(CGRect{0, 0, 30, 30});
        view->setBackgroundColor(color);
        return view;
    }
    // How many pixels of two pictures of the bar differ by more than `tolerance` in a channel.
    static long differences(const UIImage& a, const UIImage& b, CGFloat tolerance = 0) {
        long count = 0;
        for (CGFloat x = 0; x < barWidth; x += 0.5) {
            for (CGFloat y = 0; y < barHeight; y += 0.5) {
                const auto p = a.pixelColor({x + 0.25, y + 0.25});
                const auto q = b.pixelColor({x + 0.25, y + 0.25});
                if (!p || !q) {
                    ++count;
                    continue;
                }
                const CGFloat d = std::max({std::abs(p->red() - q->red()),
                                            std::abs(p->green() - q->green()),
                                            std::abs(p->blue() - q->blue()),
                                            std::abs(p->alpha() - q->alpha())});
                if (d > tolerance) ++count;
            }
        }
        return count;
    }

    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UINavigationBar> bar;
};

TEST_F(BarPopTransitionTest, HalfWayTheTwoItemsCrossOver) {
    const struct Case {
        const char* name;
        bool threeItems; // a root under the item below, so the item below shows a back control
    } cases[] = {{"over the bottom item", false}, {"over an item with a back control", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto root = Foundation::makeShared<UINavigationItem>("Root");
        const auto below = Foundation::makeShared<UINavigationItem>("First");
        const auto top = Foundation::makeShared<UINavigationItem>("Second");
        const auto topButton = square(red);
        top->setRightBarButtonItem(Foundation::makeShared<UIBarButtonItem>(topButton));
        // Over a root, the item below shows a square in place of its title.
        const auto belowTitle = square(green);
        if (c.threeItems) below->setTitleView(belowTitle);
        using Items = std::vector<std::shared_ptr<UINavigationItem>>;
        const Items stack = c.threeItems ? Items{root, below, top} : Items{below, top};
        Items popped = stack;
        popped.pop_back();
        bar->setItems(stack);
        const auto before = picture();
        const auto subviewsBefore = bar->subviews();

        // The chevron stands in [8, 14]; the back title starts past it; the top title is centred.
        const auto chevron = inkOf(*before, Hue::blue, 0, 14);
        const auto backTitle = inkOf(*before, Hue::blue, 15, 150);
        const auto title = inkOf(*before, Hue::grey, 150, barWidth);
        ASSERT_GT(chevron.strength, 0.9);
        ASSERT_GT(backTitle.strength, 0.9);
        ASSERT_GT(title.strength, 0.9);
        ASSERT_NEAR((title.first + title.last) / 2, barWidth / 2, 2) << "centred";

        bar->beginInteractivePop();
        bar->setInteractivePopProgress(0);
        const auto start = picture();
        EXPECT_EQ(differences(*start, *before, 0.02), 0)
            << "at the start the bar looks as it stood, but for rounding";

        bar->setInteractivePopProgress(0.5);
        const auto half = picture();
        CARenderer::writePNG(*bar->layer(),
                             TestPaths::picture(c.threeItems ? "bar-pop-half-three.png"
                                                             : "bar-pop-half.png"),
                             2);
        const auto titleHalf = inkOf(*half, Hue::grey, 150, barWidth);
        EXPECT_NEAR(titleHalf.first, title.first + barWidth / 4, 1) << "a quarter of the bar on";
        EXPECT_NEAR(titleHalf.strength, title.strength / 2, 0.08) << "at half its strength";
        EXPECT_NEAR(shown(*half, {barWidth - 8 - 15, 22}, red), 0.5, 0.03) << "its button";
        EXPECT_EQ(topButton->alpha(), 0.5);
        EXPECT_NEAR(inkOf(*half, Hue::blue, 0, 14).strength,
                    c.threeItems ? chevron.strength : chevron.strength / 2, 0.08)
            << "the chevron";

        if (c.threeItems) {
            EXPECT_NEAR(shown(*half, {barWidth / 2, 22}, green), 0.5, 0.03)
                << "the title view below";
            EXPECT_EQ(belowTitle->superview().get(), bar.get());
            const auto rootTitle = inkOf(*half, Hue::blue, 15, 60);
            EXPECT_NEAR(rootTitle.first, backTitle.first, 1.5) << "the new back title in its place";
            EXPECT_NEAR(rootTitle.strength, backTitle.strength / 2, 0.08);
            // "First" has gone from its place at the back control half way to the middle.
            const auto going = inkOf(*half, Hue::blue, 60, 180);
            const CGFloat width = backTitle.last - backTitle.first;
            const CGFloat middle = barWidth / 2 - width / 2;
            EXPECT_NEAR(going.first, (backTitle.first + middle) / 2, 2);
            EXPECT_NEAR(going.strength, backTitle.strength / 2, 0.08);
        } else {
            // "First" leaves the back control for the middle as the title below comes the same
            // way, the one fading out as the other fades in: half way, they stand half way.
            const auto after = Foundation::makeShared<UINavigationBar>();
            window->addSubview(after);
            after->setFrame(bar->frame());
            after->setStandardAppearance(bar->standardAppearance());
            after->setScrollEdgeAppearance(bar->standardAppearance());
            after->setTintColor(bar->tintColor());
            after->setItems(popped);
            window->runPasses();
            const auto settled = inkOf(
                *Foundation::makeShared<UIImage>(CARenderer::makeImage(*after->layer(), 2), 2),
                Hue::grey, 0, barWidth);
            after->removeFromSuperview();
            EXPECT_NEAR(inkOf(*half, Hue::any, 15, 150).first, (backTitle.first + settled.first) / 2,
                        1.5);
            EXPECT_NEAR(inkOf(*half, Hue::grey, 15, 150).strength, settled.strength / 2, 0.1);
        }

        // Cancelled: the bar as it was.
        bar->setInteractivePopProgress(0);
        bar->endInteractivePop();
        EXPECT_EQ(differences(*picture(), *before), 0);
        EXPECT_EQ(bar->subviews(), subviewsBefore);
        EXPECT_EQ(topButton->alpha(), 1);
        EXPECT_EQ(belowTitle->alpha(), 1);
        EXPECT_FALSE(bar->isInInteractivePop());

        // Completed: the stack changes under the swipe, the bar shows it once the swipe ends.
        bar->setItems(popped);
        const auto poppedPicture = picture();
        bar->setItems(stack);
        window->runPasses();
        bar->beginInteractivePop();
        bar->setInteractivePopProgress(0.7);
        bar->setItems(popped);
        EXPECT_EQ(topButton->alpha(), 1 - 0.7) << "the change waits for the end";
        bar->setInteractivePopProgress(1);
        bar->endInteractivePop();
        EXPECT_EQ(differences(*picture(), *poppedPicture), 0);
        EXPECT_EQ(topButton->superview(), nullptr);
        EXPECT_EQ(topButton->alpha(), 1);
        EXPECT_EQ(belowTitle->alpha(), 1);
        if (c.threeItems) EXPECT_EQ(belowTitle->superview().get(), bar.get());
    }
}

// One bar button shown by both items (two screens that share it) stays at full strength and in
// its place all the way, and stays in the bar after the swipe either way.
TEST_F(BarPopTransitionTest, AButtonOfBothItemsStaysAsItIs) {
    const auto shared = square(red);
    const auto below = Foundation::makeShared<UINavigationItem>("First");
    const auto top = Foundation::makeShared<UINavigationItem>("Second");
    below->setRightBarButtonItem(Foundation::makeShared<UIBarButtonItem>(shared));
    top->setRightBarButtonItem(Foundation::makeShared<UIBarButtonItem>(shared));
    for (const bool pops : {false, true}) {
        SCOPED_TRACE(pops ? "popped" : "cancelled");
        bar->setItems({below, top});
        window->runPasses();
        const auto frame = shared->frame();
        bar->beginInteractivePop();
        bar->setInteractivePopProgress(0.5);
        const auto half = picture();
        EXPECT_EQ(shared->alpha(), 1);
        EXPECT_EQ(shared->frame(), frame);
        EXPECT_NEAR(shown(*half, {frame.midX(), frame.midY()}, red), 1, 0.01);
        if (pops) bar->setItems({below});
        bar->endInteractivePop();
        window->runPasses();
        EXPECT_EQ(shared->superview().get(), bar.get());
        EXPECT_EQ(shared->alpha(), 1);
    }
}

} // namespace bar_pop_transition_test
