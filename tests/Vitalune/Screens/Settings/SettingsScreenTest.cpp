// The settings screen and its profile editor on a key window: the mail bodies, the mail's three
// ways out (composer, simulator, no account), the sent-mail events, links that are no web pages,
// saving an edited profile, account deletion against a local REST server, the editor's rows
// (first openings, stored weights that find no row, expansion) and every text the screens show.

#include "../StressTest/StressTestWindowTest.hpp"
#include "Foundation/Shared.hpp"
#include "Support/FakeRESTServer.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Reusable/ImageLabelView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/ChildViewControllers/Profile/ChildViews/Pickers/Reusable/SettingsView+ProfileView+BaseRowPicker.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/ChildViewControllers/Profile/ChildViews/SwitcherMetrics/SettingsView+ProfileView+MetricsView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/ChildViews/Section/SettingsView+SectionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/SettingsViewController.hpp"
#include "Vitalune/Services/Network/NetworkService.hpp"
#include "Vitalune/Services/Network/ServerSettings.hpp"
#include "Vitalune/Services/Storage/UserStorageObject.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Backend/Analytics.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "Foundation/UserDefaults.hpp"
#include "MessageUI/MFMailComposeViewController.hpp"
#include "SafariServices/SFSafariViewController.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UISwitch.hpp"
#include "WebKit/WKWebView.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace settings_screen_test {

using Item = SettingsView::ItemType;
using ProfileView = SettingsView::ProfileView;

// The services are wired by hand from storage outwards: user service, network service on the local
// server, view model, controller, navigation. A test that needs other settings or another device
// drops controller and navigation and calls start() again.
class SettingsScreenTest : public StressTestWindowTest {
protected:
    void SetUp() override {
        // The base comes first because start() puts its screen into the window that the base
        // provides.
        StressTestWindowTest::SetUp();
        // The browser's pages answer from here; no request leaves the machine.
        WKWebView::Outcomes::shared()->set("https://", {WKWebView::Outcome::Kind::finish,
                                                        "<title>A page</title>"});
        start();
    }
    void TearDown() override {
        // Released from the outside in, and before the base takes its window down: the navigation
        // controller holds the settings controller, which was given the model.
        navigation.reset();
        controller.reset();
        model.reset();
        StressTestWindowTest::TearDown();
    }
    // A new screen (and services) on the current process.
    void start(MediaSourceSettings settings = {}) {
        // A second start() replaces the services and the screen but not the server, so accounts
        // added to it and requests it has received carry over.
        users = Foundation::makeShared<UserService>();
        users->loadOrCreateUser();
        // This pair is what the mail bodies quote. It is separate from the userId and token that
        // signIn() stores, so a mail can name "user-7" while nobody is signed in.
        users->authentication = {"user-7", "device-9"};
        network = Foundation::makeShared<NetworkService>(
            users, ServerSettings::make(server.baseURL(), "com.vitalune.test", {}, 2));
        // A test that passes its own settings fills in just the fields it is about. The parameter
        // is a copy, so the caller's object stays as it was.
        if (settings.supportEmail.empty()) settings.supportEmail = "help@vitalune.test";
        model =
            Foundation::makeShared<SettingsViewModel>(users, nullptr, nullptr, settings, network);
        controller = make<SettingsViewController>();
        controller->setViewModel(model);
        controller->bind();
        navigation = make<UINavigationController>(controller);
        window->setRootViewController(navigation);
        advance(1);
    }
    // Edits a copy of the stored user, so the fields not named here survive. The age of 41 is the
    // body data that the sign-out tests expect to find afterwards. A failed ASSERT in here ends
    // this helper, not the calling test.
    void signIn(const std::string& id = "U1", const std::string& token = "T1") {
        auto user = VitaluneUser(*users->storedUserObject());
        user.userId = id;
        user.email = "ann@example.com";
        user.token = token;
        user.age = 41;
        ASSERT_TRUE(users->save(user));
    }
    // Reads storage anew on each call, so it shows what was really saved and not what a page
    // displays. It needs a stored user, which loadOrCreateUser() in start() provides.
    [[nodiscard]] VitaluneUser stored() const { return VitaluneUser(*users->storedUserObject()); }
    // Signed in as "U1", the page shown so, and its e-mail row tapped: the account sheet.
    std::shared_ptr<UIAlertController> openAccountSheet() {
        signIn();
        // signIn() writes to storage alone; the page has to be configured by hand to show the
        // signed-in state. The result is null when the top controller is no alert, so callers
        // assert it first.
        controller->rootView()->configure(stored());
        controller->handleTap(Item::email);
        advance(1);
        return std::dynamic_pointer_cast<UIAlertController>(top());
    }
    // Follows the chain of presented controllers up from the navigation controller. With nothing
    // presented the result is the navigation controller itself, which is why tests compare with it
    // to prove that a sheet or composer is gone. Pushed controllers do not show up here.
    [[nodiscard]] std::shared_ptr<UIViewController> top() const {
        auto shown = std::static_pointer_cast<UIViewController>(navigation);
        while (shown->presentedViewController()) shown = shown->presentedViewController();
        return shown;
    }
    // Counts over the whole log. The name must be followed by a space or end the line, so that one
    // name does not match a longer one: "deactivate_account" does not count a
    // "deactivate_account_final" line.
    static int events(const std::string& name) {
        int count = 0;
        for (const auto& line : Foundation::Console::shared().lines())
            count += line.find("[TRACK EVENT]: " + name + " ") != std::string::npos ||
                     line == "[TRACK EVENT]: " + name;
        return count;
    }
    // Compares the whole line, unlike events(), which also accepts text after the name.
    static int lines(const std::string& text) {
        int count = 0;
        for (const auto& line : Foundation::Console::shared().lines()) count += line == text;
        return count;
    }

