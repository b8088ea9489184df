/*
 * Tests the e-mail sign-up and sign-in form, and the password reset and birthday steps that follow
 * it, against a local REST server. SetUp() launches the app, open() presents a navigation stack
 * and pushes the flow on it, and fill() and submit() act as the user; tests that need another
 * server address or time-out call launch() again first. What happened is then read from the alert
 * on top, the event counts, the stored user, the requests received and `closed`, which counts how
 * often the flow asked to be closed. Replies come in real time, so a check on one has to follow
 * waitFor().
 */
#include "../Reusable/ToolkitTestSupport.hpp"
#include "Foundation/Shared.hpp"
#include "MainHarness.hpp"

#include "Support/FakeRESTServer.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthMethod/AuthMethodCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthWithEmail/AuthWithEmailCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthWithEmail/AuthWithEmailViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/ResetPassword/ResetPasswordViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/SetBirthday/SetBirthdayCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/SetBirthday/SetBirthdayViewController.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "Vitalune/Services/Connection/ConnectionService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Network/NetworkService.hpp"
#include "Vitalune/Services/Network/ServerSettings.hpp"
#include "Vitalune/Services/User/UserService.hpp"
#include "Foundation/Calendar.hpp"
#include "Foundation/UserDefaults.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthLocalization.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UINavigationController.hpp"

#include "Support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace auth_with_email_flow_test {

using main_harness::Launch;
using main_harness::MainApp;
using AuthType = AuthWithEmailView::AuthType;
using Reachability = Network::NetworkReachabilityManager::NetworkReachabilityStatus;

// The main screen with the e-mail flow pushed on a presented navigation stack (as the sign-in
// method flow does), the services talking to a local server.
class AuthWithEmailFlowTest : public ::testing::Test {
protected:
    void SetUp() override { launch(server.baseURL(), 2); }
    // A fresh app whose network service talks to `address` (none: no server set) with a time-out
    // of `timeout` seconds.
    void launch(const std::optional<std::string>& address, int timeout) {
        // Tests call this in mid-run too, so the old flow and subscription go before the app they
        // belong to, and the old app goes before the new one is built; assigning the new app alone
        // would keep both alive for a while. `closed` is not set back and goes on counting over
        // launches.
        flow.reset();
        bag = Rx::DisposeBag();
        app.reset();
        main_harness::MainOptions options;
        options.adjustments.services = [address, timeout](Dependencies::Services& services) {
            services.networkService = Foundation::makeShared<NetworkService>(
                services.userService,
                ServerSettings::make(address, "com.vitalune.test", {}, timeout));
            // A connection service that already has a reachability is kept; without one,
            // setConnection() would find nothing to set and do nothing.
            if (!services.connectionService || !services.connectionService->reachability)
                services.connectionService = ConnectionService::make("reachability.test");
        };
        app = std::make_unique<MainApp>(options);
        auto& container = app->app->dependencies();
        container.setupServices();
        setConnection(Reachability::reachableEthernetOrWiFi);
        auto closes = container._router().observers.authentification.closeAuthFlowSubject;
        closes.asObservable().subscribe([this](const auto&) { ++closed; }).disposed(bag);
    }
    void TearDown() override {
        flow.reset();
        bag = Rx::DisposeBag();
        app.reset();
    }

    // Without a service or its reachability no status is set. Running the queue afterwards lets
    // work caused by the change finish before the caller goes on.
    void setConnection(Reachability status) {
        const auto& connection = app->app->dependencies().connectionService;
        if (connection && connection->reachability) connection->reachability->setStatus(status);
        Launch::runUntilIdle();
    }

