#include "CoreGraphics/CGContext.hpp"
#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CAFrameRenderer.hpp"
#include "QuartzCore/CALayer.hpp"
#include "QuartzCore/CARenderer.hpp"
#include "UIKit/NSLayoutAnchor.hpp"
#include "UIKit/NSLayoutConstraint.hpp"
#include "UIKit/UIBarButtonItem.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIGraphicsImageRenderer.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UINavigationBar.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UINavigationItem.hpp"
#include "UIKit/UIScrollView.hpp"
#include "UIKit/UITabBar.hpp"
#include "UIKit/UITabBarItem.hpp"
#include "UIKit/UIViewController+Construction.hpp"
#include "UIKit/UIViewController.hpp"
#include "UIKit/UIWindow.hpp"

#include "Support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace BarDrawingTest {

using Foundation::Console;
using Foundation::Process;

const UIColor black(0, 0, 0, 1);
const UIColor white(1, 1, 1, 1);
const UIColor tint(0, 0.4, 1, 1);
const UIColor unselected(0.2, 0.8, 0.2, 1);
const UIColor disabledGray(0.8, 0.8, 0.8, 1);

// A solid black square of the tab bar's image size, in the given rendering mode.
std::shared_ptr<UIImage> blackSquare(UIImage::RenderingMode mode) {
    const UIGraphicsImageRenderer renderer({25, 25});
    return renderer
        .image([](UIGraphicsImageRendererContext& context) {
            context.cgContext()->setFillColor(black.cgColor());
            context.fill({0, 0, 25, 25});
        })
        ->withRenderingMode(mode);
}

bool near(const std::optional<UIColor>& a, const UIColor& b) {
    if (!a) return false;
    return std::abs(a->red() - b.red()) < 0.02 && std::abs(a->green() - b.green()) < 0.02 &&
           std::abs(a->blue() - b.blue()) < 0.02 && std::abs(a->alpha() - b.alpha()) < 0.02;
}

std::shared_ptr<UIImage> render(UIView& view) {
    return Foundation::makeShared<UIImage>(CARenderer::makeImage(*view.layer(), 2), 2);
}

class BarDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Process::launch();
        Console::shared().setEcho(false);
    }
    void TearDown() override { Process::terminate(); }
};

// Where the bar draws an item's image: 25 points square, centred, 5 points below the bar's top.
CGRect imageFrameOf(const UITabBar& bar, std::size_t index) {
    const auto item = bar.itemFrame(index);
    return {item.midX() - 12.5, item.origin.y + 5, 25, 25};
}

TEST_F(BarDrawingTest, TabBarImagesAreTintedByStateUnlessOriginal) {
    struct Case {
        const char* name;
        UIImage::RenderingMode mode;
        bool selected;
        bool enabled;
        UIColor expected;
    };
    const Case cases[] = {
        {"selected template", UIImage::RenderingMode::alwaysTemplate, true, true, tint},
        {"unselected template", UIImage::RenderingMode::alwaysTemplate, false, true, unselected},
        {"automatic is a template", UIImage::RenderingMode::automatic, false, true, unselected},
        {"disabled template", UIImage::RenderingMode::alwaysTemplate, false, false, disabledGray},
        {"selected original", UIImage::RenderingMode::alwaysOriginal, true, true, black},
        {"unselected original", UIImage::RenderingMode::alwaysOriginal, false, true, black},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bar = Foundation::makeShared<UITabBar>(CGRect{0, 0, 200, 49});
        bar->setTintColor(tint);
        bar->setUnselectedItemTintColor(unselected);
        const auto item = Foundation::makeShared<UITabBarItem>("Tab", blackSquare(c.mode), nullptr);
        item->setEnabled(c.enabled);
        const auto other = Foundation::makeShared<UITabBarItem>("Other", nullptr, nullptr);
        bar->setItems({item, other});
        bar->setSelectedItem(c.selected ? item : other);
        const auto image = render(*bar);
        const auto frame = imageFrameOf(*bar, 0);
        EXPECT_TRUE(near(image->pixelColor({frame.midX(), frame.midY()}), c.expected));
        EXPECT_TRUE(near(image->pixelColor({frame.origin.x + 2, frame.maxY() - 2}), c.expected));
    }
}

