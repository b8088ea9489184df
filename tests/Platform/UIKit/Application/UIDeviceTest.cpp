/*
 * Checks that the screen, its traits and the machine identifier follow the device profile in
 * force, and that a relaunch brings back the default profile.
 */
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIScreen.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/ProcessInfo.hpp"

#include <gtest/gtest.h>

namespace {

class UIDeviceTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }
};

TEST_F(UIDeviceTest, ScreenAndTraitsFollowTheProfile) {
    struct Case {
        UIDeviceProfile profile;
        CGRect bounds;
        CGRect nativeBounds;
        UIUserInterfaceIdiom idiom;
    };
    // Native bounds are the bounds in points times the screen's scale: 390 × 3 = 1170 for the
    // first phone, 375 × 2 = 750 for the second and 810 × 2 = 1620 for the tablet.
    const Case cases[] = {
        {UIDeviceProfile::iPhone13Pro(), {0, 0, 390, 844}, {0, 0, 1170, 2532}, UIUserInterfaceIdiom::phone},
        {UIDeviceProfile::iPhoneSE2(), {0, 0, 375, 667}, {0, 0, 750, 1334}, UIUserInterfaceIdiom::phone},
        {UIDeviceProfile::iPad9(), {0, 0, 810, 1080}, {0, 0, 1620, 2160}, UIUserInterfaceIdiom::pad},
    };
    for (const auto& c : cases) {
        UIDevice::current()->setProfile(c.profile);
        // Fetched after the profile is set, so the values read belong to this case.
        const auto screen = UIScreen::mainScreen();
        EXPECT_EQ(screen->bounds(), c.bounds) << c.profile.machineIdentifier;
        EXPECT_EQ(screen->nativeBounds(), c.nativeBounds) << c.profile.machineIdentifier;
        EXPECT_EQ(screen->traitCollection().userInterfaceIdiom, c.idiom);
        EXPECT_EQ(Foundation::machineIdentifier(), c.profile.machineIdentifier);
    }
}

TEST_F(UIDeviceTest, ARelaunchStartsFromTheDefaultProfile) {
    // A tablet profile differs from the default in both values checked below, so one that outlived
    // the relaunch would show.
    UIDevice::current()->setProfile(UIDeviceProfile::iPad9());
    Foundation::Process::relaunch();
    EXPECT_EQ(UIDevice::current()->profile(), UIDeviceProfile::iPhone13Pro());
    EXPECT_EQ(UIDevice::current()->model(), "iPhone");
}

} // namespace
