/*
 * Checks that each subscription to the login stream starts a sign-in of its own and turns the
 * answer into one response element followed by completion, a refusal included. The fixture starts
 * a fresh process for each test. The login helper subscribes, moves the main run loop and returns
 * what arrived, so a test sets the auth object's behaviour or delay before calling it.
 */
#include "Vitalune/Services/FirebaseLogin/FirebaseLoginService.hpp"

#include "Foundation/Date.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Backend::Auth;
using Foundation::Process;
using Foundation::RunLoop;

namespace {

struct Events {
    std::vector<FIRAuthResponse> elements;
    int errors = 0;
    int completions = 0;
};

class FirebaseLoginServiceTest : public ::testing::Test {
protected:
    void SetUp() override { Process::launch(); }
    void TearDown() override { Process::terminate(); }

    static Events login(const FirebaseLoginService& service, Foundation::TimeInterval wait = 0) {
        // The callbacks share ownership of the record, so an answer that comes after this function
        // has returned still has a place to go.
        auto events = Foundation::makeShared<Events>();
        (void)service.login().subscribe(
            [events](const FIRAuthResponse& r) { events->elements.push_back(r); },
            [events](std::exception_ptr) { ++events->errors; },
            [events] { ++events->completions; });
        // Time has to move before the queue is drained, or a delayed answer would not be due yet.
        RunLoop::main().advance(wait);
        RunLoop::main().runUntilIdle();
        return *events;
    }
};

TEST_F(FirebaseLoginServiceTest, EveryAnswerIsOneElementThenCompletion) {
    struct Case {
        const char* name;
        Auth::SignInBehaviour behaviour;
        bool success;
    };
    const Case cases[] = {
        {"signed in", Auth::SignInBehaviour::succeed, true},
        {"refused", Auth::SignInBehaviour::fail, false},
        {"neither result nor error", Auth::SignInBehaviour::answerNothing, false}};
    const FirebaseLoginService service;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service.auth->setSignInBehaviour(c.behaviour);

        const auto events = login(service);

        ASSERT_EQ(events.elements.size(), 1u);
        EXPECT_EQ(events.errors, 0);
        EXPECT_EQ(events.completions, 1);
        EXPECT_EQ(events.elements[0].isSuccess(), c.success);
        if (c.success) {
            EXPECT_EQ(events.elements[0].success()->state, service.auth->currentUser()->uid);
        }
    }
}

TEST_F(FirebaseLoginServiceTest, ResponseTimeIsTheMomentOfTheAnswerOnTheAbsoluteClock) {
    const FirebaseLoginService service;
    service.auth->setResponseDelay(1.5);
    const auto start = Foundation::Date::now().timeIntervalSinceReferenceDate;

    // The wait of 2 outlasts the delay of 1.5, so a response time of start + 1.5 shows that the
    // answer's moment is taken, not the end of the wait.
    const auto events = login(service, 2);

    ASSERT_EQ(events.elements.size(), 1u);
    EXPECT_DOUBLE_EQ(events.elements[0].responseTime(), start + 1.5);
}

TEST_F(FirebaseLoginServiceTest, EachSubscriptionSignsInAnewAndDisposingDoesNotCancel) {
    const FirebaseLoginService service;
    const auto stream = service.login();
    EXPECT_FALSE(service.auth->currentUser()) << "nothing happens before a subscription";

    int delivered = 0;
    // Disposed in the same turn, before the run loop can deliver the answer.
    stream.subscribe([&](const FIRAuthResponse&) { ++delivered; }).dispose();
    RunLoop::main().runUntilIdle();

    EXPECT_EQ(delivered, 0);
    EXPECT_TRUE(service.auth->currentUser()) << "the sign-in went on";
    EXPECT_EQ(login(service).elements.size(), 1u);
}

} // namespace
