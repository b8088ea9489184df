// The key window's safe-area insets as the application reports them: those of the key window
// among the first scene's windows, zero when no window is key or no scene is connected.

#include "Vitalune/Extensions/UIKit/UIApplication+KeyWindowSafeArea.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIApplication.hpp"
#include "UIKit/UIViewController.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

class KeyWindowSafeAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
    }
    void TearDown() override { Foundation::Process::terminate(); }

    // The window comes back neither visible nor key. Each test chooses that state itself, since it
    // decides whether the insets are reported.
    static std::shared_ptr<UIWindow> window(const UIEdgeInsets& insets) {
        auto made = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
        made->setRootViewController(Foundation::makeShared<UIViewController>());
        made->setWindowSafeAreaInsets(insets);
        return made;
    }
    static UIEdgeInsets insets() { return keyWindowSafeAreaInsets(*UIApplication::shared()); }
};

TEST_F(KeyWindowSafeAreaTest, NoConnectedSceneGivesZeroInsets) {
    // The fixture makes no window, so there is nothing to take insets from.
    EXPECT_EQ(insets(), UIEdgeInsets::zero());
}

TEST_F(KeyWindowSafeAreaTest, AWindowThatIsNotKeyGivesZeroInsets) {
    const auto shown = window({47, 0, 34, 0});
    shown->makeVisible();
    // The window has insets of 47 and 34, so zero here means that it was passed over for not being
    // key.
    EXPECT_EQ(insets(), UIEdgeInsets::zero());
}

TEST_F(KeyWindowSafeAreaTest, TheKeyWindowAmongSeveralGivesItsInsets) {
    const auto main = window({47, 0, 34, 0});
    main->makeKeyAndVisible();
    const auto above = window({20, 0, 0, 0});
    // Placed on top without becoming key, so choosing the frontmost window would wrongly give a
    // top inset of 20 instead of 47.
    above->setWindowLevel(main->windowLevel() + 1);
    above->makeVisible();
    EXPECT_EQ(insets(), (UIEdgeInsets{47, 0, 34, 0}));
    // Only the key status moves here. The new result shows that the insets are read afresh on each
    // call.
    above->makeKeyAndVisible();
    EXPECT_EQ(insets(), (UIEdgeInsets{20, 0, 0, 0}));
}

} // namespace
