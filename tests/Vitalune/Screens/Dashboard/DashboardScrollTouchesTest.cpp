// The dashboard column under scrolling through the input driver: an offset set in code leaves the
// panels tappable, a moving scroll holds them until it ends, a drag moves the content even when
// it starts on a press-to-zoom card, and a pull past the top asks for a health-store refresh.

#include "../../Reusable/ToolkitTestSupport.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartRisk/Dashboard+HeartRisk.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Trends/Dashboard+Trends.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardView+RootView.hpp"

#include "Foundation/Console.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIRefreshControl.hpp"

namespace dashboard_scroll_touches_test {

using namespace DashboardView;
using Void = std::monostate;

class DashboardScrollTouchesTest : public ToolkitViewTest {
protected:
    void SetUp() override {
        ToolkitViewTest::SetUp();
        root = make<DashboardView::RootView>(CGRect{0, 0, 390, 844});
        root->setDesign(true);
        window->addSubview(root);
        show();
        design = root->unblockedBlackView;
        root->trendOpen().subscribe([this](const Void&) { ++trendTaps; }).disposed(bag);
        root->refreshHealthKit().subscribe([this](const Void&) { ++refreshes; }).disposed(bag);
    }
    // Brings the trends card's centre to the middle of the screen, in code.
    void bringTrendsIntoView(bool animated) {
        const auto card = design->trendsView->contentView;
        const auto y = card->convert(card->bounds(), design->scrollView.get()).midY() - 300;
        design->scrollView->setContentOffset({0, y}, animated);
    }
    // Taps the trends card through the input driver; false when it cannot be tapped.
    bool tapTrends() {
        const auto card = design->trendsView->contentView;
        if (UIInput::unreachableReason(*card)) return false;
        UIInput::tap(card);
        run();
        return true;
    }

    std::shared_ptr<DashboardView::RootView> root;
    std::shared_ptr<UnblockContentView> design;
    Rx::DisposeBag bag;
    int trendTaps = 0;
    int refreshes = 0;
};

TEST_F(DashboardScrollTouchesTest, AnOffsetSetInCodeLeavesThePanelsTappable) {
    const struct {
        const char* name;
        bool animated;
        bool tappableAtOnce;
    } cases[] = {{"set at once", false, true}, {"animated", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        trendTaps = 0;
        design->scrollView->setContentOffset({0, 0});
        run();
        bringTrendsIntoView(c.animated);
        advance(0.05); // a few frames
        show();
        EXPECT_EQ(design->stackView->isUserInteractionEnabled(), c.tappableAtOnce);
        if (!c.tappableAtOnce) {
            EXPECT_FALSE(tapTrends()) << "held while the content moves";
            advance(UIScrollView::snapDuration); // the animation ends
            show();
        }
        EXPECT_TRUE(tapTrends());
        EXPECT_EQ(trendTaps, 1);
    }
}

TEST_F(DashboardScrollTouchesTest, ADragStartingOnACardMovesTheContentAndTapsPassAfterIt) {
    // The centre of the scroll view lies on a press-to-zoom card once scrolled a little.
    bringTrendsIntoView(false);
    show();
    const auto before = design->scrollView->contentOffset().y;
    ASSERT_TRUE(UIInput::find<ZoomInOutView>(root, [](const UIView& view) {
        return UIInput::unreachableReason(view) == std::nullopt;
    }));
    UIInput::scroll(design->scrollView, 200, {.decelerate = false});
    EXPECT_NEAR(design->scrollView->contentOffset().y, before + 200, 1);
    EXPECT_TRUE(design->stackView->isUserInteractionEnabled()) << "the drag has ended";
    EXPECT_EQ(trendTaps, 0) << "the drag is no tap";
    advance(0.15);
    bringTrendsIntoView(false);
    show();
    EXPECT_TRUE(tapTrends());
    EXPECT_EQ(trendTaps, 1);
}

TEST_F(DashboardScrollTouchesTest, APullPastTheTopAsksForOneRefreshAndReportsIt) {
    Foundation::Console::shared().clear();
    {
        auto finger = UIInput::touchDown(window, {195, 400});
        finger.drag({0, 200}, 0.5, 40); // the content follows at half speed past the top
        EXPECT_EQ(refreshes, 1);
        finger.drag({0, 60}, 0.2, 10);
        finger.lift();
    }
    advance(1);
    EXPECT_EQ(refreshes, 1) << "one refresh a pull";
    EXPECT_FALSE(design->refreshControl->isRefreshing()) << "the refresh is ended at once";
    int reported = 0;
    for (const auto& line : Foundation::Console::shared().lines())
        if (line.find("AH_refresh_triggered") != std::string::npos &&
            line.find("pulldown") != std::string::npos)
            ++reported;
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(design->refreshControl->superview().get(), design->scrollView.get());
    EXPECT_DOUBLE_EQ(design->refreshControl->tintColor()->alpha(), 0);
}

} // namespace dashboard_scroll_touches_test
