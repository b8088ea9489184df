#pragma once
// The comparison card of the heart-score page, in its plain form: its title, the sentence that
// invites comparing and the latest score; the group compared with is the profile's gender
// ("male" also without one). Made with make<ComparisonView>(); main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/HeartAge/Dashboard+DetailView+HeartAge.hpp"

#include "UIKit/UILabel.hpp"

#include <optional>

namespace DashboardView::DetailView {

class HeartScoreView::ComparisonView : public AppSubView {
public:
    ComparisonView();
    explicit ComparisonView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ComparisonView"; }

    const std::shared_ptr<UIView> contentView = std::make_shared<UIView>();
    const std::shared_ptr<UILabel> titleLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UILabel> descriptionLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UILabel> scoreLabel = std::make_shared<UILabel>();

    // "male" or "female".
    std::string comparedGender = "male";

    // No score counts as 0.
    void configure(const VitaluneUser& user, std::optional<int> heartScore);

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace DashboardView::DetailView