    // Declared first and so destroyed last, after the services that were given its base URL.
    FakeRESTServer server;
    std::shared_ptr<UserService> users;
    std::shared_ptr<NetworkService> network;
    std::shared_ptr<SettingsViewModel> model;
    std::shared_ptr<SettingsViewController> controller;
    std::shared_ptr<UINavigationController> navigation;
};

TEST_F(SettingsScreenTest, TheMailBodiesCarryTheDeviceAndTheIdentity) {
    struct Case {
        Item row;
        const char* body;
    };
    const Case cases[] = {
        {Item::support, "\n\n---\nDevice: iPhone13Pro\nOS: 17.0\nApp Version: 0.1.0\n"
                        "User ID: user-7\nDevice ID: device-9"},
        {Item::requestFeature, "\n\n---\n#feature-request\nDevice: iPhone13Pro\nOS: 17.0\n"
                               "App Version: 0.1.0\nUser ID: user-7\nDevice ID: device-9"},
    };
    for (const auto& c : cases) {
        // The body depends on the current item, so setting the field is enough and no composer has
        // to open. The feature request differs from the support mail by its tag line under the
        // separator.
        controller->currentItemType = c.row;
        EXPECT_EQ(controller->mailBody(), c.body);
    }
}

TEST_F(SettingsScreenTest, TwoSupportTapsAndOneSentMailGiveTwoActionsAndOneSentEvent) {
    controller->handleTap(Item::support);
    advance(1);
    auto composer = std::dynamic_pointer_cast<MFMailComposeViewController>(top());
    ASSERT_TRUE(composer);
    EXPECT_EQ(composer->toRecipients(), std::vector<std::string>{"help@vitalune.test"});
    EXPECT_EQ(composer->subject(), "Vitalune Support");
    EXPECT_FALSE(composer->isHTML());
    EXPECT_TRUE(composer->finish(MFMailComposeResult::cancelled));
    advance(1);
    EXPECT_EQ(top(), navigation) << "the composer is dismissed";

    controller->handleTap(Item::support);
    advance(1);
    composer = std::dynamic_pointer_cast<MFMailComposeViewController>(top());
    ASSERT_TRUE(composer);
    // Goes through the button and not through finish(), so the composer also writes the mail to
    // the file that is read below.
    composer->sendButton->sendActions(UIControlEvents::touchUpInside);
    advance(1);
    EXPECT_EQ(top(), navigation);
    ASSERT_TRUE(composer->sentFile());
    std::ifstream file(*composer->sentFile());
    // Stream buffer iterators skip no whitespace, so the blank lines between headers and body take
    // part in the comparison.
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    EXPECT_EQ(text, "To: help@vitalune.test\nSubject: Vitalune Support\nContent-Type: text/plain\n\n" +
                        controller->mailBody());
    // Two taps so far, one cancelled and one sent: the action counts per tap, the sent event per
    // mail that went out. The counts cover the whole log, so these checks stand before the further
    // taps below.
    EXPECT_EQ(events("Settings_action"), 2);
    EXPECT_EQ(events("Settings_support_email_sent"), 1);
    EXPECT_EQ(events("Settings_request_email_sent"), 0);

    // Saved and failed mails send nothing.
    for (const auto result : {MFMailComposeResult::saved, MFMailComposeResult::failed}) {
        controller->handleTap(Item::requestFeature);
        advance(1);
        composer = std::dynamic_pointer_cast<MFMailComposeViewController>(top());
        ASSERT_TRUE(composer);
        composer->finish(result);
        advance(1);
    }
    EXPECT_EQ(events("Settings_request_email_sent"), 0);
    EXPECT_EQ(top(), navigation);
}

