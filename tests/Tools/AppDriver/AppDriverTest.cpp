/*
 * Two kinds of tests share this program: some parse single lines or small scripts into AppStep
 * values and check their fields or the refusal, others launch an AppDriver over a sandbox and play
 * such steps against the running app or against screens built in the test. Outcomes are read back
 * through the driver's printed report, the view objects, screenshots and the text of the
 * AppStepError that a step throws. The helpers at the top read scripts, prepare an empty sandbox,
 * build options and turn a thrown step error into a string. The sandbox decides what an app launch
 * remembers, so a test that launches twice must keep its path. Tests that need the screen free
 * answer the tracking prompt first, since on a fresh install it covers the onboarding.
 */
#include "TestFolder.hpp"

#include "Foundation/Shared.hpp"
#include "Support/TestPaths.hpp"

#include "AppDriver/AppDriver.hpp"
#include "EndToEndSupport.hpp"
#include "Support/FakeRESTServer.hpp"
#include "AppDriver/AppScript.hpp"
#include "Vitalune/Application/AppCoordinator.hpp"
#include "Vitalune/Application/AppDelegate.hpp"

#include "AVFoundation/AVCaptureDevice.hpp"
#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Calendar.hpp"
#include "Foundation/RunLoop.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIDatePicker.hpp"
#include "UIKit/UIEventDispatcher.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"
#include "UIKit/UIPickerView.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UIScrollView.hpp"
#include "UIKit/UISwipeGestureRecognizer.hpp"
#include "UIKit/UITabBarController.hpp"
#include "UIKit/UITabBarItem.hpp"
#include "UIKit/UITableView.hpp"
#include "UIKit/UITableViewCell.hpp"
#include "UIKit/UITextField.hpp"
#include "UIKit/UIToolbar.hpp"
#include "UIKit/UIView+Debug.hpp"
#include "UIKit/UIViewController+Construction.hpp"
#include "UIKit/UIWindow.hpp"
#include "UserNotifications/UNUserNotificationCenter.hpp"

#include "Backend/Analytics.hpp"
#include "Foundation/Keychain.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

namespace app_driver_test {

// The example scripts of the README, beside the driver's sources.
const std::filesystem::path scripts = TestPaths::fromBuildFolder(VITALUNE_APP_SCRIPTS);

// EXPECT_TRUE marks the test failed when the file cannot be opened but does not stop it, so the
// stream is still handed to the parser. Parse errors are not caught here and leave through the
// caller.
std::vector<AppStep> readScript(const std::filesystem::path& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    return parseAppScript(in);
}

// A sandbox of its own for each test, empty: a fresh install.
std::filesystem::path freshSandbox() {
    // The folder carries the running test's name, so this can be called only from inside a test:
    // outside one, current_test_info() is null. Each call empties the folder. A test that launches
    // the app twice over one installation must therefore call it once and keep the path, as the
    // relaunch and reinstall tests do.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto path = testFolder("app-driver") / test->name();
    std::filesystem::remove_all(path);
    return path;
}

// The sandbox is taken as it is and not emptied, which lets a second launch find what the first
// one left. With promptsWaitForAnswer set, a permission prompt stays up until an answer step
// comes, so a test that wants to reach the screen below has to answer it.
AppDriverOptions scriptOptions(const std::filesystem::path& sandbox) {
    AppDriverOptions options;
    options.sandbox = sandbox;
    options.promptsWaitForAnswer = true;
    return options;
}

// Runs every step, each `print` into `out`.
void runAll(AppDriver& driver, const std::vector<AppStep>& steps, std::ostream& out) {
    // An AppStepError is not caught here: the first step that fails ends the run, and the steps
    // after it are not tried. The trace adds the script's own line to assertions that fail while
    // the step runs.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.line);
        driver.run(step, out);
    }
}

// Lets a test compare the reason of a refusal as text. A step that goes through gives "(no
// error)", which matches none of the expected reasons, so a missing refusal fails the comparison
// with a readable value. Only AppStepError is turned into text; an exception of an unrelated type
// leaves the function and fails the test.
std::string errorOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const AppStepError& e) {
        return e.what();
    }
    return "(no error)";
}

// ---- Scripts as written.

TEST(AppScriptTest, ParsesEveryKindOfStep) {
    std::istringstream in("# comment\n\n"
                          "tap \"Continue\"\n"
                          "tap #tab.measure\n"
                          "type hello\n"
                          "type \"two words \\\"quoted\\\"\" into #name\n"
                          "swipe left\n"
                          "swipe up \"Feed\"\n"
                          "scroll to #panel\n"
                          "wait 1.5\n"
                          "answer camera deny\n"
                          "answer notifications allow\n"
                          "screenshot out/main.png\n"
                          "print\n");
    auto steps = parseAppScript(in);
    ASSERT_EQ(steps.size(), 12u);
    EXPECT_EQ(steps[6].kind, AppStep::Kind::scrollTo);
    EXPECT_EQ(steps[6].selector, (AppSelector{AppSelector::Kind::identifier, "panel"}));
    // The scroll step is checked on its own and then taken out, so the indexes below are one less
    // than the script's order from there on: steps[6] is the wait, which was the eighth step, and
    // steps[10] is the print, which was the twelfth.
    steps.erase(steps.begin() + 6);
    using K = AppStep::Kind;
    EXPECT_EQ(steps[0].kind, K::tap);
    EXPECT_EQ(steps[0].lineNumber, 3);
    EXPECT_EQ(steps[0].selector, (AppSelector{AppSelector::Kind::text, "Continue"}));
    EXPECT_EQ(steps[1].selector, (AppSelector{AppSelector::Kind::identifier, "tab.measure"}));
    EXPECT_EQ(steps[2].text, "hello");
    EXPECT_FALSE(steps[2].selector);
    EXPECT_EQ(steps[3].text, "two words \"quoted\"");
    EXPECT_EQ(steps[3].selector, (AppSelector{AppSelector::Kind::identifier, "name"}));
    EXPECT_EQ(steps[4].direction, AppStep::Direction::left);
    EXPECT_FALSE(steps[4].selector);
    EXPECT_EQ(steps[5].direction, AppStep::Direction::up);
    EXPECT_EQ(steps[5].selector->value, "Feed");
    EXPECT_DOUBLE_EQ(steps[6].seconds, 1.5);
    EXPECT_EQ(steps[7].prompt, AppStep::Prompt::camera);
    EXPECT_FALSE(steps[7].allow);
    EXPECT_EQ(steps[8].prompt, AppStep::Prompt::notifications);
    EXPECT_TRUE(steps[8].allow);
    EXPECT_EQ(steps[9].text, "out/main.png");
    EXPECT_EQ(steps[10].kind, K::print);
}

// A provider step performs no sign-in; it records the answer that a later sign-in will get. The
// token case keeps quoted text with its space, and the bytes case takes hex pairs in either letter
// case. 0xff and 0xfe cannot occur in UTF-8, so those bytes stand for an answer that cannot be
// read as text, which the text form could not express.
TEST(AppScriptTest, ProviderStepsSayWhatTheNextSignInGives) {
    const auto token = AppStep::parse("provider apple token \"id token\"");
    ASSERT_TRUE(token);
    EXPECT_EQ(token->kind, AppStep::Kind::provider);
    EXPECT_EQ(token->provider, AppStep::Provider::apple);
    EXPECT_EQ(token->providerAnswer, AppStep::ProviderAnswer::token);
    EXPECT_EQ(token->text, "id token");
    const auto bytes = AppStep::parse("provider apple bytes ff FE 41");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->providerAnswer, AppStep::ProviderAnswer::bytes);
    EXPECT_EQ(bytes->bytes, (std::vector<unsigned char>{0xff, 0xfe, 0x41}));
    EXPECT_EQ(AppStep::parse("provider apple no-token")->providerAnswer,
              AppStep::ProviderAnswer::noToken);
    const auto google = AppStep::parse("provider google cancel");
    EXPECT_EQ(google->provider, AppStep::Provider::google);
    EXPECT_EQ(google->providerAnswer, AppStep::ProviderAnswer::cancel);
}

// "left" and "right" are orientations here, held in a field of their own, and not the directions
// that swipe and drag use. A new orientation needs a row in this table, and the refusal text
// checked in the bad-line table lists the accepted words too.
TEST(AppScriptTest, ARotateNamesTheOrientation) {
    const struct {
        const char* line;
        AppStep::Orientation orientation;
    } cases[] = {{"rotate portrait", AppStep::Orientation::portrait},
                 {"rotate left", AppStep::Orientation::left},
                 {"rotate right", AppStep::Orientation::right}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto step = AppStep::parse(c.line);
        ASSERT_TRUE(step);
        EXPECT_EQ(step->kind, AppStep::Kind::rotate);
        EXPECT_EQ(step->orientation, c.orientation);
    }
}

TEST(AppScriptTest, APressNamesTheVolumeButton) {
    EXPECT_EQ(AppStep::parse("press volume up")->kind, AppStep::Kind::press);
    EXPECT_EQ(AppStep::parse("press volume up")->direction, AppStep::Direction::up);
    EXPECT_EQ(AppStep::parse("press volume down")->direction, AppStep::Direction::down);
}

