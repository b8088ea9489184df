// The list of devices whose heart data the app can use: its content, its insets by device and the
// lists' layout.

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/MeasuringDevice/ChildViewControllers/ChildViews/HealthKitDeviceListView+Header.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/MeasuringDevice/ChildViewControllers/ChildViews/HealthKitDeviceListView+List.hpp"

#include "../../Reusable/ToolkitTestSupport.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"

#include "Support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using ListView = HealthKitDeviceListView::ListView;

// Lays out the device list screen and its parts on a simulated device and checks their texts,
// order, frames and insets. In the fixture, launch starts a process with a window and a base
// controller, each test advances the run loop or forces layout before it reads frames, and
// TearDown ends the process. The rows' names are read from the stack view in arranged order, so a
// swapped row fails as a missing one does. The card test at the end has no fixture and starts and
// ends its process itself.
std::vector<std::string> names(const ListView& list) {
    std::vector<std::string> result;
    for (const auto& row : list.stackView->arrangedSubviews())
        result.push_back(std::static_pointer_cast<ListView::ItemView>(row)->titleLabel->text());
    return result;
}

class HealthKitDeviceListTest : public ::testing::Test {
protected:
    // The process comes first and the profile is set before the window is made, so nothing is
    // built or laid out under another device's size.
    void launch(const UIDeviceProfile& profile) {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        UIDevice::current()->setProfile(profile);
        window = Foundation::makeShared<UIWindow>();
        base = Foundation::makeShared<UIViewController>();
        window->setRootViewController(base);
        window->makeKeyAndVisible();
    }
    // The window and the controller are released while the process still runs. The test that loops
    // over devices also calls this by hand, so after its last case it runs once more with both
    // pointers already empty.
    void TearDown() override {
        base.reset();
        window.reset();
        Foundation::Process::terminate();
    }
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UIViewController> base;
};

TEST_F(HealthKitDeviceListTest, ShowsTheTwoListsUnderTheHeadingAndClosesWithItsButton) {
    launch(UIDeviceProfile::iPhone13Pro());
    const auto screen = make<HealthKitDeviceListViewController>();
    base->present(screen, true);
    // The presentation is animated; a second on the simulated clock lets it finish before any
    // frame is read.
    Foundation::RunLoop::main().advance(1);
    const auto view = screen->rootView();
    EXPECT_EQ(view->headerView->titleLabel->text(), "CONNECT YOUR DEVICE")
        << "the heading's title upper-cased";
    EXPECT_EQ(view->headerView->subtitleLabel->text(), localized("health_kit_which_devices_work"));
    EXPECT_EQ(view->list1->titleLabel->text(), localized("health_kit_devices_support_hrv"));
    EXPECT_EQ(names(*view->list1), (std::vector<std::string>{localized("health_kit_watch3_and_newer"),
                                                             "Apple Watch SE", "Polar"}));
    EXPECT_EQ(view->list2->titleLabel->text(), localized("health_kit_devices_not_supported"));
    EXPECT_EQ(names(*view->list2), (std::vector<std::string>{"Garmin", "Fitbit", "Oura"}));
    // The comparison is by pointer: the stack must hold these very views, in this order, and
    // nothing else.
    EXPECT_EQ(view->stackView()->arrangedSubviews(),
              (std::vector<std::shared_ptr<UIView>>{view->headerView, view->list1, view->list2}));
    // The loop would pass on an empty list, but the names compared above have already shown that
    // there are three rows.
    for (const auto& row : view->list1->stackView->arrangedSubviews())
        EXPECT_NE(std::static_pointer_cast<ListView::ItemView>(row)->iconImageView->image(),
                  nullptr);

    const auto close = view->closeButton->frame();
    // The button is 40 square and ends 10 from the right edge: on a width of 390 its x is 390 - 10
    // - 40 = 340. Its top follows the safe area, not a fixed number.
    EXPECT_EQ(close, (CGRect{view->bounds().width() - 10 - 40, view->safeAreaInsets().top, 40, 40}));
    // The last subview is drawn on top and is hit first, which the tap below depends on, since the
    // scrolling content lies under the button.
    EXPECT_EQ(view->subviews().back(), view->closeButton) << "above the scrolling content";
    const auto header = view->headerView->subtitleLabel->frame();
    // 390 * 0.9 is 351, and centred on 195 the subtitle runs from 19.5 to 370.5.
    EXPECT_NEAR(header.width(), 390 * 0.9, 0.01);
    EXPECT_NEAR(header.midX(), 195, 0.01);
    const auto image = UIViewRendering::image(*window, 2);
    EXPECT_TRUE(pixelIs(*image, {4, 400}, UIColor::whiteColor()));
    UIViewRendering::writePNG(*window, TestPaths::picture("HealthKitDeviceList.png"),
                              2);

    UIInput::tap(view->closeButton);
    Foundation::RunLoop::main().advance(1);
    EXPECT_EQ(base->presentedViewController(), nullptr);
}