TEST_F(SettingsScreenTest, WithoutMailASimulatorOnlyLogsAndAPhoneShowsTheMailAlert) {
    auto simulator = UIDeviceProfile::iPhone13Pro();
    // This machine identifier makes the app take itself for a simulator. The phone further down
    // also cannot send mail and differs in nothing but the identifier, so the two outcomes hang on
    // that alone.
    simulator.machineIdentifier = "x86_64";
    simulator.canSendMail = false;
    // The old screen is let go before the relaunch, since it belongs to the process that ends
    // there; start() then builds a new one on the new device.
    controller.reset();
    navigation.reset();
    relaunchOn(simulator);
    start();
    controller->handleTap(Item::support);
    advance(1);
    EXPECT_EQ(top(), navigation) << "nothing is shown on a simulator";
    EXPECT_EQ(lines("Simulator. Mail error"), 1);

    auto phone = UIDeviceProfile::iPhone13Pro();
    phone.canSendMail = false;
    controller.reset();
    navigation.reset();
    relaunchOn(phone);
    start();
    controller->handleTap(Item::requestFeature);
    advance(1);
    const auto alert = std::dynamic_pointer_cast<UIAlertController>(top());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "Mail Settings");
    EXPECT_EQ(alert->message(), "Please add at least one email address.");
    ASSERT_EQ(alert->actions().size(), 1u);
    EXPECT_EQ(alert->actions()[0]->title(), "Ok");
    // Zero although the first half logged this line once: the relaunch begins with an empty log.
    EXPECT_EQ(lines("Simulator. Mail error"), 0);
}

