#include "Backend/Auth.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <vector>

using Backend::Auth;
using Backend::AuthDataResult;
using Foundation::Process;
using Foundation::RunLoop;

namespace {

struct Answer {
    std::optional<AuthDataResult> result;
    std::exception_ptr error;
};

class AuthTest : public ::testing::Test {
protected:
    void SetUp() override {
        Process::launch();
        Foundation::Console::shared().setEcho(false);
    }
    void TearDown() override { Process::terminate(); }

    std::vector<Answer> signIn(int times = 1) {
        auto answers = Foundation::makeShared<std::vector<Answer>>();
        for (int i = 0; i < times; ++i)
            Auth::auth()->signInAnonymously(
                [answers](const auto& result, std::exception_ptr error) {
                    EXPECT_TRUE(Foundation::isMainThread());
                    answers->push_back({result, error});
                });
        EXPECT_TRUE(answers->empty()) << "never answered inside the call";
        RunLoop::main().runUntilIdle();
        return *answers;
    }
};

TEST_F(AuthTest, AnonymousUserIsMadeOnceAndSurvivesARelaunch) {
    const auto first = signIn(2);
    ASSERT_EQ(first.size(), 2u);
    ASSERT_TRUE(first[0].result);
    EXPECT_FALSE(first[0].error);
    EXPECT_TRUE(first[0].result->user.isAnonymous);
    EXPECT_EQ(first[0].result, first[1].result);
    EXPECT_EQ(Auth::auth()->currentUser(), first[0].result->user);

    Process::relaunch();
    EXPECT_EQ(Auth::auth()->currentUser(), first[0].result->user);
    const auto again = signIn();
    ASSERT_TRUE(again.at(0).result);
    EXPECT_EQ(again[0].result->user.uid, first[0].result->user.uid);

    Auth::auth()->signOut();
    EXPECT_FALSE(Auth::auth()->currentUser());
    const auto fresh = signIn();
    ASSERT_TRUE(fresh.at(0).result);
    EXPECT_NE(fresh[0].result->user.uid, first[0].result->user.uid);
}

TEST_F(AuthTest, SignInAnswersAsSet) {
    struct Case {
        const char* name;
        Auth::SignInBehaviour behaviour;
        std::size_t answers;
        bool result;
        bool error;
    };
    const Case cases[] = {{"fail", Auth::SignInBehaviour::fail, 1, false, true},
                          {"neither", Auth::SignInBehaviour::answerNothing, 1, false, false},
                          {"never", Auth::SignInBehaviour::neverAnswer, 0, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Auth::auth()->setSignInBehaviour(c.behaviour);

        const auto answers = signIn();

        ASSERT_EQ(answers.size(), c.answers);
        if (answers.empty()) continue;
        EXPECT_EQ(answers[0].result.has_value(), c.result);
        EXPECT_EQ(static_cast<bool>(answers[0].error), c.error);
    }
    EXPECT_FALSE(Auth::auth()->currentUser()) << "no user is made by a failed sign-in";
}

TEST_F(AuthTest, DelayedAnswerComesAtItsTime) {
    Auth::auth()->setResponseDelay(2.5);
    int answers = 0;
    Auth::auth()->signInAnonymously([&](const auto&, std::exception_ptr) { ++answers; });

    RunLoop::main().advance(2.4);
    EXPECT_EQ(answers, 0);
    RunLoop::main().advance(0.2);
    EXPECT_EQ(answers, 1);
}

TEST_F(AuthTest, DamagedUserFileIsSetAsideAndANewUserMade) {
    const auto file = Auth::auth()->userFile();
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "{\"uid\": 4";

    const auto answers = signIn();

    ASSERT_TRUE(answers.at(0).result);
    EXPECT_FALSE(answers[0].result->user.uid.empty());
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged"));
}

} // namespace
