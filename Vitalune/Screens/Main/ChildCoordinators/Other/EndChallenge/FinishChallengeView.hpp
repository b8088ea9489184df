#pragma once
// The root view of the finish screen: the verdict's picture, title and text over one row per
// kind of task (diet, activity, learning, rest), the close button and the bottom button
// ("Finish", or "Start Over" when no challenge is stored). Built once from the stored day
// states. Owned by its controller; main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Reusable/GradientView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/EndChallenge/Childs/FinishChallengeView+TaskCompletion.hpp"

#include <memory>
#include <string>
#include <vector>

class FinishChallengeView : public AppView {
public:
    using FinishChallengeTaskCompletionView = ::FinishChallengeTaskCompletionView;

    FinishChallengeView();
    explicit FinishChallengeView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "FinishChallengeView"; }

    // The verdict and the bottom button's title ("Start Over" when `isChallengeClosed`).
    void configure(bool isChallengeClosed);
    [[nodiscard]] static std::shared_ptr<FinishChallengeTaskCompletionView>
    makeTaskCompletionView(ChallengeConfig::ChallengeTaskType type);
    [[nodiscard]] static std::string resultImage(bool isBelowHalf);

    const bool isDeviceSmall;
    const std::vector<ChallengeConfig::ChallengeTaskType> completedTaskTypes;
    const std::shared_ptr<GradientView> gradientView = make<GradientView>();
    const std::shared_ptr<UIButton> closeButton = Foundation::makeShared<UIButton>();
    const std::shared_ptr<UIImageView> imageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> subtitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<BounceBottomButton> finishButton =
        Foundation::makeShared<BounceBottomButton>();

protected:
    void setup() override;

private:
    void setupSubviews();
    void layoutParts();
};

// The stored challenge days joined into one list, plan order; none when missing or unreadable.
[[nodiscard]] std::vector<ChallengeConfig::ChallengeTaskData> joinedChallengeTasks();