TEST_F(SettingsScreenTest, OnlyWebAddressesOpenFromTheLinkRowsAndTheOthersSayWhyNot) {
    MediaSourceSettings settings;
    // An address with a scheme, but not one a web page can be shown for. The about-us address is
    // left unset, which gives the second refused case, and the terms address is the one that must
    // open.
    settings._privacyURL = "mailto:privacy@vitalune.test";
    settings._termsURL = "https://vitalune.test/terms";
    controller.reset();
    navigation.reset();
    start(settings);
    struct Case {
        const char* name;
        Item row;
        const char* title;
    };
    const Case refused[] = {{"a mail address", Item::privacy, "Privacy Policy"},
                            {"no web-site address", Item::aboutUs, "About us"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        controller->handleTap(c.row);
        advance(1);
        const auto alert = std::dynamic_pointer_cast<UIAlertController>(top());
        ASSERT_TRUE(alert) << "no browser, but an alert that says why";
        EXPECT_EQ(alert->title(), c.title);
        EXPECT_EQ(alert->message(), localized("settings_link_unavailable"));
        ASSERT_EQ(alert->actions().size(), 1u);
        EXPECT_EQ(alert->actions()[0]->title(), "OK");
        // Without this the next round's top() would still find this alert, and its checks would
        // read the wrong one.
        alert->dismiss(true);
        advance(1);
        EXPECT_EQ(top(), navigation);
        EXPECT_TRUE(Foundation::Console::shared().contains("Settings: \"" + std::string(c.title) +
                                                          "\" has no web address to open"));
    }
    // A refused link still counts as a tap on its row.
    EXPECT_EQ(events("Settings_action"), 2);
    controller->handleTap(Item::terms);
    advance(1);
    const auto browser = std::dynamic_pointer_cast<SFSafariViewController>(top());
    ASSERT_TRUE(browser);
}

// The saved event depends on a difference between the profile passed in and the stored one. When
// the unit system is among the differences, its own event goes out before the saved event.
TEST_F(SettingsScreenTest, SavingComparesTheSixFieldsAndSendsTheUnitsEventFirst) {
    struct Case {
        const char* name;
        std::function<void(VitaluneUser&)> edit;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {"nothing changed", [](VitaluneUser&) {}, {}},
        {"the weight only", [](VitaluneUser& u) { u.weight = "151"; },
         {"Settings_profile_account_details_saved"}},
        {"the units and the age",
         [](VitaluneUser& u) {
             u.unitSystem = UnitSystem::metric;
             u.age = 42;
         },
         {"Settings_profile_units_changed", "Settings_profile_account_details_saved"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case first stores the same baseline of 150, imperial and 41, because the case
        // before it has changed storage. The edit then touches the local copy alone, so
        // saveProfile() finds the old values in storage. In the third case it meets imperial and
        // 41 there against metric and 42, which gives both events.
        auto user = stored();
        user.weight = "150";
        user.unitSystem = UnitSystem::imperial;
        user.age = 41;
        ASSERT_TRUE(users->save(user));
        // Remembers where the log ends, so that the events of earlier cases are not read again.
        const auto before = Foundation::Console::shared().lines().size();
        c.edit(user);
        model->saveProfile(user);
        std::vector<std::string> sent;
        const auto& all = Foundation::Console::shared().lines();
        for (auto i = before; i < all.size(); ++i) {
            if (all[i].rfind("[TRACK EVENT]: Settings_profile", 0) != 0) continue;
            // The prefix "[TRACK EVENT]: " is 15 characters long. The name then runs to the next
            // space, or to the end of the line if there is none.
            const auto name = all[i].substr(15);
            sent.push_back(name.substr(0, name.find(' ')));
        }
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(stored().weight, user.weight);
        EXPECT_EQ(stored().age, user.age);
    }
}

TEST_F(SettingsScreenTest, ConfirmedDeactivationDeletesTheAccountAndSignsOut) {
    // The id and token must equal the defaults of signIn(), since the server checks the request
    // against this account.
    server.addAccount("U1", "ann@example.com", "secret", "T1");
    auto sheet = openAccountSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->title(), "Account");
    ASSERT_TRUE(sheet->tapAction("Deactivate account"));
    advance(1);
    sheet = std::dynamic_pointer_cast<UIAlertController>(top());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->title(), "Deactivate your account?");
    ASSERT_EQ(sheet->actions().size(), 3u);
    EXPECT_EQ(sheet->actions()[1]->style(), UIAlertActionStyle::destructive);
    // Tapped by position: the destructive action is the middle one of three, and its style is
    // checked just above.
    ASSERT_TRUE(sheet->tapAction(sheet->actions()[1]));
    // The request travels to the local server and back, so the test waits for its effect and not
    // for a fixed time. The stored id disappears once the answer has led to the sign-out; after
    // the limit of 10 the checks below would fail.
    Foundation::RunLoop::main().runUntil([&] { return !stored().userId; }, 10);
    const auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "DELETE");
    EXPECT_EQ(received[0].target, "/api/v1/users/U1");
    EXPECT_EQ(received[0].header("Authorization"), "Bearer T1");
    EXPECT_TRUE(server.isDeactivated("U1"));
    EXPECT_FALSE(stored().userId);
    EXPECT_FALSE(stored().token);
    EXPECT_EQ(stored().age, 41) << "the body data stays";
    // Nobody calls configure() after the deletion, so this shows that the page follows the
    // sign-out by itself.
    EXPECT_FALSE(controller->rootView()->signInView->isHidden());
    EXPECT_TRUE(controller->rootView()->emailView->isHidden());
    EXPECT_EQ(events("deactivate_account"), 1);
    EXPECT_EQ(events("deactivate_account_final"), 1);
}

TEST_F(SettingsScreenTest, ARefusedDeletionOrNoUserIdChangesNothing) {
    server.addAccount("U1", "ann@example.com", "secret", "T1");
    // The server knows this user by the token "T1", so the stored one makes it refuse the request.
    // The refusal must reach the subscriber as an error and leave both the server's account and
    // the local sign-in as they were.
    signIn("U1", "wrong-token");
    controller->rootView()->configure(stored());
    bool failed = false;
    auto refused = model->deleteAccount().subscribe([](const bool&) {},
                                                    [&](std::exception_ptr) { failed = true; });
    Foundation::RunLoop::main().runUntil([&] { return failed; }, 10);
    EXPECT_TRUE(failed);
    EXPECT_EQ(stored().userId, "U1");
    EXPECT_FALSE(server.isDeactivated("U1"));
    EXPECT_FALSE(controller->rootView()->emailView->isHidden()) << "still signed in";

    auto user = stored();
    // Signing out removes the stored user id, which deleteAccount() needs for its request path.
    users->signOut();
    // Compared with a count taken here and not with zero, because the first half has already
    // called the server.
    const auto before = server.received().size();
    bool noId = false;
    auto none = model->deleteAccount().subscribe([](const bool&) {},
                                                 [&](std::exception_ptr) { noId = true; });
    // No answer has to come over the network here, so a short wait does instead of a run loop with
    // a condition.
    advance(1);
    EXPECT_TRUE(noId);
    EXPECT_EQ(server.received().size(), before) << "no request without a user id";
}