TEST_F(HealthKitDeviceListTest, TheContentEndsAboveTheBottomByTheDevicesInsetAndAlwaysBounces) {
    struct Case {
        const char* name;
        UIDeviceProfile profile;
        // The content inset below the lists.
        double bottom;
        // The gap between a list's title and its first row.
        double rowsTop;
    };
    const Case cases[] = {{"notch", UIDeviceProfile::iPhone13Pro(), 30, 15},
                          {"no notch", UIDeviceProfile::iPhoneSE2(), 15, 11}};
    // The device is fixed at launch, so each case runs in a process of its own. The body uses
    // EXPECT alone, so a failed check still reaches the TearDown at its end.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        launch(c.profile);
        const auto view = make<HealthKitDeviceListView>(window->bounds());
        window->addSubview(view);
        window->layoutIfNeeded();
        EXPECT_EQ(view->scrollView->contentInset(), (UIEdgeInsets{40, 0, c.bottom, 0}));
        EXPECT_TRUE(view->scrollView->alwaysBounceVertical());
        EXPECT_FALSE(view->scrollView->showsVerticalScrollIndicator());
        // With this behaviour the system adds no safe area, so the inset checked above is the
        // whole inset, on the phone with a notch too.
        EXPECT_EQ(view->scrollView->contentInsetAdjustmentBehavior(),
                  UIScrollViewContentInsetAdjustmentBehavior::never);
        const auto& list = *view->list2;
        EXPECT_DOUBLE_EQ(list.stackView->frame().minY(),
                         list.titleLabel->frame().maxY() + c.rowsTop);
        EXPECT_DOUBLE_EQ(list.bounds().height(), list.stackView->frame().maxY() + 10)
            << "a list ends 10 below its last row";
        const auto content = view->stackView()->frame();
        // The second list's frame is in the stack's own coordinates, so its bottom is compared
        // with the stack's height and not with the stack's maxY.
        EXPECT_DOUBLE_EQ(view->list2->frame().maxY(), content.height())
            << "the lists take their own height";
        EXPECT_EQ(view->scrollView->contentSize(), content.size);
        // A scroll view does not bounce by default when its content fits. This shows that the
        // content does fit, so the bounce depends on the flag checked above.
        EXPECT_LT(content.height(), window->bounds().height()) << "short content still bounces";
        TearDown();
    }
}

TEST_F(HealthKitDeviceListTest, ALongTitleWrapsAndARowWithoutIconKeepsItsName) {
    launch(UIDeviceProfile::iPhone13Pro());
    const auto shortList = make<ListView>("Short", std::vector<ListView::Item>{{nullptr, "Ring"}});
    const auto longList = make<ListView>(
        "A title long enough to need three or more lines in a list this narrow, surely",
        std::vector<ListView::Item>{{nullptr, "Ring"}});
    const auto holder = Foundation::makeShared<UIView>(CGRect{0, 0, 200, 800});
    // Both lists are pinned to the same corner and overlap, which does not matter because only
    // their frames are read. No height is set, so each list must find its own from its content.
    for (const auto& list : {shortList, longList}) {
        holder->addSubview(list);
        list->makeConstraints([](ConstraintMaker& make) {
            make.top().left().equalToSuperview();
            make.width().equalTo(200);
        });
    }
    holder->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(longList->frame().height(), longList->stackView->frame().maxY() + 10);
    // More than twice the height of a one-line title means at least three lines, so a title cut
    // off after two would fail.
    EXPECT_GT(longList->titleLabel->frame().height(), 2 * shortList->titleLabel->frame().height());
    EXPECT_GT(longList->stackView->frame().minY(), shortList->stackView->frame().minY())
        << "the rows move down";
    const auto row = std::static_pointer_cast<ListView::ItemView>(
        shortList->stackView->arrangedSubviews().front());
    EXPECT_EQ(row->iconImageView->image(), nullptr);
    EXPECT_EQ(row->titleLabel->text(), "Ring");
    // A missing icon must not squeeze the name down to no width.
    EXPECT_GT(row->titleLabel->frame().width(), 0);
}

// The window gets an explicit size because no device profile is set here. Both titles must give
// the same frames, so the long one may not push the card higher or move the icon.
TEST(HealthKitDeviceCardTest, ACardIs56HighWithItsIconTenFromTheLeftWhateverTheTitle) {
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    const auto window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
    window->makeKeyAndVisible();
    for (const char* title : {"Polar", "A device whose name is far too long to fit on one line"}) {
        SCOPED_TRACE(title);
        const auto card =
            make<ListView::ItemView>(UIImage::named("Dashboard/Insights/ico_polar"), title);
        window->addSubview(card);
        card->makeConstraints([](ConstraintMaker& make) {
            make.top().left().equalToSuperview();
            make.width().equalTo(300);
        });
        window->layoutIfNeeded();
        EXPECT_EQ(card->frame().height(), 56);
        // The icon is centred in height: 12 above, 32 of icon and 12 below make the 56 of the
        // card.
        EXPECT_EQ(card->iconImageView->frame(), (CGRect{10, 12, 32, 32}));
        // The title begins 10 after the icon, 10 + 32 + 10 = 52, and runs to the card's right edge
        // at 300, which leaves it 248 of width.
        EXPECT_EQ(card->titleLabel->frame().minX(), 52);
        EXPECT_EQ(card->titleLabel->frame().maxX(), 300);
        EXPECT_TRUE(card->titleLabel->adjustsFontSizeToFitWidth());
        // A long title shrinks to half its font size at the least, instead of wrapping and making
        // the card higher.
        EXPECT_EQ(card->titleLabel->minimumScaleFactor(), 0.5);
        EXPECT_EQ(card->layer()->cornerRadius(), 10);
        // The card leaves the window so that the next title is laid out with no other card beside
        // it.
        card->removeFromSuperview();
    }
    Foundation::Process::terminate();
}

} // namespace
