#pragma once
// The root view of the heart-score help: a note that daily measuring makes the score more
// accurate, one row per level from excellent down to very low, and a sources section whose link
// button wraps a long title. It is built once and never changes. Owned by its controller; main
// queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartScoreHelp/ChildViews/HeartScoreHelp+HeartScoreLevelView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartScoreHelp/HeartScoreLevel.hpp"

#include <memory>
#include <vector>

class HeartScoreHelpView : public AppView {
public:
    using HeartScoreLevelView = HeartScoreHelpHeartScoreLevelView;

    HeartScoreHelpView();
    explicit HeartScoreHelpView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "HeartScoreHelpView"; }

    // A row for `level`.
    [[nodiscard]] static std::shared_ptr<HeartScoreLevelView> makeLevelView(HeartScoreLevel level);

    void layoutSubviews() override;

    // Every level, highest first.
    const std::vector<HeartScoreLevel> heartScoreLevels;
    const std::shared_ptr<UIView> navSeparatorView = Foundation::makeShared<UIView>();
    const std::shared_ptr<OneTouchScrollView> scrollView =
        Foundation::makeShared<OneTouchScrollView>();
    const std::shared_ptr<UIView> scrollContentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIView> separatorView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIStackView> heartScoreLevelStackView =
        Foundation::makeShared<UIStackView>();
    const std::shared_ptr<UIView> bottomSeparatorView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> sourceTitle = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIButton> sourceLinkButton = Foundation::makeShared<UIButton>();

protected:
    void setup() override;

private:
    void layoutParts();

    bool showsInsets_ = false;
};
