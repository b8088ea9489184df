// The heart-health report screen driven as a person drives it. Over a sandbox holding two weeks
// of measurements (the first on Dec 18, 2024, the app's day Jan 1, 2025): reached from the
// dashboard's tile (past the heart score's ready screen) with a man's profile and blood-pressure
// entries, the period's start turned on the wheels to make two weeks and kept with "Done", blood
// pressure switched on, the export tracked for the fourteen days with blood pressure and handed to
// the share sheet; closed, the screen is gone. Over a fresh install with no measurement and the
// camera refused: the export shows the no-data alert with its two actions, and "Take a
// measurement" leads to the camera-permission screen, tracked as the measurement shown. A report
// that cannot be written is tracked as no success and shows the same alert. A blood-pressure entry
// alone starts the period and makes a report only with blood pressure switched on.

#include "EndToEndSupport.hpp"
#include "Foundation/Shared.hpp"
#include "OnboardingSteps.hpp"
#include "SeededDashboard.hpp"
#include "TestFolder.hpp"

#include "AppDriver/AppDriver.hpp"
#include "Backend/Analytics.hpp"
#include "UIKit/UIViewController.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/HeartHealthExport/HeartHealthExportService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace heart_health_report_end_to_end_test {

const AppSelector tile{AppSelector::Kind::text, "Export your heart-health report"};

AppSelector named(const std::string& identifier) {
    return {AppSelector::Kind::identifier, identifier};
}

// The last event of that name, if any.
std::optional<Backend::AnalyticsLoggedEvent> lastEvent(const std::string& name) {
    const auto events = Backend::Analytics::shared()->events();
    const auto found = std::find_if(events.rbegin(), events.rend(),
                                    [&](const auto& event) { return event.name == name; });
    if (found == events.rend()) return std::nullopt;
    return *found;
}

long eventCount(const std::string& name) {
    const auto events = Backend::Analytics::shared()->events();
    return std::count_if(events.begin(), events.end(),
                         [&](const auto& event) { return event.name == name; });
}

// The heart score's countdown of the seeded sandbox ends within seconds of the launch (its end
// was set on the seeding run's clock, which the relaunch's clock goes on from): its ready screen
// and the heart-score tutorial that follows it are passed to get back to the dashboard.
void passTheHeartScoreReadyScreen(AppDriver& driver) {
    driver.wait(5);
    for (int second = 0; second < 30 && driver.topController()->className() !=
                                            "HeartAgeCalculatingTimerViewController";
         ++second)
        driver.wait(1);
    ASSERT_EQ(driver.topController()->className(), "HeartAgeCalculatingTimerViewController");
    driver.tap({AppSelector::Kind::text, "Continue"});
    driver.wait(3);
    ASSERT_EQ(driver.topController()->className(), "HeartAgeTutorialViewController");
    driver.tap({AppSelector::Kind::identifier, "heartAgeTutorial.continue"});
    driver.wait(3);
}

// A fresh install whose prompts wait for their answers.
AppDriverOptions freshInstall(const std::string& name) {
    AppDriverOptions options;
    options.sandbox = testFolder(name);
    std::filesystem::remove_all(options.sandbox);
    options.promptsWaitForAnswer = true;
    return options;
}

// As the main script does: the onboarding passed, the camera refused and its card closed.
void passTheOnboardingRefusingTheCamera(AppDriver& driver) {
    driver.answer(AppStep::Prompt::tracking, true);
    passTheOnboardingCards(driver);
    acceptTheConsent(driver);
    driver.answer(AppStep::Prompt::camera, false);
    driver.wait(2);
    driver.tap(named("camera.close"));
}

void openTheReport(AppDriver& driver) {
    driver.scrollTo(tile);
    driver.tap(tile);
    driver.wait(1);
    ASSERT_EQ(driver.topController()->className(), "HeartHealthReportViewController")
        << driver.report();
}

TEST(HeartHealthReportEndToEndTest,
     TwoWeeksPickedWithBloodPressureAreExportedToTheShareSheetAndTheClosedScreenIsGone) {
    AppDriver driver(seededDashboard(testFolder("report-seeded")));
    passTheHeartScoreReadyScreen(driver);
    // A man of 30 with three blood-pressure entries of the last days.
    auto& container = *driver.delegate()->dependencies();
    VitaluneUser man;
    man.age = 30;
    man.gender = Gender::male;
    EXPECT_TRUE(container.userService->save(man));
    const auto& store = container.healthMonitorService->storageService();
    for (int day = 1; day <= 3; ++day)
        EXPECT_TRUE(store->saveBloodPressure(Foundation::Date::now().addingTimeInterval(-86400.0 * day),
                                 118 + 8 * day, 78 + 2 * day));
    openTheReport(driver);
    std::weak_ptr<UIViewController> screen = driver.topController();
    EXPECT_NE(driver.report().find("\"Dec 18, 2024\""), std::string::npos)
        << "the period starts on the day of the first measurement\n"
        << driver.report();

    driver.tap(named("report.start"));
    driver.pick("2024-12-19", named("report.picker"));
    driver.tap(named("report.picker.done"));
    driver.wait(1);
    EXPECT_NE(driver.report().find("\"Dec 19, 2024\""), std::string::npos) << driver.report();
    driver.tap(named("report.bloodPressureSwitch"));
    driver.tap(named("report.export"));
    driver.wait(1);

    EXPECT_EQ(eventCount("Export_report_tapped"), 1);
    const auto generated = lastEvent("Report_generated");
    ASSERT_TRUE(generated);
    EXPECT_EQ(generated->parameters.at("days"), Backend::AnalyticsValue(std::int64_t{14}));
    EXPECT_EQ(generated->parameters.at("bp"), Backend::AnalyticsValue(true));
    EXPECT_EQ(generated->parameters.at("success"), Backend::AnalyticsValue(true));
    const auto& service = *container.heartHealthExportService;
    ASSERT_TRUE(service.currentUser);
    EXPECT_EQ(service.currentUser->age, 30);
    EXPECT_EQ(service.heartRateTableData.size(), 13u) << "a measurement a day, Dec 19 to Dec 31";
    EXPECT_EQ(service.bloodPressureTableData.size(), 3u);
    ASSERT_EQ(driver.topController()->className(), "UIActivityViewController") << driver.report();
    EXPECT_NE(driver.report().find("Heart_health_report.pdf"), std::string::npos)
        << driver.report();

    driver.tap(named("share.cancel"));
    driver.wait(1);
    ASSERT_EQ(driver.topController()->className(), "HeartHealthReportViewController")
        << driver.report();
    driver.tap(named("report.close"));
    driver.wait(1);
    EXPECT_EQ(driver.topController()->className(), "DashboardViewController") << driver.report();
    EXPECT_TRUE(screen.expired()) << "the closed report screen is released";
}

