#pragma once
// The dashboard's heart-score card: the score tile on the left and, on its right, one of three
// blocks: the result scale with a level-and-trend title and description, a countdown while the
// score is being calculated, or the empty panel that counts the measurements still needed. It
// only chooses what to show; the owner binds taps on `contentView`. The countdown is a 1 s
// repeating main-run-loop timer that holds the panel weakly and is invalidated when the panel
// goes. Made with make<HeartScoreView>(); main queue only.
//
// States, chosen by configure (scores oldest first):
//   result     scores not empty, end date present and not after now (showResult)
//   countdown  end date after now (the timer runs; at the end date: the handler, then the result)
//   empty      otherwise, including scores without an end date

#include "Foundation/Date.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+ZoomInOut.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Foundation {
class Timer;
}

namespace DashboardView {

class HeartScoreView : public AppSubView {
public:
    class EmptyPanelView;
    class ResultScaleView;
    class ProgressView;

    HeartScoreView();
    explicit HeartScoreView(const CGRect& frame);
    ~HeartScoreView() override;

    [[nodiscard]] std::string className() const override { return "HeartScoreView"; }

    // The scores last given to configure, oldest first.
    std::vector<int> heartScores;
    // Called once when a countdown reaches its end date, before the result is shown.
    std::function<void()> timerIsOverHandler;
    // The running countdown.
    std::shared_ptr<Foundation::Timer> timer;

    const std::shared_ptr<UIView> containerView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<ZoomInOutView> contentView;
    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> biologicalAgeTitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> arrowImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> separateImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<TitleDescriptionView> heartScoreView;
    const std::shared_ptr<EmptyPanelView> emptyPanelView;
    const std::shared_ptr<ResultScaleView> resultScaleView;
    const std::shared_ptr<TitleDescriptionView> timerView;
    const std::shared_ptr<UILabel> resultTitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> resultDescriptionLabel = Foundation::makeShared<UILabel>();

    // `calculatingEndDate` absent counts as now. A negative `requiredCount` builds no tiles.
    void configure(const std::vector<int>& heartScores,
                   std::optional<Foundation::Date> calculatingEndDate, int requiredCount,
                   int measurementsCount);
    // The result state for `scores` (oldest first; none: 40, neutral).
    void showResult(const std::vector<int>& scores);

    // "low", "borderline", "good" or "excellent" for a score, by the result scale's value bounds.
    [[nodiscard]] std::string levelWord(int score) const;

protected:
    void setupViews() override;
    void setup() override;

private:
    void startTimer(std::optional<Foundation::Date> endDate);
    void finishTimer();
    void updateTimerText(Foundation::Date endDate);
    void invalidateTimer();
    void showPendingTexts();
};

} // namespace DashboardView
