/*
 * Plays the part of the sign-in sheet from a queue of prepared answers. performRequests takes the
 * oldest answer at once and reports to the delegate from a later main-queue block, while
 * answerNext fills the queue and performed reads back the recorded scopes. Both lists live in one
 * state object fetched from the current process, so an answer must be queued before the
 * performance it is meant for.
 */
#include "AuthenticationServices/ASAuthorization.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"

#include <deque>

namespace {

struct StandInState {
    std::deque<ASAuthorizationStandIn::Answer> answers;
    std::vector<std::vector<ASAuthorizationScope>> performed;
};

StandInState& state() {
    return *Foundation::Process::current().shared<StandInState>();
}

} // namespace

std::shared_ptr<ASAuthorizationAppleIDRequest> ASAuthorizationAppleIDProvider::createRequest() const {
    return Foundation::makeShared<ASAuthorizationAppleIDRequest>();
}

ASAuthorizationController::ASAuthorizationController(
    std::vector<std::shared_ptr<ASAuthorizationAppleIDRequest>> requests)
    : requests_(std::move(requests)) {}

void ASAuthorizationController::performRequests() {
    auto& s = state();
    // The scopes of all requests are joined and duplicates stay: requests for {fullName, email}
    // and {email} make one record of three scopes.
    std::vector<ASAuthorizationScope> scopes;
    for (const auto& request : requests_)
        scopes.insert(scopes.end(), request->requestedScopes.begin(),
                      request->requestedScopes.end());
    s.performed.push_back(scopes);
    // Taken here rather than in the block, so that performances match answers in call order. An
    // empty queue leaves this absent, which the block reports as notHandled.
    std::optional<ASAuthorizationStandIn::Answer> answer;
    if (!s.answers.empty()) {
        answer = s.answers.front();
        s.answers.pop_front();
    }
    // Needs a controller owned by a shared_ptr; one on the stack makes this throw
    // std::bad_weak_ptr.
    auto self = shared_from_this();
    Foundation::DispatchQueue::main().async([self, answer] {
        // Looked up at delivery, so a delegate set after performRequests can still be told. If it
        // is gone, the answer is spent unheard.
        const auto delegate = self->delegate_.lock();
        if (!delegate) return;
        using Kind = ASAuthorizationStandIn::Answer::Kind;
        if (!answer) {
            delegate->authorizationControllerDidCompleteWithError(
                *self, {ASAuthorizationError::Code::notHandled, "not available"});
            return;
        }
        if (answer->kind == Kind::cancel) {
            delegate->authorizationControllerDidCompleteWithError(
                *self, {ASAuthorizationError::Code::canceled, "canceled"});
            return;
        }
        auto credential = Foundation::makeShared<ASAuthorizationAppleIDCredential>();
        credential->user = "apple-user";
        if (answer->kind == Kind::token) credential->identityToken = answer->identityToken;
        delegate->authorizationControllerDidComplete(*self, ASAuthorization{credential});
    });
}

namespace ASAuthorizationStandIn {

void answerNext(Answer answer) {
    state().answers.push_back(std::move(answer));
}

std::vector<std::vector<ASAuthorizationScope>> performed() {
    return state().performed;
}

} // namespace ASAuthorizationStandIn