TEST(AppScriptTest, ADragNamesItsDirectionItsDistanceAndMayNameWhere) {
    // The last two rows keep apart a bare edge, which sets fromEdge and names no view, and a
    // quoted "edge", which is a selector for a view with that text. Points are compared exactly,
    // which holds because 40.5, like the whole numbers, has an exact binary value.
    const struct {
        const char* line;
        AppStep::Direction direction;
        double points;
        std::optional<AppSelector> selector;
        bool fromEdge;
    } cases[] = {{"drag down 100", AppStep::Direction::down, 100, std::nullopt, false},
                 {"drag left 40.5 #strip", AppStep::Direction::left, 40.5,
                  AppSelector{AppSelector::Kind::identifier, "strip"}, false},
                 {"drag right 195 edge", AppStep::Direction::right, 195, std::nullopt, true},
                 {"drag right 20 \"edge\"", AppStep::Direction::right, 20,
                  AppSelector{AppSelector::Kind::text, "edge"}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto step = AppStep::parse(c.line);
        ASSERT_TRUE(step);
        EXPECT_EQ(step->kind, AppStep::Kind::drag);
        EXPECT_EQ(step->direction, c.direction);
        EXPECT_EQ(step->points, c.points);
        EXPECT_EQ(step->selector, c.selector);
        EXPECT_EQ(step->fromEdge, c.fromEdge);
    }
}

TEST(AppScriptTest, ASwipeFromTheEdgeGoesRightAndNamesNoView) {
    const auto edge = AppStep::parse("swipe right edge");
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->kind, AppStep::Kind::swipe);
    EXPECT_TRUE(edge->fromEdge);
    EXPECT_FALSE(edge->selector);
    const auto onText = AppStep::parse("swipe right \"edge\"");
    ASSERT_TRUE(onText);
    EXPECT_FALSE(onText->fromEdge) << "a quoted word is a view's text";
    EXPECT_FALSE(AppStep::parse("swipe right")->fromEdge);
}

