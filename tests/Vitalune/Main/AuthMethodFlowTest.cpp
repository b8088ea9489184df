/*
 * Runs the sign-in method flow inside a launched app and checks it from outside: by the screen on
 * top, the reported events, the console lines, the stored user and the requests that a local REST
 * server received. Tests call start() to build the app with its network service aimed at that
 * server, then open the flow by a deep link or by a coordinator made on the spot. Taps and typing
 * go through UIInput, settle() lets the interface come to rest, and waitFor() polls for replies
 * that arrive in real time.
 */
#include "../Reusable/ToolkitTestSupport.hpp"
#include "Foundation/Shared.hpp"
#include "MainHarness.hpp"

#include "Support/FakeRESTServer.hpp"

#include "AuthenticationServices/ASAuthorization.hpp"
#include "GoogleSignIn/GIDSignIn.hpp"
#include "Vitalune/Application/AppCoordinator.hpp"
#include "Vitalune/Application/DeepLinkAction.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthMethod/AuthMethodCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthMethod/AuthMethodViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthWithEmail/AuthWithEmailViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/SetBirthday/SetBirthdayViewController.hpp"
#include "Vitalune/Screens/Placeholder/LaunchFlows.hpp"
#include "Vitalune/Services/Connection/ConnectionService.hpp"
#include "Vitalune/Services/Network/NetworkService.hpp"
#include "Vitalune/Services/Network/ServerSettings.hpp"
#include "Vitalune/Services/RemoteConfig/SessionConfigs.hpp"
#include "Vitalune/Services/User/UserService.hpp"
#include "UIKit/UIActivityIndicatorView.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UIView+Rendering.hpp"

#include "Support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace auth_method_flow_test {

using main_harness::Launch;
using main_harness::MainApp;
using main_harness::MainOptions;