TEST_F(BarDrawingTest, TabBarBadgesAreRedCapsulesSizedToTheirValue) {
    const auto bar = Foundation::makeShared<UITabBar>(CGRect{0, 0, 300, 49});
    std::vector<std::shared_ptr<UITabBarItem>> items;
    for (const char* value : {"", "3", "99+"}) {
        auto item = Foundation::makeShared<UITabBarItem>("Tab", nullptr, nullptr);
        item->setBadgeValue(std::string(value));
        items.push_back(std::move(item));
    }
    items.push_back(Foundation::makeShared<UITabBarItem>("None", nullptr, nullptr));
    bar->setItems(items);
    const auto image = render(*bar);
    const UIColor red(1, 0.231, 0.188, 1);
    const UIColor background(0.97, 0.97, 0.97, 1);

    // A badge starts 8 points inside the image's right edge; a value's capsule is 18 points tall
    // from 3 points above the image, an empty value's dot 10 points across at the image's top.
    const auto badgeLeft = [&](std::size_t index) { return imageFrameOf(*bar, index).maxX() - 8; };
    EXPECT_TRUE(near(image->pixelColor({badgeLeft(0) + 5, 10}), red)) << "the dot";
    EXPECT_TRUE(near(image->pixelColor({badgeLeft(0) + 5, 17}), background)) << "a dot is small";
    EXPECT_TRUE(near(image->pixelColor({badgeLeft(1) + 9, 3.5}), red)) << "one digit";
    EXPECT_TRUE(near(image->pixelColor({badgeLeft(1) + 24, 11}), background))
        << "one digit: a circle";
    EXPECT_TRUE(near(image->pixelColor({badgeLeft(2) + 24, 3.5}), red))
        << "a longer value widens the capsule";
    EXPECT_TRUE(near(image->pixelColor({badgeLeft(3) + 9, 3.5}), background))
        << "no value, no badge";
    // The value is written in white inside its capsule.
    bool foundText = false;
    for (CGFloat x = badgeLeft(2) + 3; x < badgeLeft(2) + 30; x += 0.5) {
        const auto pixel = image->pixelColor({x, 11});
        if (pixel && pixel->green() > 0.8 && pixel->blue() > 0.8) foundText = true;
    }
    EXPECT_TRUE(foundText);
    CARenderer::writePNG(*bar->layer(), TestPaths::picture("tab-bar-badges.png"), 2);
}

TEST_F(BarDrawingTest, ALargeTitleIsDrawnLargeBelowTheContentStrip) {
    const auto window = Foundation::makeShared<UIWindow>();
    window->makeKeyAndVisible();
    const auto screen = make<UIViewController>();
    screen->navigationItem()->setTitle("Settings");
    const auto navigation = make<UINavigationController>(screen);
    window->setRootViewController(navigation);
    screen->view()->setBackgroundColor(white);
    const auto& bar = navigation->navigationBar();
    const CGFloat top = window->windowSafeAreaInsets().top;

    // The content strip is 44 points tall; a large title adds a strip of 52 points below it.
    window->runPasses();
    EXPECT_EQ(bar->frame().size.height, top + 44);

    bar->setPrefersLargeTitles(true);
    window->runPasses();
    EXPECT_EQ(bar->frame().size.height, top + 96);
    EXPECT_EQ(screen->view()->safeAreaInsets().top, top + 96)
        << "the screen's content starts below the large title";

    // The large title is left-aligned in the large-title strip and much taller than a normal
    // title: dark pixels reach from near its top to near its bottom, and none are in the centre
    // of the content strip where the normal title would be.
    const auto image = render(*bar);
    const CGFloat stripTop = top + 44;
    CGFloat highest = 1e9;
    CGFloat lowest = -1;
    for (CGFloat y = stripTop; y < stripTop + 52; y += 0.5) {
        for (CGFloat x = 16; x < 160; x += 0.5) {
            const auto pixel = image->pixelColor({x, y});
            if (!pixel || pixel->red() > 0.5) continue;
            highest = std::min(highest, y);
            lowest = std::max(lowest, y);
        }
    }
    EXPECT_GT(lowest - highest, 20) << "a 34-point title's capitals are over 20 points tall";
    bool darkInContentStrip = false;
    for (CGFloat x = 0; x < bar->bounds().size.width; x += 1) {
        const auto pixel = image->pixelColor({x, top + 22});
        if (pixel && pixel->red() < 0.5) darkInContentStrip = true;
    }
    EXPECT_FALSE(darkInContentStrip) << "the normal title is not drawn beside the large one";
    CARenderer::writePNG(*window->layer(), TestPaths::picture("large-title.png"), 2);

    screen->navigationItem()->setLargeTitleDisplayMode(
        UINavigationItem::LargeTitleDisplayMode::never);
    window->runPasses();
    EXPECT_EQ(bar->frame().size.height, top + 44) << "an item may refuse the large title";
}

