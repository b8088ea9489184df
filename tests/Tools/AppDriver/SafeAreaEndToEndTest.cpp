// The app's windows keep their content clear of the device's status area, on a phone with a notch
// (47 points) and on one without (20): the dashboard's bar, header and gear, the health-data
// offer's "Later", and the bars of the sign-up offer, the e-mail sign-in and the password reset,
// each reached as a person reaches it.

#include "OnboardingSteps.hpp"
#include "AppDriver/AppDriver.hpp"
#include "EndToEndSupport.hpp"
#include "RecordingGenerator/FingertipRecording.hpp"
#include "TestFolder.hpp"

#include "Vitalune/Application/AppDelegate.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Header/Dashboard+Header.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Unblock/Dashboard+UnblockContent.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewController.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"

#include "Foundation/RunLoop.hpp"
#include "Rx/DisposeBag.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UINavigationBar.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

namespace safe_area_end_to_end_test {

namespace fs = std::filesystem;

// A device and what its window keeps clear at the top.
struct Device {
    const char* name;
    UIDeviceProfile profile;
    CGFloat statusArea;
    // The dashboard header's height on this device.
    CGFloat headerHeight;
};

void PrintTo(const Device& device, std::ostream* out) {
    *out << device.name;
}

class SafeAreaEndToEnd : public ::testing::TestWithParam<Device> {
protected:
    // A fresh install on the device under test, in a new folder named after `what`, with no
    // measurement at session start and `organic` laid over the built-in settings.
    AppDriverOptions freshInstall(const std::string& what, nlohmann::json organic) {
        folder = testFolder(std::string("safe-area-") + what + "-" + GetParam().name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        organic["startup_measurement"] = "none";
        AppDriverOptions options;
        options.sandbox = folder / "sandbox";
        options.device = GetParam().profile;
        options.remoteConfig = writeRemoteDocument(folder, organic);
        return options;
    }
    fs::path folder;
};

CGRect inWindow(const std::shared_ptr<UIView>& view) {
    return view->convert(view->bounds(), nullptr);
}

bool runUntil(const std::function<bool()>& done, double limit) {
    for (double spent = 0; spent < limit; spent += 0.1) {
        if (done()) return true;
        Foundation::RunLoop::main().advance(0.1);
    }
    return done();
}

std::shared_ptr<UIView> onScreen(const UIInput::Predicate& which) {
    return UIInput::find<UIView>(UIWindow::keyWindow(), which);
}

UIInput::Predicate byIdentifier(std::string identifier) {
    return
        [identifier](const UIView& view) { return view.accessibilityIdentifier() == identifier; };
}

// The dashboard's navigation bar ends 44 points below the status area; the header (90 points
// with a notch, 64 without) lays its own bar on its bottom 44 points, so the gear's centre is 22
// points above the header's bottom, and the content scrolls from below the navigation bar. The
// navigation bar has no item there, so a finger on the gear reaches it.
TEST_P(SafeAreaEndToEnd, TheDashboardBarEndsBelowTheStatusAreaAndTheGearTakesATap) {
    const auto& device = GetParam();
    const auto options = freshInstall("dashboard", nlohmann::json::object());
    {
        AppDriver first(options);
        first.delegate()->dependencies()->sessionService->consentConfig->storeConsent(true);
        passTheOnboardingCards(first);
    }
    AppDriver driver(options);
    const auto dashboard =
        std::dynamic_pointer_cast<DashboardViewController>(driver.topController());
    ASSERT_TRUE(dashboard) << driver.report();
    shoot(driver, folder / "dashboard.png");
    const CGFloat width = device.profile.screenSize.width;

    const auto& bar = dashboard->navigationController()->navigationBar();
    EXPECT_EQ(inWindow(bar), (CGRect{0, 0, width, device.statusArea + 44}));
    const auto design = dashboard->rootView()->visibleDesign();
    const auto& header = *design->headerView;
    EXPECT_EQ(inWindow(design->headerView), (CGRect{0, 0, width, device.headerHeight}));
    const auto gear = inWindow(header.settingsNavButton->view());
    EXPECT_EQ(gear.midY(), device.headerHeight - 22) << gear;
    EXPECT_EQ(inWindow(design->scrollView).minY(), device.statusArea + 44);

    int settingsTaps = 0;
    Rx::DisposeBag bag;
    dashboard->viewModel()
        ->settingsButtonTappedSubject.asObservable()
        .subscribe([&](const std::monostate&) { ++settingsTaps; })
        .disposed(bag);
    EXPECT_EQ(UIInput::unreachableReason(*header.settingsNavButton->button), std::nullopt);
    UIInput::tap(UIWindow::keyWindow(), CGPoint{gear.midX(), gear.midY()});
    driver.settle();
    EXPECT_EQ(settingsTaps, 1);
}

// From a measurement to the password reset: the health-data offer's "Later" and the sign-in
// flows' close and back items stand in their bar's 44-point strip below the status area (right
// items 8 points from the right edge, left ones 8 from the left), and the reset sheet's close
// button 11 points below the sheet's top, itself 10 below the status area.
TEST_P(SafeAreaEndToEnd, TheOfferAndTheSignInBarsStandBelowTheStatusArea) {
    const auto& device = GetParam();
    auto options = freshInstall(
        "sign-in",
        {{"readiness_feature", "off"},
         {"hrv_rr_duration", 60},
         {"is_signup_onb", true},
         {"is_signup_measure", true}});
    RecordingGenerator::Options recording;
    recording.width = 48;
    recording.height = 36;
    recording.seconds = 120;
    recording.bpm = 72;
    options.cameraSource = RecordingGenerator::FingertipRecording(recording).makeFrameSource();
    AppDriver driver(options);
    driver.delegate()->dependencies()->sessionService->consentConfig->storeConsent(true);
    passTheOnboardingCards(driver);
    const CGFloat width = device.profile.screenSize.width;
    const CGFloat strip = device.statusArea + 22;

    driver.tap({AppSelector::Kind::identifier, "tab.measure"});
    ASSERT_TRUE(runUntil([&] { return onScreen(UIInput::byTitle("Later")) != nullptr; }, 150))
        << driver.report();
    driver.settle();
    shoot(driver, folder / "health-offer.png");
    const auto later = inWindow(onScreen(UIInput::byTitle("Later")));
    EXPECT_EQ(later.midY(), strip) << later;
    EXPECT_EQ(later.maxX(), width - 16) << later << ": the bar's margin";

    driver.tap({AppSelector::Kind::text, "Later"});
    driver.wait(2);
    driver.tap({AppSelector::Kind::identifier, "profile.age"});
    driver.type("35", std::nullopt);
    driver.tap({AppSelector::Kind::text, "Done"});
    driver.tap({AppSelector::Kind::identifier, "profile.male"});
    driver.tap({AppSelector::Kind::text, "Next"});
    driver.wait(3);
    driver.tap({AppSelector::Kind::identifier, "result.close"});
    driver.wait(2);
    shoot(driver, folder / "sign-up.png");
    const auto close = inWindow(onScreen(byIdentifier("auth.close")));
    EXPECT_EQ(close.midY(), strip) << close;
    EXPECT_EQ(close.maxX(), width - 16) << close;

    driver.tap({AppSelector::Kind::text, "I already have an account"});
    driver.tap({AppSelector::Kind::text, "Sign in with e-mail"});
    driver.wait(1);
    shoot(driver, folder / "sign-in.png");
    const auto back = inWindow(onScreen(byIdentifier("auth.back")));
    EXPECT_EQ(back.midY(), strip) << back;
    EXPECT_EQ(back.minX(), 16) << back;

    driver.tap({AppSelector::Kind::text, "Forgot your password?"});
    driver.wait(1);
    shoot(driver, folder / "reset.png");
    const auto resetClose = inWindow(onScreen(byIdentifier("reset.close")));
    EXPECT_EQ(resetClose, (CGRect{width - 14 - 28, device.statusArea + 10 + 11, 28, 28}));
    EXPECT_EQ(UIInput::unreachableReason(*onScreen(byIdentifier("reset.close"))), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, SafeAreaEndToEnd,
    ::testing::Values(Device{"notch", UIDeviceProfile::iPhone13Pro(), 47, 90},
                      Device{"home-button", UIDeviceProfile::iPhoneSE2(), 20, 64}),
    [](const auto& info) {
        return std::string(info.param.name == std::string("notch") ? "Notch" : "HomeButton");
    });

} // namespace safe_area_end_to_end_test
