// The dashboard through the app driver: a sandbox seeded with two weeks of measurements (two of
// them imported from the health store) and a blood-pressure entry launches onto the dashboard in
// either design; the picture shows each visible panel of the column where the layout put it,
// and laying it out reports no conflict.

#include "AppDriver/AppDriver.hpp"
#include "ImageColour.hpp"

#include "Vitalune/Application/AppDelegate.hpp"
#include "Vitalune/Application/Dependencies.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewController.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Console.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace dashboard_end_to_end_test {

namespace fs = std::filesystem;

// The built-in settings with readiness shown, no measurement at session start and the design
// asked for.
fs::path remoteDocument(const fs::path& folder, bool newDesign) {
    std::ifstream in(fs::path(Foundation::Bundle::main()->resourcePath()) / "RemoteConfig" /
                     "RemoteConfigDefaults.json");
    auto document = nlohmann::json::parse(in);
    document["organic"].update({{"readiness_feature", "card"},
                                {"startup_measurement", "none"},
                                {"bp_new_card", true},
                                {"dashboard_new_activity_measurement_style", newDesign}});
    const auto path = folder / "remote.json";
    std::ofstream(path) << document.dump();
    return path;
}

// One measurement a day for two weeks, the newest this morning; the two oldest imported.
std::vector<HealthVariability> twoWeeks() {
    std::vector<HealthVariability> items;
    for (int day = 0; day < 14; ++day) {
        HealthVariability record;
        record.id = "day-" + std::to_string(day);
        record.date = Foundation::Date::now().addingTimeInterval(-86400.0 * day - 3600);
        record.bpm.mean = 64 + day % 5;
        record.bpm.min = 55;
        record.bpm.max = 90;
        record.bpm.last = 66;
        record.bpm.rrIntervals.assign(60, 900 - 10 * (day % 4));
        record.bpm.rrBpmIntervals.assign(60, 60000.0 / (900 - 10 * (day % 4)));
        record.statistical.rmssd = 38 + day % 6;
        record.statistical.sdnn = 45;
        record.statistical.hrvScore.elite = 60 + day % 7;
        record.spectral.frequency.absolute = {3000, 900, 1200, 400};
        record.spectral.frequency.relative = {30, 40, 30};
        record.bio.energy = 55 + day % 9;
        record.bio.stress = 35 + day % 8;
        record.bio.tension = 30;
        record.bio.balance.health = 70;
        record.bio.balance.harmony = 50;
        record.bio.balance.brainBody = 50;
        record.source = {day >= 12 ? HMHealthVariability::Source::Monitor::healthKit
                                   : HMHealthVariability::Source::Monitor::ppg,
                         3};
        items.push_back(record);
    }
    return items;
}

// Passes the onboarding on a fresh sandbox and stores the history and a blood-pressure entry.
void seed(const fs::path& folder, bool newDesign) {
    AppDriverOptions options;
    options.sandbox = folder / "sandbox";
    options.remoteConfig = remoteDocument(folder, newDesign);
    options.promptsWaitForAnswer = true;
    AppDriver driver(options);
    auto& container = *driver.delegate()->dependencies();
    container.sessionService->consentConfig->storeConsent(true);
    // The health-store tutorial was seen, so no heart-age screen opens over the dashboard.
    container.sessionService->userDefaults->set(true, "didHealthKitTutorialFlowAppeared");
    driver.answer(AppStep::Prompt::tracking, true);
    driver.tap({AppSelector::Kind::text, "Continue"});
    const auto& store = container.healthMonitorService->storageService();
    store->save(twoWeeks());
    store->saveBloodPressure(Foundation::Date::now().addingTimeInterval(-7200), 128, 84);
    driver.settle();
}

struct Launched {
    std::unique_ptr<AppDriver> driver;
    std::shared_ptr<DashboardViewController> dashboard;
};

Launched relaunch(const fs::path& folder, bool newDesign) {
    AppDriverOptions options;
    options.sandbox = folder / "sandbox";
    options.remoteConfig = remoteDocument(folder, newDesign);
    options.promptsWaitForAnswer = true;
    Launched launched;
    launched.driver = std::make_unique<AppDriver>(options);
    launched.driver->settle();
    launched.dashboard =
        std::dynamic_pointer_cast<DashboardViewController>(launched.driver->topController());
    return launched;
}