TEST_F(SettingsScreenTest, OnATabletBothAccountSheetsPointAtTheEmailRow) {
    auto sheet = openAccountSheet();
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->popoverPresentationController()) << "a phone shows a plain sheet";
    // Closes the sheet, so that the old screen presents nothing when it is dropped for the tablet.
    sheet->tapAction("Cancel");
    advance(1);

    controller.reset();
    navigation.reset();
    relaunchOn(UIDeviceProfile::iPad9());
    start();
    sheet = openAccountSheet();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->popoverPresentationController());
    // UIKit raises an exception when an action sheet is shown on an iPad without an anchor, so the
    // popover needs both a source view and a rectangle in that view's own coordinates.
    EXPECT_EQ(sheet->popoverPresentationController()->sourceView(), controller->rootView()->emailView);
    EXPECT_EQ(sheet->popoverPresentationController()->sourceRect(),
              controller->rootView()->emailView->bounds());
    // The confirmation is a second sheet of its own and needs the same anchor again.
    ASSERT_TRUE(sheet->tapAction("Deactivate account"));
    advance(1);
    sheet = std::dynamic_pointer_cast<UIAlertController>(top());
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->popoverPresentationController());
    EXPECT_EQ(sheet->popoverPresentationController()->sourceView(), controller->rootView()->emailView);
    const auto alert =
        Foundation::makeShared<UIAlertController>("a", "b", UIAlertControllerStyle::alert);
    EXPECT_FALSE(alert->popoverPresentationController()) << "an alert is never a popover";
}

TEST_F(SettingsScreenTest, LogOutKeepsTheBodyDataAndShowsTheBanner) {
    const auto sheet = openAccountSheet();
    // Checked while still signed in; otherwise the banner check after the log-out would also pass
    // on a page that had shown it all along.
    EXPECT_TRUE(controller->rootView()->signInView->isHidden());
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->tapAction("Log out"));
    advance(1);
    EXPECT_FALSE(stored().userId);
    EXPECT_FALSE(stored().email);
    EXPECT_EQ(stored().age, 41);
    EXPECT_FALSE(controller->rootView()->signInView->isHidden());
    EXPECT_TRUE(server.received().empty()) << "no server call";
}

TEST_F(SettingsScreenTest, TheAccountSectionListsTheHealthRowOnlyWhereHealthDataIsAvailable) {
    const auto rows = items(SettingsView::SectionType::account);
    EXPECT_EQ(rows.front(), Item::profile);
    EXPECT_EQ(rows.back(), Item::haptic);
    EXPECT_TRUE(rows.size() == 3 || rows.size() == 4);
    // Holds on either kind of device: a fourth row must be the health row, and three rows must be
    // without it.
    EXPECT_EQ(rows.size() == 4, std::find(rows.begin(), rows.end(), Item::healthkit) != rows.end());
    EXPECT_EQ(title(SettingsView::SectionType::application), "APPLICATION");
}