// A bar whose standard appearance keeps its blur under a clear colour, over a screen that scrolls:
// while the content rests at its top edge the bar shows its scroll-edge appearance (none given:
// no background at all); once the content scrolls under it, the standard appearance with the
// blur's veil. A scroll view that only scrolls sideways does not count.
TEST_F(BarDrawingTest, AClearBarShowsItsBlurOnceTheContentScrollsUnderIt) {
    struct Case {
        const char* name;
        std::optional<UIColor> scrollEdgeColor;
        CGFloat scrolled;
        bool sideways;
        UIColor expected; // the bar's pixel beside its title, over nothing
    };
    const UIColor none(0, 0, 0, 0);
    const UIColor veil(0.97, 0.97, 0.97, 0.5);
    const UIColor red(1, 0, 0, 1);
    const Case cases[] = {
        {"at rest: transparent", std::nullopt, 0, false, none},
        {"scrolled: the blur's veil", std::nullopt, 200, false, veil},
        {"at rest with a scroll-edge look", red, 0, false, red},
        {"scrolled past the scroll-edge look", red, 200, false, veil},
        {"a sideways scroll view is no content edge", std::nullopt, 200, true, veil},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto window = Foundation::makeShared<UIWindow>();
        window->makeKeyAndVisible();
        const auto screen = make<UIViewController>();
        screen->navigationItem()->setTitle("Readiness");
        const auto scroll = Foundation::makeShared<UIScrollView>(screen->view()->bounds());
        scroll->setContentSize({scroll->bounds().width(), 3000});
        screen->view()->addSubview(scroll);
        if (c.sideways) {
            const auto strip = Foundation::makeShared<UIScrollView>(CGRect{0, 0, 390, 100});
            strip->setContentSize({2000, 100});
            screen->view()->insertSubview(strip, 0);
        }
        const auto navigation = make<UINavigationController>(screen);
        window->setRootViewController(navigation);
        const auto& bar = navigation->navigationBar();
        UINavigationBarAppearance appearance;
        appearance.configureWithDefaultBackground();
        appearance.backgroundColor = UIColor::clearColor();
        appearance.shadowColor = UIColor::clearColor();
        bar->setStandardAppearance(appearance);
        if (c.scrollEdgeColor) {
            auto edge = appearance;
            edge.backgroundColor = c.scrollEdgeColor;
            bar->setScrollEdgeAppearance(edge);
        }
        bar->setBarTintColor(UIColor::clearColor());
        window->runPasses();
        scroll->setContentOffset({0, scroll->minimumContentOffset().y + c.scrolled});
        window->runPasses();
        const auto image = render(*bar);
        const CGFloat top = window->windowSafeAreaInsets().top;
        EXPECT_TRUE(near(image->pixelColor({30, top + 22}), c.expected));
    }
}

