#pragma once
// One measure flow, from the caller's open to its close. It builds the measure screen (the root
// of a navigation controller, onto which the retake screen is pushed) and its view model, lets
// tracking begin at once or, for an automatic start without a current consent, after the consent
// screens, closes on the view model's close and camera refusal, and routes an analysed
// measurement: the onboarding measurement is saved and the flow closes; otherwise the HealthKit
// offer or the profile questions come first for an incomplete profile, then the result screen
// (or, in readiness mode "full", the readiness screen after saving it here). Outside those two
// cases a sound measurement is stored the moment its analysis succeeds, so a flow ended before
// the result screen loses nothing; the result screen shows that stored record. A doubtful one
// (beyond the accuracy limit) is stored only when the person continues past the result screen's
// retake banner, and a retake or the app's end before that leaves nothing stored. It follows the
// result flow's signals to hide, restart or close the screen beneath it.
//
// Callers show it full screen, then call start(). Main queue only.

#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"
#include "Vitalune/Models/ReadinessType.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Services/Analytics/HRVResultSpot.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class MeasureViewController;
class MeasureViewModel;

class MeasureCoordinator : public BaseCoordinator {
public:
    MeasureCoordinator(std::shared_ptr<Dependencies> dependencies, bool isAutorun,
                       bool isAfterOnboarding, const std::shared_ptr<BaseCoordinator>& parent);

    const std::shared_ptr<MeasureViewController> viewController;
    const std::shared_ptr<MeasureViewModel> viewModel;
    const bool isAutorun;
    const bool isAfterOnboarding;

    // Wires the view model's and the router's signals, then lets tracking begin when it may.
    // The stream: the first appearance of the screen, then its removal. Once per flow.
    Rx::Observable<Event> start() override;

    // Dismisses the flow (animated); once it has gone, the new onboarding flow's measurement step
    // counts as passed, then the router's measure.disappearedSubject emits.
    void close();

protected:
    std::shared_ptr<UIViewController> createViewController() override;

private:
    void bindClose();
    void bindResult();
    void bindResultFlow();
    void handleClose(bool isCameraPermissionDenied);
    static void markMeasurePassed(Dependencies& container);
    Rx::Observable<Event> showResult(const HealthVariability& item);
    Rx::Observable<Event> showProfileQuestions(const HealthVariability& item);
    void keepAnalyzed(const HealthVariability& item);
    void saveIfReadinessFull(const HealthVariability& item);
    void save(const HealthVariability& item);
    Rx::Observable<Event> openResult(const HealthVariability& item, HRVResultSpot spot);
    void startMeasuringWhenReady();
    void openConsentFlow(bool isNewConsentDue);
    void showProcessingView(bool animated);
    [[nodiscard]] ReadinessType readinessMode() const;
    [[nodiscard]] bool isOnboardingMeasurement() const;
    [[nodiscard]] bool hasCompleteProfile() const;
    // Whether anything is presented over the measure screen or its navigation controller.
    [[nodiscard]] bool measureScreenPresents() const;

    // The id of the measurement handed to the HealthKit offer or the profile questions; the first
    // profile-closed signal for it takes it, so a later signal neither saves nor routes again.
    std::optional<std::string> profilePathItemId_;
    bool started_ = false;
};