TEST_F(SettingsScreenTest, EveryTextIsLocalisedAndEveryImageLoads) {
    for (const auto* key :
         {"settings_title", "registration_settings_title", "settings_account", "settings_application",
          "common_words_profile", "settings_sync_health", "settings_reminder", "settings_haptic",
          "settings_about_us", "settings_faq", "settings_request_feature", "settings_support",
          "common_words_privacy_policy", "common_words_terms", "registration_account_setting",
          "registration_deactivate", "registration_log_out", "registration_deactivate_acc",
          "registration_deactivate_description", "common_words_cancel", "profile_tell_about_youself",
          "profile_identify_as", "profile_age_is", "profile_race_is", "profile_weight_is",
          "profile_height_is", "profile_lb_and_inch", "profile_kg_and_cm", "profile_kg", "profile_lb",
          "profile_m", "profile_cm", "profile_ft", "profile_inch"}) {
        SCOPED_TRACE(key);
        const auto text = localized(key);
        EXPECT_FALSE(text.empty());
        // A lookup without a match hands back the key itself, so a text equal to its key means a
        // missing translation.
        EXPECT_NE(text, key);
    }
    for (const auto* name :
         {"Consent/ico_vitalune", "Dashboard/TotalMeasurements/ico_new_logo", "NavigationItem/ico_close",
          "Settings/ico_profile", "Settings/ico_healthkit", "Settings/ico_reminder",
          "Settings/ico_haptic", "Settings/ico_about", "Settings/ico_faq", "Settings/ico_request_feature",
          "Settings/ico_support", "Settings/ico_privacy", "Settings/ico_terms", "Settings/ico_arrow",
          "Settings/Profile/ico_arrow", "Settings/Profile/ico_expand", "Settings/Profile/img_user"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(UIImage::named(name));
    }
}

// ---- The profile editor's rows -----------------------------------------------------------------

class ProfileRowsTest : public StressTestWindowTest {
protected:
    // The page stands in the window without a controller. It is laid out at once, because the
    // tests read row frames.
    void SetUp() override {
        StressTestWindowTest::SetUp();
        page = make<ProfileView>(window->bounds());
        show(page);
        window->layoutIfNeeded();
    }
    void TearDown() override {
        page.reset();
        StressTestWindowTest::TearDown();
    }
    // Sends the header's own touch event, so the rows open and close along the path a finger
    // takes. The wait lets the change of height finish.
    static void tapHeader(ProfileView::BaseRowPicker& row) {
        row.headerButton->sendActions(UIControlEvents::touchUpInside);
        advance(1);
    }
    std::shared_ptr<ProfileView> page;
};

TEST_F(ProfileRowsTest, AFirstOpeningOfAnEmptyRowTakesTheFirstEntry) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<ProfileView::BaseRowPicker>(ProfileView&)> row;
        std::optional<UnitSystem> system; // handed in with no value, for the unit rows
        const char* shown;
        std::function<std::optional<std::string>(ProfileView&)> value;
        const char* expected;
    };
    const auto gender = [](ProfileView& p) { return p.genderView; };
    // The expected values show the units the rows keep. A metric weight keeps kilograms in
    // currentValue ("23"), while value() gives pounds. A height is kept in feet in both systems: 3
    // ft 0 in is "3.0", and 1 m is 1 / 0.3048 = 3.2808 ft.
    const Case cases[] = {
        {"gender", gender, std::nullopt, "Female", [](ProfileView& p) { return p.genderView->currentValue; }, "Female"},
        {"age", [](ProfileView& p) { return p.ageView; }, std::nullopt, "13",
         [](ProfileView& p) { return p.ageView->currentValue; }, "13"},
        {"pounds", [](ProfileView& p) { return p.weightView; }, UnitSystem::imperial, "50 lb",
         [](ProfileView& p) { return p.weightView->value(); }, "50"},
        {"kilograms", [](ProfileView& p) { return p.weightView; }, UnitSystem::metric, "23 kg",
         [](ProfileView& p) { return p.weightView->currentValue; }, "23"},
        {"feet", [](ProfileView& p) { return p.heightView; }, UnitSystem::imperial, "3 ft 0 in",
         [](ProfileView& p) { return p.heightView->currentValue; }, "3.0"},
        {"metres", [](ProfileView& p) { return p.heightView; }, UnitSystem::metric, "1 m 0 cm",
         [](ProfileView& p) { return p.heightView->currentValue; }, "3.280839895013123"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new page for each case, because a first opening leaves a value behind and would not be
        // a first one again.
        page = make<ProfileView>(window->bounds());
        show(page);
        window->layoutIfNeeded();
        const auto row = c.row(*page);
        if (c.system) row->set(std::nullopt, c.system);
        tapHeader(*row);
        EXPECT_EQ(row->valueLabel->text(), c.shown);
        EXPECT_EQ(c.value(*page), c.expected);
        // The first of these taps closes the row and the second opens it again, now with a value
        // in place.
        tapHeader(*row);
        tapHeader(*row);
        EXPECT_EQ(row->valueLabel->text(), c.shown) << "a second opening keeps the value";
        page->removeFromSuperview();
    }
}

TEST_F(ProfileRowsTest, StoredWeightsThatFindNoRowAreKeptAndNeverReadAsKilograms) {
    struct Case {
        const char* stored;
        UnitSystem system;
        const char* shown;
        std::optional<std::string> value;
    };
    // "150.0" is matched as a number and finds the row for 150. "150.5" lies between two rows: the
    // label shows dashes, yet value() gives "150". 600 is beyond the pound wheel, which has 451
    // rows from 50 up and so ends at 500 in whole pounds. "inf" is read as a number by C++ parsing
    // functions, but must give no weight.
    const Case cases[] = {
        {"150", UnitSystem::imperial, "150 lb", "150"},
        {"150.0", UnitSystem::imperial, "150 lb", "150"},
        {"150.5", UnitSystem::imperial, "--", "150"},
        {"600", UnitSystem::metric, "--", std::nullopt},
        {"600", UnitSystem::imperial, "--", std::nullopt},
        {"abc", UnitSystem::metric, "--", std::nullopt},
        {"inf", UnitSystem::imperial, "--", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + (c.system == UnitSystem::metric ? " metric" : " imperial"));
        const auto row = make<ProfileView::WeightRowPicker>();
        row->set(std::string(c.stored), c.system);
        EXPECT_EQ(row->valueLabel->text(), c.shown);
        EXPECT_EQ(row->currentValue, c.stored) << "the text is kept";
        EXPECT_EQ(row->value(), c.value);
        // A unit switch does not turn an unplaced pounds text into kilograms.
        row->update(c.system == UnitSystem::metric ? UnitSystem::imperial : UnitSystem::metric);
        // Checked for 600 alone, because a placed weight such as 150 does convert on a switch. If
        // 600 were taken for kilograms, it would come out as about 1323 lb.
        if (std::string(c.stored) == "600") {
            EXPECT_EQ(row->currentValue, "600");
            EXPECT_EQ(row->value(), std::nullopt);
        }
    }
}