// A window showing a navigation controller whose screen holds a scroll view 3000 points tall,
// its bar drawing `appearance`.
struct BarOverScroll {
    explicit BarOverScroll(const UINavigationBarAppearance& appearance) {
        window->makeKeyAndVisible();
        scroll->setContentSize({scroll->bounds().width(), 3000});
        screen->view()->addSubview(scroll);
        window->setRootViewController(navigation);
        bar->setStandardAppearance(appearance);
        window->runPasses();
    }
    // Scrolled `offset` points from where the content rests below the bar.
    void scrollTo(CGFloat offset) {
        scroll->setContentOffset({0, scroll->minimumContentOffset().y + offset});
        window->runPasses();
    }
    // The bar's pixel beside its title.
    [[nodiscard]] std::optional<UIColor> besideTheTitle() const {
        return render(*bar)->pixelColor({30, window->windowSafeAreaInsets().top + 22});
    }

    const std::shared_ptr<UIWindow> window = Foundation::makeShared<UIWindow>();
    const std::shared_ptr<UIViewController> screen = make<UIViewController>();
    const std::shared_ptr<UIScrollView> scroll =
        Foundation::makeShared<UIScrollView>(screen->view()->bounds());
    const std::shared_ptr<UINavigationController> navigation = make<UINavigationController>(screen);
    const std::shared_ptr<UINavigationBar> bar = navigation->navigationBar();
};

// A bar of clear colour over its background effect shows the effect's veil in the interface
// style it is drawn in: light over a light bar, dark over a dark one (so white content scrolled
// under a dark bar is dimmed, not lightened into grey next to the bar's white title).
TEST_F(BarDrawingTest, ABarsVeilFollowsItsInterfaceStyle) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        UINavigationBarAppearance appearance;
        appearance.configureWithDefaultBackground();
        appearance.backgroundColor = UIColor::clearColor();
        BarOverScroll shown(appearance);
        shown.bar->setOverrideUserInterfaceStyle(dark ? UIUserInterfaceStyle::dark
                                                      : UIUserInterfaceStyle::light);
        shown.scrollTo(300);
        const auto veil = shown.besideTheTitle();
        ASSERT_TRUE(veil);
        if (dark) EXPECT_LT(veil->red(), 0.2);
        else EXPECT_GT(veil->red(), 0.9);
        EXPECT_GT(veil->alpha(), 0.4);
    }
}

// Scrolling back to the top edge takes the veil away again.
TEST_F(BarDrawingTest, ABarLosesItsBlurWhenTheContentIsBackAtItsTop) {
    UINavigationBarAppearance appearance;
    appearance.backgroundColor = UIColor::clearColor();
    BarOverScroll shown(appearance);
    // Offsets from where the content rests below the bar.
    for (const auto& [offset, alpha] : {std::pair{300.0, 0.5}, {0.0, 0.0}, {50.0, 0.5}}) {
        shown.scrollTo(offset);
        const auto pixel = shown.besideTheTitle();
        ASSERT_TRUE(pixel);
        EXPECT_NEAR(pixel->alpha(), alpha, 0.02) << "offset " << offset;
    }
}

