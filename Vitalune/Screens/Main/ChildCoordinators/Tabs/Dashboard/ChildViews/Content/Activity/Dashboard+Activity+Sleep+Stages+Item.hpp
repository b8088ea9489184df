#pragma once
// One stage row of the sleep part: the stage's title, its share in percent in the stage colour
// and its duration on one line, and under them an 8-pt bar filled to the share in the stage colour
// with the rest, 3 pt further right, in faint white. Built once with its values; main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Sleep+Stages.hpp"

#include <cstdint>
#include <memory>
#include <string>

class DashboardView::ActivityBlackView::SleepView::StagesView::ItemView : public AppSubView {
public:
    // `percent` is clamped to 0...100; a duration holding "-" shows as "0:00".
    ItemView(const std::string& title, std::int64_t percent, const std::string& duration,
             const UIColor& color);

    [[nodiscard]] std::string className() const override { return "ItemView"; }

    const std::shared_ptr<UIImageView> progressView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> progressCurrentView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> progressRestView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> percentLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> durationLabel = Foundation::makeShared<UILabel>();
    const std::int64_t percent;

protected:
    void setupViews() override;
    void setup() override;
};
