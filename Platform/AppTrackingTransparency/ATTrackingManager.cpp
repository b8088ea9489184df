#include "AppTrackingTransparency/ATTrackingManager.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Process.hpp"

namespace {

struct TrackingState {
    ATTrackingManagerAuthorizationStatus status = ATTrackingManagerAuthorizationStatus::notDetermined;
    ATTrackingManagerAuthorizationStatus answer = ATTrackingManagerAuthorizationStatus::denied;
    int prompts = 0;
};

TrackingState& state() { return *Foundation::Process::current().shared<TrackingState>(); }

} // namespace

ATTrackingManagerAuthorizationStatus ATTrackingManager::trackingAuthorizationStatus() {
    return state().status;
}

void ATTrackingManager::requestTrackingAuthorization(
    std::function<void(ATTrackingManagerAuthorizationStatus)> completion) {
    auto& current = state();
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
