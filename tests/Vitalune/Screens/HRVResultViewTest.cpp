// The result screen's root view: its insets with and without a notch, the column's interaction
// around scrolling, parameter taps dropped while the column is dragged, and the AI-coach panel's
// show-and-hide rule.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/HRVResultView.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "../Reusable/ToolkitTestSupport.hpp"

#include <limits>
#include <optional>
#include <vector>

namespace {

using Type = HealthMonitor::InterpretationType;

class HRVResultViewTest : public ToolkitViewTest {
protected:
    void relaunchAs(const char* machine) {
        window.reset();
        Foundation::ProcessOptions options;
        options.machineIdentifier = machine;
        Foundation::Process::launch(options);
        Foundation::Console::shared().setEcho(false);
        window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
        window->makeKeyAndVisible();
    }
    std::shared_ptr<HRVResultView> placed() {
        return place(make<HRVResultView>(), {0, 0, 390, 844});
    }
};

TEST_F(HRVResultViewTest, InsetsFollowTheNotch) {
    const struct {
        const char* machine;
        CGFloat top;
        CGFloat shownBottom;
    } cases[] = {{"iPhone14,2", 116, 30}, {"iPhone10,1", 100, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.machine);
        relaunchAs(c.machine);
        const auto view = placed();
        EXPECT_EQ(view->scrollView->contentInset(), (UIEdgeInsets{c.top, 0, 16, 0}));
        view->showContent();
        advance(1);
        EXPECT_EQ(view->scrollView->contentInset(), (UIEdgeInsets{c.top, 0, c.shownBottom, 0}));
        EXPECT_EQ(view->scrollView->contentOffset().y, -c.top);
        view->attachAICoachBanner();
        EXPECT_EQ(view->scrollView->contentInset().bottom, c.shownBottom + 166);
    }
}

TEST_F(HRVResultViewTest, TheColumnIsInteractiveOnceScrollingStops) {
    const auto view = placed();
    view->showContent();
    advance(1);
    EXPECT_TRUE(view->stackView->isUserInteractionEnabled())
        << "the scroll to the top ends with its animation";
    auto finger = UIInput::touchDown(window, {195, 500});
    finger.drag({0, -120}, 0.3, 10);
    EXPECT_FALSE(view->stackView->isUserInteractionEnabled()) << "off while scrolling";
    finger.lift();
    advance(3);
    EXPECT_TRUE(view->stackView->isUserInteractionEnabled());
}

TEST_F(HRVResultViewTest, ParameterTapsDuringADragAndFor100MsAfterAreDropped) {
    const auto view = placed();
    view->showContent();
    advance(1);
    std::vector<Type> tapped;
    Rx::DisposeBag bag;
    view->tappedSubject.asObservable()
        .subscribe([&](const Type& type) { tapped.push_back(type); })
        .disposed(bag);

    view->parameterTapped(Type::rmssd);
    EXPECT_EQ(tapped, (std::vector<Type>{Type::rmssd})) << "at rest a tap goes through";
    auto finger = UIInput::touchDown(window, {195, 500});
    finger.drag({0, -80}, 0.2, 8);
    view->parameterTapped(Type::sdnn);
    finger.hold(0.05);
    finger.lift();
    advance(0.099);
    view->parameterTapped(Type::cv);
    EXPECT_EQ(tapped.size(), 1u) << "dropped during the drag and 99 ms after it";
    advance(0.002);
    view->parameterTapped(Type::bpm);
    EXPECT_EQ(tapped, (std::vector<Type>{Type::rmssd, Type::bpm})) << "through at 101 ms";
}

TEST_F(HRVResultViewTest, TheCoachPanelShowsNearTheTopAndWhenScrollingBack) {
    const CGFloat h = 96;
    const struct {
        const char* name;
        std::optional<CGFloat> previous;
        CGFloat current;
        std::optional<bool> expected;
    } cases[] = {
        {"no previous offset", std::nullopt, 300, std::nullopt},
        {"a step of one point", 300, 301, std::nullopt},
        {"at the threshold", 120, 96, true},
        {"above the content", -116, -50, true},
        {"scrolling down beyond it", 200, 300, false},
        {"scrolling up beyond it", 300, 200, true},
        {"sizes compared, not signs", -150, 150, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HRVResultView::aiCoachBannerVisibility(c.previous, c.current, h), c.expected);
    }
}

TEST_F(HRVResultViewTest, ShareAndConfigureKeepTheMeasurement) {
    const auto view = placed();
    EXPECT_FALSE(view->healthVariability());
    HealthVariability item;
    item.id = "configured";
    const auto interpreter = [](HealthMonitor::InterpretationType, const HealthVariability&) {
        return HMHealthMonitor::Interpretation{"T", "D", "%", "S", {"N", UIColor::blackColor()}, "1%"};
    };
    const auto trend = [](const std::vector<std::int64_t>&) {
        return std::pair{0.0, HealthMonitor::TrendDirection::noChanged};
    };
    view->configure(item, interpreter, trend, 40, true, {}, true, false, std::nullopt);
    ASSERT_TRUE(view->healthVariability());
    EXPECT_EQ(view->healthVariability()->id, "configured");
    EXPECT_TRUE(view->withRetakeBanner());
}

} // namespace

