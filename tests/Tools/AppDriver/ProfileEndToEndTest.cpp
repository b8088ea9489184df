// The profile questions in the whole app, driven as a person drives them on the simulated clock:
// a fresh install with health data already answered measures a generated fingertip recording,
// and with no age or gender stored the questions open over the measure screen. The age field
// takes a pasted "+12" as "12" and refuses "1a"; Done on "126" shows the error; a gender and a
// valid age make Next active; Next slides the screen away and saves, tags and logs, and the
// result follows. Opened for the heart-risk test, the same screen ends on the heart-risk subject.
// The measurement plays about a minute of camera frames, so the test takes seconds of CPU.

#include "OnboardingSteps.hpp"
#include "TestFolder.hpp"
#include "EndToEndSupport.hpp"
#include "AppDriver/AppDriver.hpp"

#include "AVFoundation/AVCaptureDevice.hpp"
#include "RecordingGenerator/FingertipRecording.hpp"

#include "Vitalune/Application/AppDelegate.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/ChildViews/HRVProfile+Blocks.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/ChildViews/HRVProfile+Menu+Gender.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/ChildViews/HRVProfile+Menu.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/HRVProfileCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/HRVProfileViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/HRVResultViewController.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/RemoteConfig/SessionConfigs.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Backend/Analytics.hpp"
#include "Backend/PushService.hpp"
#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/UserDefaults.hpp"
#include "QuartzCore/CABase.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIKeyboard.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>