TEST(HeartHealthReportEndToEndTest,
     AnEmptyPeriodShowsTheNoDataAlertWhoseMeasurementOpensTheCameraPermission) {
    AppDriver driver(freshInstall("report-empty"));
    passTheOnboardingRefusingTheCamera(driver);
    openTheReport(driver);

    driver.tap(named("report.export"));
    driver.wait(1);
    const auto report = driver.report();
    EXPECT_NE(report.find("alert: \"No data for this period\""), std::string::npos) << report;
    EXPECT_NE(report.find("[Take a measurement] [Cancel]"), std::string::npos) << report;
    const auto generated = lastEvent("Report_generated");
    ASSERT_TRUE(generated);
    EXPECT_EQ(generated->parameters.at("success"), Backend::AnalyticsValue(false));

    const auto shownBefore = eventCount("Measure_shown");
    driver.tap({AppSelector::Kind::text, "Take a measurement"});
    driver.wait(2);
    EXPECT_EQ(eventCount("Measure_shown"), shownBefore + 1);
    EXPECT_EQ(driver.topController()->className(), "CameraPermissionViewController")
        << driver.report();
}

TEST(HeartHealthReportEndToEndTest, AFailedWriteIsTrackedAsNoSuccessAndShowsTheAlert) {
    auto options = seededDashboard(testFolder("report-unwritable"));
    const auto unwritable = testFolder("report-unwritable") / "plain-file";
    std::ofstream(unwritable) << "not a folder";
    options.adjustments.services = [unwritable](Dependencies::Services& services) {
        services.heartHealthExportService =
            Foundation::makeShared<HeartHealthExportService>(unwritable);
    };
    AppDriver driver(options);
    passTheHeartScoreReadyScreen(driver);
    openTheReport(driver);

    driver.tap(named("report.export"));
    driver.wait(1);
    const auto generated = lastEvent("Report_generated");
    ASSERT_TRUE(generated);
    EXPECT_EQ(generated->parameters.at("success"), Backend::AnalyticsValue(false));
    EXPECT_NE(driver.report().find("alert: \"No data for this period\""), std::string::npos)
        << driver.report();
    EXPECT_FALSE(std::filesystem::exists(unwritable / HeartHealthExportService::fileName));
}

TEST(HeartHealthReportEndToEndTest, BloodPressureAloneMakesAReportOnlyWithTheSwitchOn) {
    AppDriver driver(freshInstall("report-blood-pressure"));
    passTheOnboardingRefusingTheCamera(driver);
    auto& container = *driver.delegate()->dependencies();
    EXPECT_TRUE(container.healthMonitorService->storageService()->saveBloodPressure(
        Foundation::Date::now().addingTimeInterval(-3 * 86400.0), 131, 86));
    openTheReport(driver);
    EXPECT_NE(driver.report().find("\"Dec 29, 2024\""), std::string::npos)
        << "the period starts on the day of the first entry\n"
        << driver.report();

    driver.tap(named("report.export"));
    driver.wait(1);
    EXPECT_NE(driver.report().find("alert: \"No data for this period\""), std::string::npos)
        << driver.report();
    auto generated = lastEvent("Report_generated");
    ASSERT_TRUE(generated);
    EXPECT_EQ(generated->parameters.at("days"), Backend::AnalyticsValue(std::int64_t{4}));
    EXPECT_EQ(generated->parameters.at("success"), Backend::AnalyticsValue(false));
    driver.tap({AppSelector::Kind::text, "Cancel"});
    driver.wait(1);

    driver.tap(named("report.bloodPressureSwitch"));
    driver.tap(named("report.export"));
    driver.wait(1);
    generated = lastEvent("Report_generated");
    ASSERT_TRUE(generated);
    EXPECT_EQ(generated->parameters.at("bp"), Backend::AnalyticsValue(true));
    EXPECT_EQ(generated->parameters.at("success"), Backend::AnalyticsValue(true));
    EXPECT_EQ(driver.topController()->className(), "UIActivityViewController") << driver.report();
    EXPECT_TRUE(container.heartHealthExportService->heartRateTableData.empty());
    EXPECT_EQ(container.heartHealthExportService->bloodPressureTableData.size(), 1u);
}

} // namespace heart_health_report_end_to_end_test
