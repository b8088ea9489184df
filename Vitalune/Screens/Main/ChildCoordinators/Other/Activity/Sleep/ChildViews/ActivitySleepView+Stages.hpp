#pragma once
// The sleep screen's stage card: one row per stage with its name, share, bar and duration (awake,
// REM, light and deep for a night with watch stages, else awake and sleep). The block is drawn
// 65 pt higher than its slot, over the summary block's bottom. Configured once; main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Sleep+Stages+Item.hpp"

#include <cstdint>
#include <memory>
#include <string>

class HKSleepHeartRate;

namespace ActivitySleepView {

class StagesView : public AppSubView {
public:
    // One stage: its name, its share in its colour, a bar of the share and its duration; the
    // dashboard's stage row in the card's dark-on-white colours.
    class ItemView : public DashboardView::ActivityBlackView::SleepView::StagesView::ItemView {
    public:
        using DashboardView::ActivityBlackView::SleepView::StagesView::ItemView::ItemView;
        [[nodiscard]] std::string className() const override { return "StagesView.ItemView"; }

    protected:
        void setupViews() override;
    };

    StagesView();
    [[nodiscard]] std::string className() const override { return "StagesView"; }

    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIImageView> lineView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();

    // Appends the rows of the night's stage split.
    void configure(const HKSleepHeartRate& range);

protected:
    // A card of the same build with another title, its bottom `bottomInset` below the rows.
    StagesView(std::string title, CGFloat bottomInset);
    void setup() override;

private:
    std::string title_ = "Stages";
    CGFloat bottomInset_ = 20;
};

} // namespace ActivitySleepView