    // The blank root makes the e-mail screen the second on the stack and the birthday screen the
    // third. `flow` and `navigation` are replaced here, so the tests that loop over cases pop and
    // dismiss the old screens before they open the next.
    void open(AuthType type) {
        const auto root = make<UIViewController>();
        navigation = make<UINavigationController>(root);
        MainApp::top()->present(navigation, false, {});
        settle();
        flow = make<AuthWithEmailCoordinator>(app->app->delegate->dependencies(), app->main(),
                                              type, AuthMethodCoordinator::Spot::settings);
        flow->push(true);
        settle();
    }
    static void settle() {
        Launch::advance(1);
        MainApp::settle();
    }
    // Waits for the local server's reply to reach the main queue.
    void waitFor(const std::function<bool()>& done) {
        // Gives up after 300 rounds, at least 3 s, without failing the test, so callers check the
        // condition again themselves. That is longer than the time-outs of 1 and 2 s given to
        // launch().
        for (int i = 0; i < 300 && !done(); ++i) {
            Launch::runUntilIdle();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        settle();
    }
    // Goes through `flow` each time, so it follows the form opened last; open() must have run
    // before.
    [[nodiscard]] std::shared_ptr<AuthWithEmailView> form() const {
        return flow->viewController->rootView();
    }
    // Types as a user does, which moves the selection and so lets the form update Continue;
    // setText() alone does not.
    void fill(const std::string& email, const std::string& password) {
        UIInput::type(form()->emailView()->textField, email);
        UIInput::type(form()->passwordView()->textField, password);
    }
    void submit() {
        UIInput::tap(form()->continueButton);
        Launch::runUntilIdle();
    }
    [[nodiscard]] int requests(const std::string& method, const std::string& path) const {
        int count = 0;
        for (const auto& r : server.received())
            if (r.method == method && r.target.find(path) != std::string::npos) ++count;
        return count;
    }
    [[nodiscard]] static std::shared_ptr<UIAlertController> alert() {
        return std::dynamic_pointer_cast<UIAlertController>(MainApp::top());
    }
    [[nodiscard]] std::optional<VitaluneUser> stored() const {
        const auto object = app->app->dependencies().userService->storedUserObject();
        if (!object) return std::nullopt;
        return VitaluneUser(*object);
    }
    // No console line carries a secret.
    static void expectNotLogged(const std::vector<std::string>& secrets) {
        for (const auto& line : Launch::lines())
            for (const auto& secret : secrets)
                EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }

    // First among the fields, so destroyed last, after the app that sends to it.
    FakeRESTServer server;
    std::unique_ptr<MainApp> app;
    std::shared_ptr<UINavigationController> navigation;
    std::shared_ptr<AuthWithEmailCoordinator> flow;
    Rx::DisposeBag bag;
    int closed = 0;
};

TEST_F(AuthWithEmailFlowTest, SignUpStoresTheUserSyncsAndAsksTheBirthdayThenSavesTheAge) {
    server.setNextSignUp("u7", "server-token-7");
    open(AuthType::signUp);
    EXPECT_EQ(MainApp::events("sign_up_tap"), 1);
    EXPECT_TRUE(form()->forgotPasswordButton->isHidden());
    EXPECT_EQ(form()->passwordView()->textField->textContentType(),
              UITextContentType::newPassword);
    EXPECT_TRUE(form()->passwordView()->textField->isSecureTextEntry());
    EXPECT_FALSE(form()->continueButton->isActive());

    fill("A.B@Example.io", "Secret#Pw8");
    EXPECT_TRUE(form()->continueButton->isActive());
    submit();
    waitFor([&] { return stored() && stored()->token; });

    ASSERT_EQ(requests("POST", "auth/signup"), 1);
    for (const auto& r : server.received())
        if (r.target.find("auth/signup") != std::string::npos) {
            EXPECT_EQ(r.json()["email"], "a.b@example.io");
            EXPECT_EQ(r.json()["password"], "Secret#Pw8");
        }
    ASSERT_TRUE(stored());
    EXPECT_EQ(stored()->userId, "u7");
    EXPECT_EQ(stored()->token, "server-token-7");
    // The measurements are fetched by a request of their own, which the wait for the token does
    // not cover.
    waitFor([&] { return requests("GET", "users/u7/measurement") > 0; });
    bool firstPage = false;
    for (const auto& r : server.received())
        firstPage = firstPage || (r.method == "GET" && r.target.find("users/u7/measurement") !=
                                                           std::string::npos &&
                                  r.target.find("page=1") != std::string::npos);
    EXPECT_TRUE(firstPage);
    EXPECT_EQ(MainApp::events("sign_up_finish"), 1);

    // No age anywhere: the birthday step, on the same stack.
    const auto birthday = std::dynamic_pointer_cast<SetBirthdayViewController>(MainApp::top());
    ASSERT_TRUE(birthday);
    // Root, e-mail form and birthday: the step is pushed on the stack and not presented over it.
    EXPECT_EQ(navigation->viewControllers().size(), 3U);
    EXPECT_EQ(MainApp::events("sign_up_date_terms_screen_open"), 1);
    // The flow may not close yet; that waits for the age to be saved below, where the count has to
    // be exactly 1.
    EXPECT_EQ(closed, 0);
    const auto view = birthday->rootView();
    EXPECT_FALSE(view->acceptButton->isActive());
    UIInput::tap(view->termsAndConditionsView->checkboxButton);
    EXPECT_TRUE(view->acceptButton->isActive());
    // Born 30 years and one day ago: the thirtieth birthday was yesterday, so the age is 30.
    // Picking exactly 30 years back would put the test on the edge between 29 and 30.
    const auto born = Foundation::Calendar::current().date(
        Foundation::Calendar::Component::year, -30, Foundation::Date::now());
    view->datePicker->pick(born->addingTimeInterval(-3600 * 24));
    UIInput::tap(view->acceptButton);
    waitFor([&] { return server.lastPatch("u7").has_value(); });
    EXPECT_EQ(stored()->age, 30);
    ASSERT_TRUE(server.lastPatch("u7"));
    EXPECT_EQ(server.lastPatch("u7")->value("age", 0), 30);
    for (const auto& r : server.received())
        if (r.method == "PATCH") {
            EXPECT_EQ(r.header("Authorization"), "Bearer server-token-7");
        }
    EXPECT_EQ(closed, 1);
    expectNotLogged({"Secret#Pw8", "server-token-7"});
}

TEST_F(AuthWithEmailFlowTest, SignInWithAKnownAgeClosesTheFlowAtOnce) {
    // Stored in lower case and typed below in mixed case, the address must still match. The age of
    // 44 makes the birthday step needless.
    server.addAccount("u1", "old@example.com", "Password1", "tok-1", {{"age", 44}});
    open(AuthType::signIn);
    EXPECT_EQ(MainApp::events("sign_in_tap"), 1);
    EXPECT_FALSE(form()->forgotPasswordButton->isHidden());
    fill("Old@Example.com", "Password1");
    submit();
    // Waits for the closing itself and not for the token, as the closing is what the test is
    // about.
    waitFor([&] { return closed > 0; });
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(stored()->token, "tok-1");
    EXPECT_EQ(MainApp::events("sign_in_finish"), 1);
    EXPECT_FALSE(std::dynamic_pointer_cast<SetBirthdayViewController>(MainApp::top()));
}

TEST_F(AuthWithEmailFlowTest, ARefusedRequestShowsTheAlertOfTheConnectionStatusAndStoresNothing) {
    server.addAccount("u1", "old@example.com", "Password1", "tok-1");
    const struct {
        Reachability status;
        const char* title;
    } cases[] = {
        {Reachability::reachableEthernetOrWiFi, "registration_login_error"},
        {Reachability::notReachable, "registration_no_internet_error"},
    };
    // The form is opened once and submitted three times; its texts must outlast each alert, since
    // fill() is not called again.
    open(AuthType::signIn);
    fill("old@example.com", "WrongPass1");
    int errors = 0;
    for (const auto& c : cases) {
        // The same wrong password gets a different title by the status alone: a refused sign-in
        // when online, no internet when not.
        setConnection(c.status);
        submit();
        waitFor([] { return alert() != nullptr; });
        ASSERT_TRUE(alert()) << c.title;
        EXPECT_EQ(alert()->title(), Authentification::localized(c.title));
        // The event count runs on over the cases, so 1 is expected after the first alert and 2
        // after the second.
        EXPECT_EQ(MainApp::events("auth_error"), ++errors);
        alert()->dismiss(false);
        settle();
    }
    EXPECT_FALSE(stored() && stored()->token);
    // The sign-in error's first action switches the form to sign-up, keeping the texts.
    setConnection(Reachability::reachableEthernetOrWiFi);
    submit();
    waitFor([] { return alert() != nullptr; });
    ASSERT_TRUE(alert());
    // The handler is called by hand after the alert has been dismissed, the order in which UIKit
    // does it when an action is tapped; the pointer taken first keeps the action alive.
    const auto create = alert()->actions().front();
    alert()->dismiss(false);
    create->handler()(*create);
    Launch::advance(1);
    EXPECT_EQ(form()->type(), AuthType::signUp);
    EXPECT_EQ(form()->emailView()->textField->text(), "old@example.com");
    EXPECT_EQ(MainApp::events("sign_up_tap"), 1);
    expectNotLogged({"WrongPass1"});
}

// With the connection counted as online, a request that finds no server to answer it (none set,
// or none listening at the address) is told as no connection, not as a refused sign-in.
TEST_F(AuthWithEmailFlowTest, ARequestThatFindsNoServerShowsTheNoConnectionAlert) {
    // Started only to get an address and then stopped, so that nothing listens there when the app
    // connects.
    auto gone = std::make_unique<FakeRESTServer>();
    const auto goneURL = gone->baseURL();
    gone.reset();
    const struct {
        const char* name;
        std::optional<std::string> server;
    } cases[] = {{"no server set", std::nullopt}, {"nothing listening", goneURL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        launch(c.server, 2);
        open(AuthType::signIn);
        // The status is reachable here, so the alert can come only from the failed request and not
        // from the connection status.
        setConnection(Reachability::reachableEthernetOrWiFi);
        fill("old@example.com", "Password1");
        submit();
        waitFor([] { return alert() != nullptr; });
        ASSERT_TRUE(alert());
        EXPECT_EQ(alert()->title(), Authentification::localized("registration_no_internet_error"));
        EXPECT_EQ(alert()->actions().size(), 1u) << "OK only, no account offered";
        alert()->dismiss(false);
        settle();
        // Takes down the form and the presented stack before the next pass builds a new app.
        flow->viewController->navigationController()->popViewController(false);
        navigation->dismiss(false, {});
        settle();
    }
    EXPECT_FALSE(stored() && stored()->token);
    EXPECT_EQ(server.received().size(), 0u) << "nothing reached the test's server";
}

// A reply slower than the time-out, or one that trickles past it a byte at a time, is told as a
// server that could not be reached, and one cut off
// mid-body as broken off, in the alert of the request that was made, not as a wrong password, a
// taken address or no connection.
TEST_F(AuthWithEmailFlowTest, AStalledOrCutReplySaysWhatHappenedInTheAlertOfTheRequest) {
    // A time-out of 1 s lets the stalled and trickled replies run out well inside the 3 s that
    // waitFor() allows.
    launch(server.baseURL(), 1);
    using Kind = FakeRESTServer::Fault::Kind;
    const char* unreachable = "The server could not be reached. Please try again later.";
    const char* cut = "The server's answer broke off before it was complete. Please try again.";
    // The title follows the form's mode and the message follows the fault, so each fault is tried
    // in both modes. Stall and trickle share one message: bytes that keep coming must not put off
    // the time-out.
    const struct {
        AuthType type;
        const char* path;
        const char* title;
        Kind fault;
        const char* message;
    } cases[] = {
        {AuthType::signIn, "auth/login", "registration_login_error", Kind::stall, unreachable},
        {AuthType::signUp, "auth/signup", "registration_signup_error", Kind::stall, unreachable},
        {AuthType::signIn, "auth/login", "registration_login_error", Kind::trickle, unreachable},
        {AuthType::signUp, "auth/signup", "registration_signup_error", Kind::trickle, unreachable},
        {AuthType::signIn, "auth/login", "registration_login_error", Kind::drop, cut},
        {AuthType::signUp, "auth/signup", "registration_signup_error", Kind::drop, cut},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        SCOPED_TRACE(c.message);
        server.setFault(c.path, FakeRESTServer::Fault::of(c.fault));
        open(c.type);
        setConnection(Reachability::reachableEthernetOrWiFi);
        fill("old@example.com", "Password1");
        submit();
        waitFor([] { return alert() != nullptr; });
        ASSERT_TRUE(alert());
        EXPECT_EQ(alert()->title(), Authentification::localized(c.title));
        EXPECT_EQ(alert()->message(), c.message);
        EXPECT_EQ(alert()->actions().size(), 1u) << "OK only";
        alert()->dismiss(false);
        // The fault is lifted only after the alert has been checked, so it lasts for the whole
        // request, and the next case sets its own.
        server.release();
        server.clearFaults();
        settle();
        flow->viewController->navigationController()->popViewController(false);
        navigation->dismiss(false, {});
        settle();
    }
    EXPECT_FALSE(stored() && stored()->token);
}

// The form alone: what it lets through, and its errors.
TEST_F(AuthWithEmailFlowTest, TheFormChecksThePatternAndCountsCharactersAsSeen) {
    // The form stands in no window and has no flow behind it; the subscription below catches what
    // it would hand on for sending.
    const auto form = make<AuthWithEmailView>(CGRect{0, 0, 390, 844});
    form->setType(AuthType::signIn);
    std::vector<std::pair<std::string, std::string>> sent;
    form->performAuthSubject.asObservable()
        .subscribe([&sent](const auto& pair) { sent.push_back(pair); })
        .disposed(bag);
    // At least 8 characters pass, counted as the user sees them: six digits and the emoji are 7
    // and fail, though they take 10 bytes in UTF-8 and 8 units in UTF-16; seven digits and the
    // emoji are 8 and pass. The address is not trimmed first, so a leading blank fails it, as do a
    // plus sign, a domain without a dot and the six-letter ending "museum".
    const struct {
        const char* email;
        const char* password;
        bool emailError;
        bool passwordError;
    } cases[] = {
        {"first.last@mail.example.com", "12345678", false, false},
        {"first.last@mail.example.com", "1234567", false, true},
        {"first.last@mail.example.com", "123456\U0001F600", false, true}, // 7 as seen
        {"first.last@mail.example.com", "1234567\U0001F600", false, false},
        {"user@localhost", "12345678", true, false},
        {"user@example.museum", "12345678", true, false},
        {"us er@example.com", "1234567", true, true},
        {"user+tag@example.com", "12345678", true, false},
        {" user@example.com", "12345678", true, false},
    };
    std::size_t valid = 0;
    for (const auto& c : cases) {
        form->emailView()->textField->setText(c.email);
        form->passwordView()->textField->setText(c.password);
        // Wipes the errors of the case before, so that the labels checked below speak for this
        // case alone; the advances on both sides leave time for the labels to change.
        form->emailView()->setValid(true);
        form->passwordView()->setValid(true);
        Launch::advance(0.5);
        form->submit();
        Launch::advance(0.5);
        EXPECT_EQ(!form->emailView()->errorLabel->isHidden(), c.emailError) << c.email;
        EXPECT_EQ(!form->passwordView()->errorLabel->isHidden(), c.passwordError) << c.password;
        const bool passes = !c.emailError && !c.passwordError;
        if (passes) ++valid;
        // Has to end the test when it fails, because sent.back() below needs a pair to be there.
        ASSERT_EQ(sent.size(), valid) << c.email << " " << c.password;
        if (passes) {
            EXPECT_EQ(sent.back(), (std::pair<std::string, std::string>{c.email, c.password}));
        }
    }

    // Continue follows the fields' selection changes: a leading blank still counts, a blank alone
    // does not.
    form->emailView()->textField->setText("");
    form->passwordView()->textField->setText("");
    const auto email = form->emailView()->textField;
    // setText() changes the text but announces no selection change, so the form's handler is
    // called directly.
    form->textFieldDidChangeSelection(*email);
    EXPECT_FALSE(form->continueButton->isActive());
    email->setText(" ");
    // One character is enough of a password for Continue; the length is checked only on submit.
    form->passwordView()->textField->setText("x");
    form->textFieldDidChangeSelection(*email);
    EXPECT_FALSE(form->continueButton->isActive());
    email->setText(" a");
    form->textFieldDidChangeSelection(*email);
    EXPECT_TRUE(form->continueButton->isActive());
    // White space of any Unicode kind counts as no e-mail at all.
    struct Blank {
        const char* name;
        const char* text;
        bool active;
    };
    // The password stays "x" from above, so the address alone decides. U+200B is invisible but
    // lacks Unicode's white-space property and so counts as text, while U+0085 and the line
    // separator have it.
    const Blank blanks[] = {
        {"no-break spaces", "\u00A0\u00A0", false},
        {"narrow no-break space and ideographic space", "\u202F\u3000", false},
        {"em space, line separator and next line", "\u2003\u2028\u0085", false},
        {"tab and line feed", "\t\n", false},
        {"a letter between no-break spaces", "\u00A0a\u00A0", true},
        {"a zero-width space is no white space", "\u200B", true},
    };
    for (const auto& b : blanks) {
        SCOPED_TRACE(b.name);
        email->setText(b.text);
        form->textFieldDidChangeSelection(*email);
        EXPECT_EQ(form->continueButton->isActive(), b.active);
    }

    // The eye: hidden at first, shown, hidden again.
    const auto& password = form->passwordView()->textField;
    const auto& eye = form->passwordView()->rightButton;
    EXPECT_EQ(password->rightView(), eye);
    EXPECT_TRUE(password->isSecureTextEntry());
    // Sent straight to the control, since the form is in no window where a tap could land.
    eye->sendActions(UIControlEvents::touchUpInside);
    EXPECT_FALSE(password->isSecureTextEntry());
    // The icons are compared by their PNG bytes, so it does not matter whether both sides share
    // one image object. The crossed eye goes with text that is shown, the plain one with hidden
    // text.
    EXPECT_EQ(eye->image(UIControlState::normal)->pngData(),
              UIImage::named("Settings/Registration/ico_crossed_eye")->pngData());
    eye->sendActions(UIControlEvents::touchUpInside);
    EXPECT_TRUE(password->isSecureTextEntry());
    EXPECT_EQ(eye->image(UIControlState::normal)->pngData(),
              UIImage::named("Settings/Registration/ico_eye")->pngData());

    // The two modes.
    EXPECT_EQ(form->formStackView->customSpacing(form->passwordView()), 0);
    form->setType(AuthType::signUp);
    EXPECT_TRUE(form->forgotPasswordButton->isHidden());
    EXPECT_EQ(form->formStackView->customSpacing(form->passwordView()), 25);
}

TEST_F(AuthWithEmailFlowTest, ResetSendsTheLowerCasedAddressAndAnnouncesIt) {
    server.addAccount("u1", "mixed.case@example.com", "Password1", "tok-1");
    open(AuthType::signIn);
    UIInput::type(form()->emailView()->textField, "Mixed.Case@Example.com");
    UIInput::tap(form()->forgotPasswordButton);
    settle();
    const auto reset = std::dynamic_pointer_cast<ResetPasswordViewController>(MainApp::top());
    ASSERT_TRUE(reset);
    EXPECT_EQ(MainApp::events("forgot_password_screen_open"), 1);
    const auto view = reset->rootView();
    EXPECT_EQ(view->emailView()->textField->text(), "Mixed.Case@Example.com");
    EXPECT_FALSE(view->continueButton->isActive()); // the prefill is no selection change
    view->emailView()->textField->becomeFirstResponder();
    EXPECT_TRUE(view->continueButton->isActive());

    // An unknown address: 404, the alert, the screen stays.
    view->emailView()->textField->setText("nobody@example.com");
    UIInput::tap(view->continueButton);
    waitFor([] { return alert() != nullptr; });
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), Authentification::localized("registration_reset_password_error"));
    alert()->dismiss(false);
    settle();
    EXPECT_EQ(MainApp::top(), reset);

