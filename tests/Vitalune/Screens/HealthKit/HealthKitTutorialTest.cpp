// The two HealthKit tutorial pages: the view-all copy's place by device and dashboard content, the
// continue button's width, and page 1's indicator cycle.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildViews/HealthKitTutorial/HealthKitTutorialScreen1View.hpp"
#include "Vitalune/Screens/Main/ChildViews/HealthKitTutorial/HealthKitTutorialScreen2View.hpp"

#include "../../Reusable/ToolkitTestSupport.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"

#include "Support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Holds one launched process with a chosen device and a white key window, for the length of one
// scope. The launch comes before any UIKit object is made, and the profile is set before the
// window. A test declares its page first and its view after it, so the view's local reference goes
// before the window and the process do.
struct Page {
    explicit Page(const UIDeviceProfile& profile) {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        UIDevice::current()->setProfile(profile);
        window = Foundation::makeShared<UIWindow>();
        window->setBackgroundColor(UIColor::whiteColor());
        window->makeKeyAndVisible();
    }
    ~Page() {
        // The window is released while the process still runs; the other order would leave it to
        // be destroyed after the process has ended.
        window.reset();
        Foundation::Process::terminate();
    }
    // Frames are settled before drawing. A test calls this before it reads a frame or a pixel, and
    // again after anything that should be redrawn.
    void show() {
        window->layoutIfNeeded();
        window->displayIfNeeded();
    }
    std::shared_ptr<UIWindow> window;
};

UIDeviceProfile withoutNotch() {
    return UIDeviceProfile::iPhoneSE2();
}
UIDeviceProfile withNotch() {
    return UIDeviceProfile::iPhone13Pro();
}

TEST(HealthKitTutorialScreen2View, TheViewAllCopyLiesWhereTheDashboardShowsIt) {
    struct Case {
        bool notch, challengeHidden, measurements;
        double top;
    };
    // No single offset links the rows, so all eight are spelled out. The notch adds 27 to the
    // first pair (302 against 275) but 19 to the last (404 against 385), and measurements add 10,
    // 8, 11 or 15.
    const Case cases[] = {{true, true, false, 302},   {true, true, true, 312},
                          {true, false, false, 396},  {true, false, true, 404},
                          {false, true, false, 275},  {false, true, true, 286},
                          {false, false, false, 370}, {false, false, true, 385}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "notch " << c.notch << ", challenge hidden " << c.challengeHidden
                     << ", measurements " << c.measurements);
        // The computed number is checked by itself first, then below as the place the row really
        // takes, so a failure tells a wrong table from a wrong constraint.
        EXPECT_EQ(
            HealthKitTutorialScreen2View::viewAllTop(c.notch, c.challengeHidden, c.measurements),
            c.top);
        Page page(c.notch ? withNotch() : withoutNotch());
        const auto view = make<HealthKitTutorialScreen2View>();
        // A transparent view is still laid out, and this test reads frames, not pixels.
        view->setAlpha(0);
        view->makeConstraints();
        view->layoutViewAllMarker(c.measurements, c.challengeHidden);
        page.window->addSubview(view);
        // This overload ties the view to its superview, so it has to follow addSubview. The one
        // without arguments sets up the view's own parts and can run earlier.
        view->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
        // Shown a second time: the constraints are replaced, not added.
        view->makeConstraints();
        view->layoutViewAllMarker(c.measurements, c.challengeHidden);
        page.show();
        const auto row = view->viewAllMeasurementsView->frame();
        EXPECT_DOUBLE_EQ(row.minY(), c.top);
        EXPECT_DOUBLE_EQ(row.minX(), 15);
        EXPECT_DOUBLE_EQ(row.maxX(), page.window->bounds().width() - 15);
        // The parts hang in a chain below the row: a gap of 15, the pointer image, then the card
        // directly under it. Moving the row therefore moves them all.
        EXPECT_DOUBLE_EQ(view->pickerImageView->frame().minY(), row.maxY() + 15);
        EXPECT_DOUBLE_EQ(view->contentView->frame().minY(), view->pickerImageView->frame().maxY());
    }
}

TEST(HealthKitTutorialScreen2View, OnlyTheContinueButtonTakesTouches) {
    Page page(withNotch());
    const auto view = make<HealthKitTutorialScreen2View>();
    view->makeConstraints();
    view->layoutViewAllMarker(true, false);
    page.window->addSubview(view);
    view->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    page.show();
    const auto row = view->viewAllMeasurementsView->frame();
    const auto hit = page.window->hitTest({row.midX(), row.midY()}, nullptr);
    EXPECT_NE(hit, view->viewAllMeasurementsView);
    // The comparison above would pass if the touch landed on a label inside the row, so the row's
    // descendants are ruled out as well. A hit on nothing is accepted.
    EXPECT_FALSE(hit && hit->isDescendant(*view->viewAllMeasurementsView));
    const auto button = view->nextButton->convert(view->nextButton->bounds(), page.window.get());
    // The hit has to be the button itself, not a part inside it, at the very middle where its
    // title would be in the way.
    EXPECT_EQ(page.window->hitTest({button.midX(), button.midY()}, nullptr), view->nextButton);
    const auto image = UIViewRendering::image(*page.window, 2);
    EXPECT_TRUE(
        pixelIs(*image, {button.minX() + 4, button.midY()}, *UIColor::named("secondary_orange")));
    const auto card = view->contentView->frame();
    EXPECT_TRUE(pixelIs(*image, {card.minX() + 4, card.maxY() - 4},
                        *UIColor::named("secondary_medium_orange")));
    UIViewRendering::writePNG(*page.window,
                              TestPaths::picture("HealthKitTutorial2.png"), 2);
}