namespace {

HealthVariability shownMeasurement() {
    HealthVariability item;
    item.id = "png";
    item.date = Foundation::Date::now();
    item.bpm.min = 58.4;
    item.bpm.max = 91.5;
    item.bpm.mean = 72.5;
    for (int i = 0; i < 60; ++i) {
        item.bpm.rrIntervals.push_back(780 + (i % 7) * 20);
        item.bpm.rrBpmIntervals.push_back(780 + (i % 5) * 25);
    }
    item.statistical.hrvScore.elite = 63;
    item.statistical.rmssd = 40;
    item.spectral.frequency.absolute = {3000, 900, 1200, 400};
    item.spectral.frequency.relative = {20, 20, 60};
    item.bio.energy = 60;
    item.bio.stress = 40;
    item.bio.tension = 30;
    item.bio.balance.health = 70;
    item.bio.balance.harmony = 60;
    item.bio.balance.brainBody = 50;
    return item;
}

HMHealthMonitor::Interpretation interpretation(HealthMonitor::InterpretationType,
                                               const HealthVariability&) {
    return {"Title", "What the value says.\n\nWhat to do about it.", "%", "50-80",
            {"Normal", *UIColor::make("#37B155")}, "63%"};
}

std::pair<double, HealthMonitor::TrendDirection> rising(const std::vector<std::int64_t>&) {
    return {2.0, HealthMonitor::TrendDirection::increased};
}

// Whether some pixel of `rect` (points, in the image) is within 0.08 of `colour`.
bool somewhereIn(const UIImage& image, CGRect rect, const UIColor& colour) {
    for (CGFloat y = rect.minY(); y < rect.maxY(); y += 1)
        for (CGFloat x = rect.minX(); x < rect.maxX(); x += 1) {
            const auto pixel = image.pixelColor({x, y});
            if (pixel && colorNear(*pixel, colour)) return true;
        }
    return false;
}

class HRVResultScreenPictureTest : public HRVResultViewTest {
protected:
    std::shared_ptr<HRVResultView> screen(bool newCard, const HealthVariability& item) {
        const auto view = placed();
        view->configure(item, interpretation, rising, 40, true, {shownMeasurement()}, false,
                        newCard, std::nullopt);
        view->showContent();
        advance(2);
        show();
        return view;
    }
    CGRect inWindow(const std::shared_ptr<UIView>& part) const {
        return part->convert(part->bounds(), window.get());
    }
};

TEST_F(HRVResultScreenPictureTest, TheWholeScreenWithTheBannerAndAfterScrolling) {
    const auto view = screen(false, shownMeasurement());
    view->attachAICoachBanner();
    advance(1);
    show();
    UIViewRendering::writePNG(*window, ::testing::TempDir() + "hrv-result-banner.png");
    const auto top = UIViewRendering::image(*window);
    const auto page = *UIColor::named("secondary_bg_gray");
    EXPECT_TRUE(pixelIs(*top, {20, 10}, page)) << "the header is clear at the top";
    const auto banner = inWindow(view->bannerView);
    ASSERT_GT(banner.height(), 100);
    const auto tint = top->pixelColor({banner.minX() + 8, banner.minY() + 8});
    ASSERT_TRUE(tint);
    EXPECT_FALSE(colorNear(*tint, page)) << "the banner's band picture covers the card";
    EXPECT_TRUE(pixelIs(*top, {12, 844 - 140}, UIColor::whiteColor())) << "the coach panel";

    view->scrollView->setContentOffset({0, view->halfPieView->frame().minY() - 300}, false);
    advance(1);
    show();
    UIViewRendering::writePNG(*window, ::testing::TempDir() + "hrv-result-scrolled.png");
    const auto scrolled = UIViewRendering::image(*window);
    EXPECT_TRUE(pixelIs(*scrolled, {20, 10}, UIColor::whiteColor())) << "the header turns white";
    const auto pie = inWindow(view->halfPieView);
    EXPECT_TRUE(somewhereIn(*scrolled, pie, *UIColor::make("#58339A")))
        << "the harmony ring's first segment";
}

TEST_F(HRVResultScreenPictureTest, TheNewCardAndValuesThatAreNotNumbers) {
    auto item = shownMeasurement();
    item.bio.balance.harmony = std::numeric_limits<double>::quiet_NaN();
    item.bio.stress = std::numeric_limits<double>::quiet_NaN();
    const auto view = screen(true, item);
    EXPECT_TRUE(view->bannerView->isHidden());
    EXPECT_FALSE(view->summaryView->isHidden());
    UIViewRendering::writePNG(*window, ::testing::TempDir() + "hrv-result-new-card.png");
    const auto image = UIViewRendering::image(*window);
    const auto card = inWindow(view->summaryView);
    ASSERT_GT(card.height(), 100);
    const auto inside = image->pixelColor({card.minX() + 12, card.minY() + 12});
    ASSERT_TRUE(inside);
    EXPECT_LT(inside->red() + inside->green() + inside->blue(), 0.9)
        << "the dark summary card still draws with a value that is not a number";
    EXPECT_TRUE(pixelIs(*image, {20, 10}, *UIColor::named("secondary_bg_gray")));
}

} // namespace
