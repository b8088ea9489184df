#pragma once
// The heart-risk test's model: the stored result it opens on (if any), the services of the flow,
// the two subjects through which the screen asks to close or to show help, and the store of each
// finished test (completion event, the sixteen stored keys, the reminder retired). Owned by the
// coordinator; main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Models/RemoteConfig/MediaSourceSettings.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestRules.hpp"
#include "Vitalune/Services/Session/SessionHeartRiskTestResultConfig.hpp"

#include "Foundation/Date.hpp"
#include "Rx/PublishSubject.hpp"

#include <memory>
#include <optional>
#include <variant>
#include <vector>

class SessionService;
class UserService;
namespace HealthMonitor {
class Service;
}

class HeartRiskTestViewModel : public AppViewModelProtocol {
public:
    using Empty = std::monostate;
    // The flag the reminder to take the test is scheduled under; set once a test is finished.
    static constexpr const char* pushScheduledKey = "isHeartRiskTestFeaturePushScheduled";

    HeartRiskTestViewModel(std::optional<HeartRiskTestResult> item,
                           std::shared_ptr<UserService> userService,
                           std::shared_ptr<SessionService> sessionService,
                           MediaSourceSettings mediaSettings,
                           std::shared_ptr<HealthMonitor::Service> healthMonitorService);
    HeartRiskTestViewModel(const HeartRiskTestViewModel&) = delete;
    HeartRiskTestViewModel& operator=(const HeartRiskTestViewModel&) = delete;

    Rx::PublishSubject<Empty> closeSubject;
    Rx::PublishSubject<Empty> helpButtonTappedSubject;
    const std::optional<HeartRiskTestResult> item;
    const std::shared_ptr<UserService> userService;
    const std::shared_ptr<SessionService> sessionService;
    const MediaSourceSettings mediaSettings;
    const std::shared_ptr<HealthMonitor::Service> healthMonitorService;

    [[nodiscard]] static std::vector<HeartRiskFactor> defaultRiskFactors() {
        return HeartRiskTest::defaultRiskFactors();
    }
    [[nodiscard]] static std::vector<HeartRiskAdvice> defaultAdvice() {
        return HeartRiskTest::defaultAdvice();
    }

    // Sends "Risk_test_completed", stores the result (without the worst risk and the score), sets
    // the reminder flag and removes the pending and delivered reminders.
    void saveResult(const VitaluneRisk::UserParameters& userParameters,
                    const std::vector<HeartRiskFactor>& riskFactors,
                    const std::vector<HeartRiskTest::Step>& ignoredSteps, Foundation::Date date,
                    const VitaluneRisk::RiskParameters& riskParameters);
};
