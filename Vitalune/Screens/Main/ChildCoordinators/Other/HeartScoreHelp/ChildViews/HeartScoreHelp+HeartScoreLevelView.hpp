#pragma once
// One row of the heart-score help: the level's name on a coloured badge that hugs it, the score
// range beside it and the explanation spanning the row below. The help view fills the parts.
// Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>

class TitleDescriptionView;

class HeartScoreHelpHeartScoreLevelView : public AppSubView {
public:
    HeartScoreHelpHeartScoreLevelView();
    explicit HeartScoreHelpHeartScoreLevelView(const CGRect& frame);

    [[nodiscard]] std::string className() const override {
        return "HeartScoreHelpView.HeartScoreLevelView";
    }

    const std::shared_ptr<TitleDescriptionView> titleView;
    const std::shared_ptr<UILabel> rangeLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();

protected:
    void setup() override;
};
