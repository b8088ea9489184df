#pragma once
// The fixed invitation to the five-day challenge that two dashboard cards show: a teal band with
// a target picture and the title, "1 of 3" completed tasks over a third-full bar, three task rows
// of which the check-in is ticked, and a start button that takes no touches (a tap on it is a tap
// on the card). Nothing in it changes after creation; the owner binds taps and the close button.
// Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIProgressView.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Reusable/GradientView.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+ZoomInOut.hpp"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace DashboardView {

// The challenge's first steps, in their order on the cards.
enum class ChallengeCheckmarkType { checkIn, performTasks, improveLifestyle };

inline constexpr std::array<ChallengeCheckmarkType, 3> allChallengeCheckmarkTypes = {
    ChallengeCheckmarkType::checkIn, ChallengeCheckmarkType::performTasks,
    ChallengeCheckmarkType::improveLifestyle};
// The key of the step's text in the "Localization" table.
[[nodiscard]] std::string_view textKey(ChallengeCheckmarkType type);
// Only the check-in shows as done.
[[nodiscard]] bool isDone(ChallengeCheckmarkType type);
// "Challenge/ico_checked_challenge" for a done step, "Challenge/ico_unchecked_challenge" else.
[[nodiscard]] std::string_view iconName(ChallengeCheckmarkType type);

class ChallengeCardView : public AppSubView {
public:
    [[nodiscard]] std::string className() const override { return "ChallengeCardView"; }

    const std::shared_ptr<ZoomInOutView> contentView;
    const std::shared_ptr<GradientView> gradientView;
    const std::shared_ptr<UIImageView> targetImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIButton> closeButton = Foundation::makeShared<UIButton>();
    const std::shared_ptr<TitleDescriptionView> completedTasksView;
    const std::shared_ptr<UIProgressView> progressView =
        Foundation::makeShared<UIProgressView>(UIProgressView::Style::bar);
    const std::shared_ptr<UIStackView> pointsStackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<BounceBottomButton> startChallengeButton;

    // "dashboard_challenge_of" with its two "%d" replaced by `done` and `total`, in that order.
    [[nodiscard]] static std::string completedTasksText(int done, int total);

protected:
    // `showsCloseButton`: the challenge card's close button; the start card keeps it hidden.
    explicit ChallengeCardView(bool showsCloseButton);
    void setupViews() override;
    void setup() override;

private:
    void styleCompletedTasks();
    void styleProgress();
    void addTaskRows();
};

} // namespace DashboardView
