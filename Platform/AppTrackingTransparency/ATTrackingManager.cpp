/*
 * Keeps one tracking state for the process, filled from the stored status, and settles each
 * request in one of three ways. A status already determined is simply reported; otherwise the
 * preset answer becomes the status, or the request waits until answerPrompt. Completions run from
 * the main queue, after the status has been set.
 */
#include "AppTrackingTransparency/ATTrackingManager.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/SystemState.hpp"

#include <vector>

namespace {

struct TrackingState {
    ATTrackingManagerAuthorizationStatus status = ATTrackingManagerAuthorizationStatus::notDetermined;
    // The answer given to a prompt when waitsForAnswer is false.
    ATTrackingManagerAuthorizationStatus answer = ATTrackingManagerAuthorizationStatus::denied;
    int prompts = 0;
    bool waitsForAnswer = false;
    // The completions of the requests waiting for the prompt on screen.
    std::vector<std::function<void(ATTrackingManagerAuthorizationStatus)>> waiting;
};

// Used for both reading and writing the stored status. Renaming an entry makes values stored under
// the old name unknown.
constexpr std::pair<ATTrackingManagerAuthorizationStatus, const char*> trackingStatusNames[] = {
    {ATTrackingManagerAuthorizationStatus::notDetermined, "notDetermined"},
    {ATTrackingManagerAuthorizationStatus::restricted, "restricted"},
    {ATTrackingManagerAuthorizationStatus::denied, "denied"},
    {ATTrackingManagerAuthorizationStatus::authorized, "authorized"}};

Foundation::SystemState storedTracking() { return Foundation::SystemState("tracking"); }

// The status the device kept across launches; not determined when it kept none.
TrackingState& state() {
    return *Foundation::Process::current().shared<TrackingState>([] {
        auto made = Foundation::makeShared<TrackingState>();
        const auto stored = storedTracking().values();
        // A missing or unknown name leaves the status at notDetermined.
        if (const auto found = stored.find("status"); found != stored.end()) {
            for (const auto& [status, name] : trackingStatusNames)
                if (found->second == name) made->status = status;
        }
        return made;
    });
}

// Sets the status and keeps it for the next launch.
void setStatus(TrackingState& current, ATTrackingManagerAuthorizationStatus status) {
    current.status = status;
    for (const auto& [candidate, name] : trackingStatusNames)
        if (candidate == status) storedTracking().setValue("status", name);
}

} // namespace

ATTrackingManagerAuthorizationStatus ATTrackingManager::trackingAuthorizationStatus() {
    return state().status;
}

void ATTrackingManager::requestTrackingAuthorization(
    std::function<void(ATTrackingManagerAuthorizationStatus)> completion) {
    auto& current = state();
    if (current.status == ATTrackingManagerAuthorizationStatus::notDetermined &&
        current.waitsForAnswer) {
        // Requests made while a prompt waits share it: three in a row count as one prompt and
        // leave three completions waiting.
        if (current.waiting.empty()) ++current.prompts;
        // An empty completion is queued as well, because a non-empty list is what marks the prompt
        // as showing.
        current.waiting.push_back(std::move(completion));
        return;
    }
    if (current.status == ATTrackingManagerAuthorizationStatus::notDetermined) {
        ++current.prompts;
        // Takes effect at once, so the status reads as answered before the completion runs. A
        // preset answer of notDetermined makes the next request prompt again.
        setStatus(current, current.answer);
    }
    // Copied, so a status set before the queued block runs does not change this answer.
    const auto status = current.status;
    Foundation::DispatchQueue::main().async([completion, status] {
        if (completion) completion(status);
    });
}

void ATTrackingManager::setTrackingAuthorizationStatus(ATTrackingManagerAuthorizationStatus status) {
    setStatus(state(), status);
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
    setStatus(current, answer);
    // The list is emptied before any completion runs, so the prompt no longer shows and a request
    // made by a completion is not mixed with these. The clear matters because a moved-from vector
    // has no guaranteed content.
    auto completions = std::move(current.waiting);
    current.waiting.clear();
    Foundation::DispatchQueue::main().async([completions = std::move(completions), answer] {
        for (const auto& completion : completions)
            if (completion) completion(answer);
    });
    return true;
}
