// One measurement through the whole app, driven as a person drives it, on the simulated clock: a
// signed-in user with a complete profile taps the measure tab, grants the camera, and a generated
// fingertip recording plays through the camera; the record is stored, uploaded to the local
// server with the unsynchronised history and marked synchronised, and the readiness screen opens.

#include "OnboardingSteps.hpp"
#include "TestFolder.hpp"
#include "EndToEndSupport.hpp"
#include "AppDriver/AppDriver.hpp"
#include "ImageColour.hpp"

#include "AVFoundation/AVCaptureDevice.hpp"

#include "RecordingGenerator/FingertipRecording.hpp"
#include "Support/FakeRESTServer.hpp"

#include "Vitalune/Application/AppDelegate.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ReadinessViewController.hpp"
#include "UIKit/UINavigationController.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/RemoteConfig/SessionConfigs.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "Foundation/RunLoop.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

namespace measure_end_to_end_test {

namespace fs = std::filesystem;
using Json = FakeRESTServer::Json;

const char* const userId = "u1";
const char* const token = "tok-1";
const std::string measurementPath = std::string("users/") + userId + "/measurement";

// The settings the app fetches: the built-in document with readiness "full", 60 intervals and no
// measurement at session start.
fs::path remoteDocument(const fs::path& folder) {
    return writeRemoteDocument(
        folder, {{"readiness_feature", "full"}, {"hrv_rr_duration", 60}, {"startup_measurement", "none"}});
}

// Four seconds of a lens without a finger, then a fingertip at 72 bpm.
std::shared_ptr<AVCaptureFrameSource> recording() {
    RecordingGenerator::Options options;
    options.width = 48;
    options.height = 36;
    options.seconds = 120;
    options.bpm = 72;
    options.blackSegments = {{0, 4}};
    return RecordingGenerator::FingertipRecording(options).makeFrameSource();
}

HealthVariability earlierRecord(int index) {
    HealthVariability record;
    record.id = "earlier-" + std::to_string(index);
    record.date = Foundation::Date::now().addingTimeInterval(-86400.0 * (index + 1));
    record.bpm.mean = 70;
    record.bpm.rrIntervals.assign(60, 850);
    record.bpm.rrBpmIntervals.assign(60, 60000.0 / 850);
    record.source = {HMHealthVariability::Source::Monitor::ppg, 3};
    return record;
}

// Runs the app's clock in steps of `step` seconds until `done` or `limit` seconds have passed on
// the clock; whether `done` held. With `waitsForServer`, each step also gives the server's
// replies (on their own threads, in real time) a moment to come in.
bool runUntil(const std::function<bool()>& done, double limit, double step = 0.1,
              bool waitsForServer = false) {
    auto& loop = Foundation::RunLoop::main();
    for (double spent = 0; spent < limit; spent += step) {
        if (done()) return true;
        loop.advance(step);
        if (waitsForServer) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

std::shared_ptr<MeasureViewController> measureScreen(const AppDriver& driver) {
    return std::dynamic_pointer_cast<MeasureViewController>(driver.topController());
}

// The phase the measure screen shows, read from its texts.
std::string phaseShown(const MeasureView& view) {
    const auto& slider = *view.progressView->sliderView;
    if (view.progress() > 0) return "progress";
    if (slider.stepLabel->text() == "Getting ready") return "detecting";
    if (slider.stepLabel->text() == "Calibrating") return "calibrating";
    if (slider.statusLabel->text() == "Hold the phone in your hand") return "no finger";
    return "other";
}

std::vector<Json> measurementPosts(const FakeRESTServer& server) {
    std::vector<Json> bodies;
    for (const auto& request : server.received())
        if (request.method == "POST" && request.target.find(measurementPath) != std::string::npos)
            bodies.push_back(request.json());
    return bodies;
}

bool near(const CGImage& image, double scale, CGPoint point, std::array<double, 3> rgb) {
    return isNearColour(image, scale, point, rgb, 0.12);
}

TEST(MeasureEndToEnd, AFingertipBecomesAStoredUploadedMeasurementAndTheReadinessScreen) {
    const fs::path folder = testFolder("measure-end-to-end");
    fs::remove_all(folder);
    fs::create_directories(folder);
    FakeRESTServer server;
    server.addAccount(userId, "someone@example.com", "secret", token);
    // The history's earlier uploads fail, so it is still unsynchronised when the measurement comes.
    server.setFault(measurementPath, FakeRESTServer::Fault::reply(500, R"({"message":"down"})"));

    AppDriverOptions options;
    options.sandbox = folder / "sandbox";
    options.serverURL = server.baseURL();
    options.remoteConfig = remoteDocument(folder);
    options.cameraSource = recording();
    options.promptsWaitForAnswer = true;
    AppDriver driver(options);
    auto& container = *driver.delegate()->dependencies();
    container.sessionService->consentConfig->storeConsent(true);
    driver.answer(AppStep::Prompt::tracking, true);
    passTheOnboardingCards(driver);

    VitaluneUser user;
    user.userId = userId;
    user.token = token;
    user.age = 35;
    user.gender = Gender::male;
    EXPECT_TRUE(container.userService->save(user));
    const auto& store = container.healthMonitorService->storageService();
    std::vector<HealthVariability> history;
    for (int i = 0; i < 20; ++i) history.push_back(earlierRecord(i));
    EXPECT_TRUE(store->save(history));
    ASSERT_TRUE(runUntil([&] { return measurementPosts(server).size() >= 2; }, 30, 0.1, true))
        << "the history's upload was tried";
    // Its refusals come back before the server is mended.
    runUntil([] { return false; }, 2, 0.1, true);
    server.clearFaults();
    const auto failedPosts = measurementPosts(server).size();

    driver.tap({AppSelector::Kind::identifier, "tab.measure"});
    ASSERT_TRUE(measureScreen(driver)) << driver.report();
    ASSERT_NE(driver.report().find("prompt: camera"), std::string::npos)
        << "the start asks for the camera\n"
        << driver.report();
    // Answered without the driver's settling, so that every phase the screen passes is seen.
    ASSERT_TRUE(AVCaptureDevice::answerAccessPrompt(AVMediaType::video, true));

    const auto screen = measureScreen(driver);
    ASSERT_TRUE(screen);
    const auto view = screen->rootView();
    std::vector<std::string> phases;
    bool rateShown = false;
    const auto watch = [&] {
        const auto phase = phaseShown(*view);
        if (phases.empty() || phases.back() != phase) phases.push_back(phase);
        if (phase == "detecting" && !view->progressView->ecgView->rrIntervalLabel->text().empty())
            rateShown = true;
        return view->progress() >= 50;
    };
    ASSERT_TRUE(runUntil(watch, 90, 1.0 / 30)) << "no half-way progress";
    EXPECT_EQ(phases, (std::vector<std::string>{"no finger", "calibrating", "detecting", "progress"}));
    EXPECT_TRUE(rateShown) << "the rate shows while detecting";

    // Half-way, as drawn: the small circle shows the fingertip, the slider is filled to about
    // half, and the trace is drawn.
    const auto png = folder / "measure-50.png";
    const auto image = shoot(driver, png);
    ASSERT_TRUE(image);
    const double scale = options.device.scale;
    const auto window = UIWindow::keyWindow();
    const auto circle = view->previewImageView->convert(view->previewImageView->bounds(), window.get());
    EXPECT_LT(circle.width(), 60) << "the camera circle has moved away to its small size";
    const auto centre = image->colorAt(static_cast<std::size_t>(circle.midX() * scale),
                                       static_cast<std::size_t>(circle.midY() * scale));
    ASSERT_TRUE(centre);
    EXPECT_GT(centre->red, 0.6) << "the fingertip's red in the circle";
    EXPECT_LT(centre->blue, 0.3);
    // The fill slides in from the left; its green top line ends at the fill's edge as drawn now.
    const auto slider = view->progressView->sliderView;
    const auto sliderRect = slider->convert(slider->bounds(), window.get());
    const double edge =
        sliderRect.minX() + slider->progressLineImageView->layer()->presentationOrSelf()->frame().maxX();
    EXPECT_GT(edge - sliderRect.minX(), sliderRect.width() * 0.3) << "filled toward half";
    EXPECT_LT(edge - sliderRect.minX(), sliderRect.width() * 0.7);
    const double lineY = sliderRect.minY() + 2;
    EXPECT_TRUE(near(*image, scale, {edge - 6, lineY}, {0x22, 0xCC, 0x77})) << "the line before the edge";
    EXPECT_FALSE(near(*image, scale, {edge + 6, lineY}, {0x22, 0xCC, 0x77})) << "none after it";
    const auto ecg = view->progressView->ecgView;
    const auto trace = ecg->convert(ecg->bounds(), window.get());
    int drawn = 0;
    const auto background = image->colorAt(static_cast<std::size_t>((trace.minX() + 1) * scale),
                                           static_cast<std::size_t>((trace.minY() + 1) * scale));
    for (double x = trace.minX(); x < trace.maxX(); x += 1)
        for (double y = trace.minY(); y < trace.maxY(); y += 1) {
            const auto c = image->colorAt(static_cast<std::size_t>(x * scale),
                                          static_cast<std::size_t>(y * scale));
            if (c && background && std::abs(c->red - background->red) + std::abs(c->green - background->green) +
                                           std::abs(c->blue - background->blue) > 0.3)
                ++drawn;
        }
    EXPECT_GT(drawn, 50) << "the trace is drawn";

    // The engine finishes with 60 intervals; the record is stored, then the readiness screen.
    const auto readinessOnTop = [&] {
        auto top = driver.topController();
        if (const auto navigation = std::dynamic_pointer_cast<UINavigationController>(top))
            top = navigation->viewControllers().front();
        return std::dynamic_pointer_cast<ReadinessViewController>(top) != nullptr;
    };
    ASSERT_TRUE(runUntil(readinessOnTop, 60, 0.1, true))
        << driver.report();
    const auto items = store->healthVariabilityItems();
    ASSERT_EQ(items.size(), 21u);
    const auto newest = std::max_element(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return a.date < b.date;
    });
    // The in-memory items are summaries; the stored record holds the intervals.
    const auto whole = HealthMonitor::Private::StorageSystemService::storedHealthVariability(newest->id);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->bpm.rrIntervals.size(), 60u) << "the finish at the first progress of 60";
    EXPECT_NEAR(newest->bpm.mean, 72, 3);

    // Uploaded in chunks of 19 and 2, the new record first, then all marked synchronised.
    const auto synced = [&] {
        const auto all = store->healthVariabilityItems();
        return std::all_of(all.begin(), all.end(), [](const auto& item) { return item.isSyncedWithBack; });
    };
    ASSERT_TRUE(runUntil(synced, 30, 0.1, true)) << "not every record was marked synchronised";
    const auto posts = measurementPosts(server);
    ASSERT_EQ(posts.size(), failedPosts + 2);
    // Both chunks go at once, so they may arrive in either order.
    auto first = posts[failedPosts];
    auto second = posts[failedPosts + 1];
    if (first.size() < second.size()) std::swap(first, second);
    ASSERT_EQ(first.size(), 19u);
    EXPECT_EQ(second.size(), 2u);
    EXPECT_EQ(first[0].value("id", ""), newest->id);
    EXPECT_EQ(server.measurements(userId).size(), 21u);
    EXPECT_EQ(missingGlyphLines(), 0) << "every text drawn with glyphs";
}

} // namespace measure_end_to_end_test