TEST(AppScriptTest, AWaitOfUpToADayIsAccepted) {
    // The limit is inclusive: 86400 passes here, while 86400.001 is refused in the bad-line table
    // below. Zero is a valid wait, and the exponent form shows that the number is read as a
    // floating-point value, with 8.64e4 giving the same 86400.
    const struct {
        const char* line;
        double seconds;
    } cases[] = {{"wait 0", 0}, {"wait 86400", 86400}, {"wait 8.64e4", 86400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto step = AppStep::parse(c.line);
        ASSERT_TRUE(step);
        EXPECT_EQ(step->seconds, c.seconds);
    }
}

TEST(AppScriptTest, ABadLineIsNamedWithItsNumberAndWhy) {
    // Each row holds a faulty line and a part of the reason expected for it, not the whole
    // message, so the wording around it may change. Several rows mark the border of a rule
    // accepted elsewhere: "drag up 0" because a distance must be above 0, and "swipe left edge"
    // because an edge swipe only goes right.
    const struct {
        const char* line;
        const char* why;
    } cases[] = {
        {"jump", "unknown step \"jump\""},
        {"tap Continue", "expected a selector"},
        {"tap \"Continue", "expected a selector"},
        {"tap #", "expected a selector"},
        {"tap \"a\" \"b\"", "unexpected \"\"b\"\""},
        {"type", "expected the text to type"},
        {"type \"open", "not closed"},
        {"type x onto #f", "expected \"into SELECTOR\""},
        {"swipe sideways", "expected left, right, up or down"},
        {"drag sideways 10", "expected left, right, up or down"},
        {"drag down", "expected a number of points"},
        {"drag up 0", "expected a number of points, more than 0"},
        {"drag up far", "expected a number of points"},
        {"swipe left edge", "a swipe from the edge goes right"},
        {"drag up 50 edge", "a swipe from the edge goes right"},
        {"swipe right edge #name", "expected a selector"},
        {"wait soon", "expected a number of seconds"},
        {"wait -1", "expected a number of seconds"},
        {"wait 1s", "expected a number of seconds"},
        {"wait 1e308", "at most 86400 seconds"},
        {"wait 86400.001", "at most 86400 seconds"},
        {"answer location allow", "expected camera, notifications or tracking"},
        {"answer camera maybe", "expected allow or deny"},
        {"screenshot", "expected the PNG file"},
        {"print now", "unexpected \"now\""},
        {"provider facebook cancel", "expected apple or google"},
        {"provider google no-token", "expected token or cancel"},
        {"provider apple bytes zz", "expected bytes in hex"},
        {"provider apple token", "expected the token text"},
        {"rotate sideways", "expected portrait, left or right"},
        {"rotate left now", "unexpected \"now\""},
        {"press power", "expected volume up or volume down"},
        {"press volume loud", "expected volume up or volume down"},
        {"press volume up twice", "unexpected \"twice\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::istringstream in(std::string("print\n") + c.line + "\n");
        try {
            (void)parseAppScript(in);
            ADD_FAILURE() << "accepted";
        } catch (const AppScriptError& e) {
            const std::string message = e.what();
            EXPECT_EQ(message.rfind("line 2 (", 0), 0u) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
    }
}

// ---- The app, driven.

// The scripts write their pictures into the working folder: here the program's build folder,
// wherever the program was started from.
class AppDriverTest : public ::testing::Test {
protected:
    // Scripts write their pictures into the working folder: each test has one of its own, so that
    // no other test (nor a run of the program beside it) writes the same file.
    void SetUp() override {
        // The working folder belongs to the whole process, so the old one is stored before the
        // change and put back in TearDown; otherwise later tests would start inside this test's
        // folder. Relative paths such as "main.png" then resolve to the same place for the script
        // that writes them and the test that reads them.
        started_ = std::filesystem::current_path();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const auto folder = testFolder("app-driver-work") / test->name();
        // Emptying the folder first keeps a picture left by an earlier run from satisfying an
        // existence check such as the one for onboarding.png. The folder must be created again
        // before the change of directory, because current_path throws when its target does not
        // exist.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
    }
    // Runs also when an ASSERT has left the test body early. Drivers are locals of the body, so
    // they are already destroyed when the folder changes back, and whatever they write on their
    // way out still goes to the test's own folder.
    void TearDown() override { std::filesystem::current_path(started_); }

private:
    std::filesystem::path started_;
};

// The first driver lives in an inner scope so that it is gone before the second one starts over
// the same sandbox. The script moves on from the first card but does not finish the onboarding, so
// the second launch is expected to show the OnboardingViewController again rather than to go on
// from the card it had reached.
TEST_F(AppDriverTest, AFreshInstallShowsTheOnboardingAndARelaunchGoesStraightToMain) {
    const auto sandbox = freshSandbox();
    {
        AppDriver driver(scriptOptions(sandbox));
        EXPECT_LE(driver.elapsed(), 60);
        // Read before any answer is given, so the report has to list the button together with the
        // reason why it cannot be tapped. The direct tap after it must fail for the same reason,
        // which ties what the report says to what a tap does.
        const auto before = driver.report();
        EXPECT_NE(before.find("prompt: tracking"), std::string::npos) << before;
        EXPECT_NE(before.find("BouncingButton #onboarding.continue \"Continue\" (43, 716, 304, 56) not "
                              "tappable: it is covered by the tracking permission prompt"),
                  std::string::npos)
            << before;
        EXPECT_NE(errorOf([&] { driver.tap({AppSelector::Kind::text, "Continue"}); })
                      .find("covered by the tracking permission prompt"),
                  std::string::npos);

        std::ostringstream printed;
        runAll(driver, readScript(scripts / "onboarding.steps"), printed);
        const auto after = driver.report();
        EXPECT_NE(after.find("UILabel \"Check Your Heart Health\""), std::string::npos) << after;
        EXPECT_NE(after.find("BouncingButton #onboarding.continue \"Continue\" (43, 716, 304, 56) "
                             "tappable"),
                  std::string::npos)
            << after;
        EXPECT_TRUE(std::filesystem::exists("onboarding.png"));
    }
    AppDriver relaunched(scriptOptions(sandbox));
    const auto report = relaunched.report();
    EXPECT_NE(report.find("top: OnboardingViewController"), std::string::npos)
        << "the onboarding was not finished: it shows again\n"
        << report;
}

TEST_F(AppDriverTest, AReinstallStartsAfreshUnderTheSameUserAndDeviceIds) {
    const auto sandbox = freshSandbox();
    // Both ids are copied out while the first installation still runs, because the driver that
    // owns it ends with the scope. They are optionals since either lookup may give nothing; the
    // ASSERT after the scope must come before deviceId is dereferenced.
    std::optional<std::string> userId;
    std::optional<std::string> deviceId;
    {
        AppDriver driver(scriptOptions(sandbox));
        std::ostringstream printed;
        runAll(driver, readScript(scripts / "onboarding.steps"), printed);
        userId = Backend::Analytics::shared()->userID();
        deviceId = Foundation::Keychain::shared()->get("idfv");
    }
    ASSERT_TRUE(userId && deviceId);
    // The user id is expected to be "user_" followed by the device id in lower case, so a device
    // id of "AB-12" would give "user_ab-12". The lambda takes an unsigned char because
    // std::tolower is undefined for negative values, which a plain char may hold.
    auto lowered = *deviceId;
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    EXPECT_EQ(*userId, "user_" + lowered);

    auto options = scriptOptions(sandbox);
    // The same sandbox path is passed again, without freshSandbox(), which would delete the stored
    // device id along with everything else. The flag alone makes the app start over: the tracking
    // prompt returns, while the keychain's "idfv" entry stays, and with it the user id built from
    // it.
    options.reinstall = true;
    AppDriver reinstalled(options);
    const auto report = reinstalled.report();
    EXPECT_NE(report.find("prompt: tracking"), std::string::npos)
        << "a reinstalled app asks again and shows its onboarding\n"
        << report;
    EXPECT_EQ(Backend::Analytics::shared()->userID(), userId);
    EXPECT_EQ(Foundation::Keychain::shared()->get("idfv"), deviceId);
}

// Where the main screen is checked, in points, with the colour expected there: the dashboard's
// #ECF1F4 content background under its header, the white 85-point tab bar at the bottom, between
// and below its items.
struct ExpectedPixel {
    // Position in points from the top left of the screen, to be multiplied by the device scale
    // before the picture is read: at scale 3 the first entry, (195, 100), is pixel (585, 300).
    double x;
    double y;
    // Colour parts from 0 to 1, as colorAt gives them, which is why the table divides its hex
    // values by 255.
    double red, green, blue;
};
const ExpectedPixel mainScreenPixels[] = {
    {195, 100, 0xEC / 255.0, 0xF1 / 255.0, 0xF4 / 255.0},
    {110, 762, 1, 1, 1},
    {250, 790, 1, 1, 1},
    {195, 840, 1, 1, 1},
    {10, 820, 1, 1, 1},
};

// How many pixels of `rect` (points) are near `colour`.
int pixelsNear(const CGImage& image, double scale, CGRect rect, double red, double green,
               double blue) {
    // The rectangle is sampled every half point, not at every pixel. At scale 3 the samples lie
    // 1.5 pixels apart, so no pixel is counted twice, and an area of 80 by 60 points gives 160 ×
    // 120 = 19,200 samples. The minimum counts in the test below are numbers of such samples. A
    // tolerance of 0.06 allows about 15 steps of 255 in each colour part, and positions for which
    // the image gives no colour are skipped.
    int count = 0;
    for (double y = rect.origin.y; y < rect.origin.y + rect.size.height; y += 0.5)
        for (double x = rect.origin.x; x < rect.origin.x + rect.size.width; x += 0.5)
            if (const auto c = image.colorAt(static_cast<std::size_t>(x * scale),
                                             static_cast<std::size_t>(y * scale));
                c && std::abs(c->red - red) < 0.06 && std::abs(c->green - green) < 0.06 &&
                std::abs(c->blue - blue) < 0.06)
                ++count;
    return count;
}

TEST_F(AppDriverTest, TheMainScriptContinuesToTheMainScreenAndItsPictureShowsIt) {
    AppDriver driver(scriptOptions(freshSandbox()));
    std::ostringstream printed;
    runAll(driver, readScript(scripts / "main.steps"), printed);
    // The stream already holds whatever the script printed, and this adds the final state. The
    // checks for text that must be absent therefore cover all of that output: neither the
    // onboarding's button nor the consent's may show up in any print. The feed item is 130 points
    // wide because three items share the 390 points of the bar.
    driver.run(*AppStep::parse("print"), printed);
    const auto report = printed.str();
    EXPECT_NE(report.find("top: DashboardViewController"), std::string::npos) << report;
    EXPECT_NE(report.find("CustomTabBar (0, 759, 390, 85)"), std::string::npos) << report;
    EXPECT_NE(report.find("#tab.feed \"\" (0, 759, 130, 49) selected"), std::string::npos) << report;
    EXPECT_EQ(report.find("#onboarding.continue"), std::string::npos) << report;
    EXPECT_EQ(report.find("#consent.accept"), std::string::npos) << report;

    // The picture was written by the script, under a relative name in the folder that SetUp made.
    // It is opened in binary mode so that no byte of the PNG is translated, and the ASSERT on the
    // decoded image is needed because a missing or damaged file would leave a null pointer for the
    // lines below.
    std::ifstream file("main.png", std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
    const auto image = CGImage::makeFromPNGData(bytes);
    ASSERT_NE(image, nullptr);
    const double scale = driver.options().device.scale;
    EXPECT_EQ(image->width(), 390 * 3u);
    EXPECT_EQ(image->height(), 844 * 3u);
    for (const auto& p : mainScreenPixels) {
        const auto colour =
            image->colorAt(static_cast<std::size_t>(p.x * scale), static_cast<std::size_t>(p.y * scale));
        ASSERT_TRUE(colour);
        EXPECT_NEAR(colour->red, p.red, 0.02) << p.x << ", " << p.y;
        EXPECT_NEAR(colour->green, p.green, 0.02) << p.x << ", " << p.y;
        EXPECT_NEAR(colour->blue, p.blue, 0.02) << p.x << ", " << p.y;
    }
    // The selected item (feed, the first) is drawn in the brand pink #F68189, icon and title; the
    // measure item beside it in the dark #1F242B and none of the pink.
    const CGRect feed{20, 759, 80, 60};
    // Both areas lie inside their own items: feed covers x from 0 to 130 and is sampled from 20 to
    // 100, measure covers 130 to 260 and is sampled from 150 to 240. A count of 0 for the pink
    // would break if this area reached into the selected item beside it.
    const CGRect measure{150, 759, 90, 60};
    EXPECT_GT(pixelsNear(*image, scale, feed, 0xF6 / 255.0, 0x81 / 255.0, 0x89 / 255.0), 40);
    EXPECT_EQ(pixelsNear(*image, scale, measure, 0xF6 / 255.0, 0x81 / 255.0, 0x89 / 255.0), 0);
    EXPECT_GT(pixelsNear(*image, scale, measure, 0x1F / 255.0, 0x24 / 255.0, 0x2B / 255.0), 40);
    // The onboarding, the camera card and the main screen draw every character they show.
    EXPECT_EQ(missingGlyphLines(), 0);
}

TEST_F(AppDriverTest, AMeasureTapOpensTheMeasurementAndTheBarGoesBackToTheTabBefore) {
    AppDriver driver(scriptOptions(freshSandbox()));
    std::ostringstream printed;
    runAll(driver, readScript(scripts / "main.steps"), printed);
    // The script refused the camera; the user then allows it in the system settings.
    AVCaptureDevice::setAuthorizationStatus(AVMediaType::video, AVAuthorizationStatus::authorized);
    driver.run(*AppStep::parse("tap \"Insights\""), printed);
    driver.run(*AppStep::parse("tap #tab.measure"), printed);
    driver.run(*AppStep::parse("print"), printed);
    const auto report = printed.str();
    // The main script's output may hold earlier reports, so only the text from the last "top: " on
    // is examined. If nothing had been printed, rfind would give npos and substr would throw. The
    // insights item starts at x 260, as the third item of 130 points.
    const auto last = report.substr(report.rfind("top: "));
    EXPECT_EQ(last.rfind("top: MeasureViewController", 0), 0u) << last;
    EXPECT_NE(last.find("#tab.insights \"\" (260, 759, 130, 49) selected"), std::string::npos)
        << "half a second after the measure tap the bar shows the tab selected before\n"
        << last;
}

TEST_F(AppDriverTest, ATapThatCannotBeDoneSaysWhy) {
    AppDriver driver(scriptOptions(freshSandbox()));
    // The prompt is answered first because it would itself cover the button and hide the reasons
    // this test brings about one by one. Each state is undone before the next is set, since a tap
    // reports a reason for the state it finds and a leftover one could answer in place of the one
    // expected.
    driver.answer(AppStep::Prompt::tracking, true);
    const auto window = UIWindow::keyWindow();
    // Spans y from 700 to 844, so it lies over the whole Continue button, which takes 716 to 772.
    // Its identifier appears in the refusal as #cover, which shows that the message names the view
    // that is really in the way.
    const auto cover = Foundation::makeShared<UIView>(CGRect{0, 700, 390, 144});
    cover->setAccessibilityIdentifier("cover");
    window->addSubview(cover);
    EXPECT_NE(viewTreeDescription(*window).find("UIView (0, 700, 390, 144) id=\"cover\""),
              std::string::npos);

    const AppSelector continueButton{AppSelector::Kind::text, "Continue"};
    const auto covered = errorOf([&] { driver.tap(continueButton); });
    EXPECT_NE(covered.find("\"Continue\" cannot be tapped: BouncingButton #onboarding.continue "
                           "\"Continue\" (43, 716, 304, 56): it is covered by UIView #cover (0, 700, "
                           "390, 144)"),
              std::string::npos)
        << covered;
    cover->removeFromSuperview();
    auto button = UIInput::find<UIButton>(window, UIInput::byTitle("Continue"));
    ASSERT_NE(button, nullptr);
    button->setHidden(true);
    EXPECT_NE(errorOf([&] { driver.tap(continueButton); }).find("it is hidden"), std::string::npos);
    button->setHidden(false);
    // A control that refuses touches is not tapped through to what lies under it.
    struct Refusal {
        const char* name;
        bool interaction;
        bool enabled;
        const char* why;
    };
    // Each row changes one of the two flags and leaves the other as it was, so the expected reason
    // can have only one cause. The same words are then looked for in the report after "not
    // tappable: ", to keep the report and the tap's error in step.
    const Refusal refusals[] = {
        {"no user interaction", false, true, "it does not take touches (userInteractionEnabled is false)"},
        {"disabled", true, false, "it is disabled (enabled is false)"},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.name);
        button->setUserInteractionEnabled(r.interaction);
        button->setEnabled(r.enabled);
        const auto refused = errorOf([&] { driver.tap(continueButton); });
        EXPECT_NE(refused.find(std::string("BouncingButton #onboarding.continue \"Continue\" (43, "
                                           "716, 304, 56): ") +
                               r.why),
                  std::string::npos)
            << refused;
        EXPECT_NE(driver.report().find(std::string("not tappable: ") + r.why), std::string::npos);
    }
    button->setUserInteractionEnabled(true);
    button->setEnabled(true);
    // Centred at y 1000, the button of 56 points spans 972 to 1028, wholly below the screen's 844
    // points. Both flags were set back just before; otherwise the tap could name one of them as
    // its reason.
    button->setCenter({195, 1000});
    EXPECT_NE(errorOf([&] { driver.tap(continueButton); }).find("is off screen"), std::string::npos);
    // This error and the next are compared whole and not by a part, so any change to their wording
    // has to be made here too. The second one arises because tracking was the only prompt and has
    // been answered, so no camera prompt is up.
    EXPECT_EQ(errorOf([&] { driver.tap({AppSelector::Kind::identifier, "nothing"}); }),
              "no view matches #nothing");
    EXPECT_EQ(errorOf([&] { driver.answer(AppStep::Prompt::camera, true); }),
              "no camera permission prompt is showing");
}

// A row of text with a transparent button laid over it (a check row, a half of a two-way
// selector) is tapped through that button; a button that refuses touches is not, and a plain
// view over the text still covers it.
TEST_F(AppDriverTest, ATextUnderATransparentButtonIsTappedThroughTheButton) {
    AppDriver driver(scriptOptions(freshSandbox()));
    driver.answer(AppStep::Prompt::tracking, true);
    const auto window = UIWindow::keyWindow();
    const auto row = Foundation::makeShared<UIView>(CGRect{0, 300, 390, 48});
    const auto label = Foundation::makeShared<UILabel>(CGRect{40, 10, 200, 28});
    label->setText("Atrial fibrillation");
    // The label refuses touches itself, so a finger on its text can be taken only by a view around
    // or above it. In the window it lies at (40, 310, 200, 28), within the button that fills the
    // row from y 300 to 348.
    label->setUserInteractionEnabled(false);
    const auto button = Foundation::makeShared<UIButton>(CGRect{0, 0, 390, 48});
    int taps = 0;
    button->addTarget(UIControlEvents::touchUpInside, [&taps] { ++taps; });
    row->addSubview(label);
    row->addSubview(button);
    window->addSubview(row);
    const AppSelector text{AppSelector::Kind::text, "Atrial fibrillation"};
    driver.tap(text);
    EXPECT_EQ(taps, 1);
    button->setUserInteractionEnabled(false);
    // This tap is expected to return without an error even though it reaches no control: the count
    // staying at 1 is the only thing that shows the button was passed by.
    driver.tap(text);
    EXPECT_EQ(taps, 1) << "the finger goes through a button that refuses touches";
    button->setUserInteractionEnabled(true);
    // Added last, the view lies above both the label and the button. Unlike a button it has no
    // action for the text below, so the tap is refused with an error and not led through.
    const auto cover = Foundation::makeShared<UIView>(CGRect{0, 0, 390, 48});
    row->addSubview(cover);
    EXPECT_NE(errorOf([&] { driver.tap(text); }).find("it is covered by UIView"), std::string::npos);
    EXPECT_EQ(taps, 1);
    row->removeFromSuperview();
}

// A fresh install's options, with `server` as the REST server.
AppDriverOptions serverOptions(const FakeRESTServer& server) {
    // Empties the sandbox through freshSandbox(), so call it once per test. The options keep only
    // the server's address; the server object has to outlive the driver that uses it, and both
    // tests get this by declaring the server first.
    auto options = scriptOptions(freshSandbox());
    options.serverURL = server.baseURL();
    return options;
}

// The main screen reached as on a fresh install, then the sign-in method opened by its link.
void openTheSignInMethod(AppDriver& driver) {
    // What the script prints is dropped with the local stream, so a test's own report starts
    // clean. The link is handed straight to the app's coordinator, as no step of a script is used
    // for it, and settle() then waits for the screen it opens, so that the next tap does not meet
    // a running transition.
    std::ostringstream printed;
    runAll(driver, readScript(scripts / "main.steps"), printed);
    driver.delegate()->appCoordinator()->handleDeepLink(DeepLinkAction::login);
    driver.settle();
}

// The e-mail sign-in against the local server, reached as a person reaches it on the main screen:
// a sign-in link opens the sign-in method (with a server the launch registers the device, so the
// sign-up after a measurement is not offered). An address the server does not know is refused
// with a 401, and the alert says the sign-in failed, not that the network is missing, and offers
// to create the account.
TEST_F(AppDriverTest, ARefusedEmailSignInShowsTheSignInErrorThatOffersAnAccount) {
    // No account is added to this server, so whatever address is typed gets the server's own
    // refusal; no fault is needed. In the steps, tapping a field puts the keyboard there, and the
    // type line after it, which names no view, writes where the keyboard is.
    FakeRESTServer server;
    AppDriver driver(serverOptions(server));
    openTheSignInMethod(driver);
    std::ostringstream printed;
    std::istringstream steps("tap \"Sign in with e-mail\"\n"
                             "tap #auth.email\ntype someone@example.com\n"
                             "tap #auth.password\ntype \"password 1\"\n"
                             "tap \"Continue\"\nwait 2\nprint\n");
    // The error is caught only to put the driver's report beside the reason: with the message
    // alone, one could not see which screen a step had failed on. FAIL() also returns from the
    // test, so the checks below do not run on a half-filled form.
    try {
        runAll(driver, parseAppScript(steps), printed);
    } catch (const AppStepError& error) {
        FAIL() << error.what() << "\n" << driver.report();
    }
    const auto report = printed.str();
    EXPECT_NE(report.find("alert: \"Could not sign in\""), std::string::npos) << report;
    EXPECT_NE(report.find("[Create account]"), std::string::npos) << report;
    EXPECT_EQ(report.find("No internet connection"), std::string::npos) << report;

    driver.tap({AppSelector::Kind::text, "Create account"});
    EXPECT_NE(driver.report().find("\"Create your account\""), std::string::npos)
        << "the form switches to the create-account mode\n"
        << driver.report();
}

// The e-mail sign-in and sign-up against a local server that fails in every way it can, reached
// as a person reaches them: each alert says what happened (the server's refusal of the address or
// the password in the form's own words, a server error, a refusal of another kind), never a taken
// address or a wrong password for what was not. The form printed shows the password as dots.
TEST_F(AppDriverTest, EveryAccountFailureSaysWhatHappened) {
    using Fault = FakeRESTServer::Fault;
    FakeRESTServer server;
    // One account serves two of the cases below. The form is filled with its address but with
    // "password 1", so a sign-in without a fault meets the wrong password, and a sign-up without a
    // fault meets an address already taken. Changing either value here or in the form changes
    // which answer the server gives.
    server.addAccount("u1", "taken@example.com", "password 2", "tok-1");
    AppDriver driver(serverOptions(server));
    openTheSignInMethod(driver);
    std::istringstream form("tap \"Sign in with e-mail\"\n"
                            "tap #auth.email\ntype taken@example.com\n"
                            "tap #auth.password\ntype \"password 1\"\nprint\n");
    std::ostringstream filled;
    runAll(driver, parseAppScript(form), filled);
    // The printed form must not hold the typed password anywhere, in the field or elsewhere. The
    // ten dots looked for next match the ten characters of "password 1", so a different password
    // needs a different number of dots.
    EXPECT_EQ(filled.str().find("password 1"), std::string::npos) << filled.str();
    EXPECT_NE(filled.str().find("UITextField #auth.password \"\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022"
                                "\u2022\u2022\""),
              std::string::npos)
        << filled.str();

    const std::string serverFault = "Something went wrong on the server, try again later.";
    const std::string refused = "The server refused the request. Please try again later.";
    // One press of Continue and what must come of it: the fault to set on the given server path,
    // the alert expected in the report, and the alert's button that closes it. Path is used only
    // when there is a fault to set.
    struct Case {
        const char* name;
        const char* path;
        std::optional<Fault> fault; // none: the server's own answer
        std::string alert;          // title and message as printed
        const char* dismiss;
    };
    // The two prefixes end inside the opening quote of the message, so a row adds the message, the
    // closing quote and the buttons. The first row becomes: alert: "Could not sign in" "Something
    // went wrong on the server, try again later." [OK]. Because the buttons are part of the text,
    // an alert that offered other buttons would fail as well.
    const std::string signIn = "alert: \"Could not sign in\" \"";
    const std::string signUp = "alert: \"Could not create the account\" \"";
    // The order matters. The form is filled once and stays on screen for all rows; the
    // wrong-password row is closed with "Create account", which switches the form to sign-up, and
    // from there on Continue goes to auth/signup. A sign-in row placed after it would press the
    // sign-up form's Continue.
    const Case cases[] = {
        {"sign-in, 500 with JSON", "auth/login", Fault::reply(500, R"({"message": "boom"})"),
         signIn + serverFault + "\" [OK]", "OK"},
        {"sign-in, 500 with HTML", "auth/login",
         Fault::reply(500, "<html><body>Internal error</body></html>", "text/html"),
         signIn + serverFault + "\" [OK]", "OK"},
        {"sign-in, 200 with malformed JSON", "auth/login", Fault::reply(200, R"({"data": {"id")"),
         signIn + serverFault + "\" [OK]", "OK"},
        {"sign-in, an endless body", "auth/login", Fault::flood(0),
         signIn + serverFault + "\" [OK]", "OK"},
        {"sign-in, 409", "auth/login", Fault::reply(409, R"({"message": "conflict"})"),
         signIn + refused + "\" [OK]", "OK"},
        {"sign-in, the wrong password", "auth/login", std::nullopt,
         signIn + "The e-mail or the password is not right. You can try again or create a new "
                  "account.\" [Create account] [Cancel]",
         "Create account"},
        {"sign-up, 500", "auth/signup", Fault::reply(500, "{}"), signUp + serverFault + "\" [OK]",
         "OK"},
        {"sign-up, 401", "auth/signup", Fault::reply(401, R"({"message": "no"})"),
         signUp + refused + "\" [OK]", "OK"},
        {"sign-up, the address taken", "auth/signup", std::nullopt,
         signUp + "This e-mail may already be in use. Please try another one or sign in.\" [OK]",
         "OK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fault of the row before has to go first, or a row without one would get the old
        // fault and not the server's own answer. settle() at the end of the loop waits for the
        // closed alert to leave before Continue is tapped again.
        server.clearFaults();
        if (c.fault) server.setFault(c.path, *c.fault);
        std::istringstream steps("tap \"Continue\"\nwait 2\nprint\n");
        std::ostringstream report;
        try {
            runAll(driver, parseAppScript(steps), report);
        } catch (const AppStepError& error) {
            FAIL() << error.what() << "\n" << driver.report();
        }
        EXPECT_NE(report.str().find(c.alert), std::string::npos) << report.str();
        // The loop takes the rows by reference, so comparing addresses finds the first one; with a
        // copy of each row the test would never be true. Only the server-error alert is kept as a
        // picture.
        if (&c == &cases[0])
            driver.run(*AppStep::parse("screenshot " +
                                       TestPaths::picture("account-server-error.png").string()),
                       report);
        driver.tap({AppSelector::Kind::text, c.dismiss});
        driver.settle();
    }
}

// A screen of our own in the app's window: tabs identified as the main screen's are, and a
// field.
TEST_F(AppDriverTest, TabItemsAreTappedByIdentifierAndTextGoesIntoAField) {
    AppDriver driver(scriptOptions(freshSandbox()));
    driver.answer(AppStep::Prompt::tracking, true);
    // These screens replace the app's own root, so the tab items, their identifiers and the
    // positions in the report come from what is built here alone. The field is placed on the feed
    // screen, which is in front at the start because nothing selects another tab.
    const auto tabs = make<UITabBarController>();
    const auto feed = make<UIViewController>();
    const auto measure = make<UIViewController>();
    feed->tabBarItem()->setTitle("Feed");
    feed->tabBarItem()->setAccessibilityIdentifier("tab.feed");
    measure->tabBarItem()->setTitle("Measure");
    measure->tabBarItem()->setAccessibilityIdentifier("tab.measure");
    const auto field = Foundation::makeShared<UITextField>(CGRect{20, 100, 350, 40});
    field->setAccessibilityIdentifier("name");
    feed->view()->addSubview(field);
    tabs->setViewControllers({feed, measure});
    UIWindow::keyWindow()->setRootViewController(tabs);
    driver.settle();

    std::ostringstream out;
    // The step with a selector puts the keyboard into the field, and the next one, which names no
    // view, goes on there: "Ada L" and then "ace" give "Ada Lace". The second check would fail if
    // a type step replaced the text that is already in the field.
    driver.run(*AppStep::parse("type \"Ada L\" into #name"), out);
    EXPECT_EQ(field->text(), "Ada L");
    driver.run(*AppStep::parse("type ace"), out);
    EXPECT_EQ(field->text(), "Ada Lace") << "typed where the keyboard is";
    const auto report = driver.report();
    EXPECT_NE(report.find("UITextField #name \"Ada Lace\" (20, 100, 350, 40) tappable"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("tab item #tab.feed \"Feed\""), std::string::npos) << report;

    driver.run(*AppStep::parse("tap #tab.measure"), out);
    EXPECT_EQ(tabs->selectedIndex(), 1u);
    const auto tree = viewTreeDescription(*UIWindow::keyWindow());
    // The newline in the expected text matters: an item that was selected would have " selected"
    // before it. So this line shows that feed has lost the selection, and the next one that
    // measure has gained it.
    EXPECT_NE(tree.find("item \"Feed\" id=\"tab.feed\"\n"), std::string::npos) << tree;
    EXPECT_NE(tree.find("item \"Measure\" id=\"tab.measure\" selected\n"), std::string::npos)
        << tree;
    // The system tab bar: 49 points of items above the 34-point home indicator area.
    EXPECT_NE(driver.report().find("tab item #tab.measure \"Measure\" (195, 761, 195, 49) selected tappable"),
              std::string::npos)
        << driver.report();
    driver.run(*AppStep::parse("tap \"Feed\""), out);
    EXPECT_EQ(tabs->selectedIndex(), 0u);

    // Swipes: on the screen on top, or on a named view.
    std::vector<std::string> swipes;
    // Each recogniser writes its own name into the shared list, which then holds both which views
    // were swiped and in what order. The name is captured by value because the parameter is gone
    // by the time a swipe arrives; the list is captured by reference and outlives the swipes
    // below.
    const auto watch = [&](const std::shared_ptr<UIView>& view, unsigned direction,
                           std::string name) {
        auto recognizer = Foundation::makeShared<UISwipeGestureRecognizer>();
        recognizer->setDirection({direction});
        recognizer->addTarget([&swipes, name](UIGestureRecognizer&) { swipes.push_back(name); });
        view->addGestureRecognizer(recognizer);
    };
    watch(feed->view(), UISwipeGestureRecognizer::Direction::left, "screen left");
    watch(field, UISwipeGestureRecognizer::Direction::up, "field up");
    driver.run(*AppStep::parse("swipe left"), out);
    driver.run(*AppStep::parse("swipe up #name"), out);
    // No recogniser watches for this direction, so the step must run without an error and leave
    // the list at two entries. The feed screen is the one swiped, since the tap on "Feed" above
    // brought it back to the front.
    driver.run(*AppStep::parse("swipe right"), out);
    EXPECT_EQ(swipes, (std::vector<std::string>{"screen left", "field up"}));
}

TEST_F(AppDriverTest, PromptsUnderAScriptWaitForTheirAnswer) {
    AppDriver driver(scriptOptions(freshSandbox()));
    driver.answer(AppStep::Prompt::tracking, false);
    // Empty until the callback runs, which keeps "not answered yet" apart from "refused". The
    // camera's counter does the same with -1 for no answer, 0 for refused and 1 for granted; it is
    // atomic so that its callback may also come from another thread.
    std::optional<bool> notifications;
    UNUserNotificationCenter::current()->requestAuthorization(
        UNAuthorizationOptions::alert, [&](bool granted, auto&&...) { notifications = granted; });
    std::atomic<int> camera{-1};
    AVCaptureDevice::requestAccess(AVMediaType::video, [&](bool granted) { camera = granted; });
    // Time passes with two requests open, and neither may be decided by it. The report then shows
    // the camera's prompt although notifications were asked for first; the other one is reported
    // once the camera has its answer, so the prompts have to be answered in this order.
    driver.wait(5);
    EXPECT_FALSE(notifications) << "nobody answered yet";
    EXPECT_EQ(camera.load(), -1);
    EXPECT_NE(driver.report().find("prompt: camera"), std::string::npos);

    driver.answer(AppStep::Prompt::camera, true);
    EXPECT_EQ(camera.load(), 1);
    EXPECT_NE(driver.report().find("prompt: notifications"), std::string::npos);
    driver.answer(AppStep::Prompt::notifications, false);
    ASSERT_TRUE(notifications);
    // Checked after the ASSERT, because reading an empty optional is undefined. The centre's
    // stored status is compared as well, so the refusal must reach the state that later queries
    // read and not only this one callback.
    EXPECT_FALSE(*notifications);
    EXPECT_EQ(UNUserNotificationCenter::current()->authorizationStatus(),
              UNAuthorizationStatus::denied);
    EXPECT_EQ(driver.report().find("prompt:"), std::string::npos);
    EXPECT_EQ(errorOf([&] { driver.answer(AppStep::Prompt::notifications, true); }),
              "no notifications permission prompt is showing");
}

TEST(AppScriptTest, APickNamesADayAndMayNameItsPicker) {
    struct Case {
        const char* line;
        const char* date;     // empty: the line is refused
        const char* selector; // the selector's text, empty for none
    };
    // A bare day needs two digits for month and day, so "1990-5-17" is refused, and month 13 fails
    // while the line is parsed. A day with a time has to be quoted because of its space.
    // "2024-12-31 24:00" is refused outright and not taken as the title of a wheel row, although a
    // quoted text can also name one.
    const Case cases[] = {
        {"pick 1990-05-17", "1990-05-17", ""},
        {"pick 2009-02-28 #birthday.date", "2009-02-28", "birthday.date"},
        {"pick 1990-13-01", "", ""},
        {"pick 17.05.1990", "", ""},
        {"pick 1990-5-17", "", ""},
        {"pick", "", ""},
        {"pick \"2024-12-31 08:30\"", "2024-12-31 08:30", ""},
        {"pick \"2024-12-31 08:30\" #calendar", "2024-12-31 08:30", "calendar"},
        {"pick \"2024-12-31 24:00\"", "", ""},
        {"pick \"2024-13-31 08:30\"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        if (!*c.date) {
            // An empty expectation means that the line must throw. The loop goes on to the next
            // row from here, since there is no step whose kind, text or selector could be
            // compared.
            EXPECT_THROW((void)AppStep::parse(c.line, 3), AppScriptError);
            continue;
        }
        const auto step = AppStep::parse(c.line, 3);
        ASSERT_TRUE(step);
        EXPECT_EQ(step->kind, AppStep::Kind::pick);
        EXPECT_EQ(step->text, c.date);
        EXPECT_EQ(step->selector.has_value(), *c.selector != 0);
        if (step->selector) {
            EXPECT_EQ(step->selector->value, c.selector);
        }
    }
}

TEST_F(AppDriverTest, APickTurnsTheDatePickerOnScreenAndThePrintShowsItsDay) {
    AppDriver driver(scriptOptions(freshSandbox()));
    std::ostringstream out;
    driver.run(*AppStep::parse("answer tracking allow"), out);
    const auto sheet = make<UIViewController>();
    const auto picker = Foundation::makeShared<UIDatePicker>(CGRect{20, 300, 350, 215});
    picker->setDatePickerMode(UIDatePicker::Mode::date);
    const auto calendar = Foundation::Calendar::current();
    // The latest allowed moment has a time of its own, noon, which differs from the picker's 9:30.
    // So the two picks below can be told apart by their time: a day within bounds keeps 9:30,
    // while one beyond them lands on the limit itself, 12:00 included.
    picker->setMaximumDate(calendar.date(Foundation::DateComponents{2009, 6, 15, 12}));
    picker->setDate(*calendar.date(Foundation::DateComponents{2005, 1, 1, 9, 30}));
    int changes = 0;
    picker->addTarget(UIControlEvents::valueChanged, [&] { ++changes; });
    sheet->view()->addSubview(picker);
    sheet->view()->setAccessibilityIdentifier("sheet");
    driver.topController()->present(sheet, false);
    driver.settle();

    driver.run(*AppStep::parse("pick 1990-05-17"), out);
    EXPECT_EQ(picker->date(), *calendar.date(Foundation::DateComponents{1990, 5, 17, 9, 30}))
        << "the day changes, the time of day stays";
    EXPECT_EQ(changes, 1);
    EXPECT_NE(driver.report().find("UIDatePicker \"1990-05-17\""), std::string::npos)
        << driver.report();
    driver.run(*AppStep::parse("pick 2015-01-01"), out);
    EXPECT_EQ(picker->date(), *calendar.date(Foundation::DateComponents{2009, 6, 15, 12}))
        << "a day after the latest allowed is the latest";
    EXPECT_NE(errorOf([&] {
                  driver.run(*AppStep::parse("pick 1990-02-30"), out);
              }).find("1990-02-30 is no day of the calendar"),
              std::string::npos);
    // The step names the sheet that holds the picker, not the picker. The selector has to lead to
    // the picker itself, and the step does not go looking for one inside the named view.
    EXPECT_NE(errorOf([&] {
                  driver.run(*AppStep::parse("pick 1990-02-03 #sheet"), out);
              }).find("is no date picker"),
              std::string::npos);
}

TEST_F(AppDriverTest, APickOfADayAndTimeSetsAnInlineCalendarAndShowsItsMonth) {
    AppDriver driver(scriptOptions(freshSandbox()));
    std::ostringstream out;
    driver.run(*AppStep::parse("answer tracking allow"), out);
    const auto sheet = make<UIViewController>();
    const auto picker = Foundation::makeShared<UIDatePicker>(CGRect{24, 300, 342, 392});
    // No mode is set, and the pick of a day with a time works all the same; the change of mode
    // further down is what makes such a pick fail. The start in June lets the test see the shown
    // month move to March and then to February.
    picker->setPreferredDatePickerStyle(UIDatePicker::Style::inline_);
    const auto calendar = Foundation::Calendar::current();
    picker->setMinimumDate(calendar.date(Foundation::DateComponents{2005, 1, 1}));
    picker->setDate(*calendar.date(Foundation::DateComponents{2005, 6, 1, 9, 30}));
    int changes = 0;
    picker->addTarget(UIControlEvents::valueChanged, [&] { ++changes; });
    sheet->view()->addSubview(picker);
    driver.topController()->present(sheet, false);
    driver.settle();

    driver.run(*AppStep::parse("pick \"2005-03-04 18:05\""), out);
    EXPECT_EQ(picker->date(), *calendar.date(Foundation::DateComponents{2005, 3, 4, 18, 5}));
    EXPECT_EQ(picker->shownMonth(), (UIDatePicker::Month{2005, 3}));
    EXPECT_EQ(changes, 1);
    // A pick of the day alone keeps the time set by the pick before, 18:05, and not the 9:30 that
    // the picker began with. The shown month has to follow to February, or the picked day would
    // lie outside the calendar in view.
    driver.run(*AppStep::parse("pick 2005-02-10"), out);
    EXPECT_EQ(picker->date(), *calendar.date(Foundation::DateComponents{2005, 2, 10, 18, 5}));
    EXPECT_EQ(picker->shownMonth(), (UIDatePicker::Month{2005, 2}));
    EXPECT_NE(errorOf([&] {
                  driver.run(*AppStep::parse("pick \"2005-02-30 08:00\""), out);
              }).find("2005-02-30 is no day of the calendar"),
              std::string::npos);
    picker->setDatePickerMode(UIDatePicker::Mode::date);
    EXPECT_NE(errorOf([&] {
                  driver.run(*AppStep::parse("pick \"2005-02-11 08:00\""), out);
              }).find("shows no date and time of day"),
              std::string::npos);
}

TEST_F(AppDriverTest, APickOfADateAndTimeTurnsADateAndTimePickerWithinItsBounds) {
    AppDriver driver(scriptOptions(freshSandbox()));
    std::ostringstream out;
    driver.run(*AppStep::parse("answer tracking allow"), out);
    const auto sheet = make<UIViewController>();
    const auto picker = Foundation::makeShared<UIDatePicker>(CGRect{20, 300, 350, 215});
    picker->setDatePickerMode(UIDatePicker::Mode::dateAndTime);
    const auto calendar = Foundation::Calendar::current();
    // The name is kept for the comparison below: 31 December 2024, 08:30, lies before this limit,
    // and the picker must end at exactly this moment, midnight included, and not at 08:30 on the
    // first allowed day.
    const auto earliest = *calendar.date(Foundation::DateComponents{2025, 1, 1, 0, 0, 0});
    picker->setMinimumDate(earliest);
    picker->setMaximumDate(calendar.date(Foundation::DateComponents{2025, 6, 1, 9, 0, 0}));
    picker->setDate(*calendar.date(Foundation::DateComponents{2025, 3, 1, 9, 30, 0}));
    sheet->view()->addSubview(picker);
    driver.topController()->present(sheet, false);
    driver.settle();

    driver.run(*AppStep::parse("pick \"2025-02-03 08:45\""), out);
    EXPECT_EQ(picker->date(), *calendar.date(Foundation::DateComponents{2025, 2, 3, 8, 45, 0}));
    driver.run(*AppStep::parse("pick \"2024-12-31 08:30\""), out);
    EXPECT_EQ(picker->date(), earliest) << "a moment before the earliest allowed is the earliest";
    EXPECT_NE(errorOf([&] { driver.run(*AppStep::parse("pick \"2025-02-30 08:30\""), out); })
                  .find("2025-02-30 is no day of the calendar"),
              std::string::npos);
    // The day asked for was accepted a moment ago, so the mode alone is what the refusal is about:
    // a picker that shows only days cannot take the time, and the step says so where it could have
    // dropped the time silently.
    picker->setDatePickerMode(UIDatePicker::Mode::date);
    EXPECT_NE(errorOf([&] { driver.run(*AppStep::parse("pick \"2025-02-03 08:45\""), out); })
                  .find("shows no date and time of day"),
              std::string::npos);
}

TEST(AppScriptTest, APickOfAQuotedTextNamesAWheelRowAndMayNameWhereItIs) {
    struct Case {
        const char* line;
        const char* text;     // empty: the line is refused
        const char* selector; // the selector's text, empty for none
    };
    // A quoted text that does not read as a date or a time becomes a pickRow step, and the word
    // "in" has to stand before its selector. That is why the form with #race alone is refused
    // here, though a pick of a day takes its selector without "in".
    const Case cases[] = {
        {"pick \"50\"", "50", ""},
        {"pick \"American Indian or Alaska Native\" in #race", "American Indian or Alaska Native", "race"},
        {"pick \"120\" in \"Systolic\"", "120", "Systolic"},
        {"pick \"50", "", ""},
        {"pick \"50\" #race", "", ""},
        {"pick \"50\" in", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        if (!*c.text) {
            EXPECT_THROW((void)AppStep::parse(c.line, 3), AppScriptError);
            continue;
        }
        const auto step = AppStep::parse(c.line, 3);
        ASSERT_TRUE(step);
        EXPECT_EQ(step->kind, AppStep::Kind::pickRow);
        EXPECT_EQ(step->text, c.text);
        EXPECT_EQ(step->selector.has_value(), *c.selector != 0);
        if (step->selector) {
            EXPECT_EQ(step->selector->value, c.selector);
        }
    }
}

namespace {

// A wheel of the numbers 20…100 with a pan recogniser around it, as the questions have.
struct NumberWheel : UIPickerViewDataSource, UIPickerViewDelegate {
    // A single column whose row number is the value less 20: row 0 shows "20", row 25 shows "45"
    // and row 80, the last of the 81, shows "100". There is no row for "101", which the test uses
    // for its refusal. Changing the offset or the row count moves all the row numbers that the
    // test expects.
    int numberOfComponents(UIPickerView&) override { return 1; }
    int numberOfRowsInComponent(UIPickerView&, int) override { return 81; }
    std::optional<std::string> titleForRow(UIPickerView&, int row, int) override {
        return std::to_string(row + 20);
    }
    CGFloat rowHeightForComponent(UIPickerView&, int) override { return 48; }
};

// Agrees to every pair of recognisers, so the pan on the holder may run together with the wheel's
// own handling of the drag. Without this agreement one of the two could shut the other out, and
// the test could not count the pans while the wheel turns.
struct Simultaneous : UIGestureRecognizerDelegate {
    bool shouldRecognizeSimultaneously(UIGestureRecognizer&, UIGestureRecognizer&) override {
        return true;
    }
};

} // namespace

TEST_F(AppDriverTest, APickDragsTheWheelToItsRowSoTheViewsAroundItSeeThePans) {
    AppDriver driver(scriptOptions(freshSandbox()));
    std::ostringstream out;
    driver.run(*AppStep::parse("answer tracking allow"), out);
    const auto sheet = make<UIViewController>();
    const auto holder = Foundation::makeShared<UIView>(CGRect{20, 300, 350, 216});
    holder->setAccessibilityIdentifier("wheel");
    const auto wheel = Foundation::makeShared<UIPickerView>(CGRect{0, 0, 350, 216});
    const auto rows = Foundation::makeShared<NumberWheel>();
    wheel->setDataSource(rows);
    wheel->setDelegate(rows);
    // Starting at row 25 leaves 55 rows to "100". At no more than four rows a pan that is 55 / 4 =
    // 13.75, which is where the lower bound of 13 ended pans comes from; a wheel that was set in
    // one jump would end no pan at all.
    wheel->selectRow(25, 0); // 45
    holder->addSubview(wheel);
    const auto pan = Foundation::makeShared<UIPanGestureRecognizer>();
    const auto both = Foundation::makeShared<Simultaneous>();
    pan->setDelegate(both);
    // Keeps the wheel receiving the finger after the outer pan has recognised it; with the default
    // the touches would be cancelled in the views below and the wheel would stop turning. The row
    // source and the delegate stay in locals, so they live as long as the test uses the wheel.
    pan->setCancelsTouchesInView(false);
    int ended = 0;
    pan->addTarget([&ended](UIGestureRecognizer& r) {
        if (r.state() == UIGestureRecognizer::State::ended) ++ended;
    });
    holder->addGestureRecognizer(pan);
    sheet->view()->addSubview(holder);
    driver.topController()->present(sheet, true);
    // The step waits for the presentation to end before its finger lands.
    driver.run(*AppStep::parse("pick \"100\" in #wheel"), out);
    EXPECT_EQ(wheel->selectedRow(0), 80);
    EXPECT_GE(ended, 13) << "pans of at most four rows";
    // Without "in", the step has to find the wheel by looking for one on screen that has such a
    // row. It also goes the other way, from row 80 back to row 0, so both ends of the wheel are
    // reached.
    driver.run(*AppStep::parse("pick \"20\""), out);
    EXPECT_EQ(wheel->selectedRow(0), 0);
    EXPECT_NE(errorOf([&] { driver.run(*AppStep::parse("pick \"101\""), out); })
                  .find("no wheel on screen has a row \"101\""),
              std::string::npos);
}

TEST_F(AppDriverTest, NoTouchLandsWhileAPresentationRunsAndAStepWaitsItOut) {
    AppDriver driver(scriptOptions(freshSandbox()));
    std::ostringstream out;
    driver.run(*AppStep::parse("answer tracking allow"), out);
    const auto sheet = make<UIViewController>();
    const auto button = Foundation::makeShared<UIButton>(UIButton::ButtonType::system);
    button->setTitle("Again", UIControlState::normal);
    button->setFrame({20, 300, 200, 44});
    int taps = 0;
    button->addTarget(UIControlEvents::touchUpInside, [&taps] { ++taps; });
    sheet->view()->addSubview(button);
    driver.topController()->present(sheet, true);
    // Runs only the work that is due now, which starts the animated presentation without waiting
    // for its end. The ASSERT makes sure that the transition is really running; otherwise the tap
    // below would prove nothing.
    Foundation::RunLoop::main().runUntilIdle();
    ASSERT_TRUE(UIEventDispatcher::shared()->isBlockingTouches());
    // A finger during the presentation starts nothing.
    const auto window = button->window();
    ASSERT_TRUE(window);
    // UIInput sends the touch at once, while the driver's tap step further down first waits. The
    // point is the middle of the 200 by 44 button in window coordinates, so a count of 0 means
    // that the touch was blocked, not that it missed.
    UIInput::tap(window, button->convert(CGPoint{100, 22}, nullptr));
    EXPECT_EQ(taps, 0);
    EXPECT_NE(UIInput::unreachableReason(*button).value_or("").find("transition"), std::string::npos);
    // The driver's step waits the presentation out, then taps.
    driver.run(*AppStep::parse("tap \"Again\""), out);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(UIEventDispatcher::shared()->isBlockingTouches());
    sheet->dismiss(true);
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_TRUE(UIEventDispatcher::shared()->isBlockingTouches()) << "the dismissal too";
    driver.settle();
    EXPECT_FALSE(UIEventDispatcher::shared()->isBlockingTouches());
}

TEST(AppScriptTest, APickOfATimeNamesTheHourAndMinute) {
    struct Case {
        const char* line;
        const char* time; // empty: the line is refused
    };
    // The hour may have one digit but the minute needs two, so "7:05" passes and "13:3" does not.
    // The last valid time is 23:59: hour 24 and minute 60 are refused. The step keeps the text as
    // written, without adding a zero, and a time without a space may stand with or without quotes.
    const Case cases[] = {
        {"pick \"13:30\"", "13:30"}, {"pick 07:05", "07:05"}, {"pick \"7:05\"", "7:05"},
        {"pick \"24:00\"", ""},      {"pick \"12:60\"", ""}, {"pick 1330", ""},
        {"pick \"13:3\"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        if (!*c.time) {
            EXPECT_THROW((void)AppStep::parse(c.line, 3), AppScriptError);
            continue;
        }
        const auto step = AppStep::parse(c.line, 3);
        ASSERT_TRUE(step);
        EXPECT_EQ(step->kind, AppStep::Kind::pick);
        EXPECT_EQ(step->text, c.time);
    }
    EXPECT_EQ(timeOfDay("07:05"), (std::pair{7, 5}));
}

TEST_F(AppDriverTest, APickOfATimeTurnsATimePickerAndKeepsItsDay) {
    AppDriver driver(scriptOptions(freshSandbox()));
    std::ostringstream out;
    driver.run(*AppStep::parse("answer tracking allow"), out);
    const auto sheet = make<UIViewController>();
    const auto picker = Foundation::makeShared<UIDatePicker>(CGRect{20, 300, 350, 215});
    picker->setDatePickerMode(UIDatePicker::Mode::time);
    const auto calendar = Foundation::Calendar::current();
    picker->setDate(*calendar.date(Foundation::DateComponents{2005, 1, 1, 12, 0}));
    int changes = 0;
    picker->addTarget(UIControlEvents::valueChanged, [&] { ++changes; });
    sheet->view()->addSubview(picker);
    driver.topController()->present(sheet, false);
    driver.settle();

    // Only the time moves, from 12:00 to 13:30, and the day stays 1 January 2005, just as a pick
    // of a day leaves the time alone. The count of 1 shows that one pick reports one change, even
    // though both hour and minute differ.
    driver.run(*AppStep::parse("pick \"13:30\""), out);
    EXPECT_EQ(picker->date(), *calendar.date(Foundation::DateComponents{2005, 1, 1, 13, 30}));
    EXPECT_EQ(changes, 1) << "as a person's turn, it reports the change";
    picker->setDatePickerMode(UIDatePicker::Mode::date);
    EXPECT_NE(errorOf([&] { driver.run(*AppStep::parse("pick \"08:00\""), out); })
                  .find("shows no time of day"),
              std::string::npos);
}

// A long page of our own with a bar at its foot: a panel 2,000 points down and a button far to
// the right on a sideways strip 3,000 points down are scrolled to by dragging, then tapped.
// A screen filled by a 390 × 844 page of `height` points of content, its insets never adjusted.
std::pair<std::shared_ptr<UIViewController>, std::shared_ptr<UIScrollView>>
pagedScreen(CGFloat height) {
    // With no insets the page rests at offset 0 and can scroll to its height less 844: 1,156
    // points for a height of 2,000 and 3,156 for 4,000. Numbers in the tests can thus be read
    // straight as content positions. Both objects are returned, so a test can add to the page and
    // put bars on the screen outside it.
    auto screen = make<UIViewController>();
    auto page = Foundation::makeShared<UIScrollView>(CGRect{0, 0, 390, 844});
    page->setContentSize({390, height});
    page->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
    screen->view()->addSubview(page);
    return {std::move(screen), std::move(page)};
}

// A drag keeps its finger down: the page stays pulled through a print and a wait, a second drag
// pulls it further, and the next other step lifts the finger first, so the page springs back
// before the tap lands.
TEST_F(AppDriverTest, ADragHoldsThePageUntilTheNextOtherStep) {
    AppDriver driver(scriptOptions(freshSandbox()));
    driver.answer(AppStep::Prompt::tracking, true);
    const auto [screen, page] = pagedScreen(2000);
    const auto button = Foundation::makeShared<UIButton>(CGRect{20, 100, 200, 44});
    button->setTitle("Top", UIControlState::normal);
    page->addSubview(button);
    UIWindow::keyWindow()->setRootViewController(screen);
    driver.settle();
    int taps = 0;
    button->addTarget(UIControlEvents::touchUpInside, [&] { ++taps; });

    std::ostringstream out;
    // The offsets follow the finger: up 200 gives 200, then down 100 gives 100. At an offset of
    // 200 the button at content y 100 stands at 100 - 200 = -100 on screen, which is the frame
    // looked for in the print.
    driver.run(*AppStep::parse("drag up 200"), out);
    const CGFloat pulled = page->contentOffset().y;
    EXPECT_NEAR(pulled, 200, 1) << "the content follows the finger";
    EXPECT_TRUE(page->isDragging());
    driver.run(*AppStep::parse("print"), out);
    driver.run(*AppStep::parse("wait 1"), out);
    EXPECT_EQ(page->contentOffset().y, pulled) << "held through a print and a wait";
    driver.run(*AppStep::parse("drag down 100"), out);
    EXPECT_NEAR(page->contentOffset().y, pulled - 100, 1) << "the same finger moves on";
    EXPECT_NE(out.str().find("UIButton \"Top\" (20, -100, 200, 44)"), std::string::npos)
        << out.str();

    // From an offset of 100 the finger goes 300 points down, so it passes the top of the content
    // and the offset turns negative. This leaves something to spring back, and the tap below can
    // land only if the finger is lifted and the page is at rest first.
    driver.run(*AppStep::parse("drag down 300"), out);
    EXPECT_LT(page->contentOffset().y, 0) << "pulled past the top";
    driver.run(*AppStep::parse("tap \"Top\""), out);
    EXPECT_FALSE(page->isDragging());
    EXPECT_EQ(page->contentOffset().y, 0) << "lifted and sprung back before the tap";
    EXPECT_EQ(taps, 1);
}

TEST_F(AppDriverTest, AScrollToDragsThePageUntilTheViewShowsClearOfTheBars) {
    AppDriver driver(scriptOptions(freshSandbox()));
    driver.answer(AppStep::Prompt::tracking, true);
    const auto [screen, page] = pagedScreen(4000);
    // The panel spans 2,000 to 2,300 in the content, far below the first 844 points, so it takes
    // several drags or a long one to bring it up. Its button gives the drags something to land on,
    // which is how the test can check that dragging taps nothing.
    const auto panel = Foundation::makeShared<UIView>(CGRect{16, 2000, 358, 300});
    panel->setAccessibilityIdentifier("panel");
    page->addSubview(panel);
    const auto deep = Foundation::makeShared<UIButton>(CGRect{20, 240, 200, 44});
    deep->setTitle("Deep", UIControlState::normal);
    panel->addSubview(deep);
    const auto strip = Foundation::makeShared<UIScrollView>(CGRect{0, 3000, 390, 120});
    // The strip shows 390 of its 1,600 points and can move by up to 1,210. The button at 1,300 to
    // 1,420 is whole on screen only from an offset of 1,030 on, so it has to be brought up by the
    // page and then sideways by the strip; the check for more than 900 shows the second part.
    strip->setContentSize({1600, 120});
    page->addSubview(strip);
    const auto far = Foundation::makeShared<UIButton>(CGRect{1300, 30, 120, 60});
    far->setTitle("Far", UIControlState::normal);
    strip->addSubview(far);
    // Added to the screen and not to the page, the bar stays at y 760 while the content moves
    // under it. A view that ended up behind it would be inside the window and still out of reach,
    // so a scroll has to stop with the target above 760.
    const auto bar = Foundation::makeShared<UIToolbar>(CGRect{0, 760, 390, 84});
    screen->view()->addSubview(bar);
    UIWindow::keyWindow()->setRootViewController(screen);
    driver.settle();
    int deepTaps = 0;
    int farTaps = 0;
    deep->addTarget(UIControlEvents::touchUpInside, [&] { ++deepTaps; });
    far->addTarget(UIControlEvents::touchUpInside, [&] { ++farTaps; });

    std::ostringstream out;
    driver.run(*AppStep::parse("scroll to #panel"), out);
    const auto shown = panel->convert(panel->bounds(), nullptr);
    EXPECT_GE(shown.minY(), 0) << "the whole panel shows";
    EXPECT_LE(shown.maxY(), 760) << "clear of the bar";
    EXPECT_FALSE(page->isDragging() || page->isDecelerating());
    EXPECT_EQ(deepTaps, 0) << "dragging taps nothing";
    driver.run(*AppStep::parse("tap \"Deep\""), out);
    EXPECT_EQ(deepTaps, 1);

    driver.run(*AppStep::parse("scroll to \"Far\""), out);
    const auto farFrame = far->convert(far->bounds(), nullptr);
    EXPECT_GE(farFrame.minX(), 0);
    EXPECT_LE(farFrame.maxX(), 390);
    EXPECT_GT(strip->contentOffset().x, 900) << "the strip was dragged sideways";
    driver.run(*AppStep::parse("tap \"Far\""), out);
    EXPECT_EQ(farTaps, 1);

    struct Case {
        const char* name;
        const char* step;
        const char* why;
    };
    const auto lost = Foundation::makeShared<UILabel>(CGRect{16, 5000, 200, 20});
    lost->setText("Past the end");
    page->addSubview(lost);
    const auto below = Foundation::makeShared<UILabel>(CGRect{16, 900, 200, 20});
    below->setText("Below the screen");
    screen->view()->addSubview(below);
    // Over the button on screen, and then over the whole page, where a finger would drag it.
    const auto cover = Foundation::makeShared<UIView>(farFrame);
    cover->setAccessibilityIdentifier("cover");
    // The rows depend on their order, as the loop changes the cover between them. It first lies on
    // the Far button, then grows over the page, and is removed for the rest. By the second row the
    // Deep button, ending at content y 2,284, has left the top of the screen, since showing Far
    // above the bar takes an offset of 3,090 - 760 = 2,330; so the page must be dragged, and it is
    // covered.
    const Case cases[] = {
        {"under another view", "scroll to \"Far\"", "it is covered by UIView #cover"},
        {"the page under another view", "scroll to \"Deep\"",
         "UIScrollView (0, 0, 390, 844) is covered by UIView #cover"},
        {"beyond the content", "scroll to \"Past the end\"",
         "no scroll view that holds it can bring it on screen"},
        {"in no scroll view", "scroll to \"Below the screen\"", "no scroll view holds it"},
        // Last: a view that is not there is sought by paging the page to its end.
        {"absent", "scroll to #nothing", "no view matches #nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        if (name == "under another view") screen->view()->addSubview(cover);
        if (name == "the page under another view") cover->setFrame({0, 0, 390, 760});
        if (name == "beyond the content") cover->removeFromSuperview();
        const auto error = errorOf([&] { driver.run(*AppStep::parse(c.step), out); });
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
    // Hiding the button last leaves the earlier rows unaffected. The refusal has to name the
    // hidden state and not report that no view matches, so a hidden view is still found by its
    // text.
    deep->setHidden(true);
    EXPECT_NE(errorOf([&] { driver.scrollTo({AppSelector::Kind::text, "Deep"}); }).find("it is hidden"),
              std::string::npos);
}


// Rows of 80 points whose title lies on a picture that takes no touches, as a feed's cards do.
class PictureRows : public UITableViewDataSource, public UITableViewDelegate {
public:
    // The row numbers in the order of their selection. A row that is tapped twice, or one that a
    // drag selects by mistake, shows up as an extra entry, which a mere flag would hide.
    std::vector<int> selected;
    // Rows 0 to 59, so "Row 60" is a title that no cell will carry. At 80 points each the content
    // is 4,800 points high, of which a table of 844 points shows about eleven rows at a time.
    int numberOfRowsInSection(UITableView&, int) override { return 60; }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table,
                                                  const IndexPath& at) override {
        // A dequeued cell may be one that showed another row and still has that row's picture. The
        // old views are removed before the new one is added; otherwise titles would lie on top of
        // each other, and a search by text could find a row that is no longer there. The loop runs
        // over a copy of the list, because removing a view changes the original.
        auto cell = table.dequeueReusableCell("PictureCell", at);
        auto& content = cell->contentView();
        for (const auto& old : std::vector(content->subviews()))
            old->removeFromSuperview();
        // An image view takes no touches by default in UIKit, and nothing is set here to change
        // it, so a finger on the title falls through to the cell. That is the arrangement under
        // test: the tap must still end in didSelectRowAt.
        const auto picture = Foundation::makeShared<UIImageView>(CGRect{10, 5, 370, 70});
        const auto title = Foundation::makeShared<UILabel>(CGRect{10, 20, 300, 30});
        title->setText("Row " + std::to_string(at.row()));
        picture->addSubview(title);
        content->addSubview(picture);
        return std::static_pointer_cast<UITableViewCell>(cell);
    }
    std::optional<CGFloat> heightForRowAt(UITableView&, const IndexPath&) override { return 80; }
    void didSelectRowAt(UITableView&, const IndexPath& at) override {
        selected.push_back(at.row());
    }
};

// A row further down a list is not made until it comes on screen: a scroll to its text pages the
// list down until it is, and a tap on its text, through the picture that takes no touches,
// selects the row. A text the list never makes is sought to the list's end. The same picture
// outside a list still keeps a finger from its text.
TEST_F(AppDriverTest, AScrollToPagesAListDownToARowNotYetMadeAndATapOnItsTextSelectsIt) {
    AppDriver driver(scriptOptions(freshSandbox()));
    driver.answer(AppStep::Prompt::tracking, true);
    auto screen = make<UIViewController>();
    const auto rows = Foundation::makeShared<PictureRows>();
    const auto table = Foundation::makeShared<UITableView>(CGRect{0, 0, 390, 844});
    table->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
    table->registerClass<UITableViewCell>("PictureCell");
    table->setDataSource(rows);
    table->setDelegate(rows);
    screen->view()->addSubview(table);
    UIWindow::keyWindow()->setRootViewController(screen);
    driver.settle();
    // Guards the test's premise: row 40 begins at 40 × 80 = 3,200 points, far below the first
    // screen. If the table made all its rows at once, the scroll below could find the label
    // directly and the paging would go untested.
    ASSERT_EQ(UIInput::find<UILabel>(UIWindow::keyWindow(), UIInput::withText("Row 40")), nullptr)
        << "row 40 is not made before the list scrolls";

    std::ostringstream out;
    driver.run(*AppStep::parse("scroll to \"Row 40\""), out);
    const auto row = UIInput::find<UILabel>(UIWindow::keyWindow(), UIInput::withText("Row 40"));
    ASSERT_NE(row, nullptr);
    const auto shown = row->convert(row->bounds(), nullptr);
    EXPECT_GE(shown.minY(), 0);
    EXPECT_LE(shown.maxY(), 844);
    EXPECT_TRUE(rows->selected.empty()) << "paging selects nothing";
    driver.run(*AppStep::parse("tap \"Row 40\""), out);
    EXPECT_EQ(rows->selected, std::vector<int>{40});

    // The list has to be paged to its end before the absence is certain, so the error is the same
    // as for a view that does not exist anywhere. The offset checked next, the largest the table
    // allows, shows that the search did not give up early.
    EXPECT_EQ(errorOf([&] { driver.run(*AppStep::parse("scroll to \"Row 60\""), out); }),
              "no view matches \"Row 60\"");
    EXPECT_NEAR(table->contentOffset().y, table->maximumContentOffset().y, 0.5)
        << "sought to the end";

    // Placed on the screen over the table, not in a cell, so no list row stands behind the caption
    // as its owner. The caption's window frame in the message is the sum of both origins: 20 + 10
    // and 300 + 20 give (30, 320).
    const auto picture = Foundation::makeShared<UIImageView>(CGRect{20, 300, 300, 80});
    const auto caption = Foundation::makeShared<UILabel>(CGRect{10, 20, 200, 30});
    caption->setText("Caption");
    picture->addSubview(caption);
    screen->view()->addSubview(picture);
    const auto refused = errorOf([&] { driver.run(*AppStep::parse("tap \"Caption\""), out); });
    EXPECT_NE(
        refused.find(
            "UILabel \"Caption\" (30, 320, 200, 30): UIImageView above it does not take touches"),
        std::string::npos)
        << refused;
    // The table does lie under the picture at this point, so a finger sent regardless would have
    // selected one of its rows. The unchanged list shows that the step was refused before any
    // touch was sent.
    EXPECT_EQ(rows->selected, std::vector<int>{40}) << "the row under the picture is not tapped";
}

} // namespace app_driver_test