namespace profile_end_to_end_test {

namespace fs = std::filesystem;

// The built-in settings with the result screen (no readiness), 60 intervals and no measurement
// at session start.
fs::path remoteDocument(const fs::path& folder) {
    return writeRemoteDocument(
        folder, {{"readiness_feature", "off"}, {"hrv_rr_duration", 60}, {"startup_measurement", "none"}});
}

std::shared_ptr<AVCaptureFrameSource> recording() {
    RecordingGenerator::Options options;
    options.width = 48;
    options.height = 36;
    options.seconds = 120;
    options.bpm = 72;
    return RecordingGenerator::FingertipRecording(options).makeFrameSource();
}

bool runUntil(const std::function<bool()>& done, double limit, double step = 0.1) {
    for (double spent = 0; spent < limit; spent += step) {
        if (done()) return true;
        Foundation::RunLoop::main().advance(step);
    }
    return done();
}

std::shared_ptr<HRVProfileViewController> profileScreen(const AppDriver& driver) {
    auto top = driver.topController();
    if (const auto navigation = std::dynamic_pointer_cast<UINavigationController>(top))
        top = navigation->viewControllers().empty() ? nullptr : navigation->viewControllers().front();
    return std::dynamic_pointer_cast<HRVProfileViewController>(top);
}

// The pixel at `point` (points) of the screen as drawn, 0..255 per channel.
struct Pixel {
    double red, green, blue;
};
Pixel pixelAt(const CGImage& image, double scale, CGPoint point) {
    const auto colour = image.colorAt(static_cast<std::size_t>(point.x * scale),
                                      static_cast<std::size_t>(point.y * scale));
    if (!colour) return {-1, -1, -1};
    return {colour->red * 255, colour->green * 255, colour->blue * 255};
}
bool near(const Pixel& pixel, std::array<double, 3> rgb, double tolerance = 12) {
    return std::abs(pixel.red - rgb[0]) < tolerance && std::abs(pixel.green - rgb[1]) < tolerance &&
           std::abs(pixel.blue - rgb[2]) < tolerance;
}

// Where `view`'s point (x, y) lies on the screen.
CGPoint onScreen(const std::shared_ptr<UIView>& view, CGFloat x, CGFloat y) {
    return view->convert(CGPoint{x, y}, UIWindow::keyWindow().get());
}

// The profile lines of the console in order: the push tags and the analytics events.
std::vector<std::string> profileLines(std::size_t from) {
    std::vector<std::string> picked;
    const auto lines = Foundation::Console::shared().lines();
    for (std::size_t i = from; i < lines.size(); ++i) {
        const auto& line = lines[i];
        for (const char* tag : {"PushService: tag age_range", "PushService: tag gender"})
            if (line.rfind(tag, 0) == 0) picked.push_back(line);
        for (const char* name : {"profile_screen", "profile_account_details_saved"})
            if (line.rfind("[TRACK EVENT]: ", 0) == 0 && line.find(name) != std::string::npos)
                picked.push_back(line.substr(0, line.find(" params")));
    }
    return picked;
}

TEST(ProfileEndToEnd, AfterAMeasurementTheQuestionsCheckTheAgeSaveTheAnswersAndOpenTheResult) {
    const fs::path folder = testFolder("profile-end-to-end");
    fs::remove_all(folder);
    fs::create_directories(folder);
    AppDriverOptions options;
    options.sandbox = folder / "sandbox";
    options.remoteConfig = remoteDocument(folder);
    options.cameraSource = recording();
    AppDriver driver(options);
    auto& container = *driver.delegate()->dependencies();
    container.sessionService->consentConfig->storeConsent(true);
    container.healthKitService->userDefaults->set(true, HealthKitService::acceptedPermissionKey);
    passTheOnboardingCards(driver);
    Backend::PushService::shared()->setLogLevel(Backend::PushLogLevel::info);
    const auto consoleStart = Foundation::Console::shared().lines().size();

    std::vector<std::pair<HealthVariability, HRVResultSpot>> resultEnds;
    Rx::DisposeBag bag;
    container._router().observers.result.profileScreenDisappearedSubject.asObservable()
        .subscribe([&](const auto& ended) { resultEnds.push_back(ended); })
        .disposed(bag);

    // A measurement; the profile has no age or gender, so the questions open after it.
    driver.tap({AppSelector::Kind::identifier, "tab.measure"});
    ASSERT_TRUE(runUntil([&] { return profileScreen(driver) != nullptr; }, 120)) << driver.report();
    const auto screen = profileScreen(driver);
    const auto view = screen->rootView();
    const auto menu = view->menuView;
    const auto& next = view->nextView->nextButton;
    EXPECT_FALSE(next->isActive()) << "nothing stored yet";
    EXPECT_TRUE(resultEnds.empty());

    const double scale = options.device.scale;
    const AppSelector age{AppSelector::Kind::identifier, "profile.age"};
    const AppSelector doneButton{AppSelector::Kind::text, "Done"};
    driver.tap(age);
    driver.paste("+12", std::nullopt);
    EXPECT_EQ(menu->ageTextField->text(), "12") << "the sign is dropped";
    driver.paste("1a", std::nullopt);
    EXPECT_EQ(menu->ageTextField->text(), "12") << "letters are refused";
    // While editing, the toolbar sits on the keyboard with Cancel and a blue Done.
    const auto editingShot = shoot(driver, folder / "profile-editing.png");
    ASSERT_TRUE(editingShot);
    const auto strip = UIKeyboard::accessoryWindow();
    ASSERT_TRUE(strip && !strip->isHidden());
    EXPECT_DOUBLE_EQ(strip->frame().height(), 52);
    const auto done = menu->doneButton;
    int blue = 0;
    for (CGFloat x = 0; x < done->bounds().width(); x += 0.5)
        for (CGFloat y = 0; y < done->bounds().height(); y += 0.5) {
            const auto point = done->convert(CGPoint{x, y}, nullptr);
            const auto p = pixelAt(*editingShot, scale,
                                   {point.x + strip->frame().minX(), point.y + strip->frame().minY()});
            if (p.blue > 200 && p.red < 120) ++blue;
        }
    EXPECT_GT(blue, 20) << "Done in the button blue";
    driver.tap(doneButton);
    driver.tap(age);
    EXPECT_EQ(menu->ageTextField->text(), "") << "editing starts on an empty field";
    driver.type("126", std::nullopt);
    driver.tap(doneButton);
    EXPECT_FALSE(menu->ageErrorLabel->isHidden());
    EXPECT_NE(driver.report().find("\"Please provide valid age (13-125)\""), std::string::npos)
        << driver.report();
    driver.tap({AppSelector::Kind::identifier, "profile.male"});
    EXPECT_FALSE(next->isActive()) << "126 is out of range";
    try {
        driver.tap({AppSelector::Kind::text, "Next"});
        ADD_FAILURE() << "an inactive Next was tapped";
    } catch (const AppStepError& error) {
        EXPECT_NE(std::string(error.what()).find("it does not take touches"), std::string::npos)
            << error.what();
    }

    // The error as drawn: the red line under the title, the grey inactive Next, the chosen
    // segment dark on the left and the other one light.
    const auto errorShot = shoot(driver, folder / "profile-error.png");
    ASSERT_TRUE(errorShot);
    const auto control = menu->activeGenderView->segmentedControl;
    const CGSize size = control->bounds().size;
    EXPECT_TRUE(near(pixelAt(*errorShot, scale, onScreen(control, 8, size.height / 2)), {0x1F, 0x24, 0x2B}))
        << "male marked";
    EXPECT_TRUE(near(pixelAt(*errorShot, scale, onScreen(control, size.width - 8, size.height / 2)),
                     {0xEC, 0xF1, 0xF4}))
        << "female not";
    EXPECT_TRUE(near(pixelAt(*errorShot, scale, onScreen(next, 6, 26)), {0xEC, 0xF1, 0xF4}))
        << "Next inactive";
    const auto error = menu->ageErrorLabel;
    int red = 0;
    for (CGFloat x = 0; x < error->bounds().width(); x += 0.5)
        for (CGFloat y = 0; y < error->bounds().height(); y += 0.5) {
            const auto p = pixelAt(*errorShot, scale, onScreen(error, x, y));
            if (p.red > 180 && p.green < 140 && p.blue < 150) ++red;
        }
    EXPECT_GT(red, 20) << "the error line is drawn in red";

    driver.tap(age);
    driver.type("35", std::nullopt);
    driver.tap(doneButton);
    EXPECT_TRUE(menu->ageErrorLabel->isHidden());
    ASSERT_TRUE(next->isActive());
    const auto validShot = shoot(driver, folder / "profile-valid.png");
    EXPECT_TRUE(near(pixelAt(*validShot, scale, onScreen(next, 6, 26)), {0x1F, 0x24, 0x2B}))
        << "Next active";
    EXPECT_TRUE(resultEnds.empty()) << "nothing before Next";

    // Next: the screen slides down for 0.3 s, then the answers are saved.
    std::vector<double> savedAt;
    container.userService->user()
        .subscribe([&](const VitaluneUser& user) {
            if (user.age == 35) savedAt.push_back(CACurrentMediaTime());
        })
        .disposed(bag);
    const double tapped = CACurrentMediaTime();
    driver.tap({AppSelector::Kind::text, "Next"});
    ASSERT_EQ(savedAt.size(), 1u);
    EXPECT_NEAR(savedAt[0] - tapped, UIInput::tapDuration + HRVProfileViewController::slideDuration, 0.02);
    const auto stored = VitaluneUser(*container.userService->storedUserObject());
    EXPECT_EQ(stored.age, 35);
    EXPECT_EQ(stored.gender, Gender::male);
    EXPECT_EQ(profileLines(consoleStart),
              (std::vector<std::string>{"[TRACK EVENT]: HRV_new_result_shown_profile_screen",
                                        "PushService: tag age_range = 35",
                                        "PushService: tag gender = male",
                                        "[TRACK EVENT]: Settings_profile_account_details_saved",
                                        "[TRACK EVENT]: HRV_new_result_passed_profile_screen"}));
    const auto events = Backend::Analytics::shared()->events();
    const auto saved = std::find_if(events.rbegin(), events.rend(), [](const auto& e) {
        return e.name == "Settings_profile_account_details_saved";
    });
    ASSERT_NE(saved, events.rend());
    EXPECT_EQ(saved->parameters.at("source"), Backend::AnalyticsValue(std::string("manual")))
        << "nothing was known before";

    // Gone, and the measurement flow goes on to its result exactly once.
    EXPECT_FALSE(profileScreen(driver));
    ASSERT_EQ(resultEnds.size(), 1u);
    EXPECT_EQ(resultEnds[0].second, HRVResultSpot::afterMeasure);
    EXPECT_EQ(resultEnds[0].first.bpm.rrIntervals.size(), 60u) << "the measurement just taken";
    ASSERT_TRUE(runUntil(
        [&] {
            auto top = driver.topController();
            if (const auto navigation = std::dynamic_pointer_cast<UINavigationController>(top))
                top = navigation->viewControllers().empty() ? nullptr
                                                            : navigation->viewControllers().front();
            return std::dynamic_pointer_cast<HRVResultViewController>(top) != nullptr;
        },
        10))
        << driver.report();
    runUntil([] { return false; }, 3);
    EXPECT_EQ(resultEnds.size(), 1u) << "once";

    // Opened for the heart-risk test over the result: the answers are known, so the source is
    // "apple", and only the heart-risk subject hears the end.
    int heartRiskEnds = 0;
    container._router().observers.heartRisk.profileScreenDisappearedSubject.asObservable()
        .subscribe([&](const auto&) { ++heartRiskEnds; })
        .disposed(bag);
    auto heartRisk = make<HRVProfileCoordinator>(driver.topController(), driver.delegate()->dependencies(),
                                                 std::nullopt, HRVResultSpot::heartRiskTest,
                                                 ModalTransition::fullScreen());
    heartRisk->start().subscribe().disposed(bag);
    driver.settle();
    ASSERT_TRUE(profileScreen(driver)) << driver.report();
    EXPECT_TRUE(profileScreen(driver)->rootView()->nextView->nextButton->isActive())
        << "35 and male are stored";
    driver.tap({AppSelector::Kind::text, "Next"});
    EXPECT_EQ(heartRiskEnds, 1);
    EXPECT_EQ(resultEnds.size(), 1u);
    const auto afterRisk = Backend::Analytics::shared()->events();
    const auto second = std::find_if(afterRisk.rbegin(), afterRisk.rend(), [](const auto& e) {
        return e.name == "Settings_profile_account_details_saved";
    });
    EXPECT_EQ(second->parameters.at("source"), Backend::AnalyticsValue(std::string("apple")));
    EXPECT_FALSE(profileScreen(driver));
    EXPECT_EQ(missingGlyphLines(), 0) << "every text drawn with glyphs";
}

} // namespace profile_end_to_end_test
