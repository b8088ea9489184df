// Turning the device: who hears the size transition, and when; the key-value setting of the
// orientation; and snapshots of a view, which a test can refuse.

#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIViewController.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Foundation::Process;
using Foundation::RunLoop;

namespace {

// One list for all recorders, so its order is the order in which the controllers heard of a turn.
// As a global it outlives a test, which is why SetUp empties it.
std::vector<std::string> heard;

class TurnRecorder : public UIViewController {
public:
    explicit TurnRecorder(std::string name) : name_(std::move(name)) {}
    void viewWillTransition(
        CGSize size,
        const std::shared_ptr<UIViewControllerTransitionCoordinator>& coordinator) override {
        // Written down before the base class runs, since UIKit's own version is what passes the
        // transition on to children: a parent stands ahead of its child in the list.
        heard.push_back(name_ + " " + std::to_string(static_cast<int>(size.width)) + "x" +
                        std::to_string(static_cast<int>(size.height)));
        UIViewController::viewWillTransition(size, coordinator);
    }

private:
    std::string name_;
};

class DeviceTurnTest : public ::testing::Test {
protected:
    void SetUp() override {
        Process::launch();
        heard.clear();
    }
    void TearDown() override { Process::terminate(); }
};

TEST_F(DeviceTurnTest, RootsPresentedControllersAndChildrenHearTurnsBetweenPortraitAndLandscape) {
    const auto window = Foundation::makeShared<UIWindow>();
    const auto root = make<TurnRecorder>("root");
    const auto child = make<TurnRecorder>("child");
    root->addChild(child);
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    const auto sheet = make<TurnRecorder>("sheet");
    root->present(sheet, false);
    RunLoop::main().runUntilIdle();

    const auto device = UIDevice::current();
    EXPECT_EQ(device->orientation(), UIDeviceOrientation::portrait);
    // 3 reads back as landscapeLeft and turns the portrait 390x844 into 844x390.
    device->setValue(3, "orientation");
    EXPECT_EQ(device->orientation(), UIDeviceOrientation::landscapeLeft);
    EXPECT_EQ(heard, (std::vector<std::string>{"root 844x390", "child 844x390", "sheet 844x390"}));
    // Emptied so that the next checks see only what the later turns cause.
    heard.clear();
    device->setValue(4, "orientation");
    EXPECT_TRUE(heard.empty()) << "landscape to landscape keeps the size";
    device->setOrientation(UIDeviceOrientation::faceUp);
    EXPECT_TRUE(heard.empty()) << "lying flat keeps the interface as it was";
    // The device goes from face up to portrait, but the interface was still landscape, so the size
    // changes and all three hear of it.
    device->setValue(1, "orientation");
    EXPECT_EQ(heard, (std::vector<std::string>{"root 390x844", "child 390x844", "sheet 390x844"}));

    device->setValue(9, "orientation");
    device->setValue(3, "rotation");
    EXPECT_EQ(device->orientation(), UIDeviceOrientation::portrait) << "ignored";
}

TEST_F(DeviceTurnTest, SnapshotsShowTheViewAtItsSizeUnlessRefused) {
    // The origin is off zero on purpose: the snapshot's frame must keep the 40x20 size and drop
    // the 10, 10.
    const auto view = Foundation::makeShared<UIView>(CGRect{10, 10, 40, 20});
    view->setBackgroundColor(UIColor::redColor());
    const auto snapshot = std::dynamic_pointer_cast<UIImageView>(view->snapshotView(true));
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->frame(), (CGRect{0, 0, 40, 20}));
    ASSERT_TRUE(snapshot->image());
    // The middle of the 40x20 picture, clear of its borders.
    const auto pixel = snapshot->image()->pixelColor({20, 10});
    ASSERT_TRUE(pixel);
    EXPECT_NEAR(pixel->red(), 1, 0.02);
    EXPECT_NEAR(pixel->green(), 0, 0.02);

    // The refusal is a static switch on UIView, not on this view, so it has to be turned off again
    // before the next snapshot is asked for.
    UIView::setSnapshotsRefused(true);
    EXPECT_FALSE(view->snapshotView(true));
    UIView::setSnapshotsRefused(false);
    EXPECT_TRUE(view->snapshotView(false));
    EXPECT_FALSE(Foundation::makeShared<UIView>()->snapshotView(true)) << "nothing to picture";
}

} // namespace
