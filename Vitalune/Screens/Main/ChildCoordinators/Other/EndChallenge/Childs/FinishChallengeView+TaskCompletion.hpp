#pragma once
// One row of the finish screen: a ring of the kind's colour around its icon, how many tasks of
// the kind the plan holds and how many were ticked off. Owned by the finish screen's root view;
// main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/CircularProgressView.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"
#include "Vitalune/Services/Challenge/ChallengeConfig.hpp"

#include <memory>
#include <string>

class FinishChallengeTaskCompletionView : public AppSubView {
public:
    explicit FinishChallengeTaskCompletionView(ChallengeConfig::ChallengeTaskType type);

    [[nodiscard]] std::string className() const override { return "FinishChallengeTaskCompletionView"; }

    // The share the ring shows: ticked over all; 0 for a kind without tasks.
    [[nodiscard]] CGFloat completedShare() const;

    const ChallengeConfig::ChallengeTaskType type;
    CGFloat tasksCount = 0;
    CGFloat completedTasksCount = 0;
    const std::shared_ptr<CircularProgressView> circularProgressView =
        Foundation::makeShared<CircularProgressView>();
    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<TitleDescriptionView> textsView = make<TitleDescriptionView>();

protected:
    void setup() override;
};

// The kind's colour and icon on the challenge screens; none for measurements.
[[nodiscard]] std::optional<UIColor> challengeTaskColor(ChallengeConfig::ChallengeTaskType type);
[[nodiscard]] std::optional<std::string> challengeTaskIcon(ChallengeConfig::ChallengeTaskType type);