TEST_F(ProfileRowsTest, AKilogramRowSwitchedToPoundsShowsTheConvertedWeight) {
    const auto row = page->weightView;
    row->set(std::nullopt, UnitSystem::metric);
    tapHeader(*row);
    // The first kilogram entry is 23, and value() is in pounds: 23 x 2.20462 = 50.706.
    EXPECT_NEAR(std::stod(*row->value()), 50.706, 1e-3);
    row->update(UnitSystem::imperial);
    // The pound wheel has whole pounds, and 50.706 lands on 50, not on 51. From the switch on,
    // value() is the placed row, so the fraction is gone.
    EXPECT_EQ(row->valueLabel->text(), "50 lb");
    EXPECT_EQ(row->value(), "50");
}

TEST_F(ProfileRowsTest, RowsOpenToTheirWheelAndAtMostOneIsOpen) {
    // Declared before the bag, so that it outlives the subscription that writes to it through a
    // reference.
    std::vector<bool> reported;
    Rx::DisposeBag bag;
    page->genderView->expandedSubject.asObservable()
        .subscribe([&](const std::pair<std::shared_ptr<AppSubView>, bool>& e) { reported.push_back(e.second); })
        .disposed(bag);
    tapHeader(*page->genderView);
    window->layoutIfNeeded();
    // A closed row is 75 high; the gender wheel adds 110 and the age wheel 150, which makes 185
    // and 225.
    EXPECT_DOUBLE_EQ(page->genderView->frame().height(), 185);
    tapHeader(*page->ageView);
    window->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(page->ageView->frame().height(), 225);
    EXPECT_FALSE(page->genderView->isExpanded()) << "opening the age row closes the gender row";
    EXPECT_DOUBLE_EQ(page->genderView->frame().height(), 75);
    EXPECT_EQ(page->genderView->pickerSeparateLineImageView->alpha(), 0);
    tapHeader(*page->genderView);
    tapHeader(*page->genderView);
    // Four changes of the gender row but three reports: its own taps report open, open and closed,
    // while the closing caused by the age row is silent.
    EXPECT_EQ(reported, (std::vector<bool>{true, true, false}));
}

TEST_F(ProfileRowsTest, TheUnitSwitchMovesOnlyTheWeightAndHeightRows) {
    VitaluneUser user;
    user.weight = "150";
    user.height = "5.5";
    user.age = 41;
    user.gender = Gender::female;
    user.unitSystem = UnitSystem::imperial;
    page->configure(user);
    EXPECT_EQ(page->heightView->valueLabel->text(), "5 ft 6 in");
    // Segment 1 is metric. 150 lb / 2.20462 is 68.04, shown as 68 kg; 5.5 ft x 0.3048 is 1.6764 m,
    // shown as 1 m 68 cm. The height's currentValue stays "5.5", as it is kept in feet.
    page->metricsView->segmentChanged(1);
    EXPECT_EQ(page->weightView->valueLabel->text(), "68 kg");
    EXPECT_EQ(page->heightView->valueLabel->text(), "1 m 68 cm");
    EXPECT_EQ(page->heightView->currentValue, "5.5");
    EXPECT_EQ(page->ageView->valueLabel->text(), "41");
    EXPECT_EQ(page->genderView->valueLabel->text(), "Female");
}