// The launch is left to start() and not done in SetUp(), because the rendering test launches once
// for each machine identifier.
class AuthMethodFlowTest : public ::testing::Test {
protected:
    void start(const std::string& machine = "iPhone14,2") {
        MainOptions options;
        options.machineIdentifier = machine;
        // The network service is replaced but works on the container's own userService, so the
        // user it signs in is the one that stored() reads. The server has to be up before this
        // runs, as its address is read here.
        options.adjustments.services = [this](Dependencies::Services& services) {
            services.networkService = Foundation::makeShared<NetworkService>(
                services.userService,
                ServerSettings::make(server.baseURL(), "com.vitalune.test", {}, 2));
            services.connectionService = ConnectionService::make("reachability.test");
        };
        app = std::make_unique<MainApp>(options);
        auto& container = app->app->dependencies();
        container.setupServices();
        container.connectionService->reachability->setStatus(
            Network::NetworkReachabilityManager::NetworkReachabilityStatus::reachableEthernetOrWiFi);
        container._router().observers.symptoms.finishedAllFlowSubject.asObservable()
            .subscribe([this](const auto&) { ++finished; })
            .disposed(bag);
        settle();
    }
    void TearDown() override {
        // The bag goes first, so that nothing sent while the app is torn down can reach the
        // counter.
        bag = Rx::DisposeBag();
        app.reset();
    }
    static void settle() {
        Launch::advance(1);
        MainApp::settle();
    }
    // The server answers in real time, so each round runs the queued work and then sleeps 10 ms:
    // 300 rounds give a reply at least 3 s, 40 rounds at least 0.4 s. If the condition already
    // holds, only settle() runs. If it never does, the loop ends just as quietly, so callers have
    // to check the result themselves.
    void waitFor(const std::function<bool()>& done, int rounds = 300) {
        for (int i = 0; i < rounds && !done(); ++i) {
            Launch::runUntilIdle();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        settle();
    }
    // Null as soon as any other screen is on top, which the tests use to tell that the flow has
    // closed.
    [[nodiscard]] static std::shared_ptr<AuthMethodViewController> method() {
        return std::dynamic_pointer_cast<AuthMethodViewController>(MainApp::top());
    }
    [[nodiscard]] std::optional<VitaluneUser> stored() const {
        const auto object = app->app->dependencies().userService->storedUserObject();
        if (!object) return std::nullopt;
        return VitaluneUser(*object);
    }
    [[nodiscard]] bool signedIn() const { return stored() && stored()->token.has_value(); }
    // Searches the whole tree below `view`, but not `view` itself; a spinner that stands still
    // does not count.
    [[nodiscard]] static bool spinning(UIView& view) {
        for (const auto& sub : view.subviews()) {
            if (const auto spinner = std::dynamic_pointer_cast<UIActivityIndicatorView>(sub);
                spinner && spinner->isAnimating())
                return true;
            if (spinning(*sub)) return true;
        }
        return false;
    }

    // Declared before `app`, so it is destroyed after it and the app's network service does not
    // outlive the server it talks to.
    FakeRESTServer server;
    std::unique_ptr<MainApp> app;
    Rx::DisposeBag bag;
    int finished = 0;
};

TEST_F(AuthMethodFlowTest, ASignInLinkLeadsThroughSignUpAndTheBirthdayToAClosedFlow) {
    start();
    // Must be set before the form is sent: it fixes the id under which the age is looked up later
    // and the token that has to be stored but kept out of the console.
    server.setNextSignUp("u9", "server-token-9");
    app->app->coordinator()->handleDeepLink(DeepLinkAction::login);
    settle();
    ASSERT_TRUE(method());
    // Held weakly, since a strong pointer here would itself keep the controller alive and the
    // expiry check at the end could not pass.
    const std::weak_ptr<AuthMethodViewController> screen = method();
    EXPECT_EQ(MainApp::events("sign_in_screen_open"), 1);
    EXPECT_EQ(MainApp::events("\"spot\": \"deeplink\""), 1) << "the open event carries the spot";
    const auto view = method()->rootView();
    EXPECT_EQ(view->type(), AuthMethodView::AuthType::signIn);

    // The button's place in the window is taken before the first tap, so that the second can be
    // aimed at a bare point.
    const auto switchButton = view->haveAccountButton->convert(view->haveAccountButton->bounds(), nullptr);
    UIInput::tap(view->haveAccountButton);
    // A second tap lands while the content is faded out and ignores touches.
    UIInput::tap(UIWindow::keyWindow(), {switchButton.midX(), switchButton.midY()});
    settle();
    // Still sign-up, and opened once: the second tap did not switch the screen again.
    EXPECT_EQ(view->type(), AuthMethodView::AuthType::signUp);
    EXPECT_EQ(MainApp::events("sign_up_screen_open"), 1);

    UIInput::tap(view->signWithEmailButton);
    settle();
    const auto email = std::dynamic_pointer_cast<AuthWithEmailViewController>(MainApp::top());
    ASSERT_TRUE(email);
    const auto form = email->rootView();
    EXPECT_EQ(form->type(), AuthWithEmailView::AuthType::signUp);
    UIInput::type(form->emailView()->textField, "A.B@Example.io");
    UIInput::type(form->passwordView()->textField, "Pass\U0001F600word");
    UIInput::tap(form->continueButton);
    waitFor([&] { return signedIn(); });
    ASSERT_TRUE(signedIn());
    EXPECT_EQ(stored()->token, "server-token-9");

    const auto birthday = std::dynamic_pointer_cast<SetBirthdayViewController>(MainApp::top());
    ASSERT_TRUE(birthday);
    UIInput::tap(birthday->rootView()->termsAndConditionsView->checkboxButton);
    UIInput::tap(birthday->rootView()->acceptButton);
    waitFor([&] { return server.lastPatch("u9").has_value(); });
    settle();
    EXPECT_TRUE(stored()->age.has_value());
    EXPECT_FALSE(isSignInScreen(MainApp::top()));
    EXPECT_FALSE(std::dynamic_pointer_cast<SetBirthdayViewController>(MainApp::top()));
    EXPECT_TRUE(screen.expired()) << "nothing of the flow stays alive";
    for (const auto& line : Launch::lines()) {
        EXPECT_EQ(line.find("Pass\U0001F600word"), std::string::npos) << line;
        EXPECT_EQ(line.find("server-token-9"), std::string::npos) << line;
    }
}

TEST_F(AuthMethodFlowTest, AppleAndGoogleExchangeTheirTokenOrDoNothing) {
    start();
    // Both provider tokens lead to this one account. Its age of 40 is what lets the last case
    // close the flow without the birthday step.
    server.addAccount("a1", "aged@example.com", "x", "tok-aged", {{"age", 40}});
    server.seedProviderToken("apple-ok", "aged@example.com");
    server.seedProviderToken("google-ok", "aged@example.com");
    // The byte 0xff occurs nowhere in valid UTF-8, so this token cannot be read as text.
    const std::vector<std::uint8_t> notText{0xff, 0xfe, 0x41};
    // The one case that signs in has to be last: it closes the flow, and method() would be null
    // for a case after it. The undriven case queues no answer at all and must still leave the
    // spinner at rest.
    const struct {
        const char* name;
        std::function<void()> answer;
        bool apple;
        bool signsIn;
    } cases[] = {
        {"apple cancel", [] { ASAuthorizationStandIn::answerNext(ASAuthorizationStandIn::Answer::cancel()); }, true, false},
        {"apple no token", [] { ASAuthorizationStandIn::answerNext(ASAuthorizationStandIn::Answer::noToken()); }, true, false},
        {"apple not UTF-8", [&] { ASAuthorizationStandIn::answerNext(ASAuthorizationStandIn::Answer::bytes(notText)); }, true, false},
        {"apple refused", [] { ASAuthorizationStandIn::answerNext(ASAuthorizationStandIn::Answer::token("apple-unknown")); }, true, false},
        {"apple undriven", [] {}, true, false},
        {"google cancel", [] { GIDSignInStandIn::answerNext(std::nullopt); }, false, false},
        {"google refused", [] { GIDSignInStandIn::answerNext("google-unknown"); }, false, false},
        {"google", [] { GIDSignInStandIn::answerNext("google-ok"); }, false, true},
    };
    make<AuthMethodCoordinator>(app->app->delegate->dependencies(), app->main(),
                                AuthMethodSpot::settings)
        ->show(ModalTransition::fullScreen());
    settle();
    for (const auto& c : cases) {
        ASSERT_TRUE(method()) << c.name;
        // The answer is queued before the tap that asks for it. In the cases that do not sign in,
        // signedIn() stays false and the wait below spends all its 40 rounds, which leaves a
        // wrong, late sign-in time to show.
        c.answer();
        const auto view = method()->rootView();
        UIInput::tap(c.apple ? view->signWithAppleButton : view->signWithGoogleButton);
        // A refusal comes back at once from the local server.
        waitFor([&] { return signedIn(); }, c.signsIn ? 300 : 40);
        EXPECT_EQ(signedIn(), c.signsIn) << c.name;
        EXPECT_EQ(MainApp::events("sign_in_finish"), c.signsIn ? 1 : 0) << c.name;
        if (!c.signsIn) {
            EXPECT_FALSE(spinning(*view)) << c.name;
        }
    }
    EXPECT_EQ(ASAuthorizationStandIn::performed().back(),
              (std::vector<ASAuthorizationScope>{ASAuthorizationScope::fullName,
                                                 ASAuthorizationScope::email}));
    // One for each case, five for Apple and three for Google: a cancelled or refused tap counts
    // too.
    EXPECT_EQ(MainApp::events("sign_in_tap"), 8);
    // Each call to an auth path is written as method, path and token, such as "POST auth/google
    // google-ok"; a body without access_token would give an empty last part. Three of the eight
    // taps get this far, because a cancelled or unanswered request and a missing or unreadable
    // token send nothing.
    std::vector<std::string> exchanges;
    for (const auto& r : server.received())
        if (r.target.find("/auth/") != std::string::npos)
            exchanges.push_back(r.method + " " + r.target.substr(r.target.find("/auth/") + 1) +
                                " " + r.json().value("access_token", ""));
    EXPECT_EQ(exchanges, (std::vector<std::string>{"POST auth/apple apple-unknown",
                                                   "POST auth/google google-unknown",
                                                   "POST auth/google google-ok"}));
    // The account has an age: closed at once, no birthday.
    EXPECT_FALSE(method());
    EXPECT_FALSE(std::dynamic_pointer_cast<SetBirthdayViewController>(MainApp::top()));
    EXPECT_TRUE(Launch::logged("Login with Google info: aged@example.com a1"));
    for (const auto& line : Launch::lines())
        for (const char* secret : {"google-ok", "tok-aged", "apple-unknown"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST_F(AuthMethodFlowTest, TheSymptomSpotStartsInSignUpAndReportsItsEnd) {
    start();
    // Only made here, not shown: the next check holds that making the coordinator reports no
    // opening.
    const auto flow = make<AuthMethodCoordinator>(app->app->delegate->dependencies(), app->main(),
                                                  AuthMethodSpot::symptoms,
                                                  SymptomSpot::afterMeasurement);
    EXPECT_EQ(MainApp::events("screen_open"), 0);
    flow->show(ModalTransition::fullScreen());
    settle();
    ASSERT_TRUE(method());
    EXPECT_EQ(method()->rootView()->type(), AuthMethodView::AuthType::signUp);
    EXPECT_EQ(MainApp::events("sign_up_screen_open"), 1);
    EXPECT_EQ(MainApp::events("after_measurement"), 1);
    EXPECT_TRUE(app->app->dependencies().sessionService->symptomsConfig->signUpMeasurementDate());
    // Nothing is reported while the screen is open; closing it without signing in must report the
    // end exactly once.
    EXPECT_EQ(finished, 0);
    UIInput::tap(method()->closeButton->button);
    settle();
    EXPECT_FALSE(method());
    EXPECT_EQ(finished, 1);
}

// The method screen in both modes on three device classes, written to PNG and probed.
TEST_F(AuthMethodFlowTest, TheMethodScreenRendersOnEachDeviceClass) {
    const struct {
        const char* machine;
        const char* name;
        AuthMethodView::Offsets offsets;
    } devices[] = {
        {"iPhone8,4", "compact", {10, 20}},
        {"iPhone12,8", "4.7-inch", {10, 40}},
        {"iPhone14,2", "other", {27, 110.5}},
    };
    for (const auto& d : devices) {
        start(d.machine);
        EXPECT_EQ(AuthMethodView::offsets(), d.offsets) << d.name;
        make<AuthMethodCoordinator>(app->app->delegate->dependencies(), app->main(),
                                    AuthMethodSpot::settings)
            ->show(ModalTransition::fullScreen());
        settle();
        ASSERT_TRUE(method()) << d.name;
        const auto view = method()->rootView();
        for (const auto mode : {AuthMethodView::AuthType::signIn, AuthMethodView::AuthType::signUp}) {
            view->setType(mode);
            settle();
            const auto window = UIWindow::keyWindow();
            // The file is written at scale 2, while the image probed below is drawn at scale 1,
            // where a point in the window is one pixel.
            UIViewRendering::writePNG(
                *window,
                TestPaths::picture((std::string("AuthMethod-") + d.name +
                     (mode == AuthMethodView::AuthType::signIn ? "-signIn.png" : "-signUp.png"))),
                2);
            const auto shot = UIViewRendering::image(*window, 1);
            const auto logo = view->logoImageView->convert(view->logoImageView->bounds(), nullptr);
            // The logo's offset counts from below the safe-area inset, in window coordinates like
            // the logo's own frame; one point either way is let through.
            const auto top = view->convert(CGPoint{0, view->safeAreaInsets().top}, nullptr).y;
            EXPECT_NEAR(logo.minY() - top, d.offsets.logo, 1) << d.name;
            const auto button = view->signWithEmailButton->convert(
                view->signWithEmailButton->bounds(), nullptr);
            EXPECT_EQ(button.size.height, 56) << d.name;
            // The button's grey background, left of its title.
            EXPECT_TRUE(pixelIs(*shot, {button.minX() + 6, button.midY()},
                                *UIColor::named("secondary_bg_gray")))
                << d.name;
        }
        // Without this, start() would build the next app while the old one still exists, because
        // the assignment destroys the old app only after the new one is made.
        app.reset();
    }
}

TEST_F(AuthMethodFlowTest, TheBirthdayWheelTurnedTenYearsBackStoresAndSendsThatAge) {
    start();
    server.setNextSignUp("u7", "server-token-7");
    app->app->coordinator()->handleDeepLink(DeepLinkAction::login);
    settle();
    ASSERT_TRUE(method());
    UIInput::tap(method()->rootView()->haveAccountButton);
    settle();
    UIInput::tap(method()->rootView()->signWithEmailButton);
    settle();
    const auto email = std::dynamic_pointer_cast<AuthWithEmailViewController>(MainApp::top());
    ASSERT_TRUE(email);
    UIInput::type(email->rootView()->emailView()->textField, "wheel@example.io");
    UIInput::type(email->rootView()->passwordView()->textField, "long enough");
    UIInput::tap(email->rootView()->continueButton);
    waitFor([&] { return signedIn(); });
    const auto birthday = std::dynamic_pointer_cast<SetBirthdayViewController>(MainApp::top());
    ASSERT_TRUE(birthday);

    // The wheel starts on the latest day allowed, 16 years back; ten rows down is ten years more.
    const auto& picker = birthday->rootView()->datePicker;
    const auto year = picker->convert(picker->wheelFrame(UIDatePicker::Wheel::year), nullptr);
    auto finger = UIInput::touchDown(UIWindow::keyWindow(), {year.midX(), year.midY()});
    // One row is one year, so a drag of ten row heights moves the wheel from 16 years back to 16 +
    // 10 = 26, the age expected below.
    finger.drag({0, 10 * UIDatePicker::rowHeight}, 0.5, 20);
    finger.lift();
    UIInput::tap(birthday->rootView()->termsAndConditionsView->checkboxButton);
    UIInput::tap(birthday->rootView()->acceptButton);
    waitFor([&] { return server.lastPatch("u7").has_value(); });
    ASSERT_TRUE(stored());
    EXPECT_EQ(stored()->age, 26);
    ASSERT_TRUE(server.lastPatch("u7"));
    // A body without an age reads as -1 and fails here instead of passing for some default.
    EXPECT_EQ(server.lastPatch("u7")->value("age", -1), 26) << server.lastPatch("u7")->dump();
}

} // namespace auth_method_flow_test
