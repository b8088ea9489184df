// The result screen's root view: its insets with and without a notch, the column's interaction
// around scrolling, parameter taps dropped while the column is dragged, and the AI-coach panel's
// show-and-hide rule.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/HRVResultView.hpp"
#include "UIKit/UIInput.hpp"
#include "../Reusable/ToolkitTestSupport.hpp"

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
    view->configure(item, {}, {}, 40, true, {}, true, false, std::nullopt);
    ASSERT_TRUE(view->healthVariability());
    EXPECT_EQ(view->healthVariability()->id, "configured");
    EXPECT_TRUE(view->withRetakeBanner());
}

} // namespace
