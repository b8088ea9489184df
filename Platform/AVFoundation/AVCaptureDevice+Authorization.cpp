// The camera and microphone permission of the current process, and the simulated user who answers
// the system prompt. The device keeps the answers in the sandbox, so a relaunch knows them.

#include "AVFoundation/AVCaptureDevice.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/SystemState.hpp"

#include <map>
#include <mutex>

namespace {

struct Authorization {
    std::mutex mutex; // guards everything below
    std::map<AVMediaType, AVAuthorizationStatus> statuses;
    AVCaptureDevice::AccessPrompt prompt;
    std::size_t promptCount = 0;
    // Handlers waiting for the answer of the prompt on screen, by media type.
    std::map<AVMediaType, std::vector<std::function<void(bool)>>> waiting;
};

constexpr std::pair<AVMediaType, const char*> cameraMediaTypeNames[] = {{AVMediaType::video, "video"},
                                                                   {AVMediaType::audio, "audio"}};
// notDetermined has no row: a stored name that matches none leaves the media type out of the map,
// and statusIn reads a missing entry as notDetermined.
constexpr std::pair<AVAuthorizationStatus, const char*> cameraStatusNames[] = {
    {AVAuthorizationStatus::restricted, "restricted"},
    {AVAuthorizationStatus::denied, "denied"},
    {AVAuthorizationStatus::authorized, "authorized"}};

Foundation::SystemState storedCameraStatuses() { return Foundation::SystemState("camera"); }

// The statuses the device kept; a name it does not know counts as not asked yet.
std::map<AVMediaType, AVAuthorizationStatus> loadCameraStatuses() {
    std::map<AVMediaType, AVAuthorizationStatus> statuses;
    const auto stored = storedCameraStatuses().values();
    for (const auto& [mediaType, mediaName] : cameraMediaTypeNames) {
        const auto found = stored.find(mediaName);
        if (found == stored.end()) continue;
        for (const auto& [status, statusName] : cameraStatusNames)
            if (found->second == statusName) statuses[mediaType] = status;
    }
    return statuses;
}

// Writes the status under the media type's name. A status without a row is written as
// "notDetermined", which replaces an earlier answer and loads as not asked yet.
void keepCameraStatus(AVMediaType mediaType, AVAuthorizationStatus status) {
    const char* statusName = "notDetermined";
    for (const auto& [candidate, name] : cameraStatusNames)
        if (candidate == status) statusName = name;
    for (const auto& [candidate, name] : cameraMediaTypeNames)
        if (candidate == mediaType) storedCameraStatuses().setValue(name, statusName);
}

std::shared_ptr<Authorization> authorization() {
    return Foundation::Process::current().shared<Authorization>([] {
        auto state = Foundation::makeShared<Authorization>();
        state->statuses = loadCameraStatuses();
        return state;
    });
}

// The caller holds state.mutex, as this only reads the map.
AVAuthorizationStatus statusIn(const Authorization& state, AVMediaType mediaType) {
    const auto found = state.statuses.find(mediaType);
    return found == state.statuses.end() ? AVAuthorizationStatus::notDetermined : found->second;
}

// Records the user's answer and calls every handler waiting for it.
void answer(Authorization& state, AVMediaType mediaType, bool granted) {
    std::vector<std::function<void(bool)>> handlers;
    {
        std::lock_guard lock(state.mutex);
        state.statuses[mediaType] =
            granted ? AVAuthorizationStatus::authorized : AVAuthorizationStatus::denied;
        // Taking the handlers in the same locked step as the status means a request made at any
        // moment either joins this answer or sees the new status. The list left empty also marks
        // the prompt as gone.
        handlers.swap(state.waiting[mediaType]);
    }
    // Stored before the handlers run, so a handler finds the answer already kept.
    keepCameraStatus(mediaType, granted ? AVAuthorizationStatus::authorized : AVAuthorizationStatus::denied);
    // The mutex is free here because a handler may call authorizationStatus or requestAccess,
    // which lock it again.
    for (const auto& handler : handlers) {
        if (handler) handler(granted);
    }
}

} // namespace

AVAuthorizationStatus AVCaptureDevice::authorizationStatus(AVMediaType mediaType) {
    const auto state = authorization();
    std::lock_guard lock(state->mutex);
    return statusIn(*state, mediaType);
}

void AVCaptureDevice::requestAccess(AVMediaType mediaType,
                                    std::function<void(bool granted)> completionHandler) {
    const auto state = authorization();
    const auto answerQueue = Foundation::DispatchQueue::global();
    std::unique_lock lock(state->mutex);
    const auto status = statusIn(*state, mediaType);
    if (status != AVAuthorizationStatus::notDetermined) {
        lock.unlock();
        // Denied and restricted both reach the handler as false.
        const bool granted = status == AVAuthorizationStatus::authorized;
        answerQueue.async([handler = std::move(completionHandler), granted] {
            if (handler) handler(granted);
        });
        return;
    }
    auto& waiting = state->waiting[mediaType];
    // A null handler is queued too, since the length of this list is what tells that a prompt is
    // showing. With two requests in a row the first makes the size 1, counts a prompt and goes on;
    // the second makes it 2 and returns, so promptCount stays 1.
    waiting.push_back(std::move(completionHandler));
    if (waiting.size() > 1) return; // the prompt is already on screen
    ++state->promptCount;
    // Copied under the lock, so a later setAccessPrompt changes the next prompt and not this one.
    const auto prompt = state->prompt;
    lock.unlock();
    // The handlers stay queued, which keeps isAccessPromptShowing true until answerAccessPrompt is
    // called.
    if (prompt.waitsForAnswer) return;
    // A weak reference keeps a pending answer from prolonging the life of the state; if the state
    // is gone when the delay ends, the answer is dropped.
    std::weak_ptr<Authorization> weakState = state;
    answerQueue.asyncAfter(prompt.answerDelay, [weakState, mediaType, granted = prompt.grants] {
        if (const auto state = weakState.lock()) answer(*state, mediaType, granted);
    });
}

bool AVCaptureDevice::isAccessPromptShowing(AVMediaType mediaType) {
    const auto state = authorization();
    std::lock_guard lock(state->mutex);
    const auto found = state->waiting.find(mediaType);
    // Both tests are needed: after an answer the entry stays in the map with an empty list.
    return found != state->waiting.end() && !found->second.empty();
}

bool AVCaptureDevice::answerAccessPrompt(AVMediaType mediaType, bool granted) {
    if (!isAccessPromptShowing(mediaType)) return false;
    std::weak_ptr<Authorization> weakState = authorization();
    // Answered from the global queue so that no waiting handler runs inside the caller's own call.
    Foundation::DispatchQueue::global().async([weakState, mediaType, granted] {
        if (const auto state = weakState.lock()) answer(*state, mediaType, granted);
    });
    return true;
}

// Sets and stores the status without a prompt. Handlers already waiting are not called; they still
// get the answer to their prompt, which then replaces this status. Setting notDetermined makes the
// next requestAccess prompt again.
void AVCaptureDevice::setAuthorizationStatus(AVMediaType mediaType, AVAuthorizationStatus status) {
    const auto state = authorization();
    {
        std::lock_guard lock(state->mutex);
        state->statuses[mediaType] = status;
    }
    keepCameraStatus(mediaType, status);
}

void AVCaptureDevice::setAccessPrompt(AccessPrompt prompt) {
    const auto state = authorization();
    std::lock_guard lock(state->mutex);
    state->prompt = prompt;
}

std::size_t AVCaptureDevice::accessPromptCount() {
    const auto state = authorization();
    std::lock_guard lock(state->mutex);
    return state->promptCount;
}
