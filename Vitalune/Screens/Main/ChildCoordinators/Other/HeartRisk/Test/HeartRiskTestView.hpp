#pragma once
// The root view of the heart-risk test: one content area that shows the question page or the
// result page (the other keeps its state without a superview), and the processing overlay above
// both. Owned by the test's controller; main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/HeartRisk/HeartRiskFactors.hpp"
#include "Vitalune/Models/HeartRisk/VitaluneRisk+Algorithm.hpp"
#include "Vitalune/Models/HeartRisk/VitaluneRisk+UserParameters.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"

#include "Foundation/Date.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace HeartRiskTest {
class ProcessingView;
class ResultContainerView;
class StepContainerView;
} // namespace HeartRiskTest

class HeartRiskTestView : public AppView {
public:
    explicit HeartRiskTestView(const CGRect& frame);

    const std::shared_ptr<UIView> containerView = Foundation::makeShared<UIView>();
    const std::shared_ptr<HeartRiskTest::StepContainerView> stepContainerView;
    const std::shared_ptr<HeartRiskTest::ResultContainerView> resultContainerView;
    const std::shared_ptr<HeartRiskTest::ProcessingView> processingView;

    // Puts `page` alone in the content area, pinned to its edges.
    void place(const std::shared_ptr<UIView>& page);
    // The question page anew, sliding in from the left over 0.3 s under the key "push".
    void showSteps(const std::optional<VitaluneUser>& userProfile);
    void finishProcessing(const VitaluneRisk::UserParameters& userParameters,
                          const std::vector<HeartRiskFactor>& riskFactors,
                          const std::vector<HeartRiskAdvice>& advice, int ignoredStepCount,
                          Foundation::Date date, const VitaluneRisk::RiskParameters& riskParameters);
    void showResult(const VitaluneRisk::UserParameters& userParameters,
                    const std::vector<HeartRiskFactor>& riskFactors,
                    const std::vector<HeartRiskAdvice>& advice, int ignoredStepCount,
                    Foundation::Date date, const VitaluneRisk::RiskParameters& riskParameters);

protected:
    void setup() override;
};
