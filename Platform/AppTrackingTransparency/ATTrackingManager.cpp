#include "AppTrackingTransparency/ATTrackingManager.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Process.hpp"

#include <vector>

namespace {

struct TrackingState {
    ATTrackingManagerAuthorizationStatus status = ATTrackingManagerAuthorizationStatus::notDetermined;
    ATTrackingManagerAuthorizationStatus answer = ATTrackingManagerAuthorizationStatus::denied;
    int prompts = 0;
    bool waitsForAnswer = false;
    // The completions of the requests waiting for the prompt on screen.
    std::vector<std::function<void(ATTrackingManagerAuthorizationStatus)>> waiting;
};

TrackingState& state() { return *Foundation::Process::current().shared<TrackingState>(); }

} // namespace

ATTrackingManagerAuthorizationStatus ATTrackingManager::trackingAuthorizationStatus() {
    return state().status;
}

void ATTrackingManager::requestTrackingAuthorization(
    std::function<void(ATTrackingManagerAuthorizationStatus)> completion) {
    auto& current = state();
    if (current.status == ATTrackingManagerAuthorizationStatus::notDetermined &&
        current.waitsForAnswer) {
        if (current.waiting.empty()) ++current.prompts;
        current.waiting.push_back(std::move(completion));
        return;
    }
    if (current.status == ATTrackingManagerAuthorizationStatus::notDetermined) {
        ++current.prompts;
        current.status = current.answer;
    }
    const auto status = current.status;
    Foundation::DispatchQueue::main().async([completion, status] {
        if (completion) completion(status);
    });
}

void ATTrackingManager::setTrackingAuthorizationStatus(ATTrackingManagerAuthorizationStatus status) {
    state().status = status;
}

void ATTrackingManager::setPromptAnswer(ATTrackingManagerAuthorizationStatus answer) {
    state().answer = answer;
}

int ATTrackingManager::promptCount() { return state().prompts; }

void ATTrackingManager::setPromptWaitsForAnswer(bool waits) { state().waitsForAnswer = waits; }

bool ATTrackingManager::isPromptShowing() { return !state().waiting.empty(); }

bool ATTrackingManager::answerPrompt(ATTrackingManagerAuthorizationStatus answer) {
    auto& current = state();
    if (current.waiting.empty()) return false;
    current.status = answer;
    auto completions = std::move(current.waiting);
    current.waiting.clear();
    Foundation::DispatchQueue::main().async([completions = std::move(completions), answer] {
        for (const auto& completion : completions)
            if (completion) completion(answer);
    });
    return true;
}
