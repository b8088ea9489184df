#pragma once
// The system's tracking authorisation: its status and the prompt. Outside the phone nobody
// answers a prompt, so the answer is a setting (denied unless a test or the driver says
// otherwise); it comes on the main queue in a later turn and becomes the status, which the device
// keeps in the sandbox across launches. Main queue only.

#include <functional>

enum class ATTrackingManagerAuthorizationStatus { notDetermined, restricted, denied, authorized };

class ATTrackingManager {
public:
    ATTrackingManager() = delete;

    [[nodiscard]] static ATTrackingManagerAuthorizationStatus trackingAuthorizationStatus();
    // Shows the prompt while the status is not determined; otherwise answers the status.
    static void requestTrackingAuthorization(
        std::function<void(ATTrackingManagerAuthorizationStatus)> completion);

    // The driver's side.
    static void setTrackingAuthorizationStatus(ATTrackingManagerAuthorizationStatus status);
    static void setPromptAnswer(ATTrackingManagerAuthorizationStatus answer);
    [[nodiscard]] static int promptCount();
    // While set, a prompt stays on screen until answerPrompt (a driver's script answers it).
    static void setPromptWaitsForAnswer(bool waits);
    [[nodiscard]] static bool isPromptShowing();
    // The user answers the prompt on screen; false when none is showing.
    static bool answerPrompt(ATTrackingManagerAuthorizationStatus answer);
};