    view->emailView()->textField->setText("Mixed.Case@Example.com");
    UIInput::tap(view->continueButton);
    waitFor([] { return alert() != nullptr; });
    // Looks for the request with the lower-cased address, its @ written as %40; the earlier
    // attempt names another address and does not count. The Authorization header must be absent,
    // since nobody is signed in yet.
    bool sentLowerCased = false;
    for (const auto& r : server.received())
        if (r.target.find("auth/password?") != std::string::npos &&
            r.target.find("mixed.case%40example.com") != std::string::npos &&
            r.target.find("source=mobile") != std::string::npos)
            sentLowerCased = !r.header("Authorization").has_value();
    EXPECT_TRUE(sentLowerCased);
    // One event for two attempts: the refused one is not reported as sent.
    EXPECT_EQ(MainApp::events("email_instructions_send"), 1);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), Authentification::localized("registration_check_email"));
    EXPECT_NE(alert()->message()->find("mixed.case@example.com"), std::string::npos);
    // Over the e-mail screen's stack.
    EXPECT_EQ(alert()->presentingViewController(), navigation);
}

// The screens written to PNG (in the test's working directory) and checked at known pixels.
TEST_F(AuthWithEmailFlowTest, TheFormWithBothErrorsAndTheBirthdayScreenRender) {
    open(AuthType::signIn);
    // Neither text passes, "short" having 5 characters of the 8 needed, yet both fields are
    // filled, so Continue is active and submit() brings out both errors.
    fill("not an address", "short");
    submit();
    settle();
    const auto window = UIWindow::keyWindow();
    UIViewRendering::writePNG(*window, TestPaths::picture("AuthWithEmailForm.png"), 2);
    const auto shot = UIViewRendering::image(*window, 1);
    // A point `dx` from the middle of the view, in the window.
    const auto at = [](const std::shared_ptr<UIView>& view, CGFloat dx = 0) {
        const auto frame = view->convert(view->bounds(), nullptr);
        return CGPoint{frame.midX() + dx, frame.midY()};
    };
    const auto named = [](const char* name) { return *UIColor::named(name); };
    EXPECT_FALSE(form()->emailView()->errorLabel->isHidden());
    EXPECT_FALSE(form()->passwordView()->errorLabel->isHidden());
    // Both fields filled: Continue is active (dark); the underlines take the error colour.
    EXPECT_TRUE(pixelIs(*shot, at(form()->continueButton, -100),
                        named("primary_medium_black")));
    EXPECT_TRUE(pixelIs(*shot, at(form()->emailView()->separatorView),
                        form()->emailView()->errorLabel->textColor()));
    EXPECT_TRUE(pixelIs(*shot, at(form()->passwordView()->separatorView),
                        form()->passwordView()->errorLabel->textColor()));
    EXPECT_TRUE(form()->passwordView()->textField->isSecureTextEntry());

    // Pushed over the form without a sign-in, as only its looks are checked here.
    make<SetBirthdayCoordinator>(app->app->delegate->dependencies(), flow)->push(true);
    settle();
    const auto birthday = std::dynamic_pointer_cast<SetBirthdayViewController>(MainApp::top());
    ASSERT_TRUE(birthday);
    UIViewRendering::writePNG(*window, TestPaths::picture("SetBirthday.png"), 2);
    const auto picture = UIViewRendering::image(*window, 1);
    const auto view = birthday->rootView();
    // Accept is inactive (grey) until the box is ticked.
    EXPECT_TRUE(pixelIs(*picture, at(view->acceptButton, -100),
                        named("secondary_bg_gray")));
    UIInput::tap(view->termsAndConditionsView->checkboxButton);
    // An image is a snapshot, so the ticked state needs a new one, taken after the change has
    // settled; `picture` still shows Accept in grey.
    settle();
    EXPECT_TRUE(pixelIs(*UIViewRendering::image(*window, 1),
                        at(view->acceptButton, -100), named("primary_medium_black")));
}

} // namespace auth_with_email_flow_test
