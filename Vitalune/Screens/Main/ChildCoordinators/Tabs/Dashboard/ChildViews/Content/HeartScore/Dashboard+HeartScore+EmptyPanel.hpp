#pragma once
// The heart-score card's block while no score can be shown: a title, how many measurements are
// still needed, and one numbered tile per required measurement, the taken ones red. Made with
// make<EmptyPanelView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartScore/Dashboard+HeartScore.hpp"

#include <memory>

class DashboardView::HeartScoreView::EmptyPanelView : public AppSubView {
public:
    EmptyPanelView();
    explicit EmptyPanelView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "EmptyPanelView"; }

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> subtitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIStackView> measurementsStackView =
        Foundation::makeShared<UIStackView>();

    // Replaces the tiles: 1...requiredCount (none when it is 0 or negative), tile i done when
    // i - 1 < measurementsCount. The line counts what remains; none left (or fewer) reads as 0
    // in the singular text.
    void configure(int requiredCount, int measurementsCount);
    [[nodiscard]] static std::shared_ptr<TitleDescriptionView> makeMeasurementTile(int number,
                                                                                   bool isDone);

protected:
    void setupViews() override;
    void setup() override;
};
