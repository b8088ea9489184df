#pragma once
// The progress card of the challenge task table: the challenge's title over a teal gradient with
// a target picture standing out of its top right corner, "DAILY PROGRESS", the days left and a
// bar with the share of today's tasks that are done, read from the stored day states at each
// configuration. A day the stored states lack shows "0%" and the shortest bar. Main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChallengeView.hpp"

#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UITableViewCell.hpp"

#include <memory>
#include <string>

class GradientView;

class ChallengeView::ChallengeProgressCollectionCell : public UITableViewCell {
public:
    using TwoPhaseRoot = ChallengeProgressCollectionCell;

    ChallengeProgressCollectionCell();

    [[nodiscard]] std::string className() const override { return "ChallengeProgressCollectionCell"; }

    const std::shared_ptr<UIView> mainView = Foundation::makeShared<UIView>();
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

    // `daysLeft`: the days still to come, today included (the plan's length on the first day).
    // `animated`: the bar moves over 0.3 s.
    void configure(int daysLeft, bool animated);

protected:
    // Builds the card once the cell is owned (made with make<>()).
    virtual void didConstruct();

private:
    friend struct TwoPhaseConstruction;
};