TEST(HealthKitTutorialScreen1View, TheContinueButtonIsAtLeast116WideElse1Point7TimesItsTitle) {
    struct Case {
        const char* name;
        const char* title;
        bool atMinimum;
    };
    const Case cases[] = {{"short", "Go", true}, {"long", "Continue to the next page", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Page page(withNotch());
        const auto view = make<HealthKitTutorialScreen1View>();
        // The title is set before the layout, since the button's width follows from it. At 1.7
        // times the title, a title narrower than about 68 points (116 / 1.7) falls back to the
        // minimum.
        view->nextTitleLabel->setText(c.title);
        view->setFrame(page.window->bounds());
        page.window->addSubview(view);
        page.show();
        const double width = view->nextButton->frame().width();
        if (c.atMinimum) {
            EXPECT_DOUBLE_EQ(width, 116);
        } else {
            EXPECT_NEAR(width, view->nextTitleLabel->frame().width() * 1.7, 0.5);
            EXPECT_GT(width, 116);
        }
        EXPECT_DOUBLE_EQ(view->nextButton->frame().maxX(), view->contentView->frame().width() - 15);
    }
}

// Follows the cycle on the simulated clock, counted from the first drawing: the refresh icon plays
// from 0 to 1 second, the sync icon shows from 1 to 2, then the refresh plays again. The checks
// fall at 0.9, 1.1, 1.95 and 2.05, close to either side of each change.
TEST(HealthKitTutorialScreen1View, TheIndicatorCycleStartsOnceAtTheFirstDrawingAndEndsWithThePage) {
    Page page(withNotch());
    auto view = make<HealthKitTutorialScreen1View>();
    view->setFrame(page.window->bounds());
    EXPECT_TRUE(view->navSyncIconView->isHidden()) << "the sync icon starts hidden";
    EXPECT_FALSE(view->navRefreshIconView->isAnimationPlaying()) << "idle until drawn";
    page.window->addSubview(view);
    page.show();
    EXPECT_TRUE(view->didOnce);
    EXPECT_TRUE(view->navRefreshIconView->isAnimationPlaying());
    EXPECT_EQ(view->frame().minY(), 0);
    const auto pointer = view->pickerImageView->frame();
    const auto bar = view->navContentView->frame();
    EXPECT_EQ(bar, (CGRect{390 - 10 - 95, 50, 95, 50})) << "50 below the top with a notch";
    EXPECT_DOUBLE_EQ(pointer.minY(), bar.maxY() + 15);
    EXPECT_DOUBLE_EQ(pointer.maxX(), 390 - 57);
    const auto image = UIViewRendering::image(*page.window, 2);
    EXPECT_TRUE(pixelIs(*image, {bar.minX() + 2, bar.midY()}, *UIColor::make("#EDF1F3")));
    // White seen through black at 0.85 leaves 1 - 0.85 = 0.15 in each channel.
    EXPECT_TRUE(pixelIs(*image, {5, 5}, UIColor(0.15, 0.15, 0.15, 1)))
        << "white under black at 0.85";
    UIViewRendering::writePNG(*page.window,
                              TestPaths::picture("HealthKitTutorial1.png"), 2);

    // A second drawing half way through the play starts nothing new.
    auto& loop = Foundation::RunLoop::main();
    loop.advance(0.5);
    // Without this mark displayIfNeeded would have nothing to draw and the second drawing would
    // not happen. Had it restarted the play at 0.5, the play would end at 1.5 and the sync icon
    // would still be hidden at 1.1.
    view->setNeedsDisplay();
    page.show();
    loop.advance(0.4);
    EXPECT_TRUE(view->navRefreshIconView->isAnimationPlaying());
    EXPECT_TRUE(view->navSyncIconView->isHidden());
    // The one-second play ends: the sync icon for a second, then the refresh again.
    loop.advance(0.2);
    EXPECT_FALSE(view->navSyncIconView->isHidden());
    EXPECT_TRUE(view->navRefreshIconView->isHidden());
    loop.advance(0.85);
    EXPECT_FALSE(view->navSyncIconView->isHidden());
    loop.advance(0.1);
    EXPECT_TRUE(view->navSyncIconView->isHidden());
    EXPECT_TRUE(view->navRefreshIconView->isAnimationPlaying());

    // The superview and the local variable are the two owners the test knows of. Once both let go,
    // a reference held by the cycle's pending steps would keep the page alive and show here.
    const std::weak_ptr<HealthKitTutorialScreen1View> weak = view;
    view->removeFromSuperview();
    view.reset();
    EXPECT_TRUE(weak.expired()) << "the cycle does not keep the page";
    // Runs the clock past several more turns of the cycle, so a step still waiting has to cope
    // with the page being gone.
    loop.advance(5);
}

} // namespace