TEST_F(ProfileRowsTest, AFlingAcrossThePoundWheelReusesItsRowViews) {
    const auto row = page->weightView;
    row->set(std::string("150"), UnitSystem::imperial);
    tapHeader(*row);
    window->layoutIfNeeded();
    const auto& wheel = row->pickerView->pickerView;
    ASSERT_EQ(wheel->numberOfRows(0), 451);
    std::set<const UIView*> seen;
    // Selects each row in turn without animation and lays out after each step, so every row of the
    // wheel really gets a view.
    for (int passed = 0; passed < 451; ++passed) {
        wheel->selectRow(passed, 0, false);
        wheel->layoutIfNeeded();
        const auto shown = wheel->viewForRow(passed, 0);
        ASSERT_TRUE(shown);
        // The set holds addresses, so a view that is handed on to another row counts once. Without
        // reuse the number would grow towards 451.
        seen.insert(shown.get());
    }
    EXPECT_LT(seen.size(), 20u) << "rows leaving the wheel hand their views back";
}

TEST_F(SettingsScreenTest, TheHapticsSwitchStoresEachChangeAndTheNextPageShowsIt) {
    const auto section = controller->rootView()->accountView;
    std::shared_ptr<SettingsView::SectionView::HapticView> haptic;
    // Searched by type and not by position, because the health row before it may be absent.
    for (const auto& view : section->stackView()->arrangedSubviews())
        if (auto found = std::dynamic_pointer_cast<SettingsView::SectionView::HapticView>(view)) haptic = found;
    ASSERT_TRUE(haptic);
    // boolForKey gives false for a key that was never stored, so the row has to tell "nothing
    // stored" from "stored as off" to start switched on.
    EXPECT_TRUE(haptic->switchView->isOn()) << "on while nothing is stored";
    EXPECT_EQ(events("haptic_feedback_toggle_tap"), 0) << "the initial value is not a change";
    haptic->switchView->setOn(false);
    // As in UIKit, setting the switch in code sends no event, so the change is sent by hand as a
    // tap would do it.
    haptic->switchView->sendActions(UIControlEvents::valueChanged);
    EXPECT_FALSE(Foundation::UserDefaults::standard()->boolForKey("isHapticEffectEnabled"));
    EXPECT_EQ(events("haptic_feedback_toggle_tap"), 1);
    const auto next = make<SettingsView::SectionView::HapticView>();
    EXPECT_FALSE(next->switchView->isOn());
}

TEST_F(SettingsScreenTest, TheEditorHandsItsProfileOverOnEveryDisappearanceAndRefillsEmptyRows) {
    auto user = stored();
    user.weight = "150";
    user.height = "5.5";
    ASSERT_TRUE(users->save(user));
    // As the profile row pushes it, with the coordinator's user service.
    auto editor = make<SettingsViewControllerProfileViewController>(users);
    // The delegate is the way back: through it the edited profile reaches the settings screen,
    // which has it saved.
    editor->delegate = std::static_pointer_cast<ProfileViewControllerDelegate>(controller);
    navigation->pushViewController(editor, true);
    advance(1);
    const auto page = editor->rootView();
    EXPECT_EQ(page->weightView->valueLabel->text(), "150 lb");
    EXPECT_EQ(page->ageView->valueLabel->text(), "--");

    // The age arrives while the editor is open; two seconds after the app is active again the
    // empty age row shows it, and the filled weight row keeps its value.
    user.age = 52;
    // Storage now differs from the open page, which still shows 150. This proves that the refill
    // skips filled rows, and it gives the save on leaving a difference to find.
    user.weight = "160";
    ASSERT_TRUE(users->save(user));
    Foundation::NotificationCenter::defaultCenter()->post(
        UIApplicationLifecycle::didBecomeActiveNotification);
    // 1.9 and then 0.2 more enclose the two-second delay: the row must still be empty before it
    // and filled after it.
    advance(1.9);
    EXPECT_EQ(page->ageView->valueLabel->text(), "--");
    advance(0.2);
    EXPECT_EQ(page->ageView->valueLabel->text(), "52");
    EXPECT_EQ(page->weightView->valueLabel->text(), "150 lb");

    std::weak_ptr<SettingsViewControllerProfileViewController> gone = editor;
    // The test gives up its own reference before the pop, so that the weak pointer can expire. The
    // page is held separately, as its back button and labels are still needed.
    editor.reset();
    page->backButton->sendActions(UIControlEvents::touchUpInside);
    advance(1);
    EXPECT_EQ(navigation->topViewController(), controller);
    EXPECT_EQ(stored().weight, "150") << "the page's weight is stored on leaving";
    EXPECT_EQ(stored().age, 52);
    // One event, because the page's 150 differs from the 160 in storage. The age does not differ:
    // the refill had already put 52 on the page.
    EXPECT_EQ(events("Settings_profile_account_details_saved"), 1);
    EXPECT_TRUE(gone.expired()) << "the editor is released once popped";
    EXPECT_EQ(events("Settings_profile_dismissed"), 1);
}

} // namespace settings_screen_test