bool near(const CGImage& image, double scale, CGPoint point, std::array<double, 3> rgb,
          double tolerance = 0.08) {
    return isNearColour(image, scale, point, rgb, tolerance);
}

// How many of the points on a 10-point grid inside `rect` (clipped to the content between the
// header and the tab bar) differ from the content background, and how many were looked at.
std::pair<int, int> drawnPoints(const CGImage& image, double scale, CGRect rect) {
    int drawn = 0;
    int looked = 0;
    const double top = std::max(rect.origin.y + 2, 110.0);
    const double bottom = std::min(rect.origin.y + rect.size.height - 2, 750.0);
    for (double y = top; y < bottom; y += 10)
        for (double x = rect.origin.x + 5; x < rect.origin.x + rect.size.width - 5; x += 10) {
            ++looked;
            if (!near(image, scale, {x, y}, {0xEC, 0xF1, 0xF4}, 0.02)) ++drawn;
        }
    return {drawn, looked};
}

int conflictLines() {
    int count = 0;
    for (const auto& line : Foundation::Console::shared().lines())
        if (line.find("Unable to satisfy constraint") != std::string::npos) ++count;
    return count;
}

class DashboardEndToEnd : public ::testing::TestWithParam<bool> {};

TEST_P(DashboardEndToEnd, ASeededSandboxLaunchesOntoTheDashboardWithEveryPanelInPlace) {
    const bool newDesign = GetParam();
    const fs::path folder =
        fs::path(::testing::TempDir()) / (newDesign ? "dashboard-current" : "dashboard-older");
    fs::remove_all(folder);
    fs::create_directories(folder);
    seed(folder, newDesign);
    const auto launched = relaunch(folder, newDesign);
    ASSERT_TRUE(launched.dashboard) << launched.driver->report();
    const auto root = launched.dashboard->rootView();
    EXPECT_EQ(root->dashboardNewActivityMeasurementStyle, newDesign);
    const auto design = root->visibleDesign();
    const auto window = UIWindow::keyWindow();
    const double scale = launched.driver->options().device.scale;

    std::vector<std::shared_ptr<UIView>> visible;
    for (const auto& panel : design->stackView->arrangedSubviews())
        if (!panel->isHidden()) visible.push_back(panel);
    ASSERT_GE(visible.size(), 8U);
    EXPECT_EQ(visible.front()->className(), "ScreenTitleView");
    EXPECT_EQ(visible.back()->className(), "TotalMeasurementsView");
    // The column runs top to bottom with 16 points between panels, and the scroll view can show
    // all of it.
    double nextTop = 0;
    for (const auto& panel : visible) {
        SCOPED_TRACE(panel->className());
        EXPECT_GT(panel->frame().size.height, 0);
        EXPECT_NEAR(panel->frame().origin.y, nextTop, 0.5);
        nextTop = panel->frame().origin.y + panel->frame().size.height + 16;
    }
    EXPECT_NEAR(design->scrollView->contentSize().height, nextTop - 16, 0.5);

    int shots = 0;
    for (const auto& panel : visible) {
        SCOPED_TRACE(panel->className());
        const auto top = panel->frame().origin.y;
        design->scrollView->setContentOffset({0, std::max(0.0, top - 200)});
        launched.driver->settle();
        const auto png = folder / ("panel-" + std::to_string(shots++) + ".png");
        launched.driver->screenshot(png);
        std::ifstream file(png, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
        const auto image = CGImage::makeFromPNGData(bytes);
        ASSERT_TRUE(image);
        const auto frame = panel->convert(panel->bounds(), window.get());
        // The content background shows in the 16-point gap above every panel but the first, and
        // the panel draws over it.
        if (panel != visible.front() && frame.origin.y > 120)
            EXPECT_TRUE(near(*image, scale, {195, frame.origin.y - 8}, {0xEC, 0xF1, 0xF4}))
                << frame;
        // (The screen title, first in the column, sits under the header at the top.)
        if (panel == visible.front()) continue;
        const auto [drawn, looked] = drawnPoints(*image, scale, frame);
        EXPECT_GT(looked, 0) << frame;
        EXPECT_GT(drawn, 0) << frame << ": nothing drawn on " << looked << " points";
    }
    EXPECT_EQ(conflictLines(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothDesigns, DashboardEndToEnd, ::testing::Bool());

} // namespace dashboard_end_to_end_test
