/*
 * Each sign-in takes one scripted answer from a queue and delivers it later on the main queue. The
 * queue and the list of presenting controllers live in one object shared by the process, so
 * answerNext must run before the signIn it is meant for; answers are used in the order given.
 */
#include "GoogleSignIn/GIDSignIn.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Process.hpp"

#include <deque>

namespace {

struct StandInState {
    std::deque<std::optional<std::string>> answers;
    std::vector<std::weak_ptr<UIViewController>> presentedFrom;
};

StandInState& state() {
    return *Foundation::Process::current().shared<StandInState>();
}

} // namespace

std::shared_ptr<GIDSignIn> GIDSignIn::sharedInstance() {
    return Foundation::Process::current().shared<GIDSignIn>();
}

void GIDSignIn::signIn(const std::shared_ptr<UIViewController>& presenting,
                       Completion completion) {
    auto& s = state();
    s.presentedFrom.push_back(presenting);
    // The outer optional is empty when nothing was queued, the inner one when a cancellation was.
    // Taking the answer here, not in the block, ties it to this call even if more are queued
    // before the block runs.
    std::optional<std::optional<std::string>> answer;
    if (!s.answers.empty()) {
        answer = s.answers.front();
        s.answers.pop_front();
    }
    Foundation::DispatchQueue::main().async([answer, completion = std::move(completion)] {
        if (!completion) return;
        if (!answer) {
            completion(std::nullopt, GIDSignInError{GIDSignInError::Code::unknown, "not available"});
        } else if (!*answer) {
            completion(std::nullopt, GIDSignInError{GIDSignInError::Code::canceled, "canceled"});
        } else {
            completion(GIDSignInResult{GIDGoogleUser{GIDToken{**answer}}}, std::nullopt);
        }
    });
}

namespace GIDSignInStandIn {

void answerNext(std::optional<std::string> accessToken) {
    state().answers.push_back(std::move(accessToken));
}

std::vector<std::weak_ptr<UIViewController>> presentedFrom() {
    return state().presentedFrom;
}

} // namespace GIDSignInStandIn
