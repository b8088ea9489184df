#pragma once
// The dashboard card that follows the five-day challenge while it runs: the title with a target
// picture, the share of the current day's tasks that are done as a bar with a percentage, and the
// days left; after the last day, a finished state with a full bar. Given more days left than the
// plan has, it asks for a reset on `forceResetSubject` and changes nothing. It only reads the
// stored days ("challengeDaysStates" in the standard user defaults). Made with
// make<ChallengeProgressView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/GradientView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+ZoomInOut.hpp"
#include "Vitalune/Services/Challenge/ChallengeConfig.hpp"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace DashboardView {

class ChallengeProgressView : public AppSubView {
public:
    ChallengeProgressView();
    explicit ChallengeProgressView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ChallengeProgressView"; }

    Rx::PublishSubject<std::monostate> forceResetSubject;
    // What the dashboard last computed; the operations take their inputs as arguments.
    int daysLeft;
    int daysPassed = 0;
    const std::shared_ptr<ZoomInOutView> mainView;
    const std::shared_ptr<GradientView> backgroundGradientView;
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> targetImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIView> separatorView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> dailyProgressLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> daysLeftLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIStackView> progressStackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<UIView> filledProgressBarView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> progressLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIView> progressBarView = Foundation::makeShared<UIView>();

    // The progress of the stored day for `daysLeft` (the first day at the plan's length, the
    // last at 1); "0%" alone when no such day is stored. `animated`: the bar moves over 0.3 s.
    void configure(int daysLeft, bool animated);
    // "CHALLENGE PROGRESS", the done text and a full bar.
    void showCompletedState();

    // Styles the challenge tab's progress cell shares.
    static void styleBackgroundGradient(GradientView& view);
    static void styleTitleLabel(UILabel& label);
    static void styleProgressBar(UIView& view);
    // Percent of the day's tasks that are checked; 0 for a day without tasks.
    [[nodiscard]] static double dayProgress(const std::vector<ChallengeConfig::ChallengeTaskData>& day);
    // "1 day left", "3 days left".
    [[nodiscard]] static std::string daysLeftText(int daysLeft);
    // Shows `percent` in a progress row (the filled bar, the percentage label and the track in
    // `stack`): the bar gets `percent` of the room the stack leaves beside a "100%" label, at
    // least 8 points; the label reads the rounded percentage.
    static void showProgress(UIStackView& stack, UILabel& label, UIView& filledBar, double percent);

protected:
    void setupViews() override;
    void setup() override;

private:
    // The room for the filled bar, measured with the percentage label reading "100%".
    [[nodiscard]] static CGFloat barRoom(UIStackView& stack, UILabel& label);
    static void setBarWidth(UIView& filledBar, CGFloat width);
};

} // namespace DashboardView
