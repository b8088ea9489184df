#pragma once
// The question page of the heart-risk test: a separator under the safe area, the progress bar of
// eight parts, the question as a large title and the current tile, which each answer or skip
// replaces with the next one under a push from the right. It reports each answer but the last on
// stepCompletedSubject and the last with the skipped steps on flowCompletedSubject, then blocks
// touches until started again. Owned by the test's root view; main queue only.
//
// States: not started → step k (0…6; bar at (k + 1)/8) → completed (full bar, no touches);
// start() from any state returns to the race step with no skips.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/HeartRisk/VitaluneRisk+UserParameters.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestStep.hpp"

#include "Rx/PublishSubject.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace HeartRiskTest {

class TileView;

// A new tile of the step's class.
[[nodiscard]] std::shared_ptr<TileView> makeTileView(Step step);

// The bar: "#F5F5F5", 8 high, its "secondary_red" fill n / tileCount of its width; the first
// setStep is immediate, later ones take 0.3 s.
class ProgressView : public AppSubView {
public:
    explicit ProgressView(int tileCount);

    const std::shared_ptr<UIView> progressImageView = Foundation::makeShared<UIView>();
    const int tileCount;
    [[nodiscard]] bool firstStep() const { return firstStep_; }

    void setStep(int step);

protected:
    void setup() override;

private:
    bool firstStep_ = true;
};

class StepContainerView : public AppSubView {
public:
    using FlowCompleted = std::pair<VitaluneRisk::StepUserParameters, std::vector<Step>>;

    StepContainerView();

    Rx::PublishSubject<FlowCompleted> flowCompletedSubject;
    Rx::PublishSubject<VitaluneRisk::StepUserParameters> stepCompletedSubject;
    Rx::PublishSubject<VitaluneRisk::StepUserParameters> stepDoneSubject;
    const std::shared_ptr<UIView> separatorImageView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIView> stepContainer = Foundation::makeShared<UIView>();
    std::shared_ptr<ProgressView> progressView;
    const std::vector<Step> steps{allSteps.begin(), allSteps.end()};
    [[nodiscard]] int stepIndex() const { return stepIndex_; }
    [[nodiscard]] const std::optional<VitaluneUser>& userProfile() const { return userProfile_; }
    [[nodiscard]] const std::vector<Step>& ignoredSteps() const { return ignoredSteps_; }

    void start(const std::optional<VitaluneUser>& userProfile);
    // The tile on show; none before the first start.
    [[nodiscard]] std::shared_ptr<TileView> currentTile() const;

protected:
    void setup() override;

private:
    void showStep(Step step);
    void pushTile(const std::shared_ptr<TileView>& tile, double duration);
    void bindTile(const std::shared_ptr<TileView>& tile);
    void moveToNextStep(const VitaluneRisk::StepUserParameters& parameters);
    void markStepIgnored();

    int stepIndex_ = 0;
    std::optional<VitaluneUser> userProfile_;
    std::vector<Step> ignoredSteps_;
};

} // namespace HeartRiskTest