// Content scrolled under a clear bar over its blur is blurred there and nowhere else: the edge of
// a black column on white spreads over about 2.6 standard deviations of the blur (10 points)
// between a tenth and nine tenths of its step under the bar, and stays sharp below it. So it
// draws in every path: a picture of the window, its frames drawn from a snapshot, and the window
// drawn into an image renderer's picture.
TEST_F(BarDrawingTest, ContentScrolledUnderABlurredBarIsBlurredThereAndSharpBelow) {
    UINavigationBarAppearance appearance;
    appearance.configureWithDefaultBackground();
    appearance.backgroundColor = UIColor::clearColor();
    BarOverScroll shown(appearance);
    shown.screen->view()->setBackgroundColor(white);
    const CGFloat width = shown.window->bounds().width();
    const auto column = Foundation::makeShared<UIView>(CGRect{width / 2, 0, width / 2, 3000});
    column->setBackgroundColor(black);
    shown.scroll->addSubview(column);
    shown.scrollTo(300);
    const CGFloat scale = 2;
    const auto window = shown.window;
    CAFrameRenderer frames(scale);
    frames.render(CAFrameRenderer::snapshot(*window->layer()));
    const UIGraphicsImageRenderer renderer(window->bounds().size, {scale});
    struct Path {
        const char* what;
        std::shared_ptr<CGImage> image;
    };
    const Path paths[] = {
        {"a picture of the window", CARenderer::makeImage(*window->layer(), scale)},
        {"the window's frames", frames.makeImage()},
        {"an image renderer",
         renderer
             .image([&](UIGraphicsImageRendererContext& context) {
                 window->layer()->render(*context.cgContext());
             })
             ->cgImage()},
    };
    // The veil (white at 0.5) over what the blur makes of white and of black.
    const double overWhite = 0.5 + 0.97 * 0.5, overBlack = 0.97 * 0.5;
    const auto between = [&](const CGImage& image, CGFloat y, double low, double high) {
        int count = 0;
        for (std::size_t x = 0; x < image.width(); ++x) {
            const double red = image.colorAt(x, static_cast<std::size_t>(y * scale))->red;
            const double step = (red - low) / (high - low);
            if (step > 0.1 && step < 0.9) ++count;
        }
        return count;
    };
    const CGFloat barMiddle = shown.window->windowSafeAreaInsets().top + 22;
    for (const auto& path : paths) {
        SCOPED_TRACE(path.what);
        ASSERT_TRUE(path.image);
        EXPECT_NEAR(between(*path.image, barMiddle, overBlack, overWhite), 25.6 * scale, 3 * scale);
        EXPECT_EQ(between(*path.image, 400, 0, 1), 0);
    }
    CARenderer::writePNG(*window->layer(), TestPaths::picture("bar-blur.png"), scale);
}

// A bar of its own, as a header lays it out: a label as title view (no frame given) between two
// right items, one keeping its 31-point frame and one sized by constraints. The items stand
// side by side from the right edge, in order, 8 points apart; the title takes its text's size,
// centred, and keeps it when it is shown after being hidden.
TEST_F(BarDrawingTest, RightItemsStandSideBySideAndATitleViewTakesItsTextSize) {
    const auto window = Foundation::makeShared<UIWindow>();
    window->makeKeyAndVisible();
    const auto bar = Foundation::makeShared<UINavigationBar>();
    window->addSubview(bar);
    bar->setFrame({0, 46, 390, 44});

    const auto framed = Foundation::makeShared<UIView>(CGRect{0, 0, 31, 31});
    const auto constrained = Foundation::makeShared<UIView>();
    constrained->setTranslatesAutoresizingMaskIntoConstraints(false);
    NSLayoutConstraint::activate({constrained->widthAnchor().constraintEqualToConstant(31),
                                  constrained->heightAnchor().constraintEqualToConstant(31)});
    const auto title = Foundation::makeShared<UILabel>();
    title->setText("Dashboard");
    title->setFont(UIFont::systemFont(20, UIFont::Weight::semibold));
    title->setHidden(true);
    const auto item = Foundation::makeShared<UINavigationItem>();
    item->setTitleView(title);
    item->setRightBarButtonItems({Foundation::makeShared<UIBarButtonItem>(framed),
                                  Foundation::makeShared<UIBarButtonItem>(constrained)},
                                 false);
    bar->setItems({item}, false);
    window->runPasses();
    title->setHidden(false);
    window->runPasses();

    const auto inBar = [&](const std::shared_ptr<UIView>& view) {
        return view->convert(view->bounds(), bar.get());
    };
    // The bar's 16-pt margin at the side, 8 pt between the items.
    EXPECT_EQ(inBar(framed), (CGRect{390 - 16 - 31, 6.5, 31, 31})) << "the first item is rightmost";
    EXPECT_EQ(inBar(constrained), (CGRect{390 - 16 - 31 - 8 - 31, 6.5, 31, 31}));
    const auto text = title->intrinsicContentSize();
    ASSERT_GT(text.width, 40);
    ASSERT_GT(text.height, 15);
    const auto placed = inBar(title);
    EXPECT_EQ(placed.size, text);
    EXPECT_NEAR(placed.midX(), 195, 0.5);
    EXPECT_NEAR(placed.midY(), 22, 0.5);
}

} // namespace BarDrawingTest
