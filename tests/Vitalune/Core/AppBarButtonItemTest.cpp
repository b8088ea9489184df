// The navigation-bar item: its fixed space, dimming, hiding and loading, for image and title items.

#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "Rx/DisposeBag.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>

namespace {

// Tests run against a visible key window because taps are sent to window coordinates and have to
// find the button there.
class AppBarButtonItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        window.reset();
        Foundation::Process::terminate();
    }
    std::shared_ptr<UIWindow> window;
};

TEST_F(AppBarButtonItemTest, ImageItemDimsAndHidesItsButtonInAFixedSpace) {
    AppBarButtonItem item(UIImage::named("NavigationItem/ico_back"), std::nullopt);
    const auto& view = item.view();
    ASSERT_EQ(item.customView(), view);
    // Only the origin moves; the item keeps the size it gave itself. At 31 by 31 it covers 100 to
    // 131 on both axes, so the taps at 115, 115 land inside it.
    view->setFrame({100, 100, view->frame().size.width, view->frame().size.height});
    window->addSubview(view);
    window->layoutIfNeeded();
    EXPECT_EQ(view->bounds().size, (CGSize{31, 31}));
    EXPECT_EQ(item.button->frame(), (CGRect{0, 0, 31, 31}));
    EXPECT_EQ(item.loadingIndicator->frame(), (CGRect{0, 0, 31, 31}));
    EXPECT_FALSE(item.loadingIndicator->isAnimating());

    Rx::DisposeBag bag;
    int taps = 0;
    tap(item.button).subscribe([&](const std::monostate&) { ++taps; }).disposed(bag);
    UIInput::tap(window, {115, 115});
    EXPECT_EQ(taps, 1);

    // Turning interaction off dims the button to 0.3 but leaves it visible. The tap count staying
    // at 1 and then reaching 2 shows that the switch blocks taps and can be undone.
    item.setIsUserInteractionEnabled(false);
    EXPECT_EQ(item.button->alpha(), 0.3);
    EXPECT_FALSE(item.button->isHidden());
    UIInput::tap(window, {115, 115});
    EXPECT_EQ(taps, 1) << "a dimmed button ignores taps";
    item.setIsUserInteractionEnabled(true);
    EXPECT_EQ(item.button->alpha(), 1.0);
    UIInput::tap(window, {115, 115});
    EXPECT_EQ(taps, 2);

    item.setIsButtonHidden(true);
    EXPECT_TRUE(item.button->isHidden());
    // The item keeps its full size with the button hidden, so neighbouring bar items would not
    // shift.
    EXPECT_EQ(view->bounds().size, (CGSize{31, 31}));
    // The button is shown again first, so that its being hidden below can come only from loading.
    item.setIsButtonHidden(false);

    item.setIsLoading(true);
    EXPECT_TRUE(item.loadingIndicator->isAnimating());
    EXPECT_TRUE(item.button->isHidden());
    // Ending the loading both stops the indicator and brings the button back, with no separate
    // call to unhide it.
    item.setIsLoading(false);
    EXPECT_FALSE(item.loadingIndicator->isAnimating());
    EXPECT_FALSE(item.button->isHidden());
}

TEST_F(AppBarButtonItemTest, TitleItemIsAsWideAsItsTitleOnce) {
    const auto font = UIFont::systemFont(17);
    AppBarButtonItem item("Skip this step", font, UIColor::redColor());
    // A plain label with the same font and text supplies the expected size, so the test depends on
    // no fixed text measurements.
    UILabel label;
    label.setFont(font);
    label.setText("Skip this step");
    const auto size = label.intrinsicContentSize();
    EXPECT_EQ(item.view()->bounds().size, size);
    EXPECT_EQ(item.button->titleColor(UIControlState::normal), UIColor::redColor());
    // The new title is shorter, so an item that measured itself again would become narrower than
    // the size taken above.
    item.button->setTitle("Skip", UIControlState::normal);
    EXPECT_EQ(item.view()->bounds().size, size) << "measured once";
}

} // namespace
